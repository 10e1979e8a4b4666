// Files by the system's bytes: a name that is not UTF-8 is looked at,
// listed, read and written as it is; folders list in the order of their
// names' bytes; a new file is either written whole or not at all.
#include "support/TestFolder.h"
#include "system/systemFile.h"
#include "system/systemPath.h"

#include <QDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

using systemFile::Kind;

namespace {

// 日 in Shift-JIS: a name Qt cannot open.
const QByteArray ShiftJisName("\x93\xFA.txt");

// Byte form of a path for the POSIX calls in these tests, which take C strings.
QByteArray bytesOf(const QString& path)
{
    return systemPath::toBytes(path);
}

// The names in a folder, those that are not UTF-8 included.
qsizetype entriesIn(const TestFolder& folder)
{
    // Counts through listFolder rather than QDir, so a name Qt cannot open is counted too; the
    // tests use it to see whether a temporary file has a name in the folder.
    return systemFile::listFolder(folder.root()).entries.size();
}

// Writes a file by the bytes of its path, as another program would.
QByteArray readAll(systemFile::FileHandle& file)
{
    // Reads through a three-byte buffer until read gives 0 or less, so longer contents take
    // several reads: "abcdefg" takes three, the last giving one byte. A negative result ends the
    // loop like the end of the file, with what was read so far.
    QByteArray all;
    char buffer[3];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got <= 0)
            return all;
        all.append(buffer, got);
    }
}

} // namespace

class tst_systemFile : public QObject {
    Q_OBJECT

private slots:
    void statusOfWhatStands();
    void foldersListInTheOrderOfTheirBytes();
    void readsAndRereadsANameThatIsNotUtf8();
    void temporaryFileIsReadBack();
    void newFileIsWrittenWholeOrNotAtAll();
    void newFileCannotBeMadeInAMissingFolder();
    void makesFoldersOnTheWay();
    void realPathResolvesLinks();
    void finalTargetFollowsLinksToTheEnd();
    void absolutePathFromTheWorkingFolder_data();
    void absolutePathFromTheWorkingFolder();
    void errorsInWords();
};

void tst_systemFile::statusOfWhatStands()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("a.txt"), "abc");
    // A relative link target is resolved from the link's folder, so link leads to a.txt beside it.
    QVERIFY(::symlink("a.txt", bytesOf(folder.path(QStringLiteral("link"))).constData()) == 0);
    QVERIFY(::mkfifo(bytesOf(folder.path(QStringLiteral("fifo"))).constData(), 0600) == 0);

    QCOMPARE(systemFile::statusOf(file).kind, Kind::File);
    QCOMPARE(systemFile::statusOf(folder.root()).kind, Kind::Folder);
    QCOMPARE(systemFile::statusOf(folder.path(QStringLiteral("link"))).kind, Kind::File);
    // With false the status is that of the link itself, not of what it leads to.
    QCOMPARE(systemFile::statusOf(folder.path(QStringLiteral("link")), false).kind, Kind::Link);
    QCOMPARE(systemFile::statusOf(folder.path(QStringLiteral("fifo"))).kind, Kind::Other);
    const systemFile::Status missing = systemFile::statusOf(folder.path(QStringLiteral("none")));
    QCOMPARE(missing.kind, Kind::Missing);
    QCOMPARE(missing.error, ENOENT);
    // A file in the way of a folder: nothing can stand beneath it.
    QCOMPARE(systemFile::statusOf(file + QStringLiteral("/x")).kind, Kind::Unknown);
    // sameFile compares the files two statuses refer to, so the file and the link that leads to it
    // match.
    QVERIFY(systemFile::statusOf(file).sameFile(
        systemFile::statusOf(folder.path(QStringLiteral("link")))));
}

void tst_systemFile::foldersListInTheOrderOfTheirBytes()
{
    TestFolder folder;
    const QByteArray root = bytesOf(folder.root());
    // Mixed case, a dot name, one name that is the prefix of another and a non-UTF-8 name, each
    // written by its bytes.
    for (const char* name : {"b.txt", "B.txt", "a.txt", "a", "\x93\xFA.txt", ".hidden"})
        TestFolder::writeAt(root + '/' + name, "x");
    QVERIFY(::mkdir((root + "/sub").constData(), 0755) == 0);

    const systemFile::Listing listing = systemFile::listFolder(folder.root());
    QCOMPARE(listing.error, 0);
    QStringList names;
    for (const systemFile::Entry& entry : listing.entries)
        names << entry.name;
    // Byte order puts '.' (0x2E) before 'B' (0x42) before 'a' (0x61), 'a' before 'a.txt', and the
    // name starting with byte 0x93 last; '.' and '..' are left out, while .hidden is listed.
    QCOMPARE(names, (QStringList{u".hidden"_qs, u"B.txt"_qs, u"a"_qs, u"a.txt"_qs, u"b.txt"_qs,
                                 u"sub"_qs, systemPath::fromBytes(ShiftJisName)}));
    // By the order just checked, index 5 is sub and 6 the non-UTF-8 name; each entry carries its
    // status.
    QCOMPARE(listing.entries[5].status.kind, Kind::Folder);
    QCOMPARE(listing.entries[6].status.kind, Kind::File);

    const systemFile::Listing missing = systemFile::listFolder(folder.path(QStringLiteral("none")));
    QCOMPARE(missing.error, ENOENT);
    QVERIFY(missing.entries.isEmpty());
}

