/*
 * Table-driven tests for the codeEntry functions that turn a typed code into the character it
 * names. ParseCode takes the text and a kind label (1 Unicode, 2 Shift-JIS, 3 JIS, 4 EUC-JP, 5 区点)
 * and returns the character, or an empty string when it refuses. ReadCodeNumber is checked on its
 * own for its 32-bit limit. CodeEntryDefault takes the code out of a label caption so it can be
 * offered as a default, and one test feeds that default back into ParseCode to require a round
 * trip. The prompt, title and preview texts are compared character for character.
 */
#include "inspector/codeEntry.h"

#include <QTest>

#include <optional>

using namespace codeEntry;

namespace {

// The target of one row per kind: Unicode 0x3042, Shift-JIS 0x82A0, JIS 0x2422, EUC 0xA4A2 and 区点
// 402.
const QString Hiragana_A = QStringLiteral("あ");
const QString HalfWidth_A = QString(QChar(0xFF71)); // ｱ

// Builds a one-unit string from a raw UTF-16 value, so rows can expect control and private-use
// characters that have no readable literal.
QString unit(char16_t u)
{
    return QString(QChar(u));
}

} // namespace

class tst_codeEntry : public QObject {
    Q_OBJECT

private slots:
    void parseCode_data();
    void parseCode();
    void readCodeNumberStaysWithinThe32BitRange_data();
    void readCodeNumberStaysWithinThe32BitRange();
    void codeEntryDefault_data();
    void codeEntryDefault();
    void offeredDefaultParsesBackToTheCharacter_data();
    void offeredDefaultParsesBackToTheCharacter();
    void promptAndTitleTexts_data();
    void promptAndTitleTexts();
    void onlyLabelsOneToFiveAreCodeKinds();
    void previewShowsWhatWouldBeInserted_data();
    void previewShowsWhatWouldBeInserted();
};

