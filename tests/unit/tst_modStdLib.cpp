/*
 * Tests the path, number and file routines of modStdLib. These cover splitting Windows and POSIX
 * paths, locale-aware range checks and the regular-file test. They also cover reading code page
 * 932 text, whole or in pieces, with a ReadStatus, and writing that replaces a file while keeping
 * its mode, owner, links, and its old content on failure. TestFolder gives each test a fresh
 * folder with helpers to create files and read back content, mode and entries. Calls that need
 * another user or a file-size limit run through RunInChild under ChildConditions, which returns
 * the lambda's int, often as bit flags.
 */
#include "support/ChildProcess.h"
#include "support/TestFolder.h"
#include "system/modStdLib.h"
#include "system/processSignals.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>

#include <unistd.h>

using modStdLib::ReadStatus;

class tst_modStdLib : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void splitsPaths_data();
    void splitsPaths();

    void checkRange_data();
    void checkRange();
    void readsFractionsInTheUsersLocale();

    void isFileOnlyForRegularFiles();

    void readsTheWholeFileFromCodePage932();
    void emptyFileGivesEmptyTextNotFallback();
    void missingAndUnreadablePathsGiveFallback();
    void readsInPiecesAndStopsWhenAsked();

    void writesCodePage932AndCountsBytes();
    void emptyTextLeavesAnEmptyFile();
    void replacesTheFileAndKeepsItsPermissions();
    void keepsTheOwnerWhenRootWrites();
    void writesThroughSymbolicLinks();
    void refusesReadOnlyFilesEvenForRoot();
    void refusesWhatIsNoRegularFile();
    void keepsTheOldFileWhenTheWriteFailsHalfWay();
    void writePastTheFileSizeLimitFailsWithoutEndingTheProgram();
    void unprivilegedUserCannotReplaceOrRead_data();
    void unprivilegedUserCannotReplaceOrRead();
    void writesInPlaceWhereTheFolderIsReadOnly_data();
    void writesInPlaceWhereTheFolderIsReadOnly();
};

