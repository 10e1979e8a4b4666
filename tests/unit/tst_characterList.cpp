// The character table's rows, without a window: which characters make a
// row, their cells, counts and first places, the line that sums the text
// up, the order of each column, the search, the next place of a character,
// and the table as tab-separated text and as a CSV file.
#include "rules/characterList.h"
#include "rules/listText.h"
#include "support/codePoints.h"

#include <QTest>

#include <algorithm>

using characterCategories::Target;
using characterList::Column;
using characterList::Position;
using characterList::Row;
using characterList::Scope;
using characterList::Table;
using textEncoding::Encoding;

// These declarations let the types serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(Encoding)
Q_DECLARE_METATYPE(Position)
Q_DECLARE_METATYPE(Scope)
Q_DECLARE_METATYPE(std::optional<Position>)
Q_DECLARE_METATYPE(std::optional<Encoding>)
Q_DECLARE_METATYPE(textDocument::LineEnds)

namespace {

// Three lines: あ three times, 亜, ｶ, 葛 with VS17 (one row), 𠮷 and ①.
QList<textDocument::EditorLine> sampleLines()
{
    return textDocument::LinesOf(textOf(U"あ亜ｶあ\n葛\U000E0100\U00020BB7\nあ①"));
}

// Builds a table of the sample lines over the given scope. By default it uses the Windows target,
// Shift-JIS and CR LF line ends, with no file bytes to consult.
Table tableOf(const Scope& scope, Target target = Target::Cp932,
              Encoding encoding = Encoding::ShiftJis,
              textDocument::LineEnds lineEnds = textDocument::LineEnds::CrLf)
{
    characterList::Source source;
    source.lines.lines = sampleLines();
    source.scope = scope;
    source.target = target;
    source.encoding = encoding;
    source.lineEnds = lineEnds;
    return characterList::build(source);
}

Table wholeTable(Target target = Target::Cp932)
{
    return tableOf(characterList::wholeText(sampleLines()), target);
}

// The rows' characters in order, separated by blanks.
QString characters(const QList<Row>& rows)
{
    // Joins each row's text with blanks, so a table's rows can be compared as one string.
    QStringList texts;
    for (const Row& row : rows)
        texts << row.text;
    return texts.join(QLatin1Char(' '));
}

QStringList cells(const Row& row)
{
    return QStringList(row.cells.begin(), row.cells.end());
}

} // namespace

class tst_characterList : public QObject {
    Q_OBJECT

private slots:
    void rowsOfTheWholeText_data();
    void rowsOfTheWholeText();
    void categoriesFollowTheTarget();
    void scopes_data();
    void scopes();
    void summaries_data();
    void summaries();
    void summariesCountTheFileBytes_data();
    void summariesCountTheFileBytes();
    void columnsSortByCode_data();
    void columnsSortByCode();
    void search_data();
    void search();
    void nextOccurrence_data();
    void nextOccurrence();
    void tabSeparatedText();
    void csvFileBytes();
};

