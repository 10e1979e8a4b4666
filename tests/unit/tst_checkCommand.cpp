// The command-line check in the program's own process: each file read as
// the editor reads it, in pieces of any size, its flagged characters with
// their lines and columns, the report lines, the summary and the exit status.
#include "document/textDocument.h"
#include "document/textEncoding.h"
#include "rules/checkCommand.h"
#include "support/TestFolder.h"
#include "support/codePoints.h"

#include <QBuffer>
#include <QTest>

using characterCategories::Category;
using characterCategories::Target;
using checkCommand::Finding;

namespace {

// A Shift-JIS file with CR LF, LF and CR line ends and no last line end:
// あ①ｶﾞ / ～髙 / A ESC B / x, a byte that forms no character, y.
const QByteArray ShiftJisFile = QByteArray::fromHex("82A08740B6DE0D0A8160FBFC0A411B420D78A079");

// A UTF-8 file: 𠮷野家の〜 / 葛 VS17 城 / か U+3099 ー U+200B / ⼀二三 / (empty).
const QByteArray Utf8File = QByteArray::fromHex("F0A0AEB7E9878EE5AEB6E381AEE3809C0A"
                                                "E8919BF3A08480E59F8E0A"
                                                "E3818BE38299E383BCE2808B0A"
                                                "E2BC80E4BA8CE4B8890A");

// UTF-16 LE with its byte-order mark: ① CR LF U+200B.
const QByteArray Utf16File = QByteArray::fromHex("FFFE60240D000A000B20");
// UTF-16 BE: 𠮷 CR, か U+3099 U+3099 LF (pieces of a few bytes cut the
// surrogate pair, the marks and the line ends apart).
const QByteArray Utf16BeFile = QByteArray::fromHex("FEFFD842DFB7000D304B30993099000A");

QList<Finding> findingsOf(const QString& path, Target target, qsizetype pieceBytes)
{
    QList<Finding> findings;
    const modStdLib::ReadStatus status = checkCommand::checkFile(
        path, target, [&findings](const Finding& finding) { findings.append(finding); },
        pieceBytes);
    if (status != modStdLib::ReadStatus::Read)
        findings.append(Finding{-1, -1, QStringLiteral("unread"), {}});
    return findings;
}

char* describe(const QList<Finding>& findings)
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << checkCommand::findingLine(QStringLiteral("f"), finding);
    return qstrdup(lines.join(QLatin1Char('\n')).toUtf8().constData());
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList& arguments)
{
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Run result;
    result.status = checkCommand::run(arguments, out, err);
    result.out = QString::fromUtf8(out.data());
    result.err = QString::fromUtf8(err.data());
    return result;
}

} // namespace

namespace QTest {
template <>
char* toString(const Finding& finding)
{
    return describe({finding});
}
} // namespace QTest

class tst_checkCommand : public QObject {
    Q_OBJECT

private slots:
    void findingsOfAFile_data();
    void findingsOfAFile();
    void encodingAsTheEditorDetectsIt();
    void findingLines_data();
    void findingLines();
    void reportAndExitStatus();
    void filesThatCannotBeRead();
    void argumentsThatMakeNoSense_data();
    void argumentsThatMakeNoSense();
};

void tst_checkCommand::findingsOfAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QList<Finding>>("expected");

    const auto finding = [](qsizetype line, qsizetype column, const QString& characters,
                            Category category, Category other = Category{}) {
        return Finding{line, column, characters, category | other};
    };
    const QList<Finding> shiftJisForWindows = {
        finding(3, 2, textOf(U"\u001B"), Category::Invisible),
        finding(4, 2, textOf(U"\uFFFD"), Category::NotInJis),
    };
    const QList<Finding> shiftJisForMail = {
        finding(1, 2, u"①"_qs, Category::NecSpecial),
        finding(1, 3, u"ｶ"_qs, Category::HalfwidthKatakana),
        finding(1, 4, u"ﾞ"_qs, Category::HalfwidthKatakana),
        finding(2, 1, u"～"_qs, Category::Cp932JisVariant),
        finding(2, 2, u"髙"_qs, Category::IbmExtension),
        finding(3, 2, textOf(U"\u001B"), Category::Invisible),
        finding(4, 2, textOf(U"\uFFFD"), Category::NotInJis),
    };
    const QList<Finding> utf8ForWindows = {
        finding(1, 1, textOf(U"\U00020BB7"), Category::NotInJis),
        finding(1, 5, u"〜"_qs, Category::Cp932JisVariant, Category::JisX0213Only),
        finding(2, 1, textOf(U"葛\U000E0100"), Category::VariationSequence),
        finding(3, 1, textOf(U"か\u3099"), Category::Combining),
        finding(3, 4, textOf(U"\u200B"), Category::NotInJis, Category::Invisible),
        finding(4, 1, u"⼀"_qs, Category::NotInJis, Category::Radical),
    };
    const QList<Finding> utf8ForUnicode = {
        finding(2, 1, textOf(U"葛\U000E0100"), Category::VariationSequence),
        finding(3, 1, textOf(U"か\u3099"), Category::Combining),
        finding(3, 4, textOf(U"\u200B"), Category::NotInJis, Category::Invisible),
        finding(4, 1, u"⼀"_qs, Category::NotInJis, Category::Radical),
    };
    const QList<Finding> utf16ForWindows = {
        finding(2, 1, textOf(U"\u200B"), Category::NotInJis, Category::Invisible),
    };

    QTest::newRow("Shift-JIS for Windows") << ShiftJisFile << Target::Cp932 << shiftJisForWindows;
    QTest::newRow("Shift-JIS for mail") << ShiftJisFile << Target::Mail << shiftJisForMail;
    QTest::newRow("UTF-8 for Windows") << Utf8File << Target::Cp932 << utf8ForWindows;
    QTest::newRow("UTF-8 for Unicode") << Utf8File << Target::Unicode << utf8ForUnicode;
    QTest::newRow("UTF-16 LE for Windows") << Utf16File << Target::Cp932 << utf16ForWindows;
    QTest::newRow("UTF-16 BE, pairs and marks")
        << Utf16BeFile << Target::Cp932
        << QList<Finding>{finding(1, 1, textOf(U"\U00020BB7"), Category::NotInJis),
                          finding(2, 1, textOf(U"か\u3099\u3099"), Category::Combining)};
    QTest::newRow("nothing flagged")
        << QByteArray("plain\r\ntext\r\n") << Target::Mail << QList<Finding>{};
    QTest::newRow("empty file") << QByteArray() << Target::Cp932 << QList<Finding>{};
}

