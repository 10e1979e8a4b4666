/*
 * Tests the ISO-2022-JP line codec. It checks how escape sequences become a State, how decodeLine
 * turns one line's bytes into text, and how encodeLine writes text from a start state so that it
 * finishes in a requested end state. decodeLine starts from the state the previous line left and
 * reports the state it ends in, so reading several lines means passing each line's end state into
 * the next call. Characters the encoder cannot write come back as '?' in the bytes, with their
 * code point and position in a lost list. Further tests compare every JIS X 0208 character with
 * the EUC-JP encoder and run a corpus file through both directions.
 */
#include "kanji/eucJp.h"
#include "kanji/iso2022Jp.h"
#include "support/corpusFiles.h"

#include <QHash>
#include <QTest>

using iso2022Jp::Charset;
using iso2022Jp::State;
using LostList = QList<std::pair<char32_t, qsizetype>>;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the rows can put spaces between
// escapes and codes.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The states by the escape sequence that chooses them.
State stateOf(const char* escapeHex)
{
    // An escape that fromEscape rejects gives a default State, which the data rows use as the
    // ASCII state, and not an empty optional.
    return State::fromEscape(hex(escapeHex)).value_or(State());
}

} // namespace

// QTest runs each _data slot first and then its paired test slot once per row.
class tst_iso2022Jp : public QObject {
    Q_OBJECT

private slots:
    void escapeSequencesChooseSets_data();
    void escapeSequencesChooseSets();

    void decodesLines_data();
    void decodesLines();
    void codeRangeEnds_data();
    void codeRangeEnds();
    void encodesLines_data();
    void encodesLines();
    void charactersItCannotWrite_data();
    void charactersItCannotWrite();

    void changedLinesBetweenLinesThatLeaveKanjiOn();
    void everyJisX0208CharacterIsWrittenWithItsEucJpCode();
    void corpusMailBothWays();
};

// The written column differs from the escape only for the two long forms of JIS X 0208, which the
// State writes back in their short forms.
void tst_iso2022Jp::escapeSequencesChooseSets_data()
{
    QTest::addColumn<QByteArray>("escape");
    QTest::addColumn<bool>("known");
    QTest::addColumn<Charset>("charset");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("ASCII") << hex("1B2842") << true << Charset::Ascii << hex("1B2842");
    QTest::newRow("JIS X 0201 Roman") << hex("1B284A") << true << Charset::Roman << hex("1B284A");
    QTest::newRow("JIS X 0208") << hex("1B2442") << true << Charset::Jis0208 << hex("1B2442");
    // The older sequence chooses the same set and is written again as it was.
    QTest::newRow("JIS X 0208, 1978") << hex("1B2440") << true << Charset::Jis0208 << hex("1B2440");
    QTest::newRow("JIS X 0208, 1978, long form")
        << hex("1B242840") << true << Charset::Jis0208 << hex("1B2440");
    QTest::newRow("JIS X 0208, long form")
        << hex("1B242842") << true << Charset::Jis0208 << hex("1B2442");
    QTest::newRow("katakana") << hex("1B2849") << true << Charset::Katakana << hex("1B2849");
    QTest::newRow("JIS X 0212") << hex("1B242844") << true << Charset::Jis0212 << hex("1B242844");
    // Sets the codec cannot show still parse, as OtherDouble or OtherSingle, and keep their exact
    // escape, so a line can be re-encoded to end in them.
    QTest::newRow("GB 2312 is kept as written")
        << hex("1B2441") << true << Charset::OtherDouble << hex("1B2441");
    QTest::newRow("KS C 5601 is kept as written")
        << hex("1B242843") << true << Charset::OtherDouble << hex("1B242843");
    QTest::newRow("another one-byte set")
        << hex("1B2848") << true << Charset::OtherSingle << hex("1B2848");
    // For rejected escapes the test returns after checking has_value, so these rows' charset and
    // written columns are never compared.
    QTest::newRow("cut short") << hex("1B28") << false << Charset::Ascii << QByteArray();
    QTest::newRow("no set") << hex("1B2E41") << false << Charset::Ascii << QByteArray();
    QTest::newRow("not an escape") << hex("412842") << false << Charset::Ascii << QByteArray();
}