// Rows come in the order in which their characters first appear. The first place is "line:column",
// counted from 1 in code points. The file-bytes column stays empty because no file lookup is
// given. Missing codes show as －.
void tst_characterList::rowsOfTheWholeText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("cells");

    // 文字, Unicode, Shift-JIS, JIS, EUC-JP, 区点, ファイル上のバイト, UTF-8, 名前,
    // カテゴリ, 回数, 最初の位置.
    QTest::newRow("あ, three times")
        << 0 << QStringList{u"あ"_qs,     u"U+3042"_qs,   u"0x82A0"_qs,
                            u"0x2422"_qs, u"0xA4A2"_qs,   u"00402"_qs,
                            u""_qs,       u"E3 81 82"_qs, u"HIRAGANA LETTER A"_qs,
                            u""_qs,       u"3"_qs,        u"1:1"_qs};
    QTest::newRow("亜") << 1
                        << QStringList{
                               u"亜"_qs,     u"U+4E9C"_qs,   u"0x889F"_qs,
                               u"0x3021"_qs, u"0xB0A1"_qs,   u"01601"_qs,
                               u""_qs,       u"E4 BA 9C"_qs, u"CJK UNIFIED IDEOGRAPH-4E9C"_qs,
                               u""_qs,       u"1"_qs,        u"1:2"_qs};
    QTest::newRow("half-width katakana") << 2
                                         << QStringList{u"ｶ"_qs,
                                                        u"U+FF76"_qs,
                                                        u"0xB6"_qs,
                                                        u"0x36"_qs,
                                                        u"0x8EB6"_qs,
                                                        u"－"_qs,
                                                        u""_qs,
                                                        u"EF BD B6"_qs,
                                                        u"HALFWIDTH KATAKANA LETTER KA"_qs,
                                                        u"半角カタカナ"_qs,
                                                        u"1"_qs,
                                                        u"1:3"_qs};
    // A variation sequence is a single row. Its JIS-family codes are those of the base 葛, while
    // its Unicode, UTF-8 and name cells list both code points.
    QTest::newRow("葛 with VS17: one row, the codes of 葛")
        << 3
        << QStringList{textOf(U"葛\U000E0100"),
                       u"U+845B U+E0100"_qs,
                       u"0x8A8B"_qs,
                       u"0x336B"_qs,
                       u"0xB3EB"_qs,
                       u"01975"_qs,
                       u""_qs,
                       u"E8 91 9B F3 A0 84 80"_qs,
                       u"CJK UNIFIED IDEOGRAPH-845B + VARIATION SELECTOR-17"_qs,
                       u"＊異体字シーケンス"_qs,
                       u"1"_qs,
                       u"2:1"_qs};
    // 𠮷 is at column 3 because 葛 and its selector take columns 1 and 2. It has no code in any
    // JIS-based column.
    QTest::newRow("𠮷, after two code points") << 4
                                               << QStringList{textOf(U"\U00020BB7"),
                                                              u"U+20BB7"_qs,
                                                              u"－"_qs,
                                                              u"－"_qs,
                                                              u"－"_qs,
                                                              u"－"_qs,
                                                              u""_qs,
                                                              u"F0 A0 AE B7"_qs,
                                                              u"CJK UNIFIED IDEOGRAPH-20BB7"_qs,
                                                              u"＊JIS にない文字"_qs,
                                                              u"1"_qs,
                                                              u"2:3"_qs};
    QTest::newRow("①") << 5
                       << QStringList{u"①"_qs,
                                      u"U+2460"_qs,
                                      u"0x8740"_qs,
                                      u"0x2D21"_qs,
                                      u"0xADA1"_qs,
                                      u"01301"_qs,
                                      u""_qs,
                                      u"E2 91 A0"_qs,
                                      u"CIRCLED DIGIT ONE"_qs,
                                      u"NEC特殊文字"_qs,
                                      u"1"_qs,
                                      u"3:2"_qs};
}

void tst_characterList::rowsOfTheWholeText()
{
    QFETCH(int, row);
    QFETCH(QStringList, cells);
    const Table table = wholeTable();
    QCOMPARE(characters(table.rows), textOf(U"あ 亜 ｶ 葛\U000E0100 \U00020BB7 ①"));
    QCOMPARE(::cells(table.rows.at(row)), cells);
}

// A character is marked in the category column when the target does not
// take it as it is.
void tst_characterList::categoriesFollowTheTarget()
{
    // Under the JIS target, ① gains the ＊ mark and counts as vendor-dependent, while ｶ is
    // unmarked. Under the mail target, ｶ is marked, and あ has no problem.
    const Table jis = wholeTable(Target::Jis);
    QCOMPARE(jis.rows.at(5).cells[characterList::indexOf(Column::Category)], u"＊NEC特殊文字"_qs);
    QCOMPARE(jis.rows.at(5).problem, characterCategories::Problem::VendorDependent);
    QCOMPARE(jis.rows.at(2).cells[characterList::indexOf(Column::Category)], u"半角カタカナ"_qs);
    const Table mail = wholeTable(Target::Mail);
    QCOMPARE(mail.rows.at(2).cells[characterList::indexOf(Column::Category)], u"＊半角カタカナ"_qs);
    QCOMPARE(mail.rows.at(0).problem, characterCategories::Problem::None);
}

