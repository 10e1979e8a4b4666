// Handing a document to the desktop's opener: a stand-in opener script
// ends with a status, or keeps running as a handler showing the document.
#include "support/TestFolder.h"
#include "system/desktopOpener.h"

#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

class tst_desktopOpener : public QObject {
    Q_OBJECT

private slots:
    void judgedByTheOpenersEnd_data();
    void judgedByTheOpenersEnd();
    void missingOpenerOpensNothing();
    void openerStillRunningShowsTheDocumentAndRunsOn();
};

namespace {

// An opener script that writes its first argument to `seen` in the folder,
// then runs `then`.
QString opener(const TestFolder& folder, const QString& then)
{
    const QString script = QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n")
                               .arg(folder.path(QStringLiteral("seen")), then);
    return folder.file(QStringLiteral("opener"), script.toUtf8(), 0755);
}

} // namespace

void tst_desktopOpener::judgedByTheOpenersEnd_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened (status 0)") << "exit 0" << true;
    QTest::newRow("no method for the document (status 3)") << "exit 3" << false;
    QTest::newRow("the handler failed (status 4)") << "exit 4" << false;
    QTest::newRow("killed by a signal") << "kill -9 $$" << false;
}

void tst_desktopOpener::judgedByTheOpenersEnd()
{
    QFETCH(QString, then);
    QFETCH(bool, opened);
    TestFolder folder;
    const QString document = QStringLiteral("/tmp/a folder/説明書 -x.txt");
    QCOMPARE(desktopOpener::Open(opener(folder, then), {document}), opened);
    // The path arrives as one argument, unchanged: no shell splits it.
    QCOMPARE(QString::fromUtf8(TestFolder::contentOf(folder.path(QStringLiteral("seen")))),
             document);
}

void tst_desktopOpener::missingOpenerOpensNothing()
{
    TestFolder folder;
    QVERIFY(!desktopOpener::Open(folder.path(QStringLiteral("no-such-opener")),
                                 {QStringLiteral("/tmp/a.txt")}));
    QVERIFY(!desktopOpener::Open(QStringLiteral("quorvin-no-such-opener"),
                                 {QStringLiteral("/tmp/a.txt")}));
    // A file that is not a program cannot be started either.
    const QString plain = folder.file(QStringLiteral("plain"), "not a program", 0644);
    QVERIFY(!desktopOpener::Open(plain, {QStringLiteral("/tmp/a.txt")}));
}

void tst_desktopOpener::openerStillRunningShowsTheDocumentAndRunsOn()
{
    TestFolder folder;
    const QString done = folder.path(QStringLiteral("done"));
    const QString script = opener(folder, QStringLiteral("sleep 1; touch '%1'").arg(done));
    QVERIFY(desktopOpener::Open(script, {QStringLiteral("/tmp/a.txt")}, 100ms));
    // Not killed when the wait ended: it finishes its work.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 10000);
}

QTEST_MAIN(tst_desktopOpener)
#include "tst_desktopOpener.moc"
