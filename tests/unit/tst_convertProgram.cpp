// `quorvin --convert` as scripts run it: the built program without a
// display, its arguments given as bytes. What it writes is compared byte
// for byte with what iconv writes for the same text; a file with
// characters the encoding lacks is not written and its characters are
// listed; no source is written over and no half-written file is left.
#include "support/TestFolder.h"
#include "support/commandFixture.h"
#include "support/programProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Arguments = QList<QByteArray>;
using commandFixture::LossyText;
using commandFixture::Text;

// Relative path, from the test folder's root, of the fixture file named by the bytes of
// commandFixture::ShiftJisName; given as an argument it reaches the program as those bytes, not as
// UTF-8 text.
const QByteArray ShiftJisPath = QByteArray("fixture/nested/") + commandFixture::ShiftJisName;

// The bytes of a file by the bytes of its path; "(none)" when there is none.
QByteArray contentAt(const QByteArray& path)
{
    // POSIX open takes the path as raw bytes, so a name that is not UTF-8 is read without passing
    // through QString; any failure to open, not only a missing file, gives the marker.
    const int file = ::open(path.constData(), O_RDONLY);
    if (file < 0)
        return "(none)";
    QByteArray bytes;
    char buffer[4096];
    // Reads in 4096-byte blocks until read returns 0 at the end or -1 on an error; either way the
    // bytes gathered so far are returned.
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    ::close(file);
    return bytes;
}

// Every file under the folder, by its path within it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    // Hidden files are listed too, so a leftover temporary file is seen even if its name hides it;
    // a folder that does not exist gives an empty list.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // Sorted, so a comparison with a QStringList written out in a case does not depend on the
    // order the file system gives.
    files.sort();
    return files;
}

// One encoding the program can write: name goes into --to= and names both the data row and the
// output folder, iconv names the encoding the expected bytes are made in, and holdsLossy decides
// both the expected status and whether lossy.txt is written.
struct Target {
    const char* name;
    const char* iconv;
    bool holdsLossy; // it can write LossyText
};
// Three Japanese encodings that refuse the lossy file and three Unicode ones that write it; each
// entry becomes one row of aFolderInEveryEncoding.
constexpr Target Targets[] = {
    {"cp932", "CP932", false},
    {"euc-jp", "EUC-JP", false},
    {"iso-2022-jp", "ISO-2022-JP", false},
    {"utf-8", "UTF-8", true},
    {"utf-16le", "UTF-16LE", true},
    {"utf-16be", "UTF-16BE", true},
};

} // namespace

// Runs the copied program as a child process in each case and checks its status, its report on
// standard output, its messages on standard error and the files it leaves; all cases share one
// test folder, so each writes to an output folder of its own.
class tst_convertProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aFolderInEveryEncoding_data();
    void aFolderInEveryEncoding();
    void charactersThatStopAFile();
    void fixesLineEndsAndMarks_data();
    void fixesLineEndsAndMarks();
    void undecodableBytes();
    void aNameThatIsNotUtf8KeepsItsBytes();
    void neverWritesOverASource();
    void twoFilesForOnePlace();
    void aFailedWriteLeavesNothing();
    void aReportThatCannotBeWrittenFails();

private:
    // Puts --convert before the arguments; fileSizeLimit and outputFile go to runProgram as they
    // are, and only the cases where a write or the report must fail give them.
    ProgramResult convert(const Arguments& arguments, std::optional<long> fileSizeLimit = {},
                          const QString& outputFile = {}) const;
    // The root as bytes, so it can be joined with byte paths such as ShiftJisName and read back
    // with contentAt.
    QByteArray root() const { return QFile::encodeName(m_folder.root()); }

    TestFolder m_folder;
    QString m_program;
    QString m_home;
};

// Runs once before every case: the program is copied into the folder, its home is kept for every
// run, and the fixture tree is made under the root.
void tst_convertProgram::initTestCase()
{
    const ProgramCopy copy = copyProgram(m_folder, QStringLiteral(QUORVIN_PROGRAM));
    m_program = copy.program;
    m_home = copy.home;
    commandFixture::make(m_folder.root());
}

ProgramResult tst_convertProgram::convert(const Arguments& arguments,
                                          std::optional<long> fileSizeLimit,
                                          const QString& outputFile) const
{
    // The test folder's root goes with every run; each relative path a case gives, such as fixture
    // or every-cp932, is then read back under root().
    return runProgram({m_program,
                       Arguments{"--convert"} + arguments,
                       m_folder.root(),
                       m_home,
                       {},
                       outputFile,
                       fileSizeLimit});
}

