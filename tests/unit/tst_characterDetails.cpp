// The details the character label's tooltip gives: name, category, block,
// code units, the code page 932 area and the JIS X 0213 面区点, and the
// sequence a character forms with the marks around it.
#include "inspector/characterDetails.h"
#include "kanji/jisX0213.h"

#include <QTest>

using namespace characterDetails;

namespace {

// Builds a one-code-point string; values beyond U+FFFF come out as a surrogate pair of two units.
QString fromUcs4(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

class tst_characterDetails : public QObject {
    Q_OBJECT

private slots:
    void describe_data();
    void describe();
    void sequence_data();
    void sequence();
    void codePageArea_data();
    void codePageArea();
    void toolTipLines();
    void noCharacterNoDetails();
    void jisX0213Planes_data();
    void jisX0213Planes();
};

void tst_characterDetails::describe_data()
{
    QTest::addColumn<QString>("character");
    // The label text: the glyph, a space and the U+ code. Rows below drop the glyph for private
    // use, controls and unassigned code points, put marks on a dotted circle and give a selector
    // its short name.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("utf8");
    // UTF-8 bytes and UTF-16 units in upper-case hex separated by spaces, each unit four digits.
    QTest::addColumn<QString>("utf16");
    // The code page 932 area, with 区点 for areas that have rows.
    QTest::addColumn<QString>("cp932");
    // The JIS X 0213 面区点, empty for characters without one, single bytes such as A and ｱ included.
    QTest::addColumn<QString>("jisX0213");

    QTest::newRow("あ") << "あ"
                        << "あ U+3042"
                        << "HIRAGANA LETTER A"
                        << "Lo (Other Letter)"
                        << "Hiragana"
                        << "E3 81 82"
                        << "3042"
                        << "JIS X 0208 4区2点"
                        << "1面4区2点";
    // Byte A1 opens the half-width area: it gets the area name with no 区点 and, being a single
    // byte, no 面区点.
    QTest::newRow("｡ the first half-width katakana, byte A1") << "｡"
                                                              << "｡ U+FF61"
                                                              << "HALFWIDTH IDEOGRAPHIC FULL STOP"
                                                              << "Po (Other Punctuation)"
                                                              << "Halfwidth And Fullwidth Forms"
                                                              << "EF BD A1"
                                                              << "FF61"
                                                              << "半角カタカナ"
                                                              << "";
    QTest::newRow("half-width ｱ") << "ｱ"
                                  << "ｱ U+FF71"
                                  << "HALFWIDTH KATAKANA LETTER A"
                                  << "Lo (Other Letter)"
                                  << "Halfwidth And Fullwidth Forms"
                                  << "EF BD B1"
                                  << "FF71"
                                  << "半角カタカナ"
                                  << "";
    // Row 13 gets its own area label, and the same character also has a JIS X 0213 code.
    QTest::newRow("① NEC special") << "①"
                                   << "① U+2460"
                                   << "CIRCLED DIGIT ONE"
                                   << "No (Other Number)"
                                   << "Enclosed Alphanumerics"
                                   << "E2 91 A0"
                                   << "2460"
                                   << "NEC特殊文字 13区1点"
                                   << "1面13区1点";
    // No JIS X 0213 code, so that column stays empty while the code page column names both
    // extension areas and the place in row 92.
    QTest::newRow("髙 IBM extension") << "髙"
                                      << "髙 U+9AD9"
                                      << "CJK UNIFIED IDEOGRAPH-9AD9"
                                      << "Lo (Other Letter)"
                                      << "CJK Unified Ideographs"
                                      << "E9 AB 99"
                                      << "9AD9"
                                      << "IBM拡張文字、NEC選定IBM拡張文字 92区66点"
                                      << "";
    // The code page encodes the NEC-selected IBM extensions by their IBM
    // extension code; their place in rows 89-92 is named beside it.
    QTest::newRow("ⅰ also NEC-selected IBM row 92") << "ⅰ"
                                                    << "ⅰ U+2170"
                                                    << "SMALL ROMAN NUMERAL ONE"
                                                    << "Nl (Letter Number)"
                                                    << "Number Forms"
                                                    << "E2 85 B0"
                                                    << "2170"
                                                    << "IBM拡張文字、NEC選定IBM拡張文字 92区81点"
                                                    << "1面12区21点";
    // The first of the rows 89-92 range, at 89区1点, with a JIS X 0213 code in row 90.
    QTest::newRow("纊 IBM extension, first NEC-selected")
        << "纊"
        << "纊 U+7E8A"
        << "CJK UNIFIED IDEOGRAPH-7E8A"
        << "Lo (Other Letter)"
        << "CJK Unified Ideographs"
        << "E7 BA 8A"
        << "7E8A"
        << "IBM拡張文字、NEC選定IBM拡張文字 89区1点"
        << "1面90区23点";
    // Private use gets a generated name in angle brackets, no glyph in the label, and the area
    // name without 区点.
    QTest::newRow("U+E000 user-defined") << fromUcs4(0xE000) << "U+E000"
                                         << "<private use area-E000>"
                                         << "Co (Private Use)"
                                         << "Private Use Area"
                                         << "EE 80 80"
                                         << "E000"
                                         << "ユーザー定義領域"
                                         << "";
    // The last lead byte of the user-defined area, and its last code.
    QTest::newRow("U+E69C user-defined, lead byte F9") << fromUcs4(0xE69C) << "U+E69C"
                                                       << "<private use area-E69C>"
                                                       << "Co (Private Use)"
                                                       << "Private Use Area"
                                                       << "EE 9A 9C"
                                                       << "E69C"
                                                       << "ユーザー定義領域"
                                                       << "";
    // The end of the area at U+E757; the next code point falls outside it, as codePageArea checks.
    QTest::newRow("U+E757 user-defined, last") << fromUcs4(0xE757) << "U+E757"
                                               << "<private use area-E757>"
                                               << "Co (Private Use)"
                                               << "Private Use Area"
                                               << "EE 9D 97"
                                               << "E757"
                                               << "ユーザー定義領域"
                                               << "";
    // Beyond the BMP the glyph stays in the label, UTF-8 takes four bytes and UTF-16 a surrogate
    // pair.
    QTest::newRow("𠮷 beyond the BMP")
        << fromUcs4(0x20BB7) << fromUcs4(0x20BB7) + QStringLiteral(" U+20BB7")
        << "CJK UNIFIED IDEOGRAPH-20BB7"
        << "Lo (Other Letter)"
        << "CJK Unified Ideographs Extension B"
        << "F0 A0 AE B7"
        << "D842 DFB7"
        << "含まれない"
        << "";
    // ASCII is an area of its own, given without 区点, and A, a single byte, has no 面区点.
    QTest::newRow("A") << "A"
                       << "A U+0041"
                       << "LATIN CAPITAL LETTER A"
                       << "Lu (Uppercase Letter)"
                       << "Basic Latin"
                       << "41"
                       << "0041"
                       << "ASCII"
                       << "";
    QTest::newRow("U+001A control, by its alias") << fromUcs4(0x1A) << "U+001A"
                                                  << "SUBSTITUTE"
                                                  << "Cc (Control)"
                                                  << "Basic Latin"
                                                  << "1A"
                                                  << "001A"
                                                  << "ASCII"
                                                  << "";
    // Just past ASCII: two UTF-8 bytes, outside the code page, and shown like U+001A without a
    // glyph.
    QTest::newRow("U+0085 C1 control") << fromUcs4(0x85) << "U+0085"
                                       << "NEXT LINE"
                                       << "Cc (Control)"
                                       << "Latin 1 Supplement"
                                       << "C2 85"
                                       << "0085"
                                       << "含まれない"
                                       << "";
    // Row and cell agree in both columns, 19区75点, with plane 1 in JIS X 0213.
    QTest::newRow("葛 kanji") << "葛"
                              << "葛 U+845B"
                              << "CJK UNIFIED IDEOGRAPH-845B"
                              << "Lo (Other Letter)"
                              << "CJK Unified Ideographs"
                              << "E8 91 9B"
                              << "845B"
                              << "JIS X 0208 19区75点"
                              << "1面19区75点";
    // Outside the code page yet in JIS X 0213 plane 2, so the two columns are filled
    // independently.
    QTest::newRow("𩸽 JIS X 0213 plane 2")
        << fromUcs4(0x29E3D) << fromUcs4(0x29E3D) + QStringLiteral(" U+29E3D")
        << "CJK UNIFIED IDEOGRAPH-29E3D"
        << "Lo (Other Letter)"
        << "CJK Unified Ideographs Extension B"
        << "F0 A9 B8 BD"
        << "D867 DE3D"
        << "含まれない"
        << "2面93区44点";
    // An unassigned code point: a generated name, the Cn category and a fixed text in place of a
    // block.
    QTest::newRow("unassigned U+50000") << fromUcs4(0x50000) << "U+50000"
                                        << "<unassigned-50000>"
                                        << "Cn (Unassigned)"
                                        << "なし"
                                        << "F1 90 80 80"
                                        << "D900 DC00"
                                        << "含まれない"
                                        << "";
    // A variation selector shows its short name instead of a glyph, while name keeps the full
    // name.
    QTest::newRow("a variation selector by its short name") << fromUcs4(0xE0100) << "VS17 U+E0100"
                                                            << "VARIATION SELECTOR-17"
                                                            << "Mn (Nonspacing Mark)"
                                                            << "Variation Selectors Supplement"
                                                            << "F3 A0 84 80"
                                                            << "DB40 DD00"
                                                            << "含まれない"
                                                            << "";
    // The mark appears on a dotted circle; its block comes from its code point, here the same as
    // for あ.
    QTest::newRow("a combining mark on a dotted circle")
        << fromUcs4(0x3099) << QStringLiteral("◌") + fromUcs4(0x3099) + QStringLiteral(" U+3099")
        << "COMBINING KATAKANA-HIRAGANA VOICED SOUND MARK"
        << "Mn (Nonspacing Mark)"
        << "Hiragana"
        << "E3 82 99"
        << "3099"
        << "含まれない"
        << "";
    // The first code of JIS X 0208, 1区1点 in both columns.
    QTest::newRow("ideographic space keeps its blank")
        << fromUcs4(0x3000) << fromUcs4(0x3000) + QStringLiteral(" U+3000") << "IDEOGRAPHIC SPACE"
        << "Zs (Space Separator)"
        << "CJK Symbols And Punctuation"
        << "E3 80 80"
        << "3000"
        << "JIS X 0208 1区1点"
        << "1面1区1点";
}

// Describe gets the text before, the character and the text after; with empty neighbours no
// sequence can form, so sequence must be empty.
void tst_characterDetails::describe()
{
    QFETCH(QString, character);
    QFETCH(QString, shown);
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, block);
    QFETCH(QString, utf8);
    QFETCH(QString, utf16);
    QFETCH(QString, cp932);
    QFETCH(QString, jisX0213);

    const Details details = Describe({QString(), character, QString()});
    QCOMPARE(details.character, shown);
    QCOMPARE(details.name, name);
    QCOMPARE(details.category, category);
    QCOMPARE(details.block, block);
    QCOMPARE(details.utf8, utf8);
    QCOMPARE(details.utf16, utf16);
    QCOMPARE(details.cp932, cp932);
    QCOMPARE(details.jisX0213, jisX0213);
    QCOMPARE(details.sequence, QString());
}

// Rows give the text around the character and the expected sequence: the base, then each mark,
// each as glyph and code, joined by + and with marks on a dotted circle.
void tst_characterDetails::sequence_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("sequence");