void tst_iso2022Jp::escapeSequencesChooseSets()
{
    QFETCH(QByteArray, escape);
    QFETCH(bool, known);
    QFETCH(Charset, charset);
    QFETCH(QByteArray, written);
    const std::optional<State> state = State::fromEscape(escape);
    // Checked first so that the dereferences below only run on a parsed state.
    QCOMPARE(state.has_value(), known);
    if (!state)
        return;
    QCOMPARE(state->charset(), charset);
    QCOMPARE(state->escape(), written);
}

// Columns: the state carried in from the previous line, one line's bytes, the text expected, and
// the state handed on to the next line.
void tst_iso2022Jp::decodesLines_data()
{
    QTest::addColumn<State>("start");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<State>("end");

    const State ascii;
    const State kanji = State::jis0208();
    // The 1978 escape gives a State that keeps its own escape: encoding to end in it writes
    // 1B2440, not 1B2442.
    const State older = stateOf("1B2440");
    const State roman = State::roman();

    QTest::newRow("ASCII") << ascii << QByteArray("Quorvin 1.4") << QStringLiteral("Quorvin 1.4")
                           << ascii;
    QTest::newRow("empty") << ascii << QByteArray() << QString() << ascii;
    QTest::newRow("kanji between escapes")
        << ascii << hex("1B2442 3441 3B7A 1B2842") << QStringLiteral("漢字") << ascii;
    QTest::newRow("ASCII around kanji")
        << ascii << hex("61 1B2442 3441 1B2842 62") << QStringLiteral("a漢b") << ascii;
    QTest::newRow("line that leaves kanji on")
        << ascii << hex("1B2442 3441") << QStringLiteral("漢") << kanji;
    // From the JIS X 0208 state the pair 3B7A is 字, and the ASCII escape then makes 21 a '!'.
    QTest::newRow("line that starts in kanji")
        << kanji << hex("3B7A 1B2842 21") << QStringLiteral("字!") << ascii;
    // The same bytes from ASCII read 3B and 7A as ';' and 'z', so a wrong start state garbles a
    // line without producing any U+FFFD.
    QTest::newRow("the same bytes from ASCII")
        << ascii << hex("3B7A 1B2842 21") << QStringLiteral(";z!") << ascii;
    // JIS X 0201 Roman is ASCII but for 5C (¥) and 7E (‾).
    QTest::newRow("older JIS X 0208 and JIS Roman")
        << ascii << hex("1B2440 3441 1B284A 5C7E41") << QStringLiteral("漢¥‾A") << roman;
    QTest::newRow("JIS Roman, then ASCII")
        << ascii << hex("1B284A 5C 1B2842 5C7E") << QStringLiteral("¥\\~") << ascii;
    QTest::newRow("line that starts in JIS Roman")
        << roman << hex("5C 20 7E 0921") << QStringLiteral("¥ ‾\t!") << roman;
    QTest::newRow("line that starts in the older JIS X 0208")
        << older << hex("3441 1B2842") << QStringLiteral("漢") << ascii;
    // The announcer is consumed without output, and the JIS X 0208 escape after it still takes
    // effect.
    QTest::newRow("revision announcer gives nothing")
        << ascii << hex("1B2640 1B2442 3441 1B2842") << QStringLiteral("漢") << ascii;
    QTest::newRow("half-width katakana set")
        << ascii << hex("1B2849 3621 1B2842") << QStringLiteral("ｶ｡") << ascii;
    QTest::newRow("JIS X 0212") << ascii << hex("1B242844 3021 1B2842") << QStringLiteral("丂")
                                << ascii;
    QTest::newRow("vendor characters of the JIS X 0208 table")
        << ascii << hex("1B2442 2D21 7C62 2141 1B2842") << QStringLiteral("①髙～") << ascii;
    QTest::newRow("space and tab inside kanji")
        << ascii << hex("1B2442 3441 20 09 3B7A 1B2842") << QStringLiteral("漢 \t字") << ascii;
    // The unassigned pair 2921 yields a single U+FFFD, and decoding picks up at the next pair,
    // 3441.
    QTest::newRow("unassigned code, one U+FFFD for the pair")
        << ascii << hex("1B2442 2921 3441 1B2842") << QStringLiteral("\uFFFD漢") << ascii;
    // The lone 34 becomes U+FFFD, but the line still ends in JIS X 0208, so the next line starts
    // there.
    QTest::newRow("lone byte at the end of kanji")
        << ascii << hex("1B2442 3441 34") << QStringLiteral("漢\uFFFD") << kanji;
    // The space ends the unfinished code: 34 gives U+FFFD and 20 is read again on its own as a
    // space.
    QTest::newRow("lone byte before a space")
        << ascii << hex("1B2442 34 20 1B2842") << QStringLiteral("\uFFFD ") << ascii;
    // In the GB 2312 set the pair 3021 gives one U+FFFD, and after the ASCII escape 41 is 'A'
    // again.
    QTest::newRow("a set the program cannot show")
        << ascii << hex("1B2441 3021 1B2842 41") << QStringLiteral("\uFFFDA") << ascii;
    // In an unknown one-byte set each byte gives its own U+FFFD, two for 4142, and the line ends
    // in that set.
    QTest::newRow("a one-byte set the program cannot show")
        << ascii << hex("1B2848 4142") << QStringLiteral("\uFFFD\uFFFD") << stateOf("1B2848");
    // Only the ESC of an unrecognised escape becomes U+FFFD; 41 and 42 are read again as ASCII.
    QTest::newRow("unknown escape")
        << ascii << hex("1B41 42") << QStringLiteral("\uFFFDAB") << ascii;
    // Each byte of the cut escape 1B24 gives U+FFFD, and the state stays JIS X 0208.
    QTest::newRow("escape cut at the end")
        << kanji << hex("3441 1B24") << QStringLiteral("漢\uFFFD\uFFFD") << kanji;
    // Each byte with the high bit set gives U+FFFD, so B0A1 gives two and not one.
    QTest::newRow("bytes with the high bit")
        << ascii << hex("41 B0A1 42") << QStringLiteral("A\uFFFD\uFFFDB") << ascii;
    // SO and SI switch nothing: each becomes U+FFFD, and 41 between them is still 'A'.
    QTest::newRow("shift out and shift in")
        << ascii << hex("0E 41 0F") << QStringLiteral("\uFFFDA\uFFFD") << ascii;
}

