/*
 * Checks the Help command against a FakePlatform that records each document it is asked to open
 * and each message it shows; its openDocumentResult decides whether opening succeeds, and its
 * folder is where the read-me is looked for. ShellOpen checks that the file exists before handing
 * it on, and OpenReadme either opens Quorvin.txt from that folder or shows one message. The
 * version rows cover the label, the product name built from kernel and architecture, and the
 * version info taken from the build.
 */
#include "help/modShellEx.h"
#include "help/versionInfo.h"
#include "support/FakePlatform.h"
#include "system/modStdLib.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace {

// Makes an empty file; false when that fails.
bool createFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// True when any visible top-level widget is named "ReadmeWindow"; it shows that OpenReadme opened
// no window of its own.
bool readmeWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->objectName() == QLatin1String("ReadmeWindow");
    });
}

} // namespace

// The Help command, the document opener behind it, and the version texts.
class tst_help : public QObject {
    Q_OBJECT

private slots:
    void showCommandForStyle_data();
    void showCommandForStyle();
    void fileBesideProgram_data();
    void fileBesideProgram();
    void shellOpenHandsTheFileToTheDesktop();
    void shellOpenReportsFailure_data();
    void shellOpenReportsFailure();
    void openReadmeOpensTheReadmeBesideTheProgram();
    void openReadmeWithoutReadmeTellsTheUser_data();
    void openReadmeWithoutReadmeTellsTheUser();
    void versionLabel_data();
    void versionLabel();
    void productName_data();
    void productName();
    void programVersionInfoComesFromTheBuild();
};

// Only styles 0, 2, 3, 4 and 6 have a command of their own (0 gives 1, 6 gives 7, the others their
// own number); 1, 5 and any value outside 0 to 6 give 10.
void tst_help::showCommandForStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("showCommand");
    QTest::newRow("0 normal") << 0 << 1;
    QTest::newRow("1 default") << 1 << 10;
    QTest::newRow("2 minimised") << 2 << 2;
    QTest::newRow("3 maximised") << 3 << 3;
    QTest::newRow("4 no activate") << 4 << 4;
    QTest::newRow("5 unlisted") << 5 << 10;
    QTest::newRow("6 minimised, no activate") << 6 << 7;
    QTest::newRow("7 above the table") << 7 << 10;
    QTest::newRow("-1 below the table") << -1 << 10;
}

void tst_help::showCommandForStyle()
{
    QFETCH(int, style);
    QFETCH(int, showCommand);
    QCOMPARE(static_cast<int>(modShellEx::ShowCommandForStyle(style)), showCommand);
}

// A separator is added only when the folder does not already end in one, so "/" and "C:\" get no
// doubled separator; ReadmePath and PathJoin must agree on every row.
void tst_help::fileBesideProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    const QString separator = QDir::separator();
    QTest::newRow("folder") << "/opt/quorvin"
                            << QStringLiteral("/opt/quorvin") + separator +
                                   QStringLiteral("Quorvin.txt");
    QTest::newRow("root") << "/"
                          << "/Quorvin.txt";
    QTest::newRow("folder ending in a separator") << "/opt/quorvin/"
                                                  << "/opt/quorvin/Quorvin.txt";
    QTest::newRow("drive root") << "C:\\"
                                << "C:\\Quorvin.txt";
}

void tst_help::fileBesideProgram()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(modShellEx::ReadmePath(folder), path);
    QCOMPARE(modStdLib::PathJoin(folder, QStringLiteral("Quorvin.txt")), path);
}

void tst_help::shellOpenHandsTheFileToTheDesktop()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("memo.txt"));
    QVERIFY(createFile(path));

    FakePlatform platform;
    // ShellOpen counts a result above 32 as success.
    QVERIFY(modShellEx::ShellOpen(platform, path, 1) > 32);
    QCOMPARE(platform.openedDocuments, QStringList{path});

    // A relative path is taken from the current folder.
    const QString before = QDir::currentPath();
    // The current folder is put back before the result is checked, so a failing check cannot leave
    // the process inside a temporary folder that is removed when the method ends.
    QVERIFY(QDir::setCurrent(folder.path()));
    const std::int32_t relative = modShellEx::ShellOpen(platform, QStringLiteral("memo.txt"), 0);
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(relative > 32);
    QCOMPARE(platform.openedDocuments.size(), 2);
    // Canonical paths are compared because the recorded path comes from resolving the relative
    // name and may be spelt differently, for example through a symbolic link in the temporary
    // folder's path.
    QCOMPARE(QFileInfo(platform.openedDocuments.at(1)).canonicalFilePath(),
             QFileInfo(path).canonicalFilePath());
}

// Every failure returns 0; openings counts the calls that reach the platform: one when the desktop
// refuses, none for a missing file or an empty path, which is passed as a null QString.
void tst_help::shellOpenReportsFailure_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<int>("openings");
    QTest::newRow("the desktop refuses") << "memo.txt" << false << 1;
    QTest::newRow("no such file") << "missing.txt" << true << 0;
    QTest::newRow("empty path") << "" << true << 0;
}

