// The command-line check in the program's own process: each file read as
// the editor reads it, in pieces of any size, its flagged characters with
// their lines and columns, the report lines, the summary and the exit status.
#include "document/textDocument.h"
#include "document/textEncoding.h"
#include "rules/checkCommand.h"
#include "support/TestFolder.h"
#include "support/codePoints.h"

#include <QTest>

using characterCategories::Categories;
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
    const textSource::Problem problem = checkCommand::checkFile(
        path, target, [&findings](const Finding& finding) { findings.append(finding); },
        pieceBytes);
    if (problem != textSource::Problem::None)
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
    void aCharacterWithAMillionMarksIsOneFinding();
    void filesThatCannotBeChecked();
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
    // Sixteen code points are shown, the other four and the five beyond the
    // text (marks a long item was cut short of) are counted.
    QTest::newRow("long sequence")
        << Finding{1, 3, u"e"_qs + QString(19, QChar(0x0300)), Category::Combining, 5}
        << u"a b.txt:1:3: U+0065"_qs + QStringLiteral(" U+0300").repeated(15) + u" +9\te"_qs +
               QString(15, QChar(0x0300)) + u"\tcombining"_qs;
    QTest::newRow("control code") << Finding{1, 1, textOf(U"\u001B"), Category::Invisible}
                                  << u"a b.txt:1:1: U+001B\t\tinvisible"_qs;
}

void tst_checkCommand::findingLines()
{
    QFETCH(Finding, finding);
    QFETCH(QString, line);

    QCOMPARE(checkCommand::findingLine(QStringLiteral("a b.txt"), finding), line);
}

// a and a million combining acute accents: one finding, its first code
// points shown and the others counted, the line read on after it, in a
// few MB of memory (the pieces of text are 1 MiB).
void tst_checkCommand::aCharacterWithAMillionMarksIsOneFinding()
{
    constexpr qsizetype Marks = 1000000;
    QByteArray bytes = "xa";
    for (qsizetype i = 0; i < Marks; ++i)
        bytes += "\xCC\x81";
    bytes += "\xE2\x91\xA0\n";
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("marks.txt"), bytes);

    const QList<Finding> found = findingsOf(path, Target::Mail, 1 << 20);
    QCOMPARE(found.size(), 2);
    const Finding& long_ = found[0];
    QCOMPARE(long_.line, 1);
    QCOMPARE(long_.column, 2);
    QCOMPARE(long_.categories, Categories(Category::Combining));
    QCOMPARE(long_.text.size() + long_.more, 1 + Marks);
    QVERIFY(long_.text.size() <= textSegments::Cutter::ItemLimit);
    QCOMPARE(found[1], (Finding{1, 2 + 1 + Marks, u"①"_qs, Category::NecSpecial}));
    QCOMPARE(checkCommand::findingLine(QStringLiteral("m"), long_),
             u"m:1:2: U+0061 U+0301 U+0301 U+0301 U+0301 U+0301 U+0301 U+0301 U+0301 U+0301 "
             u"U+0301 U+0301 U+0301 U+0301 U+0301 U+0301 +999985\ta"_qs +
                 QString(15, QChar(0x0301)) + u"\tcombining"_qs);
}

void tst_checkCommand::filesThatCannotBeChecked()
{
    TestFolder folder;
    const auto problemOf = [](const QString& path) {
        return checkCommand::checkFile(path, Target::Cp932, [](const Finding&) {});
    };
    QCOMPARE(problemOf(folder.path(QStringLiteral("none"))), textSource::Problem::Missing);
    QCOMPARE(problemOf(folder.root()), textSource::Problem::Folder);
    QCOMPARE(problemOf(folder.file(QStringLiteral("bin"), QByteArray("a\0b", 3))),
             textSource::Problem::Binary);
}

QTEST_APPLESS_MAIN(tst_checkCommand)
#include "tst_checkCommand.moc"