// QTest calls this after every test function, so the German default locale set in
// readsFractionsInTheUsersLocale cannot change how later tests parse numbers.
void tst_modStdLib::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void tst_modStdLib::splitsPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("fileName");

    // Windows paths, written character for character.
    QTest::newRow("drive, folders") << "C:\\dir\\sub\\a.txt"
                                    << "C:"
                                    << "C:\\dir\\sub"
                                    << "a.txt";
    // At a drive root the directory keeps its trailing backslash, as C:\, while deeper directories
    // drop it.
    QTest::newRow("drive root") << "C:\\a.txt"
                                << "C:"
                                << "C:\\"
                                << "a.txt";
    // A drive followed directly by a name has the bare drive as both root and directory.
    QTest::newRow("drive, relative") << "C:a.txt"
                                     << "C:"
                                     << "C:"
                                     << "a.txt";
    // A path that ends in a separator has an empty file name and a directory without that final
    // separator.
    QTest::newRow("folder only") << "C:\\dir\\sub\\"
                                 << "C:"
                                 << "C:\\dir\\sub"
                                 << "";
    // For a share, the root is server and share together, with both leading backslashes.
    QTest::newRow("share, folder") << "\\\\server\\share\\dir\\a.txt"
                                   << "\\\\server\\share"
                                   << "\\\\server\\share\\dir"
                                   << "a.txt";
    QTest::newRow("share root") << "\\\\server\\share\\a.txt"
                                << "\\\\server\\share"
                                << "\\\\server\\share\\"
                                << "a.txt";
    // A server with no share gets no root; one leading backslash is removed, and the rest, still
    // starting with a backslash, becomes the file name.
    QTest::newRow("server alone") << "\\\\server"
                                  << ""
                                  << ""
                                  << "\\server";
    // Without a root the path is not split: the directory stays empty and the whole relative path
    // is the file name.
    QTest::newRow("relative") << "dir\\a.txt"
                              << ""
                              << ""
                              << "dir\\a.txt";
    // A single leading backslash is no root; it is stripped, and the rest is the name.
    QTest::newRow("leading backslash") << "\\dir\\a.txt"
                                       << ""
                                       << ""
                                       << "dir\\a.txt";
    // A share with nothing after it is root and directory at once.
    QTest::newRow("share alone") << "\\\\server\\share"
                                 << "\\\\server\\share"
                                 << "\\\\server\\share"
                                 << "";

    // POSIX paths: the leading slash is the root.
    QTest::newRow("posix folders") << "/home/u/a.txt"
                                   << "/"
                                   << "/home/u"
                                   << "a.txt";
    QTest::newRow("posix root file") << "/a.txt"
                                     << "/"
                                     << "/"
                                     << "a.txt";
    // The lone slash is root and directory, with an empty name.
    QTest::newRow("posix root") << "/"
                                << "/"
                                << "/"
                                << "";
    QTest::newRow("posix folder only") << "/home/u/"
                                       << "/"
                                       << "/home/u"
                                       << "";
    QTest::newRow("posix name alone") << "a.txt"
                                      << ""
                                      << ""
                                      << "a.txt";
    QTest::newRow("posix relative") << "dir/a.txt"
                                    << ""
                                    << ""
                                    << "dir/a.txt";
    // A colon after the first slash belongs to the name and is not a drive.
    QTest::newRow("posix colon in a name") << "/tmp/a:b.txt"
                                           << "/"
                                           << "/tmp"
                                           << "a:b.txt";
    // In a relative POSIX path a colon does not make a drive either, so there is no root and the
    // path stays whole.
    QTest::newRow("relative colon in a name") << "dir/a:b.txt"
                                              << ""
                                              << ""
                                              << "dir/a:b.txt";
    QTest::newRow("japanese names") << "/home/u/文書/無題.txt"
                                    << "/"
                                    << "/home/u/文書"
                                    << "無題.txt";
    // Forward slashes work as separators after a drive too.
    QTest::newRow("drive with slashes") << "C:/dir/a.txt"
                                        << "C:"
                                        << "C:/dir"
                                        << "a.txt";
    // An empty path gives three empty strings.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void tst_modStdLib::splitsPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(QString, directory);
    QFETCH(QString, fileName);

    QCOMPARE(modStdLib::PathRoot(path), root);
    QCOMPARE(modStdLib::PathDirectory(path), directory);
    QCOMPARE(modStdLib::PathFileName(path), fileName);
}

void tst_modStdLib::checkRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inRange");

    // CheckRange trims blanks, rounds half to even, and then tests the inclusive bounds 1 to 1000.
    // So 0.5 becomes 0 and fails, 1000.5 becomes 1000 and passes, and 1001.5 becomes 1002 and
    // fails.
    QTest::newRow("upper bound") << "1000" << true;
    QTest::newRow("lower bound") << "1" << true;
    QTest::newRow("below") << "0" << false;
    QTest::newRow("above") << "1001" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("digits and letters") << "12pt" << false;
    QTest::newRow("blanks around") << " 12 " << true;
    QTest::newRow("negative") << "-5" << false;
    // A value beyond the 16-bit range is refused, like text with letters, a sign or nothing in it.
    QTest::newRow("beyond 16 bits") << "70000" << false;
    QTest::newRow("0.5 rounds to even 0") << "0.5" << false;
    QTest::newRow("1.5 rounds to even 2") << "1.5" << true;
    QTest::newRow("1000.5 rounds to even 1000") << "1000.5" << true;
    QTest::newRow("1001.5 rounds to 1002") << "1001.5" << false;
}

void tst_modStdLib::checkRange()
{
    QFETCH(QString, text);
    QFETCH(bool, inRange);

    QCOMPARE(modStdLib::CheckRange(text, 1, 1000), inRange);
}