// Each row gives the typed text, the kind label and the expected result; an empty expectation
// means ParseCode refuses the text.
void tst_codeEntry::parseCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // Unicode: the code is the UTF-16 code unit.
    QTest::newRow("U 0x3042") << "0x3042" << 1 << Hiragana_A;
    // Without "0x" the text is decimal, so 12354 is 0x3042.
    QTest::newRow("U 12354 decimal") << "12354" << 1 << Hiragana_A;
    QTest::newRow("U 0xFF71") << "0xFF71" << 1 << HalfWidth_A;
    // The smallest accepted Unicode code is 1, which yields the control character U+0001; 0 gives
    // no character in either radix.
    QTest::newRow("U 1") << "1" << 1 << unit(0x0001);
    QTest::newRow("U 0xFFFF largest") << "0xFFFF" << 1 << unit(0xFFFF);
    QTest::newRow("U 65535 largest") << "65535" << 1 << unit(0xFFFF);
    QTest::newRow("U 0 no character") << "0" << 1 << QString();
    QTest::newRow("U 0x0 no character") << "0x0" << 1 << QString();
    // Lone surrogates from D800 to DFFF are refused in hex and in decimal (55296 is 0xD800). D7FF
    // and E000 on either side are accepted, so both edges are exact.
    QTest::newRow("U 0xD7FF before surrogates") << "0xD7FF" << 1 << unit(0xD7FF);
    QTest::newRow("U 0xD800 lone high surrogate") << "0xD800" << 1 << QString();
    QTest::newRow("U 0xDBFF lone high surrogate") << "0xDBFF" << 1 << QString();
    QTest::newRow("U 0xDC00 lone low surrogate") << "0xDC00" << 1 << QString();
    QTest::newRow("U 0xDFFF lone low surrogate") << "0xdfff" << 1 << QString();
    QTest::newRow("U 55296 lone surrogate decimal") << "55296" << 1 << QString();
    QTest::newRow("U 0xE000 after surrogates") << "0xE000" << 1 << unit(0xE000);
    // Code points beyond U+FFFF, as the label shows them, or in decimal.
    const auto codePoint = [](char32_t c) { return QString::fromUcs4(&c, 1); };
    // Above 0xFFFF the result is a surrogate pair of two UTF-16 units. 0x20BB7 is 134071 in
    // decimal, and the accepted range ends at 0x10FFFF.
    QTest::newRow("U 0x20BB7") << "0x20BB7" << 1 << codePoint(0x20BB7);
    QTest::newRow("U 134071 decimal") << "134071" << 1 << codePoint(0x20BB7);
    QTest::newRow("U 0x10000 first beyond") << "0x10000" << 1 << codePoint(0x10000);
    QTest::newRow("U 65536 first beyond") << "65536" << 1 << codePoint(0x10000);
    QTest::newRow("U 0x10FFFF last") << "0x10FFFF" << 1 << codePoint(0x10FFFF);
    QTest::newRow("U 0x110000 beyond Unicode") << "0x110000" << 1 << QString();
    QTest::newRow("U 1114112 beyond Unicode") << "1114112" << 1 << QString();
    QTest::newRow("U 0xE0100 selector") << "0xE0100" << 1 << codePoint(0xE0100);
    // The zero-width no-break space is a character like any other, not a
    // byte-order mark to drop.
    QTest::newRow("U 0xFEFF") << "0xFEFF" << 1 << unit(0xFEFF);
    QTest::newRow("U 65279 decimal") << "65279" << 1 << unit(0xFEFF);
    QTest::newRow("U 0xFFFD the replacement character itself") << "0xFFFD" << 1 << unit(0xFFFD);

    // Shift-JIS through FilterSjis.
    QTest::newRow("SJ 0x82A0") << "0x82A0" << 2 << Hiragana_A;
    QTest::newRow("SJ 0X82a0 any case") << "0X82a0" << 2 << Hiragana_A;
    QTest::newRow("SJ 33440 decimal") << "33440" << 2 << Hiragana_A;
    QTest::newRow("SJ 0x41 one byte") << "0x41" << 2 << "A";
    QTest::newRow("SJ 0x0041 leading zeros") << "0x0041" << 2 << "A";
    QTest::newRow("SJ 0xB1 half-width") << "0xB1" << 2 << HalfWidth_A;
    QTest::newRow("SJ 0x4142 two letters") << "0x4142" << 2 << "AB";
    // A lead byte followed by a byte that cannot trail it, as in 0x8120, gives nothing rather than
    // partial text.
    QTest::newRow("SJ 0x8120 ill-formed pair") << "0x8120" << 2 << QString();
    // Carriage return, line feed and zero give nothing, while TAB is inserted as itself.
    QTest::newRow("SJ 0x0D carriage return") << "0x0D" << 2 << QString();
    QTest::newRow("SJ 0x0A line feed") << "0x0A" << 2 << QString();
    QTest::newRow("SJ 0x09 TAB") << "0x09" << 2 << "\t";
    QTest::newRow("SJ 0x00") << "0x00" << 2 << QString();
    // The user-defined area from F040 to F9FC maps onto private use, from U+E000 to U+E757.
    QTest::newRow("SJ 0xF040 user-defined, first") << "0xF040" << 2 << unit(0xE000);
    QTest::newRow("SJ 0xF9FC user-defined, last") << "0xF9FC" << 2 << unit(0xE757);
    // Well-formed but unassigned in code page 932: no character, never the
    // decoder's replacement character.
    QTest::newRow("SJ 0x8540 unassigned row 9") << "0x8540" << 2 << QString();
    QTest::newRow("SJ 0x81AD unassigned in row 2") << "0x81AD" << 2 << QString();
    QTest::newRow("SJ 0xEF9F unassigned row 94") << "0xEF9F" << 2 << QString();
    QTest::newRow("SJ 0xA0 unassigned byte") << "0xA0" << 2 << QString();
    QTest::newRow("SJ 0x41A0 a letter and an unassigned byte") << "0x41A0" << 2 << QString();
    QTest::newRow("SJ 0xA1 first half-width katakana") << "0xA1" << 2 << unit(0xFF61);
    QTest::newRow("SJ 0xDF last half-width katakana") << "0xDF" << 2 << unit(0xFF9F);

    // JIS through JisToSjis.
    QTest::newRow("JIS 0x2422") << "0x2422" << 3 << Hiragana_A;
    QTest::newRow("JIS 0x4142 one pair") << "0x4142" << 3 << QStringLiteral("疎");
    QTest::newRow("JIS 0x41 one byte") << "0x41" << 3 << "A";
    QTest::newRow("JIS 0x0D") << "0x0D" << 3 << QString();
    QTest::newRow("JIS 0x7F21 user-defined") << "0x7F21" << 3 << unit(0xE000);

    // EUC-JP through EucToSjis.
    QTest::newRow("EUC 0xA4A2") << "0xA4A2" << 4 << Hiragana_A;
    QTest::newRow("EUC 0x8EB1 half-width") << "0x8EB1" << 4 << HalfWidth_A;
    QTest::newRow("EUC 0x4142 two letters") << "0x4142" << 4 << "AB";
    QTest::newRow("EUC 0xFFA1 user-defined") << "0xFFA1" << 4 << unit(0xE000);
    QTest::newRow("EUC 0x80A1 nothing") << "0x80A1" << 4 << QString();

    // 区点 through KutenToSjis of the number itself.
    QTest::newRow("KT 402") << "402" << 5 << Hiragana_A;
    QTest::newRow("KT 00402 leading zeros, not octal") << "00402" << 5 << Hiragana_A;
    QTest::newRow("KT 0x192 is 402") << "0x192" << 5 << Hiragana_A;
    QTest::newRow("KT 9500") << "9500" << 5 << QString();
    QTest::newRow("KT 100") << "100" << 5 << QString();
    QTest::newRow("KT 9495") << "9495" << 5 << QString();
    QTest::newRow("KT 1301 row 13") << "1301" << 5 << QStringLiteral("①");
    QTest::newRow("KT 901 unassigned row 9") << "901" << 5 << QString();
    QTest::newRow("KT 9401 unassigned row 94") << "9401" << 5 << QString();
    QTest::newRow("KT 9494 last 区点") << "9494" << 5 << QString();

    // Beyond two bytes: nothing for the kinds converted through Shift-JIS.
    for (int kind = 2; kind <= 5; ++kind) {
        for (const char* text : {"0x10000", "65536", "0x20BB7"})
            QTest::addRow("kind %d refuses \"%s\"", kind, text) << text << kind << QString();
    }

    // What every kind refuses.
    const QStringList refused{
        QStringLiteral("-1"),
        QStringLiteral("abc"),
        QStringLiteral("0x"),
        QStringLiteral("0xG1"),
        QStringLiteral(""),
        QStringLiteral("   "),
        // Leniency not granted: signs, fractions, separators, inner blanks,
        // other prefixes, numbers beyond 32 bits.
        QStringLiteral("+65"),
        QStringLiteral("-0"),
        QStringLiteral("0x-41"),
        QStringLiteral("0x+41"),
        QStringLiteral("65.0"),
        QStringLiteral("65,0"),
        QStringLiteral("6 5"),
        QStringLiteral("0x 41"),
        QStringLiteral("0 x41"),
        QStringLiteral("0xx41"),
        QStringLiteral("&H41"),
        QStringLiteral("#41"),
        QStringLiteral("0b1"),
        QStringLiteral("41h"),
        QStringLiteral("1e2"),
        QStringLiteral("4294967361"),
        QStringLiteral("0x100000041"),
        // Full-width forms fold into the same refused texts.
        QStringLiteral("＋６５"),
        QStringLiteral("６　５"),
        QStringLiteral("０ｘ"),
        QStringLiteral("＃４１"),
        // Full-width forms beyond the fold stay what they are.
        QStringLiteral("①"),
        QStringLiteral("0x４１\uFF5F"),
    };
    // The row name goes through qPrintable because the %s format needs a char pointer and the text
    // may hold non-ASCII characters.
    for (int kind = 1; kind <= 5; ++kind) {
        for (const QString& text : refused)
            QTest::addRow("kind %d refuses \"%s\"", kind, qPrintable(text))
                << text << kind << QString();
    }

    // What a Japanese input method types: full-width digits, letters, "ｘ"
    // and "＋" count as their ASCII forms.
    QTest::newRow("U ０ｘ３０４２") << "０ｘ３０４２" << 1 << Hiragana_A;
    QTest::newRow("U ０Ｘ３０４２") << "０Ｘ３０４２" << 1 << Hiragana_A;
    QTest::newRow("U １２３５４ decimal") << "１２３５４" << 1 << Hiragana_A;
    QTest::newRow("U ３０４２ decimal, as before") << "３０４２" << 1 << unit(3042);
    QTest::newRow("U mixed widths 0ｘ30４2") << "0ｘ30４2" << 1 << Hiragana_A;
    QTest::newRow("SJ ０ｘ８２Ａ０") << "０ｘ８２Ａ０" << 2 << Hiragana_A;
    QTest::newRow("SJ ０ｘ８２ａ０") << "０ｘ８２ａ０" << 2 << Hiragana_A;
    QTest::newRow("SJ ８２Ａ０ without prefix is no decimal") << "８２Ａ０" << 2 << QString();
    QTest::newRow("SJ ３３４４０ decimal") << "３３４４０" << 2 << Hiragana_A;
    QTest::newRow("JIS ０ｘ２４２２") << "０ｘ２４２２" << 3 << Hiragana_A;
    QTest::newRow("EUC ０ｘＡ４Ａ２") << "０ｘＡ４Ａ２" << 4 << Hiragana_A;
    QTest::newRow("KT ４０２") << "４０２" << 5 << Hiragana_A;
    QTest::newRow("full-width blanks around") << "\u3000０ｘ３０４２\u3000" << 1 << Hiragana_A;

    // A Unicode code as code points are written: "U+" or "u+", hexadecimal.
    QTest::newRow("U U+3042") << "U+3042" << 1 << Hiragana_A;
    QTest::newRow("U u+3042") << "u+3042" << 1 << Hiragana_A;
    QTest::newRow("U u+20bb7") << "u+20bb7" << 1 << codePoint(0x20BB7);
    QTest::newRow("U U+20BB7") << "U+20BB7" << 1 << codePoint(0x20BB7);
    QTest::newRow("U Ｕ＋３０４２ full-width") << "Ｕ＋３０４２" << 1 << Hiragana_A;
    QTest::newRow("U ｕ＋３０４２ full-width") << "ｕ＋３０４２" << 1 << Hiragana_A;
    QTest::newRow("U U+ blanks around") << " U+3042 " << 1 << Hiragana_A;
    QTest::newRow("U U+10FFFF last") << "U+10FFFF" << 1 << codePoint(0x10FFFF);
    QTest::newRow("U U+110000 beyond Unicode") << "U+110000" << 1 << QString();
    QTest::newRow("U U+D800 lone surrogate") << "U+D800" << 1 << QString();
    QTest::newRow("U U+ alone") << "U+" << 1 << QString();
    QTest::newRow("U U+ then blank") << "U+ 3042" << 1 << QString();
    QTest::newRow("U U+-1") << "U+-1" << 1 << QString();
    QTest::newRow("U U+0x3042") << "U+0x3042" << 1 << QString();
    QTest::newRow("U U3042 without plus") << "U3042" << 1 << QString();
    QTest::newRow("U U-3042") << "U-3042" << 1 << QString();
    QTest::newRow("U UU+3042") << "UU+3042" << 1 << QString();
    // "U+" names a code point: the other kinds refuse it.
    for (int kind = 2; kind <= 5; ++kind) {
        for (const char* text : {"U+82A0", "u+2422", "Ｕ＋８２Ａ０"})
            QTest::addRow("kind %d refuses \"%s\"", kind, text)
                << QString::fromUtf8(text) << kind << QString();
    }

    // Blanks around the number are ignored.
    QTest::newRow("blanks around hex") << " 0x3042 " << 1 << Hiragana_A;
    QTest::newRow("TAB and full-width space around decimal") << "\t12354\u3000" << 1 << Hiragana_A;
    QTest::newRow("line break after the number") << "0x82A0\r\n" << 2 << Hiragana_A;
    QTest::newRow("many leading zeros") << "000000000000000000065" << 2 << "A";

    // Only the code labels 1 to 5 parse.
    for (const int kind : {0, 6, 7, -1, 256})
        QTest::addRow("kind %d gives nothing", kind) << "0x41" << kind << QString();
}