// The end state is checked as well as the text, because it is what the next line is decoded from.
void tst_iso2022Jp::decodesLines()
{
    QFETCH(State, start);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(State, end);
    const iso2022Jp::DecodedLine line = iso2022Jp::decodeLine(bytes, start);
    QCOMPARE(line.text, text);
    QVERIFY(line.end == end);
}

// The first and last byte of every range a code or an escape sequence may
// take in each set, and the bytes just outside it. A byte outside the
// range ends the code it was to be part of: the bytes before it began no
// character, and it is read again on its own (the space and DEL are
// themselves in every set).
void tst_iso2022Jp::codeRangeEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("ASCII, first and last graphic bytes")
        << hex("21 7E 20 7F") << QStringLiteral("!~ \u007F");
    QTest::newRow("JIS X 0201 Roman, bytes read as in ASCII")
        << hex("1B284A 21 7D 1B2842") << QStringLiteral("!}");

    // 2121 is the first code and gives U+3000; 7E7E is the last possible code but holds no
    // character, so it gives U+FFFD.
    QTest::newRow("JIS X 0208, first and last code, the last holds nothing")
        << hex("1B2442 2121 7E7E 1B2842") << QStringLiteral("\u3000\uFFFD");
    QTest::newRow("JIS X 0208, first kanji, last kanji and the code after it")
        << hex("1B2442 3021 7426 7427 1B2842") << QStringLiteral("亜熙\uFFFD");
    QTest::newRow("JIS X 0208, vendor rows' first and last codes")
        << hex("1B2442 2D21 2D7C 7921 7C7E 1B2842") << QStringLiteral("①∪纊＂");
    // A byte before the range does not drop the set: 20 is a space and 2121 still decodes as JIS X
    // 0208.
    QTest::newRow("JIS X 0208, first byte before the range")
        << hex("1B2442 20 2121 1B2842") << QStringLiteral(" \u3000");
    QTest::newRow("JIS X 0208, first byte after the range")
        << hex("1B2442 7F 2121 1B2842") << QStringLiteral("\u007F\u3000");
    // The bad second byte 20 ends the code, so 21 becomes U+FFFD and 20 is read again as a space.
    QTest::newRow("JIS X 0208, second byte before the range")
        << hex("1B2442 2120 1B2842") << QStringLiteral("\uFFFD ");
    QTest::newRow("JIS X 0208, second byte after the range")
        << hex("1B2442 217F 1B2842") << QStringLiteral("\uFFFD\u007F");
    QTest::newRow("JIS X 0208 of 1978") << hex("1B2440 2121 1B2842") << QStringLiteral("\u3000");

    // 21 and 5F bound the katakana range; 60 and 7E fall outside it and give one U+FFFD each,
    // while 20 stays a space.
    QTest::newRow("katakana, first, last and the bytes after")
        << hex("1B2849 21 5F 60 7E 20 1B2842") << QStringLiteral("｡ﾟ\uFFFD\uFFFD ");

    // 6D63 is the last JIS X 0212 code with a character, so the code right after it, 6D64, gives
    // U+FFFD.
    QTest::newRow("JIS X 0212, first and last character and the code after")
        << hex("1B242844 222F 6D63 6D64 1B2842") << QStringLiteral("˘龥\uFFFD");
    QTest::newRow("JIS X 0212, last code")
        << hex("1B242844 7E7E 1B2842") << QStringLiteral("\uFFFD");
    QTest::newRow("JIS X 0212, second byte before the range")
        << hex("1B242844 3020 1B2842") << QStringLiteral("\uFFFD ");

    // Escape sequences: ESC ( F and ESC $ ( F choose a set for any final
    // byte F of 40–7E, ESC $ F only for 40–42.
    QTest::newRow("one-byte set, first final byte")
        << hex("1B2840 41 1B2842 41") << QStringLiteral("\uFFFDA");
    // ESC ( with final byte 7E is still a valid escape to an unknown set, so 41 gives U+FFFD until
    // ESC ( B.
    QTest::newRow("one-byte set, last final byte")
        << hex("1B287E 41 1B2842 41") << QStringLiteral("\uFFFDA");
    // With final byte 3F out of range only the ESC is lost; '(' '?' and 'A' are read again as
    // ASCII.
    QTest::newRow("one-byte set, final byte before the range")
        << hex("1B283F 41") << QStringLiteral("\uFFFD(?A");
    QTest::newRow("one-byte set, final byte after the range")
        << hex("1B287F 41") << QStringLiteral("\uFFFD(\u007FA");
    QTest::newRow("two-byte set, final byte before the range")
        << hex("1B243F 41") << QStringLiteral("\uFFFD$?A");
    // ESC $ C is rejected because ESC $ F accepts only final bytes 40–42, while the long form ESC
    // $ ( C is valid.
    QTest::newRow("two-byte set, final byte after the range")
        << hex("1B2443 41") << QStringLiteral("\uFFFD$CA");
    // ESC $ ( @ is the long form of the 1978 JIS X 0208 escape, so 2121 decodes to U+3000.
    QTest::newRow("long two-byte set, first final byte")
        << hex("1B242840 2121 1B2842") << QStringLiteral("\u3000");
    // ESC $ ( ~ chooses an unknown two-byte set, so the pair 2121 gives one U+FFFD and 41 after
    // ESC ( B is 'A'.
    QTest::newRow("long two-byte set, last final byte")
        << hex("1B24287E 2121 1B2842 41") << QStringLiteral("\uFFFDA");
    QTest::newRow("long two-byte set, final byte before the range")
        << hex("1B24283F 41") << QStringLiteral("\uFFFD$(?A");
    QTest::newRow("long two-byte set, final byte after the range")
        << hex("1B24287F 41") << QStringLiteral("\uFFFD$(\u007FA");
}