// Read whole or a few bytes at a time, the findings are the same: a
// character, a sequence or a CR LF split between pieces is joined.
void tst_checkCommand::findingsOfAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Target, target);
    QFETCH(QList<Finding>, expected);

    TestFolder folder;
    const QString path = folder.file(QStringLiteral("a.txt"), bytes);
    for (const qsizetype pieceBytes : {1, 2, 3, 4, 5, 7, 1 << 20}) {
        const QList<Finding> found = findingsOf(path, target, pieceBytes);
        if (found != expected)
            qWarning("pieces of %lld bytes", static_cast<long long>(pieceBytes));
        QCOMPARE(found, expected);
    }
}

// All of the file tells its encoding, as in the editor. This one is UTF-8
// for its first 70 000 bytes and not after them; the UTF-8 of "ああ" is
// also three Shift-JIS characters (E381 82E3 8182), so the file is
// Shift-JIS throughout, and its last line あ① holds ①, which mail lacks.
void tst_checkCommand::encodingAsTheEditorDetectsIt()
{
    const QByteArray bytes = QByteArray("\xE3\x81\x82\xE3\x81\x82\r\n") + QByteArray(70000, 'a') +
                             QByteArray("\r\n\x82\xA0\x87\x40");
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("late.txt"), bytes);

    const textDocument::LoadedDocument editor = textDocument::LoadDocument(path);
    QCOMPARE(editor.file.encoding, textEncoding::Encoding::ShiftJis);
    const QList<Finding> expected = {Finding{3, 2, u"①"_qs, Category::NecSpecial}};
    QCOMPARE(findingsOf(path, Target::Mail, 4096), expected);
}

void tst_checkCommand::findingLines_data()
{
    QTest::addColumn<Finding>("finding");
    QTest::addColumn<QString>("line");

    QTest::newRow("one character") << Finding{3, 14, u"①"_qs, Category::NecSpecial}
                                   << u"a b.txt:3:14: U+2460\t①\tnec-special"_qs;
    QTest::newRow("beyond the BMP") << Finding{1, 1, textOf(U"\U00020BB7"), Category::NotInJis}
                                    << textOf(U"a b.txt:1:1: U+20BB7\t\U00020BB7\tnot-in-jis");
    QTest::newRow("sequence, several categories")
        << Finding{2, 1, textOf(U"葛\U000E0100"), Category::VariationSequence | Category::NotInJis}
        << textOf(U"a b.txt:2:1: U+845B U+E0100\t葛\U000E0100\tnot-in-jis,variation-sequence");
    QTest::newRow("nothing to draw")
        << Finding{5, 9, textOf(U"\u202E"), Category::Invisible | Category::NotInJis}
        << u"a b.txt:5:9: U+202E\t\tnot-in-jis,invisible"_qs;
    QTest::newRow("control code") << Finding{1, 1, textOf(U"\u001B"), Category::Invisible}
                                  << u"a b.txt:1:1: U+001B\t\tinvisible"_qs;
}

void tst_checkCommand::findingLines()
{
    QFETCH(Finding, finding);
    QFETCH(QString, line);

    QCOMPARE(checkCommand::findingLine(QStringLiteral("a b.txt"), finding), line);
}