void tst_codeEntry::parseCode()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, expected);

    QCOMPARE(ParseCode(text, kind), expected);
}

// Limits are those of a signed 32-bit number, 2147483647 or 0x7FFFFFFF; one more in either radix
// gives nothing. Hex letters without "0x" make the whole text invalid rather than ending the
// number early.
void tst_codeEntry::readCodeNumberStaysWithinThe32BitRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<std::int32_t>>("expected");

    const std::optional<std::int32_t> none;
    QTest::newRow("largest decimal") << "2147483647" << std::optional<std::int32_t>(2147483647);
    QTest::newRow("beyond decimal") << "2147483648" << none;
    QTest::newRow("largest hex") << "0x7FFFFFFF" << std::optional<std::int32_t>(0x7FFFFFFF);
    QTest::newRow("beyond hex") << "0x80000000" << none;
    QTest::newRow("zero") << "0" << std::optional<std::int32_t>(0);
    QTest::newRow("hex in lower case") << "0xabcdef" << std::optional<std::int32_t>(0xABCDEF);
    QTest::newRow("hex digits without prefix") << "3042abc" << none;
}

void tst_codeEntry::readCodeNumberStaysWithinThe32BitRange()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, expected);

    QCOMPARE(ReadCodeNumber(text), expected);
}