// decodeLine is called without a start state; the rows show it then reads from ASCII.
void tst_iso2022Jp::codeRangeEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(iso2022Jp::decodeLine(bytes).text, text);
}

// Columns: text, the state left by the previous line, the state the line must end in for the next
// line, and the exact bytes expected.
void tst_iso2022Jp::encodesLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<State>("start");
    QTest::addColumn<State>("end");
    QTest::addColumn<QByteArray>("bytes");

    const State ascii;
    const State kanji = State::jis0208();
    const State older = stateOf("1B2440");
    const State roman = State::roman();
    const State katakana = stateOf("1B2849");

    QTest::newRow("ASCII") << QStringLiteral("abc") << ascii << ascii << QByteArray("abc");
    QTest::newRow("empty") << QString() << ascii << ascii << QByteArray();
    QTest::newRow("kanji end in ASCII")
        << QStringLiteral("漢字") << ascii << ascii << hex("1B2442 3441 3B7A 1B2842");
    QTest::newRow("ASCII around kanji")
        << QStringLiteral("a漢b") << ascii << ascii << hex("61 1B2442 3441 1B2842 62");
    // The space is written in ASCII, so kanji are left and entered again around it, which costs
    // two extra escapes.
    QTest::newRow("a space goes back to ASCII") << QStringLiteral("漢 字") << ascii << ascii
                                                << hex("1B2442 3441 1B2842 20 1B2442 3B7A 1B2842");
    // The full-width letters and U+FF5E have JIS X 0208 codes (2341, 2342, 2141), so none of them
    // is lost.
    QTest::newRow("full-width forms and code page 932's wave dash")
        << QStringLiteral("ＡＢ～") << ascii << ascii << hex("1B2442 2341 2342 2141 1B2842");
    QTest::newRow("starting in kanji")
        << QStringLiteral("字") << kanji << ascii << hex("3B7A 1B2842");
    // Starting in JIS X 0208 with only ASCII text, the ASCII escape must come before 'a'.
    QTest::newRow("starting in kanji with ASCII")
        << QStringLiteral("a") << kanji << ascii << hex("1B2842 61");
    QTest::newRow("ending in kanji for the next line")
        << QStringLiteral("漢") << ascii << kanji << hex("1B2442 3441");
    // The line leaves JIS X 0208 for 'a' and escapes back at the end, so the following line still
    // starts in kanji.
    QTest::newRow("ASCII between kanji lines")
        << QStringLiteral("a") << kanji << kanji << hex("1B2842 61 1B2442");
    // With equal start and end states an empty line writes nothing; if they differ, only the end
    // state's escape is written.
    QTest::newRow("empty line between kanji lines") << QString() << kanji << kanji << QByteArray();
    QTest::newRow("empty line back to ASCII") << QString() << kanji << ascii << hex("1B2842");
    // The end state may be a set the encoder writes no characters in; only its escape is written,
    // exactly as given.
    QTest::newRow("ending in a set kept as written")
        << QStringLiteral("a") << ascii << stateOf("1B2441") << hex("61 1B2441");
    // ¥ and ‾ are JIS X 0201 Roman's; the ASCII it shares stays in it.
    QTest::newRow("yen and overline")
        << QStringLiteral("¥‾") << ascii << ascii << hex("1B284A 5C7E 1B2842");
    // After ¥ the 'b' stays in JIS Roman, where 62 is the same, but a backslash needs ASCII
    // because Roman's 5C is ¥.
    QTest::newRow("yen among ASCII")
        << QStringLiteral("a¥b\\") << ascii << ascii << hex("61 1B284A 5C 62 1B2842 5C");
    // 'a', 'b' and the space need no escape in Roman; '~' needs ASCII because Roman's 7E is the
    // overline.
    QTest::newRow("ASCII in a line that starts in JIS Roman")
        << QStringLiteral("ab ~") << roman << roman << hex("6162 20 1B2842 7E 1B284A");
    QTest::newRow("kanji between JIS Roman lines")
        << QStringLiteral("漢") << roman << roman << hex("1B2442 3441 1B284A");
    QTest::newRow("ending in JIS Roman for the next line")
        << QStringLiteral("a") << ascii << roman << hex("61 1B284A");
    QTest::newRow("ending in the older JIS X 0208 for the next line")
        << QStringLiteral("a") << ascii << older << hex("61 1B2440");
    // 3B7A is written with no escape, because the older JIS X 0208 start state already reads
    // kanji.
    QTest::newRow("kanji go on in the older JIS X 0208")
        << QStringLiteral("字a") << older << ascii << hex("3B7A 1B2842 61");
    // Only the katakana escape is written at the end; the encoder writes no half-width katakana
    // characters.
    QTest::newRow("ending in half-width katakana for the next line")
        << QStringLiteral("漢") << ascii << katakana << hex("1B2442 3441 1B2849");
    QTest::newRow("starting in half-width katakana")
        << QStringLiteral("a") << katakana << ascii << hex("1B2842 61");
}