void tst_convertProgram::aFolderInEveryEncoding_data()
{
    QTest::addColumn<int>("target");
    // One row per entry of Targets, tagged with its name and holding its index.
    for (int i = 0; i < int(std::size(Targets)); ++i)
        QTest::newRow(Targets[i].name) << i;
}

// Every text file of the folder is written in the encoding, under its path
// in the folder, as iconv writes its text (no byte-order mark asked for);
// the file of lossy characters only where the encoding holds them, the
// binary file not at all.
void tst_convertProgram::aFolderInEveryEncoding()
{
    QFETCH(int, target);
    const Target& to = Targets[target];
    // For cp932 the output folder is every-cp932, unique to the row, so rows never see each
    // other's files.
    const QByteArray out = QByteArray("every-") + to.name;

    const ProgramResult result =
        convert({QByteArray("--to=") + to.name, "--no-bom", "--out=" + out, "fixture"});
    // Status 1 when a file is refused and none failed, 0 when every text file is written.
    QCOMPARE(result.status, to.holdsLossy ? 0 : 1);

    // Each text file of the fixture, whatever encoding it is in, must come out as the bytes iconv
    // makes from Text, which shows it was read right as well as written right.
    for (const commandFixture::TextFile& file : commandFixture::TextFiles)
        QCOMPARE(contentAt(root() + '/' + out + '/' + file.name), iconvBytes(Text, to.iconv));
    QCOMPARE(contentAt(root() + '/' + out + "/nested/" + commandFixture::ShiftJisName),
             iconvBytes("日付\r\n", to.iconv));
    QCOMPARE(contentAt(root() + '/' + out + "/nested/deeper/lossy.txt"),
             to.holdsLossy ? iconvBytes(LossyText, to.iconv) : QByteArray("(none)"));
    // The binary file is skipped, never written.
    QCOMPARE(contentAt(root() + '/' + out + "/nested/program.bin"), QByteArray("(none)"));
    // No temporary file of the writes may remain anywhere in the output tree.
    for (const QString& file : filesUnder(QFile::decodeName(root() + '/' + out)))
        QVERIFY2(!file.contains(u".quorvin-"_qs), qPrintable(file));

    const QString report = QString::fromUtf8(result.out);
    // The counts add to 10 either way: the lossy file moves between converted (9 against 8) and
    // refused (0 against 1), and the binary file is the one skipped.
    QVERIFY(report.endsWith(to.holdsLossy
                                ? u"# converted\t9\n# refused\t0\n# skipped\t1\n# failed\t0\n"_qs
                                : u"# converted\t8\n# refused\t1\n# skipped\t1\n# failed\t0\n"_qs));
    // A report line is tab separated: the source, the encoding it was read as (here UTF-16LE with
    // its mark), the outcome and the path written, such as every-utf-8/utf-16le.txt.
    QVERIFY(report.contains(u"# file\tfixture/utf-16le.txt\tutf-16le+bom\tconverted\tevery-"_qs +
                            QLatin1String(to.name) + u"/utf-16le.txt\n"_qs));
}