void tst_characterList::scopes_data()
{
    QTest::addColumn<Position>("from");
    QTest::addColumn<Position>("to");
    // Positions are {line, column}, and the end of a scope is not included. From (0,1) to (2,1)
    // covers the second あ at (0,3) and the one at (2,0), so あ counts 2 with first place 1:4, and ①
    // is left out.
    QTest::addColumn<QString>("rows"); // "character count first-place", ";"-separated
    QTest::addColumn<qsizetype>("lines");

    QTest::newRow("from the second character to the third line's first")
        << Position{0, 1} << Position{2, 1}
        << textOf(U"亜 1 1:2;ｶ 1 1:3;あ 2 1:4;葛\U000E0100 1 2:1;\U00020BB7 1 2:3") << qsizetype(3);
    QTest::newRow("a line with its line break")
        << Position{0, 0} << Position{1, 0} << u"あ 2 1:1;亜 1 1:2;ｶ 1 1:3"_qs << qsizetype(1);
    // The scope stops before the selector, so the row is 葛 alone, without VS17.
    QTest::newRow("葛 without its selector")
        << Position{1, 0} << Position{1, 1} << u"葛 1 2:1"_qs << qsizetype(1);
    // An empty scope yields no rows and zero lines.
    QTest::newRow("nothing") << Position{2, 1} << Position{2, 1} << QString() << qsizetype(0);
}

void tst_characterList::scopes()
{
    QFETCH(Position, from);
    QFETCH(Position, to);
    QFETCH(QString, rows);
    QFETCH(qsizetype, lines);
    // The third field marks the scope as a selection, which the table reports back.
    const Table table = tableOf({from, to, true});
    QStringList shown;
    for (const Row& row : table.rows)
        shown << row.text + QLatin1Char(' ') + QString::number(row.count) + QLatin1Char(' ') +
                     row.cells[characterList::indexOf(Column::FirstPosition)];
    QCOMPARE(shown.join(QLatin1Char(';')), rows);
    QCOMPARE(table.lines, lines);
    QVERIFY(table.selection);
}

void tst_characterList::summaries_data()
{
    QTest::addColumn<Scope>("scope");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<textDocument::LineEnds>("lineEnds");
    QTest::addColumn<QString>("summary");

    // The whole text has 8 characters, because 葛 with its selector counts once, and 6 kinds.
    const Scope whole = characterList::wholeText(sampleLines());
    // Shift-JIS: 2+2+1+2, CR LF, 2 for 葛 and "?" for VS17 and for 𠮷, CR LF, 2+2.
    QTest::newRow("whole text, Shift-JIS with CR LF")
        << whole << Encoding::ShiftJis << textDocument::LineEnds::CrLf
        << u"文書全体: 8 文字（6 種類）、3 行、Shift-JIS で 19 バイト"_qs;
    // UTF-8: 3×4, LF, 3+4+4, LF, 3+3.
    QTest::newRow("whole text, UTF-8 with LF")
        << whole << Encoding::Utf8 << textDocument::LineEnds::Lf
        << u"文書全体: 8 文字（6 種類）、3 行、UTF-8 で 31 バイト"_qs;
    // Four characters of two UTF-16 bytes each give 8. The scope ends at (0,4), before the line
    // break, so no line end is counted.
    QTest::newRow("the first line, UTF-16 with CR LF")
        << Scope{{0, 0}, {0, 4}, true} << Encoding::Utf16Le << textDocument::LineEnds::CrLf
        << u"選択範囲: 4 文字（3 種類）、1 行、UTF-16 LE で 8 バイト"_qs;
}

void tst_characterList::summaries()
{
    QFETCH(Scope, scope);
    QFETCH(Encoding, encoding);
    QFETCH(textDocument::LineEnds, lineEnds);
    QFETCH(QString, summary);
    QCOMPARE(characterList::summary(tableOf(scope, Target::Cp932, encoding, lineEnds)), summary);
}