// Every row also checks that nothing is lost, and it is decoded again from the same start to give
// back the text and the requested end state.
void tst_iso2022Jp::encodesLines()
{
    QFETCH(QString, text);
    QFETCH(State, start);
    QFETCH(State, end);
    QFETCH(QByteArray, bytes);
    const jisCharacters::Encoded encoded = iso2022Jp::encodeLine(text, start, end);
    QCOMPARE(encoded.bytes, bytes);
    QVERIFY(encoded.lost.isEmpty());
    const iso2022Jp::DecodedLine back = iso2022Jp::decodeLine(bytes, start);
    QCOMPARE(back.text, text);
    QVERIFY(back.end == end);
}

// Each character that cannot be written becomes one '?' in ASCII and one lost entry holding its
// code point and its position in the text.
void tst_iso2022Jp::charactersItCannotWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LostList>("lost");

    QTest::newRow("half-width katakana")
        << QStringLiteral("ｶ") << QByteArray("?") << LostList{{0xFF76, 0}};
    // The encoder leaves JIS X 0208 to write the '?' and enters it again for 字.
    QTest::newRow("half-width katakana between kanji")
        << QStringLiteral("漢ｶ字") << hex("1B2442 3441 1B2842 3F 1B2442 3B7A 1B2842")
        << LostList{{0xFF76, 1}};
    QTest::newRow("JIS X 0212 kanji")
        << QStringLiteral("丂") << QByteArray("?") << LostList{{0x4E02, 0}};
    QTest::newRow("JIS wave dash")
        << QStringLiteral("〜") << QByteArray("?") << LostList{{0x301C, 0}};
    QTest::newRow("user-defined character")
        << QStringLiteral("\uE000") << QByteArray("?") << LostList{{0xE000, 0}};
    // ESC, SO and SI are reported lost, so the output never holds a byte that decoding would treat
    // as an escape or as a shift.
    QTest::newRow("escape, shift out, shift in")
        << QStringLiteral("\u001B\u000E\u000Fa") << QByteArray("???a")
        << LostList{{0x1B, 0}, {0x0E, 1}, {0x0F, 2}};
    // A character beyond U+FFFF is one lost entry with its full code point and one '?', though it
    // takes two UTF-16 units.
    QTest::newRow("beyond U+FFFF")
        << QStringLiteral("𠮷a") << QByteArray("?a") << LostList{{0x20BB7, 0}};
    QTest::newRow("U+FFFD") << QStringLiteral("\uFFFD") << QByteArray("?") << LostList{{0xFFFD, 0}};
    QTest::newRow("Latin-1 letter")
        << QStringLiteral("café") << QByteArray("caf?") << LostList{{0xE9, 3}};
    // The vendors' codes (NEC's row 13, the IBM extensions) are read but
    // not written, and JIS X 0212 is not written at all.
    QTest::newRow("NEC row 13") << QStringLiteral("①㈱") << QByteArray("??")
                                << LostList{{0x2460, 0}, {0x3231, 1}};
    QTest::newRow("IBM kanji") << QStringLiteral("髙") << QByteArray("?") << LostList{{0x9AD9, 0}};
    QTest::newRow("numero sign of row 13 and JIS X 0212")
        << QStringLiteral("№") << QByteArray("?") << LostList{{0x2116, 0}};
}