// The characters ISO-2022-JP cannot write, where the file has them, as the
// check lists them; the file is not written, the others are.
void tst_convertProgram::charactersThatStopAFile()
{
    // A file argument is written under its name alone, so fixture/cp932.txt goes to
    // stopped/cp932.txt.
    const ProgramResult result = convert({"--to=iso-2022-jp", "--out=stopped",
                                          "fixture/nested/deeper/lossy.txt", "fixture/cp932.txt"});
    QCOMPARE(result.status, 1);
    // Each character is given as path:line:column, its code, the character and its reasons, comma
    // separated; the file's own line ends with the count, here 6. Splitting on newlines makes a
    // failed comparison show the line that differs.
    QCOMPARE(QString::fromUtf8(result.out).split(u'\n'),
             (u"fixture/nested/deeper/lossy.txt:1:1: U+20BB7\t𠮷\tnot-in-jis\n"
              u"fixture/nested/deeper/lossy.txt:1:5: U+301C\t〜\tcp932-jis-variant,jisx0213-only\n"
              u"fixture/nested/deeper/lossy.txt:2:1: U+2460\t①\tnec-special\n"
              u"fixture/nested/deeper/lossy.txt:2:2: U+FF76\tｶ\thalfwidth-katakana\n"
              u"fixture/nested/deeper/lossy.txt:2:3: U+FF9E\tﾞ\thalfwidth-katakana\n"
              u"fixture/nested/deeper/lossy.txt:2:4: U+9AD9\t髙\tibm-extension\n"
              u"# file\tfixture/nested/deeper/lossy.txt\tutf-8\trefused\t6\n"
              u"# file\tfixture/cp932.txt\tcp932\tconverted\tstopped/cp932.txt\n"
              u"# converted\t1\n# refused\t1\n# skipped\t0\n# failed\t0\n"_qs)
                 .split(u'\n'));
    // One message on standard error, for the refused file only; nothing is said of the converted
    // one.
    QCOMPARE(QString::fromUtf8(result.err),
             u"quorvin --convert: \"fixture/nested/deeper/lossy.txt\" には iso-2022-jp "
             u"で書けない文字があるので、書き出しませんでした。\n"_qs);
    QCOMPARE(contentAt(root() + "/stopped/lossy.txt"), QByteArray("(none)"));
    QCOMPARE(contentAt(root() + "/stopped/cp932.txt"), iconvBytes(Text, "ISO-2022-JP"));
    // The refused file left neither a file nor a temporary file behind.
    QCOMPARE(filesUnder(m_folder.path(QStringLiteral("stopped"))), QStringList{u"cp932.txt"_qs});
}

void tst_convertProgram::fixesLineEndsAndMarks_data()
{
    QTest::addColumn<QByteArray>("source"); // its bytes
    QTest::addColumn<Arguments>("options");
    QTest::addColumn<QByteArray>("expected");

    // Text has CR LF line ends; lfText is the same text with LF alone, and the first two rows go
    // from one to the other.
    const QByteArray utf8Text(Text);
    QByteArray lfText = utf8Text;
    lfText.replace("\r\n", "\n");
    QTest::newRow("to LF") << iconvBytes(Text, "CP932") << Arguments{"--to=utf-8", "--line-ends=lf"}
                           << lfText;
    QTest::newRow("to CR LF") << lfText << Arguments{"--to=euc-jp", "--line-ends=crlf"}
                              << iconvBytes(Text, "EUC-JP");
    // Without --line-ends the LF ends stay as they are.
    QTest::newRow("line ends kept")
        << lfText << Arguments{"--to=cp932"} << iconvBytes(lfText, "CP932");
    // A mark in the source is written again, in the target's own form, when no option speaks of
    // it.
    QTest::newRow("the mark kept from UTF-8 to UTF-16")
        << commandFixture::markOf("UTF-8") + utf8Text << Arguments{"--to=utf-16be"}
        << commandFixture::markOf("UTF-16BE") + iconvBytes(Text, "UTF-16BE");
    QTest::newRow("a mark asked for")
        << iconvBytes(Text, "CP932") << Arguments{"--to=utf-8", "--bom"}
        << commandFixture::markOf("UTF-8") + utf8Text;
    QTest::newRow("the mark left out")
        << commandFixture::markOf("UTF-16LE") + iconvBytes(Text, "UTF-16LE")
        << Arguments{"--to=utf-16le", "--no-bom"} << iconvBytes(Text, "UTF-16LE");
    // The five half-width characters, two of them voiced marks, join into the three full-width
    // characters of ガイド.
    QTest::newRow("half-width katakana to full-width for mail")
        << QByteArray("ｶﾞｲﾄﾞ\r\n") << Arguments{"--to=iso-2022-jp", "--fix=halfwidth-katakana"}
        << iconvBytes("ガイド\r\n", "ISO-2022-JP");
    // The wave dash U+301C becomes the fullwidth tilde U+FF5E, the form code page 932 can write.
    QTest::newRow("a JIS form to the form of code page 932")
        << QByteArray("野家の〜\r\n") << Arguments{"--to=cp932", "--fix=cp932-jis-variant"}
        << iconvBytes("野家の～\r\n", "CP932");
    // --from names the encoding to read, so the EUC-JP bytes are not guessed; UTF-8 written from a
    // source without a mark gets none.
    QTest::newRow("the encoding read given")
        << iconvBytes("日本語です。", "EUC-JP") << Arguments{"--from=euc-jp", "--to=utf-8"}
        << QByteArray("日本語です。");
}