// The default is the trimmed part of the caption after its first colon, so " JIS:a:b " gives
// "a:b". A "－" placeholder gives an empty default, 区点 drops the zero padding (00402 gives 402),
// and a caption without a colon is used whole. Kinds 0 and 6 give nothing whatever the caption
// says.
void tst_codeEntry::codeEntryDefault_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    QTest::newRow("UniCode filled") << " UniCode:0x3042 " << 1 << "0x3042";
    QTest::newRow("UniCode placeholder") << " UniCode:－ " << 1 << QString();
    QTest::newRow("Shift-JIS filled") << " Shift-JIS:0x82A0 " << 2 << "0x82A0";
    QTest::newRow("Shift-JIS one byte") << " Shift-JIS:0x41 " << 2 << "0x41";
    QTest::newRow("Shift-JIS placeholder") << " Shift-JIS:－ " << 2 << QString();
    QTest::newRow("JIS filled") << " JIS:0x2422 " << 3 << "0x2422";
    QTest::newRow("JIS placeholder") << " JIS:－ " << 3 << QString();
    QTest::newRow("EUC filled") << " EUC:0xA4A2 " << 4 << "0xA4A2";
    QTest::newRow("EUC half-width") << " EUC:0x8EB1 " << 4 << "0x8EB1";
    QTest::newRow("EUC placeholder") << " EUC:－ " << 4 << QString();
    QTest::newRow("区点 leading zeros dropped") << " 区点:00402 " << 5 << "402";
    QTest::newRow("区点 row 94") << " 区点:09494 " << 5 << "9494";
    QTest::newRow("区点 row 1") << " 区点:00101 " << 5 << "101";
    QTest::newRow("区点 placeholder") << " 区点:－ " << 5 << QString();
    QTest::newRow("emptied caption") << QString() << 2 << QString();
    QTest::newRow("no colon: whole caption") << " 0x41 " << 2 << "0x41";
    QTest::newRow("first colon only") << " JIS:a:b " << 3 << "a:b";
    QTest::newRow("character label") << " あ " << 0 << QString();
    QTest::newRow("font label") << " FontName:ＭＳ 明朝(12pt) " << 6 << QString();
}