void tst_help::shellOpenReportsFailure()
{
    QFETCH(QString, name);
    QFETCH(bool, desktopOpens);
    QFETCH(int, openings);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(createFile(folder.filePath(QStringLiteral("memo.txt"))));

    FakePlatform platform;
    platform.openDocumentResult = desktopOpens;
    const QString path = name.isEmpty() ? QString() : folder.filePath(name);
    QCOMPARE(modShellEx::ShellOpen(platform, path, 1), 0);
    QCOMPARE(platform.openedDocuments.size(), openings);
}

void tst_help::openReadmeOpensTheReadmeBesideTheProgram()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString readme = folder.filePath(QStringLiteral("Quorvin.txt"));
    QVERIFY(createFile(readme));

    FakePlatform platform;
    platform.folder = folder.path();
    // No parent window and a default font are given; with the read-me present, the desktop opens
    // it and no message appears.
    modShellEx::OpenReadme(platform, nullptr, QFont());
    QCOMPARE(platform.openedDocuments, QStringList{readme});
    QVERIFY(platform.messages.isEmpty());
    // The desktop shows it: no window of our own.
    QVERIFY(!readmeWindowShown());
}

void tst_help::openReadmeWithoutReadmeTellsTheUser_data()
{
    // A folder named Quorvin.txt must count as no read-me, so only a file is accepted and not just
    // any existing path.
    QTest::addColumn<bool>("directoryInItsPlace");
    QTest::newRow("no read-me") << false;
    QTest::newRow("a folder named Quorvin.txt") << true;
}

void tst_help::openReadmeWithoutReadmeTellsTheUser()
{
    QFETCH(bool, directoryInItsPlace);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (directoryInItsPlace)
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Quorvin.txt")));

    FakePlatform platform;
    platform.folder = folder.path();
    modShellEx::OpenReadme(platform, nullptr, QFont());

    QVERIFY(platform.openedDocuments.isEmpty());
    QVERIFY(!readmeWindowShown());
    QCOMPARE(platform.messages.size(), 1);
    const FakePlatform::Message& message = platform.messages.constFirst();
    QCOMPARE(message.text, QStringLiteral("付属の Quorvin.txt を読んで下さい。"));
    QCOMPARE(message.buttons, MessageButtons::Ok);
    QCOMPARE(message.icon, MessageIcon::Information);
    QCOMPARE(message.defaultButton, MessageAnswer::Ok);
}

// The label begins with a blank and drops a revision of 0: 1, 4, 0 gives " Version 1.4", while 1,
// 4, 2 gives " Version 1.4.2".
void tst_help::versionLabel_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("label");
    QTest::newRow("revision 0") << 1 << 4 << 0 << " Version 1.4";
    QTest::newRow("revision 2") << 1 << 4 << 2 << " Version 1.4.2";
    QTest::newRow("two digits") << 2 << 10 << 12 << " Version 2.10.12";
}

void tst_help::versionLabel()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, label);
    QCOMPARE(::versionLabel(major, minor, revision), label);
}

// The kernels linux, winnt and darwin become Linux, Windows and macOS; x86_64 becomes x86-64 and
// i386 becomes x86; any other kernel or architecture is written as given.
void tst_help::productName_data()
{
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("architecture");
    QTest::addColumn<QString>("name");
    QTest::newRow("64-bit Linux") << "linux"
                                  << "x86_64"
                                  << "Quorvin for Linux x86-64";
    QTest::newRow("32-bit Linux") << "linux"
                                  << "i386"
                                  << "Quorvin for Linux x86";
    QTest::newRow("ARM Linux") << "linux"
                               << "arm64"
                               << "Quorvin for Linux arm64";
    QTest::newRow("Windows") << "winnt"
                             << "x86_64"
                             << "Quorvin for Windows x86-64";
    QTest::newRow("macOS") << "darwin"
                           << "arm64"
                           << "Quorvin for macOS arm64";
    QTest::newRow("a system not listed") << "hurd"
                                         << "riscv64"
                                         << "Quorvin for hurd riscv64";
}

void tst_help::productName()
{
    QFETCH(QString, kernel);
    QFETCH(QString, architecture);
    QFETCH(QString, name);
    QCOMPARE(::productName(kernel, architecture), name);
}

void tst_help::programVersionInfoComesFromTheBuild()
{
    const VersionInfo info = programVersionInfo();
    QCOMPARE(info.productName,
             ::productName(QSysInfo::kernelType(), QSysInfo::buildCpuArchitecture()));
#if defined(Q_OS_LINUX) && defined(Q_PROCESSOR_X86_64)
    QCOMPARE(info.productName, QStringLiteral("Quorvin for Linux x86-64"));
#endif
    // The numbers of project(VERSION ...) in CMakeLists.txt.
    QCOMPARE(QStringLiteral("%1.%2.%3").arg(info.major).arg(info.minor).arg(info.revision),
             QStringLiteral(QUORVIN_PROJECT_VERSION));
    QVERIFY(!info.legalNotice.isEmpty());
}

QTEST_MAIN(tst_help)
#include "tst_help.moc"