void tst_systemFile::readsAndRereadsANameThatIsNotUtf8()
{
    TestFolder folder;
    const QByteArray path = bytesOf(folder.root()) + '/' + ShiftJisName;
    TestFolder::writeAt(path, "hello, world");

    // The path goes in as text from fromBytes and must reach the same bytes that writeAt used.
    systemFile::FileHandle file =
        systemFile::FileHandle::openForReading(systemPath::fromBytes(path));
    QVERIFY(file.isOpen());
    QCOMPARE(file.kind(), Kind::File);
    QCOMPARE(readAll(file), QByteArray("hello, world"));
    // rewind returns to the start, so a second full read gives the same bytes.
    QVERIFY(file.rewind());
    QCOMPARE(readAll(file), QByteArray("hello, world"));

    const systemFile::FileHandle missing =
        systemFile::FileHandle::openForReading(folder.path(QStringLiteral("none")));
    QVERIFY(!missing.isOpen());
    QCOMPARE(missing.error(), ENOENT);
}

void tst_systemFile::temporaryFileIsReadBack()
{
    // A temporary file needs no path; it is written, rewound and read back through the same
    // handle.
    systemFile::FileHandle file = systemFile::FileHandle::temporary();
    QVERIFY(file.isOpen());
    // Successive writes follow one another: the two give seven bytes.
    QVERIFY(file.writeAll("abc"));
    QVERIFY(file.writeAll("defg"));
    QVERIFY(file.rewind());
    QCOMPARE(readAll(file), QByteArray("abcdefg"));
}

void tst_systemFile::newFileIsWrittenWholeOrNotAtAll()
{
    TestFolder folder;
    const QString target = systemPath::fromBytes(bytesOf(folder.root()) + '/' + ShiftJisName);
    {
        systemFile::NewFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write("first"));
        // Nothing stands at the path until the commit, and the temporary
        // file has no name in the folder.
        QCOMPARE(systemFile::statusOf(target).kind, Kind::Missing);
        // The data written so far lies in a file with no name in the folder, so the listing is
        // still empty until the commit.
        QCOMPARE(entriesIn(folder), 0);
        QVERIFY(file.commit());
    }
    systemFile::FileHandle written = systemFile::FileHandle::openForReading(target);
    QCOMPARE(readAll(written), QByteArray("first"));
    QCOMPARE(entriesIn(folder), 1);

    {
        // Not committed: the old file stays and the temporary file goes.
        systemFile::NewFile file(target);
        QVERIFY(file.open());
        QVERIFY(file.write("second"));
    }
    // Leaving the scope without a commit keeps the first contents and adds no entry.
    systemFile::FileHandle kept = systemFile::FileHandle::openForReading(target);
    QCOMPARE(readAll(kept), QByteArray("first"));
    QCOMPARE(entriesIn(folder), 1);

    // A commit over an existing file replaces its contents.
    systemFile::NewFile replaced(target);
    QVERIFY(replaced.open());
    QVERIFY(replaced.write("second"));
    QVERIFY(replaced.commit());
    systemFile::FileHandle again = systemFile::FileHandle::openForReading(target);
    QCOMPARE(readAll(again), QByteArray("second"));
    // The usual permissions, not the private ones of a temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, so the old mask is set back at once; a new file then
    // has 0666 less the mask, 0644 for a mask of 022.
    struct stat info { };
    QCOMPARE(::stat(bytesOf(target).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0666 & ~mask);
}

void tst_systemFile::newFileCannotBeMadeInAMissingFolder()
{
    TestFolder folder;
    // The folder none does not exist, so open fails with ENOENT, and write and commit then fail
    // too.
    systemFile::NewFile file(folder.path(QStringLiteral("none/a.txt")));
    QVERIFY(!file.open());
    QCOMPARE(file.error(), ENOENT);
    QVERIFY(!file.write("x"));
    QVERIFY(!file.commit());
}

