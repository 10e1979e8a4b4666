// `quorvin --check` as scripts run it: the built program, copied into a
// folder of its own, started as a child process without a display
// (no DISPLAY, no WAYLAND_DISPLAY, QT_QPA_PLATFORM unset): its output, its
// exit status, and no settings file written anywhere.
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// あ①ｶﾞ CR LF ～ LF, in Shift-JIS.
const QByteArray ShiftJisDraft = QByteArray::fromHex("82A08740B6DE0D0A81600A");
// 𠮷野家 LF ⼀ LF, in UTF-8.
const QByteArray Utf8Draft = QByteArray::fromHex("F0A0AEB7E9878EE5AEB60AE2BC800A");

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class tst_checkProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checksWithoutADisplay();

private:
    Result run(const QStringList& arguments) const;

    TestFolder m_folder;
    QString m_program;
    QString m_home;
};

void tst_checkProgram::initTestCase()
{
    m_program = m_folder.path(QStringLiteral("quorvin"));
    QVERIFY(QFile::copy(QStringLiteral(QUORVIN_PROGRAM), m_program));
    QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther));
    m_home = m_folder.path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
}

Result tst_checkProgram::run(const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name :
         {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
          QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("XDG_CONFIG_HOME")})
        environment.remove(name);
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_folder.root());
    process.start(m_program, QStringList{QStringLiteral("--check")} + arguments);
    Result result;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void tst_checkProgram::checksWithoutADisplay()
{
    m_folder.file(QStringLiteral("draft.txt"), ShiftJisDraft);
    m_folder.file(QStringLiteral("notes.txt"), Utf8Draft);
    m_folder.file(QStringLiteral("clean.txt"), QByteArray("Hello\r\n"));
    const QStringList before = m_folder.entries();

    const Result mail = run({QStringLiteral("--target=mail"), QStringLiteral("draft.txt"),
                             QStringLiteral("notes.txt")});
    QCOMPARE(mail.err, QByteArray());
    QCOMPARE(mail.status, 1);
    // The output is UTF-8 whatever the locale says (LC_ALL=C here).
    QCOMPARE(QString::fromUtf8(mail.out), u"draft.txt:1:2: U+2460\t①\tnec-special\n"
                                          u"draft.txt:1:3: U+FF76\tｶ\thalfwidth-katakana\n"
                                          u"draft.txt:1:4: U+FF9E\tﾞ\thalfwidth-katakana\n"
                                          u"draft.txt:2:1: U+FF5E\t～\tcp932-jis-variant\n"
                                          u"notes.txt:1:1: U+20BB7\t𠮷\tnot-in-jis\n"
                                          u"notes.txt:2:1: U+2F00\t⼀\tnot-in-jis,radical\n"
                                          u"# halfwidth-katakana\t2\n"
                                          u"# nec-special\t1\n"
                                          u"# cp932-jis-variant\t1\n"
                                          u"# not-in-jis\t2\n"
                                          u"# radical\t1\n"_qs);

    const Result clean = run({QStringLiteral("clean.txt")});
    QCOMPARE(clean.status, 0);
    QCOMPARE(clean.out, QByteArray());
    QCOMPARE(clean.err, QByteArray());

    const Result missing = run({QStringLiteral("clean.txt"), QStringLiteral("nothere.txt")});
    QCOMPARE(missing.status, 2);
    QCOMPARE(missing.out, QByteArray());
    QCOMPARE(QString::fromUtf8(missing.err),
             u"quorvin --check: \"nothere.txt\" を読み込めません。\n"_qs);

    const Result usage = run({});
    QCOMPARE(usage.status, 2);
    QVERIFY(QString::fromUtf8(usage.err).contains(u"使い方: quorvin --check"_qs));

    // No settings file beside the program or in the user's folder.
    QCOMPARE(m_folder.entries(), before);
    QCOMPARE(QDir(m_home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_checkProgram)
#include "tst_checkProgram.moc"