void tst_codeEntry::codeEntryDefault()
{
    QFETCH(QString, caption);
    QFETCH(int, kind);
    QFETCH(QString, expected);

    QCOMPARE(CodeEntryDefault(caption, kind), expected);
}

// Confirming the offered default puts the described character once more.
void tst_codeEntry::offeredDefaultParsesBackToTheCharacter_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("character");

    // The captions take the same form as in codeEntryDefault. The zero-padded 区点 caption must
    // still parse back to the character after its zeros are dropped.
    QTest::newRow("あ UniCode") << " UniCode:0x3042 " << 1 << Hiragana_A;
    QTest::newRow("あ Shift-JIS") << " Shift-JIS:0x82A0 " << 2 << Hiragana_A;
    QTest::newRow("あ JIS") << " JIS:0x2422 " << 3 << Hiragana_A;
    QTest::newRow("あ EUC") << " EUC:0xA4A2 " << 4 << Hiragana_A;
    QTest::newRow("あ 区点") << " 区点:00402 " << 5 << Hiragana_A;
    QTest::newRow("A Shift-JIS") << " Shift-JIS:0x41 " << 2 << "A";
    QTest::newRow("A JIS") << " JIS:0x41 " << 3 << "A";
    QTest::newRow("ｱ UniCode") << " UniCode:0xFF71 " << 1 << HalfWidth_A;
    QTest::newRow("ｱ EUC") << " EUC:0x8EB1 " << 4 << HalfWidth_A;
    QTest::newRow("① JIS") << " JIS:0x2D21 " << 3 << QStringLiteral("①");
    QTest::newRow("① 区点") << " 区点:01301 " << 5 << QStringLiteral("①");
    QTest::newRow("U+E000 JIS") << " JIS:0x7F21 " << 3 << unit(0xE000);
    QTest::newRow("TAB EUC") << " EUC:0x09 " << 4 << "\t";
    QTest::newRow("𠮷 UniCode") << " UniCode:0x20BB7 " << 1 << QString::fromUcs4(U"\U00020BB7");
}