// With no states given, the bytes start and end in ASCII, as the row with kanji around ｶ shows;
// the Lost items are turned into pairs for QCOMPARE.
void tst_iso2022Jp::charactersItCannotWrite()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(LostList, lost);
    const jisCharacters::Encoded encoded = iso2022Jp::encodeLine(text);
    QCOMPARE(encoded.bytes, bytes);
    LostList found;
    for (const jisCharacters::Lost& character : encoded.lost)
        found.append({character.codePoint, character.position});
    QCOMPARE(found, lost);
}

void tst_iso2022Jp::changedLinesBetweenLinesThatLeaveKanjiOn()
{
    // Three lines as a writer left them: the first ends in kanji, the second
    // relies on it and ends in ASCII.
    const QList<QByteArray> lines = {hex("1B2442 3441"), hex("3B7A 1B2842"), hex("41")};
    State state;
    QStringList texts;
    QList<State> starts;
    for (const QByteArray& line : lines) {
        // Each line's start state is recorded before decoding, so a changed line can later be made
        // to end where the next kept line begins.
        starts.append(state);
        const iso2022Jp::DecodedLine decoded = iso2022Jp::decodeLine(line, state);
        texts.append(decoded.text);
        // The end state is carried into the next line; without it the second line would start in
        // ASCII.
        state = decoded.end;
    }
    QCOMPARE(texts, QStringList({QStringLiteral("漢"), QStringLiteral("字"), QStringLiteral("A")}));

    // The first line changed: written from ASCII, it must end in the set the
    // kept second line starts in, so the second still reads as it did.
    const jisCharacters::Encoded changed =
        iso2022Jp::encodeLine(QStringLiteral("漢a"), State(), starts[1]);
    // Ending in starts[1] adds the final JIS X 0208 escape; ending in ASCII instead would make the
    // kept 3B7A read as ";z".
    QCOMPARE(changed.bytes, hex("1B2442 3441 1B2842 61 1B2442"));
    const iso2022Jp::DecodedLine first = iso2022Jp::decodeLine(changed.bytes);
    QCOMPARE(first.text, QStringLiteral("漢a"));
    QCOMPARE(iso2022Jp::decodeLine(lines[1], first.end).text, QStringLiteral("字"));
}