void tst_modStdLib::readsFractionsInTheUsersLocale()
{
    using modStdLib::ToInt16;
    const std::optional<std::int16_t> two = 2;
    const std::optional<std::int16_t> four = 4;

    // In the default C locale the point is the decimal separator, and a comma makes the text
    // unreadable. Halves round to even: 2.5 gives 2 and 3.5 gives 4.
    QCOMPARE(ToInt16(QStringLiteral("2.5")), two);
    QCOMPARE(ToInt16(QStringLiteral("3.5")), four);
    QCOMPARE(ToInt16(QStringLiteral("2,5")), std::nullopt);

    // Under a German locale the comma is the separator. So 999,5 rounds to the even 1000 and stays
    // in range, while 1000,6 rounds to 1001 and does not.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ToInt16(QStringLiteral("2,5")), two);
    QCOMPARE(ToInt16(QStringLiteral("3,5")), four);
    QCOMPARE(ToInt16(QStringLiteral(" 12 ")), std::optional<std::int16_t>(12));
    QVERIFY(modStdLib::CheckRange(QStringLiteral("999,5"), 1, 1000));
    QVERIFY(!modStdLib::CheckRange(QStringLiteral("1000,6"), 1, 1000));
}

void tst_modStdLib::isFileOnlyForRegularFiles()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("a.txt"), "x");
    QVERIFY(QFile::link(file, folder.path(QStringLiteral("link.txt"))));
    QVERIFY(QFile::link(folder.path(QStringLiteral("gone.txt")),
                        folder.path(QStringLiteral("dangling.txt"))));

    // A link to an existing file counts as a file. A folder, a missing path, a link to a missing
    // target, a device node and an empty path do not.
    QVERIFY(modStdLib::IsFile(file));
    QVERIFY(modStdLib::IsFile(folder.path(QStringLiteral("link.txt"))));
    QVERIFY(!modStdLib::IsFile(folder.root()));
    QVERIFY(!modStdLib::IsFile(folder.path(QStringLiteral("missing.txt"))));
    QVERIFY(!modStdLib::IsFile(folder.path(QStringLiteral("dangling.txt"))));
    QVERIFY(!modStdLib::IsFile(QStringLiteral("/dev/null")));
    QVERIFY(!modStdLib::IsFile(QString()));
}

void tst_modStdLib::readsTheWholeFileFromCodePage932()
{
    TestFolder folder;
    // "漢字ｶﾅ" CR LF "①" LF, then a lead byte that ends the file.
    const QString path =
        folder.file(QStringLiteral("a.txt"), QByteArray::fromHex("8ABF8E9AB6C50D0A87400A82"));
    // status starts as Missing, so the check below proves that ReadFileText set it.
    ReadStatus status = ReadStatus::Missing;
    // The lead byte at the end, which has no trail, becomes one U+FFFD; CR LF and the lone LF come
    // through as they are.
    QCOMPARE(modStdLib::ReadFileText(path, QStringLiteral("fallback"), &status),
             QStringLiteral("漢字ｶﾅ\r\n①\n") + QChar(0xFFFD));
    QCOMPARE(status, ReadStatus::Read);
}

void tst_modStdLib::emptyFileGivesEmptyTextNotFallback()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("empty.txt"), QByteArray());
    ReadStatus status = ReadStatus::Missing;
    // An empty file reads as empty text with status Read, which tells it apart from a missing file
    // that gets the fallback.
    QCOMPARE(modStdLib::ReadFileText(path, QStringLiteral("fallback"), &status), QString());
    QCOMPARE(status, ReadStatus::Read);
}

void tst_modStdLib::missingAndUnreadablePathsGiveFallback()
{
    TestFolder folder;
    const QString fallback = QStringLiteral("fallback");
    // status starts as Read, so each call has to set it. A missing path and an empty path both
    // report Missing.
    ReadStatus status = ReadStatus::Read;

    QCOMPARE(modStdLib::ReadFileText(folder.path(QStringLiteral("none.txt")), fallback, &status),
             fallback);
    QCOMPARE(status, ReadStatus::Missing);
    QCOMPARE(modStdLib::ReadFileText(QString(), fallback, &status), fallback);
    QCOMPARE(status, ReadStatus::Missing);

    // Something stands there, but it is no file that can be read.
    QCOMPARE(modStdLib::ReadFileText(folder.root(), fallback, &status), fallback);
    QCOMPARE(status, ReadStatus::Unreadable);
    // /dev/null is a device, not a regular file, and it counts as Unreadable just like the folder.
    QCOMPARE(modStdLib::ReadFileText(QStringLiteral("/dev/null"), fallback, &status), fallback);
    QCOMPARE(status, ReadStatus::Unreadable);
}