// A document read from a file counts the bytes the file holds for what is
// still as it was loaded (bytes that did not decode, codes the encoding
// writes otherwise anew, escape sequences), and the rest as it would be
// written.
void tst_characterList::summariesCountTheFileBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("editedLine"); // -1: none
    QTest::addColumn<QString>("editedText");
    QTest::addColumn<Scope>("scope"); // from, to == {0, 0}: the whole text
    QTest::addColumn<std::optional<Encoding>>("saveIn");
    QTest::addColumn<QString>("summary");

    // A default scope has to == {0, 0}, which the test function reads as the whole text. An empty
    // encoding means saving in the file's own.
    const Scope whole;
    const std::optional<Encoding> own;
    // 11 bytes; 85 40 does not decode.
    const QByteArray windows = QByteArray::fromHex("41 42 8540 43 0D0A 44 45 46 47");
    // A B, then the undecoded pair, then C make 4 characters, and D E F G make 4 more. Counted at
    // their file bytes, that is 2+2+1+2+4 = 11.
    QTest::newRow("bytes that did not decode")
        << windows << -1 << QString() << whole << own
        << u"文書全体: 8 文字（8 種類）、2 行、Shift-JIS で 11 バイト"_qs;
    // "AB?Cx" as it would be written, CR LF, "DEFG".
    QTest::newRow("their line edited")
        << windows << 0 << u"AB\uFFFDCx"_qs << whole << own
        << u"文書全体: 9 文字（9 種類）、2 行、Shift-JIS で 11 バイト"_qs;
    // From (0,1) to (0,3) covers B and the undecoded pair: 1 + 2 = 3 file bytes.
    QTest::newRow("selected within the line")
        << windows << -1 << QString() << Scope{{0, 1}, {0, 3}, true} << own
        << u"選択範囲: 2 文字（2 種類）、1 行、Shift-JIS で 3 バイト"_qs;
    // The NEC-selected code of 纊 (ED 40) and LF line ends, saved in UTF-8:
    // what UTF-8 writes, E7 BA 8A.
    QTest::newRow("another encoding to save in")
        << QByteArray::fromHex("ED40 0A 41") << -1 << QString() << whole
        << std::optional<Encoding>(Encoding::Utf8)
        << u"文書全体: 2 文字（2 種類）、2 行、UTF-8 で 5 バイト"_qs;
    // 日本 then "abc" in JIS X 0201 Roman, which the next line's ¥ relies on.
    const QByteArray mail =
        QByteArray::fromHex("1B2442 467C 4B5C 1B284A 616263 0A 5C646566 1B2842");
    // The escapes count with the text: 3+2+2+3+3, then LF 1, then 4+3, for 21. The characters are
    // 日本abc and ¥def, nine in all.
    QTest::newRow("ISO-2022-JP with its escapes")
        << mail << -1 << QString() << whole << own
        << u"文書全体: 9 文字（9 種類）、2 行、ISO-2022-JP で 21 バイト"_qs;
    // Only the single byte 5C of ¥ is counted, not the escape that sets up its character set.
    QTest::newRow("ISO-2022-JP, the yen selected")
        << mail << -1 << QString() << Scope{{1, 0}, {1, 1}, true} << own
        << u"選択範囲: 1 文字（1 種類）、1 行、ISO-2022-JP で 1 バイト"_qs;
}

void tst_characterList::summariesCountTheFileBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, editedLine);
    QFETCH(QString, editedText);
    QFETCH(Scope, scope);
    QFETCH(std::optional<Encoding>, saveIn);
    QFETCH(QString, summary);

    const std::optional<textDocument::DocumentFile> document = textDocument::ReadBytes(file);
    QVERIFY(document);
    // The lookup and the lines are given the same version number.
    constexpr quint64 Version = 4;
    fileBytes::Lookup lookup(*document, Version);
    characterList::Source source;
    source.lines = {document->editorLines(), Version};
    if (editedLine >= 0)
        source.lines.lines[editedLine].text = editedText;
    // A scope that ends at {0, 0} is replaced by the whole text of the lines read.
    source.scope = scope.to == Position{} ? characterList::wholeText(source.lines.lines) : scope;
    // Without a save encoding, bytes are counted in the encoding the file was read in.
    source.encoding = saveIn.value_or(document->encoding);
    source.lineEnds = document->lineEnds;
    source.fileBytes = &lookup;
    QCOMPARE(characterList::summary(characterList::build(source)), summary);
}

