#include "document/japaneseReading.h"

#include <QTest>

using textEncoding::Encoding;

// The points of readings, added up by hand from the points each kind of
// character earns: hiragana 5, common punctuation 4, katakana and the kanji
// taught at school 3, full-width letters and other punctuation 1, ASCII,
// symbols and the other first-level kanji 0, second-level kanji -2, vendors'
// characters, JIS X 0212 and characters beyond the basic plane -3, a
// character no JIS set holds -6, user-defined -8, nothing and control
// codes -16; half-width katakana 0, a sound mark after a kana that takes it
// 2, a small kana or long-vowel mark after a kana 1, either elsewhere -6,
// half-width punctuation less than three characters after the last -4.
class tst_japaneseReading : public QObject {
    Q_OBJECT

private slots:
    void points_data();
    void points();
};

void tst_japaneseReading::points_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<int>("points");

    const auto row = [](const char* name, const char* hex, Encoding encoding, int points) {
        QTest::newRow(name) << QByteArray::fromHex(hex) << encoding << points;
    };
    row("nothing", "", Encoding::ShiftJis, 0);
    row("ASCII and white space", "41 20 7A 09 0D 0A 0C", Encoding::ShiftJis, 0);
    row("control codes", "01 1B 7F", Encoding::ShiftJis, -48);

    // 日本語です。: three school kanji, two hiragana, a full stop.
    row("日本語です。 in EUC-JP", "C6FC CBDC B8EC A4C7 A4B9 A1A3", Encoding::EucJp, 23);
    row("日本語です。 in Shift-JIS", "93FA 967B 8CEA 82C5 82B7 8142", Encoding::ShiftJis, 23);
    row("日本 in UTF-16 LE", "E565 2C67", Encoding::Utf16Le, 6);
    // E565 is private use, 2C67 a Latin letter that JIS lacks.
    row("日本 in UTF-16 LE read as big-endian", "E565 2C67", Encoding::Utf16Be, -14);
    // ﾆ, FCCB (past the last IBM code), ﾜ, ｸ, ECA4 (an empty row), ﾇ, ､,
    // ｹ, ｡ (two after the ､), ｣ (one after the ｡): 日本語です。 in EUC-JP
    // read as Shift-JIS.
    row("日本語です。 in EUC-JP read as Shift-JIS", "C6 FCCB DC B8 ECA4 C7 A4 B9 A1 A3",
        Encoding::ShiftJis, -40);

    row("テ, Ａ and 〒 in Shift-JIS", "8365 8260 81A7", Encoding::ShiftJis, 4);
    row("亜, a first-level kanji not taught at school", "889F", Encoding::ShiftJis, 0);
    row("漾, a second-level kanji", "E040", Encoding::ShiftJis, -2);
    row("燹, a second-level kanji in EUC-JP", "DFA1", Encoding::EucJp, -2);
    row("① of NEC's row 13", "8740", Encoding::ShiftJis, -3);
    row("an IBM extension", "FA40", Encoding::ShiftJis, -3);
    row("past the last IBM extension", "FC4C", Encoding::ShiftJis, -16);
    row("user-defined", "F040", Encoding::ShiftJis, -8);
    row("an empty row", "8540", Encoding::ShiftJis, -16);
    row("a lead byte at the end", "41 88", Encoding::ShiftJis, -16);
    row("a lone byte", "80 A0 FD", Encoding::ShiftJis, -48);
    row("JIS X 0212 in EUC-JP (8FB0A1)", "8FB0A1", Encoding::EucJp, -3);
    row("an empty JIS X 0212 code", "8FA1A1", Encoding::EucJp, -16);
    row("half-width katakana in EUC-JP, ﾃﾞ", "8EC3 8EDE", Encoding::EucJp, 2);
    row("a code byte alone in EUC-JP", "A4", Encoding::EucJp, -16);

    // Half-width katakana in Shift-JIS.
    row("ﾃﾞｰﾀ", "C3 DE B0 C0", Encoding::ShiftJis, 3);
    row("ﾊﾟ", "CA DF", Encoding::ShiftJis, 2);
    row("ｱﾞ: a sound mark after a kana that takes none", "B1 DE", Encoding::ShiftJis, -6);
    row("ﾀﾟ", "C0 DF", Encoding::ShiftJis, -6);
    row("ｯ after a kana", "B1 AF", Encoding::ShiftJis, 1);
    row("ｯ after ASCII", "41 AF", Encoding::ShiftJis, -6);
    row("ｰ first", "B0", Encoding::ShiftJis, -6);
    row("､ﾇ､ｹ: punctuation every other character", "A4 C7 A4 B9", Encoding::ShiftJis, -4);
    row("ｱ｡ｲｳ｡: punctuation three apart", "B1 A1 B2 B3 A1", Encoding::ShiftJis, 0);
    row("ｱ｡ｲ｡: punctuation two apart", "B1 A1 B2 A1", Encoding::ShiftJis, -4);

    // UTF-16.
    row("hiragana and katakana, big-endian", "3042 30A2", Encoding::Utf16Be, 8);
    row("half-width ｶﾞ, big-endian", "FF76 FF9E", Encoding::Utf16Be, 2);
    row("an emoji (a surrogate pair), big-endian", "D83D DE00", Encoding::Utf16Be, -3);
    row("a lone surrogate, big-endian", "D83D 0041", Encoding::Utf16Be, -16);
    row("a control code, little-endian", "0100", Encoding::Utf16Le, -16);
    row("an unassigned code, big-endian", "0378", Encoding::Utf16Be, -16);
    row("an odd last byte left out", "3042 30", Encoding::Utf16Be, 5);

    // The encodings whose readings are not scored.
    row("UTF-8", "E38182", Encoding::Utf8, 0);
    row("ISO-2022-JP", "1B2442 2422 1B2842", Encoding::Iso2022Jp, 0);
}

void tst_japaneseReading::points()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(int, points);
    QCOMPARE(japaneseReading::score(bytes, encoding), points);
}

QTEST_GUILESS_MAIN(tst_japaneseReading)
#include "tst_japaneseReading.moc"