    const QString vs17 = fromUcs4(0xE0100);
    const QString dakuten = fromUcs4(0x3099);
    // Describing the base or the selector gives the same sequence, so it is found from either end.
    QTest::newRow("葛 + VS17, the base")
        << "x"
        << "葛" << vs17 + QStringLiteral("y") << "葛 U+845B + VS17 U+E0100";
    QTest::newRow("葛 + VS17, the selector") << "x葛" << vs17 << "y"
                                             << "葛 U+845B + VS17 U+E0100";
    QTest::newRow("か + U+3099, the base")
        << ""
        << "か" << dakuten << QStringLiteral("か U+304B + ◌") + dakuten + QStringLiteral(" U+3099");
    QTest::newRow("か + U+3099, the mark")
        << "か" << dakuten << ""
        << QStringLiteral("か U+304B + ◌") + dakuten + QStringLiteral(" U+3099");
    QTest::newRow("two marks") << ""
                               << "e" << fromUcs4(0x301) + fromUcs4(0x323) + QStringLiteral("f")
                               << QStringLiteral("e U+0065 + ◌") + fromUcs4(0x301) +
                                      QStringLiteral(" U+0301 + ◌") + fromUcs4(0x323) +
                                      QStringLiteral(" U+0323");
    // VS16 is a single BMP unit and is still shown by its short name.
    QTest::newRow("emoji VS16") << ""
                                << "☺" << fromUcs4(0xFE0F) << "☺ U+263A + VS16 U+FE0F";
    // The described mark follows another, so the search goes back past both to the e.
    QTest::newRow("a mark after a mark")
        << QStringLiteral("e") + fromUcs4(0x301) << fromUcs4(0x323) << ""
        << QStringLiteral("e U+0065 + ◌") + fromUcs4(0x301) + QStringLiteral(" U+0301 + ◌") +
               fromUcs4(0x323) + QStringLiteral(" U+0323");
    // A mark with nothing before it has no base and no sequence.
    QTest::newRow("a mark at the start of the text") << "" << dakuten << "" << QString();
    // The tooltip follows a sequence back over up to eight code points.
    const QString acute = fromUcs4(0x301);
    // Builds the expected text for count marks, each as + ◌, the accent and U+0301.
    const auto marks = [&acute](int count) {
        QString shown;
        for (int i = 0; i < count; ++i)
            shown += QStringLiteral(" + ◌") + acute + QStringLiteral(" U+0301");
        return shown;
    };
    // Eight code points in all: the last accent reaches back seven to the a.
    QTest::newRow("a + 7 acute accents, the last: from the a")
        << QStringLiteral("a") + acute.repeated(6) << acute << ""
        << QStringLiteral("a U+0061") + marks(7);
    // Nine code points: going back eight from the last accent lands exactly on the a, the longest
    // sequence that still starts there.
    QTest::newRow("a + 8 acute accents, the last: from the a, the longest")
        << QStringLiteral("a") + acute.repeated(7) << acute << ""
        << QStringLiteral("a U+0061") + marks(8);
    // Ten code points: eight back from the last accent reach only the first accent, so the
    // sequence starts there; that accent takes the base's place without a dotted circle, followed
    // by eight more.
    QTest::newRow("a + 9 acute accents, the last: from the first accent followed")
        << QStringLiteral("a") + acute.repeated(8) << acute << ""
        << acute + QStringLiteral(" U+0301") + marks(8);
    // Neighbours without marks give no sequence.
    QTest::newRow("no mark after") << "葛"
                                   << "あ"
                                   << "い" << QString();
    // The mark before the character belongs to か, and with no mark after it, あ has no sequence.
    QTest::newRow("a mark before belongs to the previous base")
        << QStringLiteral("か") + dakuten << "あ"
        << "" << QString();
}