void tst_modStdLib::readsInPiecesAndStopsWhenAsked()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), QByteArray(10, 'x'));

    QList<QByteArray> pieces;
    QList<bool> lasts;
    // Records each piece with its last flag and always asks to go on.
    const auto collect = [&](QByteArrayView piece, bool last) {
        pieces.append(piece.toByteArray());
        lasts.append(last);
        return true;
    };
    // Ten bytes in pieces of 4 arrive as 4, 4 and 2, and only the final piece is flagged last.
    QCOMPARE(modStdLib::ReadFileChunks(path, 4, collect), ReadStatus::Read);
    QCOMPARE(pieces, (QList<QByteArray>{"xxxx", "xxxx", "xx"}));
    QCOMPARE(lasts, (QList<bool>{false, false, true}));

    pieces.clear();
    lasts.clear();
    // With pieces of 5, the second full piece already carries the last flag, so no empty call
    // follows it.
    QCOMPARE(modStdLib::ReadFileChunks(path, 5, collect), ReadStatus::Read);
    QCOMPARE(lasts.size(), 2);
    QVERIFY(lasts.last());

    int calls = 0;
    // This returns false on its first call, since ++calls < 1 is 1 < 1. Reading stops after one
    // piece and still reports Read.
    const auto stopAtOnce = [&](QByteArrayView, bool) { return ++calls < 1; };
    QCOMPARE(modStdLib::ReadFileChunks(path, 4, stopAtOnce), ReadStatus::Read);
    QCOMPARE(calls, 1);

    pieces.clear();
    lasts.clear();
    const QString empty = folder.file(QStringLiteral("empty.txt"), QByteArray());
    // An empty file still makes one call: an empty piece flagged last.
    QCOMPARE(modStdLib::ReadFileChunks(empty, 4, collect), ReadStatus::Read);
    QCOMPARE(pieces, QList<QByteArray>{QByteArray()});
    QCOMPARE(lasts, QList<bool>{true});
}

void tst_modStdLib::writesCodePage932AndCountsBytes()
{
    TestFolder folder;
    const QString path = folder.path(QStringLiteral("new.txt"));
    // 𠮷 and the wave dash are not in code page 932: one "?" each.
    const QString text =
        QStringLiteral("あｱ\r\nA") + QString::fromUcs4(U"\U00020BB7") + QChar(0x301C);
    // The count is in encoded bytes: 2 for あ, 1 for ｱ, 2 for CR LF, 1 for A, and one ? for each of
    // the two unmappable characters, 8 in all.
    QCOMPARE(modStdLib::WriteFileText(path, text), qint64(8));
    QCOMPARE(TestFolder::contentOf(path), QByteArray::fromHex("82A0B10D0A413F3F"));
}

void tst_modStdLib::emptyTextLeavesAnEmptyFile()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), "old content");
    // Empty text truncates the old content and returns 0; the file is kept, not deleted.
    QCOMPARE(modStdLib::WriteFileText(path, QString()), qint64(0));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

void tst_modStdLib::replacesTheFileAndKeepsItsPermissions()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), "a much longer old content", 0640);
    // The shorter new text leaves none of the longer old content behind, and the replaced file
    // keeps its 0640 mode.
    QCOMPARE(modStdLib::WriteFileText(path, QStringLiteral("new")), qint64(3));
    QCOMPARE(TestFolder::contentOf(path), QByteArray("new"));
    QCOMPARE(TestFolder::modeOf(path), mode_t(0640));
    // No temporary file is left beside it.
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("a.txt")});
}

