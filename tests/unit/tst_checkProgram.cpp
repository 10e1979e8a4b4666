// `quorvin --check`, `--help` and `--version` as scripts run them: the
// built program, copied into a folder of its own, started as a child
// process without a display, its arguments given as bytes. Its output,
// its exit status, and no settings file written anywhere.
#include "support/TestFolder.h"
#include "support/commandFixture.h"
#include "support/programProcess.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Arguments = QList<QByteArray>;

// A UTF-8 file two folders down; with the default target it yields two findings, and with mail
// five.
const QByteArray Lossy = "fixture/nested/deeper/lossy.txt";
// Built as raw bytes so the argument reaches the program unchanged; reports show the name quoted,
// with its non-UTF-8 bytes as octal escapes.
const QByteArray ShiftJisPath = QByteArray("fixture/nested/") + commandFixture::ShiftJisName;

} // namespace

// Qt Test runs the private slots in the order they are declared, so initTestCase builds the shared
// folder first and noSettingsFileIsWritten, declared last, sees what every earlier run left
// behind.
class tst_checkProgram : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersionWithoutADisplay();
    void commandLines_data();
    void commandLines();
    void aReportThatCannotBeWrittenFails();
    void manyFilesInTheOrderOfTheirNames();
    void noSettingsFileIsWritten();

private:
    // Each run starts the copied program in the folder's root with the copy's own home folder;
    // outputFile, when given, becomes the child's standard output, which is how /dev/full is
    // tried.
    ProgramResult run(const Arguments& arguments, const QByteArray& input = {},
                      const QString& outputFile = {}) const;

    // Holds the program copy, the command fixture and the extra files made in initTestCase.
    TestFolder m_folder;
    QString m_program;
    // The child's home folder, which must still be empty after all runs.
    QString m_home;
    // The folder's listing right after setup, compared again at the end so that any file a run
    // writes shows up.
    QStringList m_entries;
};

void tst_checkProgram::initTestCase()
{
    // QUORVIN_PROGRAM names the built program; running a copy keeps the child inside a folder this
    // test owns.
    const ProgramCopy copy = copyProgram(m_folder, QStringLiteral(QUORVIN_PROGRAM));
    m_program = copy.program;
    m_home = copy.home;
    commandFixture::make(m_folder.root());
    QVERIFY(QDir().mkpath(m_folder.path(QStringLiteral("odd"))));
    // The file holds ① in UTF-8, which the jis target flags, so the quoted name appears in both a
    // finding line and a file line.
    m_folder.file(QStringLiteral("odd/a\nb.txt"), "\xE2\x91\xA0\n");
    // Its zero bytes make it binary unless --encoding is given.
    m_folder.file(QStringLiteral("words.utf16"), QByteArray("A\0B\0", 4));
    // One base letter and 100 000 marks make 100 001 code points; the report shows 16 of them and
    // counts 100 001 − 16 = 99 985 as "+99985".
    QByteArray marks = "a";
    for (int i = 0; i < 100000; ++i)
        marks += "\xCC\x81";
    m_folder.file(QStringLiteral("marks.txt"), marks + "\n");
    // Taken after every fixture file exists, so only later writes can change it.
    m_entries = m_folder.entries();
}

ProgramResult tst_checkProgram::run(const Arguments& arguments, const QByteArray& input,
                                    const QString& outputFile) const
{
    return runProgram({m_program, arguments, m_folder.root(), m_home, input, outputFile, {}});
}