void tst_characterDetails::sequence()
{
    QFETCH(QString, before);
    QFETCH(QString, character);
    QFETCH(QString, after);
    QFETCH(QString, sequence);

    QCOMPARE(Describe({before, character, after}).sequence, sequence);
}

// Each area of code page 932, at both ends of its range and just outside.
void tst_characterDetails::codePageArea_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("area");

    const QString none = QStringLiteral("含まれない");
    // Each boundary row pairs a code point inside an area with its neighbour just outside, which
    // gets the none string.
    QTest::newRow("U+0000, ASCII's first") << fromUcs4(0x0) << "ASCII";
    QTest::newRow("U+007F, ASCII's last") << fromUcs4(0x7F) << "ASCII";
    QTest::newRow("U+0080, after ASCII") << fromUcs4(0x80) << none;
    QTest::newRow("U+FF60, before the half-width katakana") << fromUcs4(0xFF60) << none;
    QTest::newRow("U+FF61 ｡, byte A1") << fromUcs4(0xFF61) << "半角カタカナ";
    QTest::newRow("U+FF9F ﾟ, byte DF") << fromUcs4(0xFF9F) << "半角カタカナ";
    QTest::newRow("U+FFA0, after the half-width katakana") << fromUcs4(0xFFA0) << none;
    QTest::newRow("U+3000, JIS X 0208's first") << fromUcs4(0x3000) << "JIS X 0208 1区1点";
    // The label changes on each side of row 13: row 8 before it, row 16 after it.
    QTest::newRow("╂, row 8's last, before row 13") << "╂"
                                                    << "JIS X 0208 8区32点";
    QTest::newRow("①, row 13's first") << "①"
                                       << "NEC特殊文字 13区1点";
    QTest::newRow("⊿, row 13's last of its own") << "⊿"
                                                 << "NEC特殊文字 13区89点";
    QTest::newRow("亜, row 16's first, after row 13") << "亜"
                                                      << "JIS X 0208 16区1点";
    QTest::newRow("熙, JIS X 0208's last") << "熙"
                                           << "JIS X 0208 84区6点";
    QTest::newRow("U+E000, the user-defined area's first")
        << fromUcs4(0xE000) << "ユーザー定義領域";
    QTest::newRow("U+E69C, lead byte F9") << fromUcs4(0xE69C) << "ユーザー定義領域";
    QTest::newRow("U+E757, the user-defined area's last") << fromUcs4(0xE757) << "ユーザー定義領域";
    QTest::newRow("U+E758, after the user-defined area") << fromUcs4(0xE758) << none;
    // The extension area reports its row-92 places, which do not run in code order: FA40 is 92区81点
    // while FC4B, later, is 92区78点.
    QTest::newRow("ⅰ, the IBM extensions' first (FA40)")
        << "ⅰ"
        << "IBM拡張文字、NEC選定IBM拡張文字 92区81点";
    QTest::newRow("黑, the IBM extensions' last (FC4B)")
        << "黑"
        << "IBM拡張文字、NEC選定IBM拡張文字 92区78点";
}