void tst_characterList::columnsSortByCode_data()
{
    QTest::addColumn<Column>("column");
    QTest::addColumn<QString>("order");

    const QString yoshi = textOf(U"\U00020BB7");
    const QString kuzu = textOf(U"葛\U000E0100");
    // By the code's value, not its text: 0xB6 before 0x82A0; no code last.
    QTest::newRow("Shift-JIS") << Column::ShiftJis
                               << u"ｶ あ ① 亜 "_qs + kuzu + QLatin1Char(' ') + yoshi;
    QTest::newRow("JIS") << Column::Jis << u"ｶ あ ① 亜 "_qs + kuzu + QLatin1Char(' ') + yoshi;
    QTest::newRow("EUC-JP") << Column::Euc << u"ｶ あ ① 亜 "_qs + kuzu + QLatin1Char(' ') + yoshi;
    QTest::newRow("区点") << Column::Kuten << u"あ ① 亜 "_qs + kuzu + u" ｶ "_qs + yoshi;
    // Unicode order: U+2460, U+3042, U+4E9C, U+845B, U+FF76, then U+20BB7.
    QTest::newRow("Unicode") << Column::Unicode << u"① あ 亜 "_qs + kuzu + u" ｶ "_qs + yoshi;
    QTest::newRow("character") << Column::Character << u"① あ 亜 "_qs + kuzu + u" ｶ "_qs + yoshi;
    QTest::newRow("UTF-8") << Column::Utf8 << u"① あ 亜 "_qs + kuzu + u" ｶ "_qs + yoshi;
    // The rows with count 1 keep their table order, and あ, with 3, comes last.
    QTest::newRow("count") << Column::Count
                           << u"亜 ｶ "_qs + kuzu + QLatin1Char(' ') + yoshi + u" ① あ"_qs;
    QTest::newRow("first place") << Column::FirstPosition
                                 << u"あ 亜 ｶ "_qs + kuzu + QLatin1Char(' ') + yoshi + u" ①"_qs;
}

void tst_characterList::columnsSortByCode()
{
    QFETCH(Column, column);
    QFETCH(QString, order);
    QList<Row> rows = wholeTable().rows;
    // A stable sort keeps equal keys in table order, which several of the expected orders rely on.
    std::stable_sort(rows.begin(), rows.end(), [column](const Row& a, const Row& b) {
        return characterList::sortKey(a, column) < characterList::sortKey(b, column);
    });
    QCOMPARE(characters(rows), order);
    // The name and category columns give no key, so their sorting is not by code.
    QVERIFY(!characterList::sortKey(rows.first(), Column::Name));
    QVERIFY(!characterList::sortKey(rows.first(), Column::Category));
}

void tst_characterList::search_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("rows");

    const QString kuzu = textOf(U"葛\U000E0100");
    const QString yoshi = textOf(U"\U00020BB7");
    // An empty search matches every row, in table order.
    QTest::newRow("nothing typed")
        << QString() << u"あ 亜 ｶ "_qs + kuzu + QLatin1Char(' ') + yoshi + u" ①"_qs;
    QTest::newRow("the character") << u"亜"_qs << u"亜"_qs;
    // Typing the base alone finds the sequence row built on it.
    QTest::newRow("the base of a sequence") << u"葛"_qs << kuzu;
    QTest::newRow("Shift-JIS, any case") << u"82a0"_qs << u"あ"_qs;
    QTest::newRow("Shift-JIS as shown") << u"0x8740"_qs << u"①"_qs;
    QTest::newRow("JIS") << u"2D21"_qs << u"①"_qs;
    QTest::newRow("EUC-JP") << u"0xB0A1"_qs << u"亜"_qs;
    QTest::newRow("区点") << u"01975"_qs << kuzu;
    QTest::newRow("Unicode as shown") << u"u+4e9c"_qs << u"亜"_qs;
    // A Unicode code is also found when written as 0x followed by hex digits.
    QTest::newRow("Unicode as the strip writes it") << u"0x20BB7"_qs << yoshi;
    QTest::newRow("UTF-8 with blanks") << u"E3 81 82"_qs << u"あ"_qs;
    QTest::newRow("UTF-8 without blanks") << u"efbdb6"_qs << u"ｶ"_qs;
    QTest::newRow("a word of the name") << u"circled"_qs << u"①"_qs;
    // A name word matches in any case, so "CJK UNIFIED" finds all three ideographs.
    QTest::newRow("the name's start")
        << u"CJK UNIFIED"_qs << u"亜 "_qs + kuzu + QLatin1Char(' ') + yoshi;
    QTest::newRow("the selector's name") << u"variation selector-17"_qs << kuzu;
    QTest::newRow("nothing matches") << u"zzz"_qs << QString();
}