void tst_codeEntry::offeredDefaultParsesBackToTheCharacter()
{
    QFETCH(QString, caption);
    QFETCH(int, kind);
    QFETCH(QString, character);

    QCOMPARE(ParseCode(CodeEntryDefault(caption, kind), kind), character);
}

void tst_codeEntry::promptAndTitleTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");

    QTest::newRow("1") << 1 << "UniCode";
    QTest::newRow("2") << 2 << "Shift-JIS";
    QTest::newRow("3") << 3 << "JIS";
    QTest::newRow("4") << 4 << "EUC-JP";
    QTest::newRow("5") << 5 << QStringLiteral("\u533A\u70B9"); // 区点
}

// The prompt is the kind's name, then the request sentence with its trailing blank, CR LF, and the
// hint about the 0x prefix in full-width parentheses. The title is the same for every kind.
void tst_codeEntry::promptAndTitleTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, name);

    // Written with escapes so that the full-width parentheses, the blank
    // after the full stop and the line break are checked one by one.
    const QString request = QStringLiteral(
        u"\u30B3\u30FC\u30C9\u3092\u5165\u529B\u3057\u3066\u4E0B\u3055\u3044\u3002 ");
    const QString hint = QStringLiteral(u"\uFF080x \u3092\u982D\u306B\u4ED8\u3051\u308B\u3068"
                                        u"16"
                                        u"\u9032\u6570\u3068\u306A\u308A\u307E\u3059\uFF09");
    QCOMPARE(CodeEntryPrompt(kind), name + request + QStringLiteral("\r\n") + hint);
    QCOMPARE(CodeEntryTitle(), QStringLiteral(u"\u30B3\u30FC\u30C9\u5165\u529B"));
}