void tst_characterDetails::codePageArea()
{
    QFETCH(QString, character);
    QFETCH(QString, area);

    QCOMPARE(Describe({QString(), character, QString()}).cp932, area);
}

// ToolTipLines labels each Details field in a fixed order and ends with the font line; with the
// selector after the character, the sequence line comes second.
void tst_characterDetails::toolTipLines()
{
    const Details details = Describe({QString(), QStringLiteral("葛"), fromUcs4(0xE0100)});
    QCOMPARE(ToolTipLines(details, QStringLiteral("IPAmj明朝")),
             QStringList({QStringLiteral("文字: 葛 U+845B"),
                          QStringLiteral("シーケンス: 葛 U+845B + VS17 U+E0100"),
                          QStringLiteral("名前: CJK UNIFIED IDEOGRAPH-845B"),
                          QStringLiteral("一般カテゴリ: Lo (Other Letter)"),
                          QStringLiteral("ブロック: CJK Unified Ideographs"),
                          QStringLiteral("UTF-8: E8 91 9B"), QStringLiteral("UTF-16: 845B"),
                          QStringLiteral("コードページ932: JIS X 0208 19区75点"),
                          QStringLiteral("JIS X 0213: 1面19区75点"),
                          QStringLiteral("描画フォント: IPAmj明朝")}));

    // No sequence, no 面区点 and no other font: those lines are left out.
    const QStringList a =
        ToolTipLines(Describe({QString(), QStringLiteral("A"), QString()}), QString());
    // With an empty font name, no sequence and an empty jisX0213, only seven lines remain.
    QCOMPARE(a,
             QStringList(
                 {QStringLiteral("文字: A U+0041"), QStringLiteral("名前: LATIN CAPITAL LETTER A"),
                  QStringLiteral("一般カテゴリ: Lu (Uppercase Letter)"),
                  QStringLiteral("ブロック: Basic Latin"), QStringLiteral("UTF-8: 41"),
                  QStringLiteral("UTF-16: 0041"), QStringLiteral("コードページ932: ASCII")}));
}