void tst_checkProgram::helpAndVersionWithoutADisplay()
{
    // Without a display the program still has to answer --help with status 0 and an empty standard
    // error.
    const ProgramResult help = run({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    const QString text = QString::fromUtf8(help.out);
    QVERIFY(text.startsWith(u"使い方:\n"_qs));
    // QVERIFY2 names the option that is missing from the help text.
    for (const char* option :
         {"--check", "--convert", "--help", "--version", "--target=", "--encoding=", "--verbose",
          "--to=", "--from=", "--fix=", "--line-ends=", "--bom", "--no-bom", "--out=", "# file",
          "終了コード"})
        QVERIFY2(text.contains(QString::fromUtf8(option)), option);

    const ProgramResult version = run({"--version"});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.err, QByteArray());
    // The version line is a name, then two or three dot-separated numbers, then exactly one line
    // feed and nothing more.
    QVERIFY2(QRegularExpression(QStringLiteral("^Quorvin for .+ Version \\d+\\.\\d+(\\.\\d+)?\\n$"))
                 .match(QString::fromUtf8(version.out))
                 .hasMatch(),
             version.out.constData());

    // Writes to /dev/full fail for lack of space, so help text that cannot be written ends with
    // status 2 and a message rather than status 0.
    const ProgramResult full = run({"--help"}, {}, QStringLiteral("/dev/full"));
    QCOMPARE(full.status, 2);
    QCOMPARE(QString::fromUtf8(full.err),
             u"quorvin --help: 出力を書き込めません（ディスクに空きがありません）。\n"_qs);
}

void tst_checkProgram::commandLines_data()
{
    QTest::addColumn<Arguments>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");

    // Appended to each error that concerns the command line itself.
    const QString usage = u"使い方: quorvin --check [--target=cp932|jis|mail|jisx0213|unicode] "
                          u"[--encoding=cp932|euc-jp|iso-2022-jp|utf-8|utf-16le|utf-16be] "
                          u"[--verbose] ファイル|フォルダ...\n"
                          u"詳しくは quorvin --help を見てください。\n"_qs;
    // Each file of the folder in the order of its name's bytes, a nested
    // folder where its name sorts, its binary file left out; the encoding
    // each was read in.
    QTest::newRow("a folder")
        << Arguments{"fixture"} << QByteArray()
        << u"# file\tfixture/cp932.txt\tcp932\t0\t\n"
           u"# file\tfixture/euc-jp.txt\teuc-jp\t0\t\n"
           u"# file\tfixture/iso-2022-jp.txt\tiso-2022-jp\t0\t\n"
           u"fixture/nested/deeper/lossy.txt:1:1: U+20BB7\t𠮷\tnot-in-jis\n"
           u"fixture/nested/deeper/lossy.txt:1:5: U+301C\t〜\tcp932-jis-variant,jisx0213-only\n"
           u"# file\tfixture/nested/deeper/lossy.txt\tutf-8\t2\t"
           u"cp932-jis-variant=1,jisx0213-only=1,not-in-jis=1\n"
           u"# file\t\"fixture/nested/\\223\\372.txt\"\tcp932\t0\t\n"
           u"# file\tfixture/utf-16be.txt\tutf-16be\t0\t\n"
           u"# file\tfixture/utf-16le.txt\tutf-16le+bom\t0\t\n"
           u"# file\tfixture/utf-8-bom.txt\tutf-8+bom\t0\t\n"
           u"# file\tfixture/utf-8.txt\tutf-8\t0\t\n"
           u"# cp932-jis-variant\t1\n"
           u"# jisx0213-only\t1\n"
           u"# not-in-jis\t1\n"_qs
        << QString() << 1;
    // A trailing slash does not double the slash in the reported paths; the skipped binary is
    // named on standard error, yet the status is 1 because there are findings.
    QTest::newRow("skipped files named with --verbose")
        << Arguments{"--verbose", "fixture/nested/"} << QByteArray()
        << u"fixture/nested/deeper/lossy.txt:1:1: U+20BB7\t𠮷\tnot-in-jis\n"
           u"fixture/nested/deeper/lossy.txt:1:5: U+301C\t〜\tcp932-jis-variant,jisx0213-only\n"
           u"# file\tfixture/nested/deeper/lossy.txt\tutf-8\t2\t"
           u"cp932-jis-variant=1,jisx0213-only=1,not-in-jis=1\n"
           u"# file\t\"fixture/nested/\\223\\372.txt\"\tcp932\t0\t\n"
           u"# cp932-jis-variant\t1\n# jisx0213-only\t1\n# not-in-jis\t1\n"_qs
        << u"quorvin --check: \"fixture/nested/program.bin\" はバイナリファイルなので飛ばしました。\n"_qs
        << 1;
    // The two-argument form of --target acts like --target=; in the summary the categories come in
    // a fixed order that is not alphabetical.
    QTest::newRow("the target as a separate argument")
        << Arguments{"--target", "mail", Lossy} << QByteArray()
        << u"fixture/nested/deeper/lossy.txt:1:1: U+20BB7\t𠮷\tnot-in-jis\n"
           u"fixture/nested/deeper/lossy.txt:2:1: U+2460\t①\tnec-special\n"
           u"fixture/nested/deeper/lossy.txt:2:2: U+FF76\tｶ\thalfwidth-katakana\n"
           u"fixture/nested/deeper/lossy.txt:2:3: U+FF9E\tﾞ\thalfwidth-katakana\n"
           u"fixture/nested/deeper/lossy.txt:2:4: U+9AD9\t髙\tibm-extension\n"
           u"# file\tfixture/nested/deeper/lossy.txt\tutf-8\t5\t"
           u"halfwidth-katakana=2,nec-special=1,ibm-extension=1,not-in-jis=1\n"
           u"# halfwidth-katakana\t2\n# nec-special\t1\n# ibm-extension\t1\n# not-in-jis\t1\n"_qs
        << QString() << 1;
    // The argument's bytes are the path: 日 in Shift-JIS.
    QTest::newRow("a name that is not UTF-8")
        << Arguments{ShiftJisPath} << QByteArray()
        << u"# file\t\"fixture/nested/\\223\\372.txt\"\tcp932\t0\t\n"_qs << QString() << 0;
    // A line feed in a name is written as a backslash escape inside quotes, so every report line
    // stays a single line.
    QTest::newRow("a name with a line feed")
        << Arguments{"--target=jis", "odd"} << QByteArray()
        << u"\"odd/a\\nb.txt\":1:1: U+2460\t①\tnec-special\n"
           u"# file\t\"odd/a\\nb.txt\"\tutf-8\t1\tnec-special=1\n# nec-special\t1\n"_qs
        << QString() << 1;
    // "-" reads standard input and is reported under the name "-"; these two bytes were detected
    // as cp932.
    QTest::newRow("standard input") << Arguments{"--target=jis", "-"} << QByteArray("\x87\x40\n")
                                    << u"-:1:1: U+2460\t①\tnec-special\n"
                                       u"# file\t-\tcp932\t1\tnec-special=1\n# nec-special\t1\n"_qs
                                    << QString() << 1;
    // Given as a path, /dev/stdin is reported by that path rather than as "-".
    QTest::newRow("/dev/stdin")
        << Arguments{"--target=jis", "/dev/stdin"} << QByteArray("\x87\x40\n")
        << u"/dev/stdin:1:1: U+2460\t①\tnec-special\n"
           u"# file\t/dev/stdin\tcp932\t1\tnec-special=1\n# nec-special\t1\n"_qs
        << QString() << 1;
    // Without it the zero bytes would make the file binary.
    QTest::newRow("the encoding given")
        << Arguments{"--encoding=UTF-16LE", "words.utf16"} << QByteArray()
        << u"# file\twords.utf16\tutf-16le\t0\t\n"_qs << QString() << 0;
    // Named on the command line, a binary file is an error with status 2 and no output, while
    // inside a folder it is skipped.
    QTest::newRow("a binary file named")
        << Arguments{"words.utf16", "fixture/nested/program.bin"} << QByteArray() << QString()
        << u"quorvin --check: \"words.utf16\" はバイナリファイルです。\n"
           u"quorvin --check: \"fixture/nested/program.bin\" はバイナリファイルです。\n"_qs
        << 2;
    // A missing file does not stop the other files from being checked, but it raises the status to
    // 2.
    QTest::newRow("a missing file, the others checked")
        << Arguments{"nothere.txt", "fixture/cp932.txt"} << QByteArray()
        << u"# file\tfixture/cp932.txt\tcp932\t0\t\n"_qs
        << u"quorvin --check: \"nothere.txt\" が見つかりません。\n"_qs << 2;
    QTest::newRow("a character with 100 000 marks")
        << Arguments{"marks.txt"} << QByteArray()
        << u"marks.txt:1:1: U+0061"_qs + QStringLiteral(" U+0301").repeated(15) + u" +99985\ta"_qs +
               QString(15, QChar(0x0301)) +
               u"\tcombining\n# file\tmarks.txt\tutf-8\t1\tcombining=1\n# combining\t1\n"_qs
        << QString() << 1;
    // Repeating --target is rejected even when the two forms are mixed, and the missing file "a"
    // draws no message, so an argument error ends the run.
    QTest::newRow("the target twice")
        << Arguments{"--target=mail", "--target", "jis", "a"} << QByteArray() << QString()
        << u"quorvin --check: \"--target\" は一度だけ指定できます。\n"_qs + usage << 2;
    QTest::newRow("no file") << Arguments{"--target=mail"} << QByteArray() << QString()
                             << u"quorvin --check: ファイルを指定してください。\n"_qs + usage << 2;
}

// Every row runs with --check placed before its own arguments.
void tst_checkProgram::commandLines()
{
    QFETCH(Arguments, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);

    const ProgramResult result = run(Arguments{"--check"} + arguments, input);
    QCOMPARE(QString::fromUtf8(result.err), err);
    // Comparing the output line by line lets a failure point to the first line that differs.
    QCOMPARE(QString::fromUtf8(result.out).split(u'\n'), out.split(u'\n'));
    QCOMPARE(result.status, status);
}

// A report that cannot be written is a failure, not a short report.
void tst_checkProgram::aReportThatCannotBeWrittenFails()
{
    // Here the report is larger than help text, and still a write that fails gives status 2.
    const ProgramResult full = run({"--check", "fixture"}, {}, QStringLiteral("/dev/full"));
    QCOMPARE(full.status, 2);
    QCOMPARE(QString::fromUtf8(full.err),
             u"quorvin --check: 出力を書き込めません（ディスクに空きがありません）。\n"_qs);
}

// Files checked side by side on every core are reported in the order of
// their names all the same.
void tst_checkProgram::manyFilesInTheOrderOfTheirNames()
{
    // A folder of its own, so these 300 files neither show up in m_entries nor leave it changed.
    TestFolder many;
    QString expected;
    for (int i = 0; i < 300; ++i) {
        // Three-digit zero-padded names, so the order of the names' bytes matches the order of i.
        const QString name = QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0'));
        // Every third file holds ① on its last line, after lines enough to take a while.
        QByteArray bytes = QByteArray("plain text line\n").repeated(i % 2 ? 3000 : 10);
        const QString path = many.path(name);
        if (i % 3 == 0) {
            bytes += "\xE2\x91\xA0\n";
            expected +=
                path + QStringLiteral(":%1:1: U+2460\t①\tnec-special\n").arg(i % 2 ? 3001 : 11);
        }
        many.file(name, bytes);
        expected += QStringLiteral("# file\t") + path +
                    (i % 3 == 0 ? u"\tutf-8\t1\tnec-special=1\n"_qs : u"\tcp932\t0\t\n"_qs);
    }
    expected += u"# nec-special\t100\n"_qs;
    // encodeName turns the path into the bytes passed as the argument.
    const ProgramResult result = run({"--check", "--target=jis", QFile::encodeName(many.root())});
    // Status 1 means findings were reported and nothing went wrong.
    QCOMPARE(result.status, 1);
    QCOMPARE(QString::fromUtf8(result.out).split(u'\n'), expected.split(u'\n'));
}

void tst_checkProgram::noSettingsFileIsWritten()
{
    // Runs last, so every earlier run must have left the shared folder as initTestCase made it.
    QCOMPARE(m_folder.entries(), m_entries);
    QCOMPARE(QDir(m_home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

// Makes a core application without a GUI, since only child processes are started.
QTEST_GUILESS_MAIN(tst_checkProgram)
#include "tst_checkProgram.moc"