void tst_systemFile::makesFoldersOnTheWay()
{
    TestFolder folder;
    // Three levels, one with a non-UTF-8 name, and a trailing slash.
    const QString deep = systemPath::fromBytes(bytesOf(folder.root()) + "/a/\x93\xFA/c/");
    QCOMPARE(systemFile::makeFolders(deep), 0);
    QCOMPARE(systemFile::statusOf(deep).kind, Kind::Folder);
    // Again: it stands there already.
    QCOMPARE(systemFile::makeFolders(deep), 0);
    const QString file = folder.file(QStringLiteral("f"), "x");
    // A file where a folder is needed gives ENOTDIR, whether it is the last part of the path or
    // one on the way.
    QCOMPARE(systemFile::makeFolders(file), ENOTDIR);
    QCOMPARE(systemFile::makeFolders(file + QStringLiteral("/sub")), ENOTDIR);
}

void tst_systemFile::realPathResolvesLinks()
{
    TestFolder folder;
    // The expected value is built on the resolved root, so it does not depend on where the test
    // folder lies.
    const QString real = systemFile::realPath(folder.root());
    QVERIFY(!real.isEmpty());
    QVERIFY(::mkdir(bytesOf(folder.path(QStringLiteral("sub"))).constData(), 0755) == 0);
    QVERIFY(::symlink("sub", bytesOf(folder.path(QStringLiteral("link"))).constData()) == 0);
    // link resolves to sub, so the following .. goes back up to the root, the second link to sub
    // again, and . stays there.
    QCOMPARE(systemFile::realPath(folder.path(QStringLiteral("link/../link/."))),
             real + QStringLiteral("/sub"));
    // On failure the result is empty and the error goes out through the optional pointer.
    int error = 0;
    QCOMPARE(systemFile::realPath(folder.path(QStringLiteral("none")), &error), QString());
    QCOMPARE(error, ENOENT);
}

void tst_systemFile::errorsInWords()
{
    // These two codes have their own Japanese wording.
    QCOMPARE(systemFile::errorText(ENOSPC), u"ディスクに空きがありません"_qs);
    QCOMPARE(systemFile::errorText(EACCES), u"アクセスが許可されていません"_qs);
    // Others as the C library words them.
    QVERIFY(!systemFile::errorText(EXDEV).isEmpty());
}

void tst_systemFile::finalTargetFollowsLinksToTheEnd()
{
    TestFolder folder;
    const QByteArray root = bytesOf(folder.root());
    QVERIFY(::mkdir((root + "/sub").constData(), 0755) == 0);
    TestFolder::writeAt(root + "/sub/" + ShiftJisName, "x");
    // link → sub/日.txt by a relative target; outer → link by an absolute one.
    QVERIFY(::symlink("sub/\x93\xFA.txt", (root + "/link").constData()) == 0);
    QVERIFY(::symlink((root + "/link").constData(), (root + "/outer").constData()) == 0);
    QVERIFY(::symlink("nothing.txt", (root + "/dangling").constData()) == 0);

    // outer leads to link by an absolute target, link to the file by a relative one taken from
    // root, and finalTarget follows both to the file.
    QCOMPARE(systemFile::finalTarget(systemPath::fromBytes(root + "/outer")),
             systemPath::fromBytes(root + "/sub/" + ShiftJisName));
    // A link to nothing: where writing would make the file.
    QCOMPARE(systemFile::finalTarget(folder.path(u"dangling"_qs)), folder.path(u"nothing.txt"_qs));
    // A path that does not exist and is no link comes back unchanged.
    QCOMPARE(systemFile::finalTarget(folder.path(u"plain.txt"_qs)), folder.path(u"plain.txt"_qs));
}

void tst_systemFile::absolutePathFromTheWorkingFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("below"); // below the working folder; "/" prefix: as it is
    QTest::newRow("a name") << u"a.txt"_qs << u"a.txt"_qs;
    QTest::newRow("a folder and a name") << u"sub/a.txt"_qs << u"sub/a.txt"_qs;
    // Single dots and doubled slashes are dropped.
    QTest::newRow("dots and doubled slashes") << u"./sub//./a.txt"_qs << u"sub/a.txt"_qs;
    // '..' is kept as written, not resolved against the working folder.
    QTest::newRow("a parent folder stays") << u"../a.txt"_qs << u"../a.txt"_qs;
    QTest::newRow("absolute") << u"/etc/hosts"_qs << u"/etc/hosts"_qs;
    // An empty path stays empty rather than becoming the working folder.
    QTest::newRow("empty") << QString() << QString();
}

void tst_systemFile::absolutePathFromTheWorkingFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, below);
    TestFolder folder;
    // The working folder belongs to the whole process, so it is set back before the comparison,
    // whose failure would end the test early.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.root()));
    const QString absolute = systemFile::absolutePath(path);
    QVERIFY(QDir::setCurrent(before));
    // An empty expected value, or one starting with '/', is compared as it is; the others follow
    // the canonical path of the test folder.
    const bool asItIs = below.isEmpty() || below.startsWith(u'/');
    QCOMPARE(absolute, asItIs ? below : QDir(folder.root()).canonicalPath() + u'/' + below);
}

QTEST_APPLESS_MAIN(tst_systemFile)
#include "tst_systemFile.moc"
