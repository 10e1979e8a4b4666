// Where the settings file lives: beside a program whose folder its user
// may write, else in the user's configuration folder.
#include "support/ChildProcess.h"
#include "support/TestFolder.h"
#include "system/settingsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class tst_settingsFolder : public QObject {
    Q_OBJECT

private slots:
    void writableProgramFolderKeepsTheSettings();
    void otherwiseTheUsersFolderIsMadeAndUsed_data();
    void otherwiseTheUsersFolderIsMadeAndUsed();
};

void tst_settingsFolder::writableProgramFolderKeepsTheSettings()
{
    TestFolder program;
    TestFolder home;
    const QString user = home.path(QStringLiteral(".config/quorvin"));
    QCOMPARE(settingsFolder::ChooseSettingsFolder(program.root(), user), program.root());
    // The user's folder is left alone.
    QVERIFY(!QFileInfo::exists(user));
}

void tst_settingsFolder::otherwiseTheUsersFolderIsMadeAndUsed_data()
{
    QTest::addColumn<bool>("programFolderExists");
    QTest::addColumn<bool>("userFolderExists");
    QTest::newRow("read-only program folder, first start") << true << false;
    QTest::newRow("read-only program folder, later start") << true << true;
    QTest::newRow("no program folder") << false << false;
}

void tst_settingsFolder::otherwiseTheUsersFolderIsMadeAndUsed()
{
    QFETCH(bool, programFolderExists);
    QFETCH(bool, userFolderExists);

    TestFolder program;
    TestFolder home;
    const QString programFolder =
        programFolderExists ? program.root() : program.path(QStringLiteral("gone"));
    const QString user = home.path(QStringLiteral(".config/quorvin"));
    if (userFolderExists) {
        QVERIFY(QDir().mkpath(user));
        TestFolder::setMode(user, 0777);
    }
    // Installed for everyone: the folder belongs to root, and the program
    // runs as another user (nobody, when the tests run as root).
    TestFolder::setMode(program.root(), 0555);
    const int result = RunInChild(ChildConditions::asNobody(), [&] {
        const QString chosen = settingsFolder::ChooseSettingsFolder(programFolder, user);
        return (chosen == user ? 1 : 0) | (QFileInfo(user).isDir() ? 2 : 0) |
               (QFileInfo(user).isWritable() ? 4 : 0);
    });
    TestFolder::setMode(program.root(), 0777);
    QCOMPARE(result, 7);
    QCOMPARE(program.entries(), QStringList());
}

QTEST_MAIN(tst_settingsFolder)
#include "tst_settingsFolder.moc"