void tst_modStdLib::keepsTheOwnerWhenRootWrites()
{
    if (geteuid() != 0)
        QSKIP("only root may give a file to another user");
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), "old", 0664);
    // Hands the file to ids other than the writer's, so the owner and group checked after the
    // write show whether they were carried over.
    QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);

    QCOMPARE(modStdLib::WriteFileText(path, QStringLiteral("new")), qint64(3));
    QCOMPARE(TestFolder::contentOf(path), QByteArray("new"));
    QCOMPARE(QFileInfo(path).ownerId(), 65534u);
    QCOMPARE(QFileInfo(path).groupId(), 65534u);
    QCOMPARE(TestFolder::modeOf(path), mode_t(0664));
}

void tst_modStdLib::writesThroughSymbolicLinks()
{
    TestFolder folder;
    const QString target = folder.file(QStringLiteral("target.txt"), "old", 0600);
    const QString link = folder.path(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(target, link));

    // Writing through the link changes the target, keeps its 0600 mode, and leaves the link a
    // link.
    QCOMPARE(modStdLib::WriteFileText(link, QStringLiteral("new")), qint64(3));
    QVERIFY(QFileInfo(link).isSymbolicLink());
    QCOMPARE(TestFolder::contentOf(target), QByteArray("new"));
    QCOMPARE(TestFolder::modeOf(target), mode_t(0600));

    // A link to a file not yet there creates that file and stays a link.
    const QString dangling = folder.path(QStringLiteral("dangling.txt"));
    QVERIFY(QFile::link(folder.path(QStringLiteral("later.txt")), dangling));
    // The missing target is created, and its content shows the write went through the link.
    QCOMPARE(modStdLib::WriteFileText(dangling, QStringLiteral("later")), qint64(5));
    QVERIFY(QFileInfo(dangling).isSymbolicLink());
    QCOMPARE(TestFolder::contentOf(folder.path(QStringLiteral("later.txt"))), QByteArray("later"));
}

void tst_modStdLib::refusesReadOnlyFilesEvenForRoot()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), "keep me", 0444);
    // -1 means refused, and content and mode stay as they were. The expected result does not
    // depend on the effective user, so the 0444 mode alone must lead to the refusal.
    QCOMPARE(modStdLib::WriteFileText(path, QStringLiteral("new")), qint64(-1));
    QCOMPARE(TestFolder::contentOf(path), QByteArray("keep me"));
    QCOMPARE(TestFolder::modeOf(path), mode_t(0444));

    // Through a link the file it points to decides.
    const QString link = folder.path(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(path, link));
    // Through the link, the 0444 target decides, and the target stays untouched.
    QCOMPARE(modStdLib::WriteFileText(link, QStringLiteral("new")), qint64(-1));
    QCOMPARE(TestFolder::contentOf(path), QByteArray("keep me"));
}

void tst_modStdLib::refusesWhatIsNoRegularFile()
{
    TestFolder folder;
    QVERIFY(QDir(folder.root()).mkdir(QStringLiteral("sub")));
    // A folder is refused and stays a folder.
    QCOMPARE(modStdLib::WriteFileText(folder.path(QStringLiteral("sub")), QStringLiteral("x")),
             qint64(-1));
    QVERIFY(QFileInfo(folder.path(QStringLiteral("sub"))).isDir());
    // Missing parent folders are not created, so the write fails.
    QCOMPARE(
        modStdLib::WriteFileText(folder.path(QStringLiteral("no/such/a.txt")), QStringLiteral("x")),
        qint64(-1));
    QCOMPARE(modStdLib::WriteFileText(QString(), QStringLiteral("x")), qint64(-1));
}