// An empty character gives empty details even with text around it, and the tooltip has no lines at
// all, despite the font name.
void tst_characterDetails::noCharacterNoDetails()
{
    const Details details = Describe({QStringLiteral("a"), QString(), QStringLiteral("b")});
    QVERIFY(details.character.isEmpty());
    QVERIFY(details.name.isEmpty());
    QVERIFY(ToolTipLines(details, QStringLiteral("IPAmj明朝")).isEmpty());
}

// Calls jisX0213::CodeOf directly; plane 0 in a row means no code is expected.
void tst_characterDetails::jisX0213Planes_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("cell");

    QTest::newRow("あ") << 0x3042u << 1 << 4 << 2;
    // A kana the converter holds back, waiting for a mark that could join it.
    QTest::newRow("か") << 0x304Bu << 1 << 4 << 11;
    // Plane 1 row 14 and plane 2 row 1 show that both planes are reported.
    QTest::newRow("俱 added in plane 1") << 0x4FF1u << 1 << 14 << 1;
    QTest::newRow("丂 plane 2") << 0x4E02u << 2 << 1 << 2;
    // Single bytes, a character outside the set, a lone surrogate and a value past U+10FFFF all
    // expect no code.
    QTest::newRow("A single byte") << 0x41u << 0 << 0 << 0;
    QTest::newRow("ｱ single byte") << 0xFF71u << 0 << 0 << 0;
    QTest::newRow("𠮷 not in JIS X 0213") << 0x20BB7u << 0 << 0 << 0;
    QTest::newRow("a lone surrogate") << 0xD800u << 0 << 0 << 0;
    QTest::newRow("beyond Unicode") << 0x110000u << 0 << 0 << 0;
}

void tst_characterDetails::jisX0213Planes()
{
    QFETCH(uint, codePoint);
    QFETCH(int, plane);
    QFETCH(int, row);
    QFETCH(int, cell);

    const std::optional<jisX0213::Code> code = jisX0213::CodeOf(codePoint);
    // An expected nullopt is checked on its own, since a Code with plane 0 is never built.
    if (plane == 0)
        QCOMPARE(code, std::nullopt);
    else
        QCOMPARE(code, std::optional<jisX0213::Code>(jisX0213::Code{plane, row, cell}));
}

// Runs with a core application only, no GUI.
QTEST_GUILESS_MAIN(tst_characterDetails)
#include "tst_characterDetails.moc"