// Covers every character from U+0080 through U+FFFF; ASCII is not checked here.
void tst_iso2022Jp::everyJisX0208CharacterIsWrittenWithItsEucJpCode()
{
    // Beyond ASCII, JIS X 0201 Roman holds these two.
    const QHash<char32_t, QByteArray> roman = {{0x00A5, hex("1B284A 5C 1B2842")},
                                               {0x203E, hex("1B284A 7E 1B2842")}};
    int checked = 0;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        // Surrogate code units are skipped, since alone they are no character for either encoder.
        if (QChar::isSurrogate(c))
            continue;
        const QString character{QChar(char16_t(c))};
        const QByteArray euc = eucJp::encode(character).bytes;
        // Only two-byte EUC-JP codes with a lead of A1 or above count, which leaves out 8E
        // half-width katakana and three-byte 8F JIS X 0212 codes.
        const bool twoByte = euc.size() == 2 && uchar(euc[0]) >= 0xA1;
        const jisCharacters::Encoded encoded = iso2022Jp::encodeLine(character);
        // Any other character must come out as '?', except the two Roman ones, which have fixed
        // bytes.
        QByteArray expected = roman.value(c, QByteArray("?"));
        if (twoByte) {
            ++checked;
            // Clearing the high bit of each EUC-JP byte gives the JIS code: B4 C1 becomes 34 41,
            // the code of 漢 above.
            expected = QByteArrayLiteral("\x1B$B") + char(euc[0] & 0x7F) + char(euc[1] & 0x7F) +
                       QByteArrayLiteral("\x1B(B");
        }
        // A character that should be written must leave the lost list empty, and any other must be
        // reported lost.
        const bool written = twoByte || roman.contains(c);
        // The failure names the character, for example U+00e9, in lowercase hex padded to four
        // digits.
        if (encoded.bytes != expected || encoded.lost.isEmpty() != written)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'))));
    }
    // JIS X 0208 holds 6 879 characters; the vendors' rows are not written.
    QCOMPARE(checked, 6879);
}

// Each corpus line may end in '\r' before the '\n' split; it is cut off so that it is not decoded.
void tst_iso2022Jp::corpusMailBothWays()
{
    const QList<QByteArray> lines =
        corpusFiles::read(QStringLiteral("prose.iso2022jp.txt")).split('\n');
    const QStringList texts = corpusFiles::prose(true).split(u'\n');
    // This keeps a corpus read that yields little or nothing from passing with the loop checking
    // nothing.
    QVERIFY(lines.size() > 10);
    QCOMPARE(lines.size(), texts.size());
    State state;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray content = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const iso2022Jp::DecodedLine decoded = iso2022Jp::decodeLine(content, state);
        QCOMPARE(decoded.text, texts[i]);
        // Encoding from the same start state with the default end must reproduce the corpus bytes
        // exactly, escapes included.
        QCOMPARE(iso2022Jp::encodeLine(texts[i], state).bytes, content);
        // The state advances only after both checks, since line i is encoded from the state before
        // it.
        state = decoded.end;
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp; GUILESS_MAIN runs
// the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_iso2022Jp)
#include "tst_iso2022Jp.moc"