void tst_checkCommand::reportAndExitStatus()
{
    TestFolder folder;
    const QString shiftJis = folder.file(QStringLiteral("sjis.txt"), ShiftJisFile);
    const QString utf8 = folder.file(QStringLiteral("utf8.txt"), Utf8File);
    const QString clean = folder.file(QStringLiteral("clean.txt"), QByteArray("abc\r\n"));

    const Run flagged = run({QStringLiteral("--target=mail"), shiftJis, utf8});
    QCOMPARE(flagged.status, checkCommand::SomethingFlagged);
    QCOMPARE(flagged.err, QString());
    const QString expected = shiftJis + u":1:2: U+2460\t①\tnec-special\n"_qs + shiftJis +
                             u":1:3: U+FF76\tｶ\thalfwidth-katakana\n"_qs + shiftJis +
                             u":1:4: U+FF9E\tﾞ\thalfwidth-katakana\n"_qs + shiftJis +
                             u":2:1: U+FF5E\t～\tcp932-jis-variant\n"_qs + shiftJis +
                             u":2:2: U+9AD9\t髙\tibm-extension\n"_qs + shiftJis +
                             u":3:2: U+001B\t\tinvisible\n"_qs + shiftJis +
                             textOf(U":4:2: U+FFFD\t\uFFFD\tnot-in-jis\n") + utf8 +
                             textOf(U":1:1: U+20BB7\t\U00020BB7\tnot-in-jis\n") + utf8 +
                             textOf(U":2:1: U+845B U+E0100\t葛\U000E0100\tvariation-sequence\n") +
                             utf8 + textOf(U":3:1: U+304B U+3099\tか\u3099\tcombining\n") + utf8 +
                             u":3:4: U+200B\t\tnot-in-jis,invisible\n"_qs + utf8 +
                             u":4:1: U+2F00\t⼀\tnot-in-jis,radical\n"_qs +
                             u"# halfwidth-katakana\t2\n"
                             u"# nec-special\t1\n"
                             u"# ibm-extension\t1\n"
                             u"# cp932-jis-variant\t1\n"
                             u"# not-in-jis\t4\n"
                             u"# invisible\t2\n"
                             u"# variation-sequence\t1\n"
                             u"# combining\t1\n"
                             u"# radical\t1\n"_qs;
    QCOMPARE(flagged.out.split(u'\n'), expected.split(u'\n'));

    const Run nothing = run({QStringLiteral("--target=jis"), clean});
    QCOMPARE(nothing.status, checkCommand::NothingFlagged);
    QCOMPARE(nothing.out, QString());
    QCOMPARE(nothing.err, QString());

    // The default target is Windows, where ～ and 髙 are at home.
    const Run windows = run({shiftJis});
    QCOMPARE(windows.status, checkCommand::SomethingFlagged);
    QCOMPARE(windows.out, shiftJis + u":3:2: U+001B\t\tinvisible\n"_qs + shiftJis +
                              textOf(U":4:2: U+FFFD\t\uFFFD\tnot-in-jis\n") +
                              u"# not-in-jis\t1\n# invisible\t1\n"_qs);
}

// A file that cannot be read makes the status 2, whatever the others hold;
// they are still checked.
void tst_checkCommand::filesThatCannotBeRead()
{
    TestFolder folder;
    const QString clean = folder.file(QStringLiteral("clean.txt"), QByteArray("abc"));
    const QString flagged = folder.file(QStringLiteral("flagged.txt"), QByteArray("\xB1"));
    const QString missing = folder.path(QStringLiteral("missing.txt"));

    const Run one = run({clean, missing});
    QCOMPARE(one.status, checkCommand::Trouble);
    QCOMPARE(one.out, QString());
    QCOMPARE(one.err, u"quorvin --check: \""_qs + missing + u"\" を読み込めません。\n"_qs);

    const Run folderGiven = run({QStringLiteral("--target=mail"), folder.root(), flagged});
    QCOMPARE(folderGiven.status, checkCommand::Trouble);
    QCOMPARE(folderGiven.out,
             flagged + u":1:1: U+FF71\tｱ\thalfwidth-katakana\n# halfwidth-katakana\t1\n"_qs);
    QVERIFY(folderGiven.err.contains(folder.root()));
}

void tst_checkCommand::argumentsThatMakeNoSense_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("no file") << QStringList{QStringLiteral("--target=mail")}
                             << u"quorvin --check: ファイルを指定してください。\n"_qs;
    QTest::newRow("unknown target")
        << QStringList{QStringLiteral("--target=sjis"), QStringLiteral("a")}
        << u"quorvin --check: 送り先 \"sjis\" はありません。\n"_qs;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("-v"), QStringLiteral("a")}
                                    << u"quorvin --check: \"-v\" は使えません。\n"_qs;
}

void tst_checkCommand::argumentsThatMakeNoSense()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run result = run(arguments);
    QCOMPARE(result.status, checkCommand::Trouble);
    QCOMPARE(result.out, QString());
    QCOMPARE(
        result.err,
        message +
            u"使い方: quorvin --check [--target=cp932|jis|mail|jisx0213|unicode] ファイル...\n"_qs);
}

QTEST_APPLESS_MAIN(tst_checkCommand)
#include "tst_checkCommand.moc"