void tst_convertProgram::fixesLineEndsAndMarks()
{
    QFETCH(QByteArray, source);
    QFETCH(Arguments, options);
    QFETCH(QByteArray, expected);

    // The folder is named after the row tag, for example "options-to LF", so each row writes to a
    // folder of its own and its source sits at the root beside it.
    const QString folder =
        QStringLiteral("options-") + QString::fromLatin1(QTest::currentDataTag());
    m_folder.file(folder + QStringLiteral("-source.txt"), source);
    const ProgramResult result =
        convert(options + Arguments{"--out=" + QFile::encodeName(folder),
                                    QFile::encodeName(folder + QStringLiteral("-source.txt"))});
    // Standard error is checked before the status so that a failing row shows the program's
    // message.
    QCOMPARE(QString::fromUtf8(result.err), QString());
    QCOMPARE(result.status, 0);
    QCOMPARE(contentAt(root() + '/' + QFile::encodeName(folder) + '/' +
                       QFile::encodeName(folder + QStringLiteral("-source.txt"))),
             expected);
}

// Bytes that did not decode stop a file in any encoding; a U+FFFD that a
// UTF-8 file holds as its own character is written as it is.
void tst_convertProgram::undecodableBytes()
{
    // 85 40 is no character of code page 932.
    m_folder.file(QStringLiteral("bad.txt"), QByteArray("AB\x85\x40\x82\xA0\r\n"));
    // bad.txt is read as cp932 and refused: the pair at column 3, after A and B, decodes to U+FFFD
    // and counts as 1.
    const ProgramResult bad = convert({"--to=utf-8", "--out=undecodable", "bad.txt"});
    QCOMPARE(bad.status, 1);
    QVERIFY2(bad.out.startsWith("bad.txt:1:3: U+FFFD\t"), bad.out.constData());
    QVERIFY(bad.out.contains("# file\tbad.txt\tcp932\trefused\t1\n"));
    QCOMPARE(contentAt(root() + "/undecodable/bad.txt"), QByteArray("(none)"));

    // own.txt is UTF-8 holding U+FFFD as a character of its own; it can share the output folder
    // because bad.txt left nothing there.
    const QByteArray own("\xE3\x81\x82\xEF\xBF\xBD\n");
    m_folder.file(QStringLiteral("own.txt"), own);
    const ProgramResult kept = convert({"--to=utf-16le", "--out=undecodable", "own.txt"});
    QCOMPARE(kept.status, 0);
    QCOMPARE(contentAt(root() + "/undecodable/own.txt"), iconvBytes(own, "UTF-16LE"));
}

// The argument's bytes name the file, and the file written has them too.
void tst_convertProgram::aNameThatIsNotUtf8KeepsItsBytes()
{
    // The path is passed as the raw bytes of ShiftJisPath, and the written file keeps the same
    // name bytes under named.
    const ProgramResult result = convert({"--to=utf-8", "--out=named", ShiftJisPath});
    QCOMPARE(result.status, 0);
    QCOMPARE(contentAt(root() + "/named/" + commandFixture::ShiftJisName), QByteArray("日付\r\n"));
    // In the report a path that is not UTF-8 is quoted and its bytes are written as backslash
    // escapes, for the source and for the file written alike.
    QVERIFY(result.out.startsWith("# file\t\"fixture/nested/\\223\\372.txt\"\tcp932\tconverted\t"
                                  "\"named/\\223\\372.txt\"\n"));
}