void tst_characterList::search()
{
    QFETCH(QString, search);
    QFETCH(QString, rows);
    QList<Row> found;
    for (const Row& row : wholeTable().rows) {
        if (characterList::matches(row, search))
            found << row;
    }
    QCOMPARE(characters(found), rows);
}

void tst_characterList::nextOccurrence_data()
{
    QTest::addColumn<Scope>("scope");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Position>("from");
    QTest::addColumn<std::optional<Position>>("next");

    const Scope whole = characterList::wholeText(sampleLines());
    const Scope selection{{0, 1}, {2, 1}, true};
    const QString a = u"あ"_qs;
    // The search starts at the given position and includes it, so the あ at (0,0) is found there.
    QTest::newRow("at the caret") << whole << a << Position{0, 0}
                                  << std::optional<Position>(Position{0, 0});
    QTest::newRow("the next in the line")
        << whole << a << Position{0, 1} << std::optional<Position>(Position{0, 3});
    QTest::newRow("in a later line")
        << whole << a << Position{0, 4} << std::optional<Position>(Position{2, 0});
    // Nothing follows (2,1), so the search wraps round to the first あ in the scope.
    QTest::newRow("round to the first")
        << whole << a << Position{2, 1} << std::optional<Position>(Position{0, 0});
    // The selection starts at (0,1), so the first あ found within it is the one at (0,3).
    QTest::newRow("within a selection")
        << selection << a << Position{0, 0} << std::optional<Position>(Position{0, 3});
    QTest::newRow("round to the selection's first")
        << selection << a << Position{2, 1} << std::optional<Position>(Position{0, 3});
    QTest::newRow("a sequence") << whole << textOf(U"葛\U000E0100") << Position{0, 0}
                                << std::optional<Position>(Position{1, 0});
    // 葛 appears only with its selector, so the bare base has no occurrence and the result is
    // empty.
    QTest::newRow("the base alone is not the sequence")
        << whole << u"葛"_qs << Position{0, 0} << std::optional<Position>();
    // ① sits at (2,1), the selection's end, which is not included, so it is not found.
    QTest::newRow("outside the selection")
        << selection << u"①"_qs << Position{0, 0} << std::optional<Position>();
}

void tst_characterList::nextOccurrence()
{
    QFETCH(Scope, scope);
    QFETCH(QString, text);
    QFETCH(Position, from);
    QFETCH(std::optional<Position>, next);
    QCOMPARE(characterList::nextOccurrence(sampleLines(), scope, text, from), next);
}

void tst_characterList::tabSeparatedText()
{
    // Each row, with the headers first, ends in "\n" and separates its cells with tabs. A tab or
    // line break inside a cell becomes a blank, so it cannot break the layout.
    const QString text = listText::tabSeparated(
        {u"文字"_qs, u"Unicode"_qs}, {{u"あ"_qs, u"U+3042"_qs}, {u"a\tb"_qs, u"x\ny"_qs}});
    QCOMPARE(text, u"文字\tUnicode\nあ\tU+3042\na b\tx y\n"_qs);
}

void tst_characterList::csvFileBytes()
{
    // The file starts with a UTF-8 byte-order mark, and every row ends in CR LF. A cell holding a
    // comma, a quote or a line break is put in quotes, and a quote inside a cell is doubled.
    const QByteArray bytes = listText::csvFile(
        {u"文字"_qs, u"名前"_qs},
        {{u","_qs, u"COMMA"_qs}, {u"\""_qs, u"QUOTATION MARK"_qs}, {u"a\r\nb"_qs, u"x"_qs}});
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "\xE6\x96\x87\xE5\xAD\x97,\xE5\x90\x8D\xE5\x89\x8D\r\n"
                               "\",\",COMMA\r\n"
                               "\"\"\"\",QUOTATION MARK\r\n"
                               "\"a\r\nb\",x\r\n"));
}

QTEST_APPLESS_MAIN(tst_characterList)
#include "tst_characterList.moc"