// For labels -1 to 8 the three functions must agree: only 1 to 5 count as code kinds, give a
// prompt and give a default.
void tst_codeEntry::onlyLabelsOneToFiveAreCodeKinds()
{
    for (int kind = -1; kind <= 8; ++kind) {
        const bool code = kind >= 1 && kind <= 5;
        QCOMPARE(IsCodeKind(kind), code);
        QCOMPARE(CodeEntryPrompt(kind).isEmpty(), !code);
        QCOMPARE(CodeEntryDefault(QStringLiteral(" X:0x41 "), kind).isEmpty(), !code);
    }
}

// The preview shows the character followed by its code points as U+ with at least four hex digits,
// one per character. Invisible and separator characters show only the code. Refused or malformed
// text shows （入力されません）, while a well-formed code of its kind that names no character shows
// （未定義のコード）.
void tst_codeEntry::previewShowsWhatWouldBeInserted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("preview");

    const QString nothing = QStringLiteral("（入力されません）");
    QTest::newRow("U 0x3042") << "0x3042" << 1 << "あ U+3042";
    // Decimal unless "0x": the preview shows U+0BE2 (unassigned, so by its
    // code only) before OK.
    QTest::newRow("U 3042 is decimal") << "3042" << 1 << "U+0BE2";
    QTest::newRow("U 0x20BB7") << "0x20BB7" << 1 << QString::fromUcs4(U"\U00020BB7 U+20BB7");
    QTest::newRow("U empty") << "" << 1 << nothing;
    QTest::newRow("U xyz") << "xyz" << 1 << nothing;
    QTest::newRow("U 0xD800 surrogate") << "0xD800" << 1 << nothing;
    QTest::newRow("U 0x110000") << "0x110000" << 1 << nothing;
    QTest::newRow("U 9 TAB by its code only") << "9" << 1 << "U+0009";
    QTest::newRow("区点 1601") << "1601" << 5 << "亜 U+4E9C";
    QTest::newRow("区点 9500") << "9500" << 5 << nothing;
    // A two-character result lists one code per character.
    QTest::newRow("Shift-JIS two letters") << "0x4142" << 2 << "AB U+0041 U+0042";
    QTest::newRow("Shift-JIS 0x8120") << "0x8120" << 2 << nothing;
    // A code of its kind that stands for no character says so.
    const QString undefined = QStringLiteral("（未定義のコード）");
    QTest::newRow("Shift-JIS 0x8540 unassigned") << "0x8540" << 2 << undefined;
    QTest::newRow("Shift-JIS 0x81AD unassigned") << "0x81AD" << 2 << undefined;
    QTest::newRow("Shift-JIS 0xEF9F unassigned") << "0xEF9F" << 2 << undefined;
    QTest::newRow("Shift-JIS 0xA0 unassigned") << "0xA0" << 2 << undefined;
    QTest::newRow("JIS 0x2A21 unassigned row 10") << "0x2A21" << 3 << undefined;
    QTest::newRow("EUC 0xA9A1 unassigned row 9") << "0xA9A1" << 4 << undefined;
    QTest::newRow("区点 9401 unassigned") << "9401" << 5 << undefined;
    QTest::newRow("Shift-JIS 0x10000 beyond two bytes") << "0x10000" << 2 << nothing;
    QTest::newRow("U 0xFEFF by its code only") << "0xFEFF" << 1 << "U+FEFF";
    QTest::newRow("U 0x2028 line separator by its code only") << "0x2028" << 1 << "U+2028";
    QTest::newRow("U 0x2029 paragraph separator by its code only") << "0x2029" << 1 << "U+2029";
    // The ideographic space is shown as itself, unlike U+FEFF, U+2028 and U+2029.
    QTest::newRow("U 0x3000 ideographic space shown") << "0x3000" << 1 << "\u3000 U+3000";
    QTest::newRow("not a code kind") << "0x41" << 0 << nothing;
}

void tst_codeEntry::previewShowsWhatWouldBeInserted()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, preview);

    QCOMPARE(PreviewText(text, kind), preview);
}

QTEST_GUILESS_MAIN(tst_codeEntry)
#include "tst_codeEntry.moc"
