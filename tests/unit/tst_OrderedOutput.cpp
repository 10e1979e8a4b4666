// Jobs run side by side, their output in the order of the jobs: a job that
// ends early waits for those before it, one with much output waits its
// turn instead of holding it all, and a failed write stops what follows.
#include "command/OrderedOutput.h"

#include <QBuffer>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Takes `room` bytes, then fails as a full disk does.
class FullDevice : public QIODevice {
public:
    explicit FullDevice(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }
    QByteArray written;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (written.size() + size > m_room) {
            setErrorString(QStringLiteral("full"));
            return -1;
        }
        written.append(data, size);
        return size;
    }

private:
    qint64 m_room;
};

} // namespace

class tst_OrderedOutput : public QObject {
    Q_OBJECT

private slots:
    void outputInTheOrderOfTheJobs();
    void aLaterJobWithMuchOutputWaitsItsTurn();
    void aFailedWriteStopsTheJobs();
};

void tst_OrderedOutput::outputInTheOrderOfTheJobs()
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    constexpr qsizetype Jobs = 40;
    OrderedOutput output(out, err, Jobs);
    OrderedOutput::runJobs(
        Jobs, 4,
        [&](qsizetype i) {
            JobOutput job(output, i);
            // Early jobs take longest, so later ones end first.
            std::this_thread::sleep_for(std::chrono::milliseconds((Jobs - i) % 5));
            job.line(QStringLiteral("job %1").arg(i));
            if (i % 7 == 0)
                job.message(QStringLiteral("message %1\n").arg(i));
            job.line(QStringLiteral("end %1").arg(i));
        },
        [] { return false; });

    QByteArray expected;
    QByteArray messages;
    for (qsizetype i = 0; i < Jobs; ++i) {
        expected += QStringLiteral("job %1\nend %1\n").arg(i).toUtf8();
        if (i % 7 == 0)
            messages += QStringLiteral("message %1\n").arg(i).toUtf8();
    }
    QCOMPARE(out.data(), expected);
    QCOMPARE(err.data(), messages);
    QVERIFY(!output.failed());
}

void tst_OrderedOutput::aLaterJobWithMuchOutputWaitsItsTurn()
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    OrderedOutput output(out, err, 2);
    std::atomic<bool> firstDone = false;
    std::atomic<qsizetype> writtenBeforeFirstDone = 0;
    const QString longLine(1000, u'b');
    OrderedOutput::runJobs(
        2, 2,
        [&](qsizetype i) {
            JobOutput job(output, i);
            if (i == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                job.line(QStringLiteral("first"));
                firstDone = true;
                return;
            }
            for (int k = 0; k < 20000; ++k) {
                job.line(longLine);
                if (!firstDone)
                    ++writtenBeforeFirstDone;
            }
        },
        [] { return false; });

    QVERIFY(out.data().startsWith("first\n"));
    QCOMPARE(out.data().size(), qsizetype(6 + 20000 * 1001));
    // The second job stopped and waited long before it had written it all.
    QVERIFY(writtenBeforeFirstDone < 20000);
}

void tst_OrderedOutput::aFailedWriteStopsTheJobs()
{
    FullDevice out(100 * 1024);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    constexpr qsizetype Jobs = 100;
    OrderedOutput output(out, err, Jobs);
    std::atomic<qsizetype> started = 0;
    OrderedOutput::runJobs(
        Jobs, 2,
        [&](qsizetype i) {
            ++started;
            JobOutput job(output, i);
            for (int k = 0; k < 100; ++k)
                job.line(QString(999, u'x'));
        },
        [&] { return output.failed(); });

    QVERIFY(output.failed());
    QCOMPARE(output.failure(), u"full"_qs);
    QVERIFY(started < Jobs);
    QVERIFY(out.written.size() <= 100 * 1024);
}

QTEST_APPLESS_MAIN(tst_OrderedOutput)
#include "tst_OrderedOutput.moc"