void tst_convertProgram::neverWritesOverASource()
{
    const QByteArray before = contentAt(root() + "/fixture/cp932.txt");
    // A file argument is written under its name alone, so with --out=fixture the output would be
    // fixture/cp932.txt, the source itself; the run stops with status 2 and the bytes read before
    // are still there.
    const ProgramResult inside = convert({"--to=utf-8", "--out=fixture", "fixture/cp932.txt"});
    QCOMPARE(inside.status, 2);
    QCOMPARE(
        QString::fromUtf8(inside.err),
        u"quorvin --convert: \"fixture/cp932.txt\" は出力先のフォルダの中にあるので変換しません。\n"_qs);
    QCOMPARE(contentAt(root() + "/fixture/cp932.txt"), before);

    // An --out that names an existing file is refused with status 2.
    const ProgramResult notAFolder = convert({"--to=utf-8", "--out=fixture/cp932.txt", "fixture"});
    QCOMPARE(notAFolder.status, 2);
    QCOMPARE(QString::fromUtf8(notAFolder.err),
             u"quorvin --convert: \"fixture/cp932.txt\" はフォルダではありません。\n"_qs);

    // An output folder inside the folder converted is left out of it, the
    // second time too, when it holds the files of the first.
    QVERIFY(QDir().mkpath(m_folder.path(QStringLiteral("tree/in"))));
    m_folder.file(QStringLiteral("tree/in/a.txt"), "abc\r\n");
    // In the second round tree/out already holds in/a.txt from the first, and it must still be
    // skipped, not converted into tree/out/out/in/a.txt.
    for (int round = 0; round < 2; ++round) {
        const ProgramResult result =
            convert({"--to=utf-16le", "--verbose", "--out=tree/out", "tree"});
        QCOMPARE(result.status, 0);
        // The skipped output folder is not counted under # skipped, which stays 0; in the second
        // round the file already written is written again with status 0.
        QCOMPARE(QString::fromUtf8(result.out),
                 u"# file\ttree/in/a.txt\tcp932\tconverted\ttree/out/in/a.txt\n"
                 u"# converted\t1\n# refused\t0\n# skipped\t0\n# failed\t0\n"_qs);
        QCOMPARE(QString::fromUtf8(result.err),
                 u"quorvin --convert: \"tree/in/a.txt\" を \"tree/out/in/a.txt\" に書きました。\n"
                 u"quorvin --convert: \"tree/out\" は出力先のフォルダなので飛ばしました。\n"_qs);
    }
    // After both rounds only the source and its one converted copy exist.
    QCOMPARE(filesUnder(m_folder.path(QStringLiteral("tree"))),
             (QStringList{u"in/a.txt"_qs, u"out/in/a.txt"_qs}));
}

void tst_convertProgram::twoFilesForOnePlace()
{
    QVERIFY(QDir().mkpath(m_folder.path(QStringLiteral("twins/a"))));
    QVERIFY(QDir().mkpath(m_folder.path(QStringLiteral("twins/b"))));
    m_folder.file(QStringLiteral("twins/a/x.txt"), "first\r\n");
    m_folder.file(QStringLiteral("twins/b/x.txt"), "second\r\n");
    const ProgramResult result =
        convert({"--to=utf-8", "--out=twins-out", "twins/a/x.txt", "twins/b/x.txt"});
    // The second file of the clash counts as failed, status 2, not as refused.
    QCOMPARE(result.status, 2);
    QCOMPARE(QString::fromUtf8(result.err),
             u"quorvin --convert: \"twins/b/x.txt\" の出力先 \"twins-out/x.txt\" は "
             u"\"twins/a/x.txt\" の出力先と同じなので変換しません。\n"_qs);
    // The first file's output stands; the second did not replace it.
    QCOMPARE(contentAt(root() + "/twins-out/x.txt"), QByteArray("first\r\n"));
    QVERIFY(result.out.endsWith("# converted\t1\n# refused\t0\n# skipped\t0\n# failed\t1\n"));
}

// A write that fails half way (a file-size limit) leaves neither the file
// nor its temporary file; the failure is reported and the status is 2.
void tst_convertProgram::aFailedWriteLeavesNothing()
{
    const ProgramResult result =
        convert({"--to=utf-16le", "--out=limited", "fixture/cp932.txt"}, 20);
    QCOMPARE(result.status, 2);
    // The message names the output path, not the source.
    QCOMPARE(
        QString::fromUtf8(result.err),
        u"quorvin --convert: \"limited/cp932.txt\" を書き込めません（ファイルが大きすぎます）。\n"_qs);
    // The folder is empty or absent: neither the partly written file nor its temporary file is
    // left.
    QCOMPARE(filesUnder(m_folder.path(QStringLiteral("limited"))), QStringList());
    QVERIFY(result.out.endsWith("# converted\t0\n# refused\t0\n# skipped\t0\n# failed\t1\n"));
}

void tst_convertProgram::aReportThatCannotBeWrittenFails()
{
    const ProgramResult result =
        convert({"--to=utf-8", "--out=full", "fixture/cp932.txt"}, {}, QStringLiteral("/dev/full"));
    QCOMPARE(result.status, 2);
    QCOMPARE(QString::fromUtf8(result.err),
             u"quorvin --convert: 出力を書き込めません（ディスクに空きがありません）。\n"_qs);
}

// Runs the cases with a core application and no display, as scripts run the program.
QTEST_GUILESS_MAIN(tst_convertProgram)
#include "tst_convertProgram.moc"