void tst_modStdLib::keepsTheOldFileWhenTheWriteFailsHalfWay()
{
    TestFolder folder;
    const QByteArray old(3000, 'o');
    const QString path = folder.file(QStringLiteral("a.txt"), old);

    // The child may write files of at most 1000 bytes: the new content
    // cannot be written whole.
    const int result = RunInChild(ChildConditions::withFileSizeLimit(1000), [&] {
        // 5000 characters encode to 5000 bytes, five times the child's limit, so the write must
        // return -1, which the child reports as 0.
        return modStdLib::WriteFileText(path, QString(5000, u'n')) == -1 ? 0 : 1;
    });
    QCOMPARE(result, 0);
    // The old 3000 bytes survive whole, and no temporary file is left in the folder.
    QCOMPARE(TestFolder::contentOf(path), old);
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("a.txt")});
}

void tst_modStdLib::writePastTheFileSizeLimitFailsWithoutEndingTheProgram()
{
    TestFolder folder;
    const QByteArray old(3000, 'o');
    const QString path = folder.file(QStringLiteral("a.txt"), old);
    const auto writeTooMuch = [&] {
        // WriteFileBytes writes the raw bytes with no encoding; the lambda gives 0 when the write
        // returned -1.
        return modStdLib::WriteFileBytes(path, QByteArray(5000, 'n')) == -1 ? 0 : 1;
    };

    // Left at its default, the file-size signal ends the process.
    QCOMPARE(RunInChild(ChildConditions::withFileSizeLimitAndItsSignal(1000), writeTooMuch), -1);
    // The -1 above stands for a child the signal ended instead of returning; even then, the old
    // content is all still there.
    QCOMPARE(TestFolder::contentOf(path), old);

    // As the program sets it up, the write fails and the program goes on.
    const int result = RunInChild(ChildConditions::withFileSizeLimitAndItsSignal(1000), [&] {
        // IgnoreFileSizeSignal must run before the write, so that the write returns -1 and the
        // child goes on to report it.
        processSignals::IgnoreFileSizeSignal();
        return writeTooMuch();
    });
    QCOMPARE(result, 0);
    QCOMPARE(TestFolder::contentOf(path), old);
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("a.txt")});
}

void tst_modStdLib::unprivilegedUserCannotReplaceOrRead_data()
{
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<mode_t>("fileMode");
    QTest::addColumn<bool>("ownerMatters");

    // The file belongs to the test's user (root in CI); the child runs as
    // nobody, or as the same user when the tests do not run as root.
    QTest::newRow("file only its owner may write") << mode_t(0777) << mode_t(0644) << true;
    QTest::newRow("read-only file") << mode_t(0777) << mode_t(0444) << false;
    // The file itself is writable, but with the folder read-only the write is still refused.
    QTest::newRow("read-only folder, writable file") << mode_t(0555) << mode_t(0666) << false;
    // Mode 0000 also blocks reading, so this is the one row expected to report Unreadable.
    QTest::newRow("unreadable file") << mode_t(0777) << mode_t(0000) << false;
}

void tst_modStdLib::unprivilegedUserCannotReplaceOrRead()
{
    QFETCH(mode_t, folderMode);
    QFETCH(mode_t, fileMode);
    QFETCH(bool, ownerMatters);
    // Without root the child runs as the file's owner, whom 0644 lets write, so this row is
    // skipped.
    if (ownerMatters && geteuid() != 0)
        QSKIP("needs root, to run the child as another user than the file's owner");

    TestFolder folder;
    const QByteArray old = QByteArray::fromHex("8ABF8E9A0D0A");
    const QString path = folder.file(QStringLiteral("a.txt"), old, fileMode);
    // Set only after the file exists, since creating it needs a writable folder.
    TestFolder::setMode(folder.root(), folderMode);

    // Bit 0: the write failed. Bit 1: reading failed as unreadable.
    const int result = RunInChild(ChildConditions::asNobody(), [&] {
        // The read comes after the refused write, so it reads the file as it still is.
        const bool writeFailed = modStdLib::WriteFileText(path, QStringLiteral("new")) == -1;
        ReadStatus status = ReadStatus::Read;
        modStdLib::ReadFileText(path, QString(), &status);
        return (writeFailed ? 1 : 0) | (status == ReadStatus::Unreadable ? 2 : 0);
    });
    // Restores full access to the folder before the checks below.
    TestFolder::setMode(folder.root(), 0777);

    // Readability is judged by the others-read bit. 0644, 0444 and 0666 expect 1, the write
    // failing alone, and 0000 expects 3.
    const bool readable = (fileMode & 0004) != 0;
    QCOMPARE(result, readable ? 1 : 3);
    // Content, mode and listing must all be unchanged: no partial write and no leftover temporary
    // file.
    QCOMPARE(TestFolder::contentOf(path), old);
    QCOMPARE(TestFolder::modeOf(path), fileMode);
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("a.txt")});
}

void tst_modStdLib::writesInPlaceWhereTheFolderIsReadOnly_data()
{
    QTest::addColumn<int>("oldBytes");
    QTest::addColumn<int>("newBytes");
    QTest::addColumn<long>("fileSizeLimit"); // 0: none
    QTest::addColumn<bool>("written");

    // Rows without a limit must write. Shorter new content cuts the old tail off, and empty
    // content leaves an empty file.
    QTest::newRow("longer") << 600 << 900 << 0L << true;
    QTest::newRow("shorter: the rest is cut off") << 600 << 10 << 0L << true;
    QTest::newRow("empty") << 600 << 0 << 0L << true;
    // The new bytes stop at the limit half way: the old ones are put back.
    QTest::newRow("fails half way") << 600 << 5000 << 1000L << false;
    // Not even the copy of the old bytes can be made: nothing is touched.
    QTest::newRow("no room for the copy") << 3000 << 5000 << 1000L << false;
}

void tst_modStdLib::writesInPlaceWhereTheFolderIsReadOnly()
{
    QFETCH(int, oldBytes);
    QFETCH(int, newBytes);
    QFETCH(long, fileSizeLimit);
    QFETCH(bool, written);
    TestFolder folder;
    // A second, writable folder gets the copy, because the file's own folder is made read-only.
    TestFolder temporary; // where the copy of the old bytes goes
    const QByteArray old(oldBytes, 'o');
    const QByteArray replacement(newBytes, 'n');
    const QString path = folder.file(QStringLiteral("a.txt"), old, 0666);
    // With the folder at 0555 the default write is refused, as bit 1 of every expected result
    // shows; only the InPlace fallback may change the file.
    TestFolder::setMode(folder.root(), 0555);

    ChildConditions conditions = ChildConditions::asNobody();
    // A row limit of 0 means none, so the conditions keep what asNobody set.
    if (fileSizeLimit > 0)
        conditions.fileSizeLimit = fileSizeLimit;
    // Bit 0: written; bit 1: refused without the fallback.
    const int result = RunInChild(conditions, [&] {
        // TMPDIR is set inside the child and sends the copy of the old bytes to the temporary
        // folder.
        qputenv("TMPDIR", QFile::encodeName(temporary.root()));
        const bool refused = modStdLib::WriteFileBytes(path, replacement) == -1;
        // The InPlace fallback counts as written only when it reports exactly newBytes.
        const qint64 count =
            modStdLib::WriteFileBytes(path, replacement, modStdLib::WriteFallback::InPlace);
        return (count == newBytes ? 1 : 0) | (refused ? 2 : 0);
    });
    TestFolder::setMode(folder.root(), 0777);

    // Bit 1 is expected in every row because the default write is always refused here; bit 0 is
    // expected only where the row says written.
    QCOMPARE(result, (written ? 1 : 0) | 2);
    // On failure the old bytes must be back whole, as in the half-way row, where 600 old bytes
    // were copied out before the 5000 new ones stopped at 1000.
    QCOMPARE(TestFolder::contentOf(path), written ? replacement : old);
    QCOMPARE(TestFolder::modeOf(path), mode_t(0666));
    QCOMPARE(folder.entries(), QStringList{QStringLiteral("a.txt")});
    // The copy is gone once the file is whole again.
    QCOMPARE(temporary.entries(), QStringList());
}

// QTEST_GUILESS_MAIN builds a QCoreApplication without GUI support before running the slots.
QTEST_GUILESS_MAIN(tst_modStdLib)
#include "tst_modStdLib.moc"
