/*
 * Checks the byte checkers by feeding the same bytes to each in pieces of several sizes and
 * comparing what they report with tables of expected results. The helper check cuts the input into
 * pieces, hands every piece to the UTF-8, Shift-JIS, EUC-JP and seven-bit checkers in turn, and
 * asks for their verdicts only once all pieces are in. Each checker therefore has to carry its
 * state across piece boundaries. The verdicts and utf16 tests run every row at several piece sizes
 * and demand the same answer each time, while plainAscii calls isPlainAscii once on a whole
 * buffer.
 */
#include "document/byteSyntax.h"

#include <QTest>

namespace {

// The verdicts of the checks on the bytes, fed whole or one byte at a time.
struct Verdicts {
    bool utf8 = false;
    // The rows expect this only for the well-formed hiragana and four-byte rows; the two-byte row
    // and the malformed three- and four-byte rows leave it false.
    bool longSequence = false;
    bool shiftJis = false;
    bool eucJp = false;
    bool sevenBit = false;

    // Defaulted equality compares all five flags, so any one wrong verdict fails the row, though
    // the failure message names only the piece size.
    friend bool operator==(const Verdicts&, const Verdicts&) = default;
};

// Cuts bytes into pieces of pieceSize, the last one shorter, and adds them in order. ended says
// whether the bytes end here or are only a prefix, which decides whether a sequence cut at the end
// is an error. pieceSize must be at least one, or the loop never advances.
Verdicts check(const QByteArray& bytes, qsizetype pieceSize, bool ended)
{
    byteSyntax::Utf8Check utf8;
    byteSyntax::ShiftJisCheck shiftJis;
    byteSyntax::EucJpCheck eucJp;
    byteSyntax::SevenBitCheck sevenBit;
    for (qsizetype i = 0; i < bytes.size(); i += pieceSize) {
        // The min keeps the last piece inside the buffer: five bytes in pieces of two give 2, 2
        // and 1, and a pieceSize above the size gives one piece of everything.
        const QByteArrayView piece =
            QByteArrayView(bytes).sliced(i).first(std::min(pieceSize, bytes.size() - i));
        utf8.add(piece);
        shiftJis.add(piece);
        eucJp.add(piece);
        sevenBit.add(piece);
    }
    return {utf8.valid(ended), utf8.hasLongSequence(), shiftJis.valid(ended), eucJp.valid(ended),
            sevenBit.valid()};
}

} // namespace

class tst_byteSyntax : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void utf16_data();
    void utf16();
    void plainAscii_data();
    void plainAscii();
};

void tst_byteSyntax::verdicts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ended");
    // UTF-8, its long sequence, Shift-JIS, EUC-JP, seven bits.
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("longSequence");
    QTest::addColumn<bool>("shiftJis");
    QTest::addColumn<bool>("eucJp");
    QTest::addColumn<bool>("sevenBit");

    // Hex input lets a row hold any byte value; the caller streams the five expected flags onto
    // the returned row in the column order above.
    const auto row = [](const char* name, const char* hex, bool ended) -> QTestData& {
        return QTest::newRow(name) << QByteArray::fromHex(hex) << ended;
    };
    row("empty", "", true) << true << false << true << true << true;
    row("ASCII and controls", "410D0A1B2442", true) << true << false << true << true << true;
    row("UTF-8 hiragana", "E38182", true) << true << true << false << false << false;
    // The same four bytes also pass as Shift-JIS, so more than one verdict can hold for one input.
    row("UTF-8 beyond U+FFFF", "F0A0AEB7", true) << true << true << true << false << false;
    row("UTF-8 two-byte only", "C3A9", true) << true << false << true << true << false;
    row("UTF-8 overlong", "C0AF", true) << false << false << true << true << false;
    row("UTF-8 overlong three bytes", "E08080", true) << false << false << true << false << false;
    row("UTF-8 surrogate", "EDA080", true) << false << false << true << false << false;
    row("UTF-8 beyond U+10FFFF", "F4908080", true) << false << false << true << false << false;
    // Cut input fails with ended set; the next row passes the same bytes as a prefix, where the
    // rest of the sequence may still come.
    row("UTF-8 cut at the end", "41E381", true) << false << false << true << false << false;
    row("UTF-8 cut at the end of a prefix", "41E381", false)
        << true << false << true << false << false;
    row("UTF-8 continuation alone", "80", true) << false << false << true << false << false;
    row("Shift-JIS kanji", "8ABF8E9A", true) << false << false << true << false << false;
    row("Shift-JIS half-width katakana", "B6C5", true) << false << false << true << true << false;
    row("Shift-JIS lead at the end", "82", true) << false << false << false << false << false;
    row("Shift-JIS lead at the end of a prefix", "82", false)
        << false << false << true << false << false;
    row("Shift-JIS trail 7F", "817F", true) << false << false << false << false << false;
    row("Shift-JIS trail below 40", "8120", true) << false << false << false << false << false;
    row("EUC-JP kanji", "B4C1BBFA", true) << false << false << false << true << false;
    row("EUC-JP katakana", "8EB6", true) << false << false << true << true << false;
    row("EUC-JP katakana shift before a kanji byte", "8EE0", true)
        << false << false << true << false << false;
    row("EUC-JP JIS X 0212", "8FB0A1", true) << false << false << true << true << false;
    row("EUC-JP JIS X 0212 cut", "8FB0", true) << false << false << true << false << false;
    row("EUC-JP lead before ASCII", "B441", true) << false << false << true << false << false;
    row("EUC-JP byte FF", "FF", true) << false << false << true << false << false;
}

// Runs check with pieces of one byte, two bytes and the size plus one. The last size adds the
// whole input as one piece, and the first two split multibyte sequences across add calls. For
// empty bytes no piece is added at all.
void tst_byteSyntax::verdicts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ended);
    QFETCH(bool, utf8);
    QFETCH(bool, longSequence);
    QFETCH(bool, shiftJis);
    QFETCH(bool, eucJp);
    QFETCH(bool, sevenBit);
    const Verdicts expected{utf8, longSequence, shiftJis, eucJp, sevenBit};
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(2), bytes.size() + 1}) {
        const Verdicts found = check(bytes, pieceSize, ended);
        QVERIFY2(found == expected, qPrintable(QStringLiteral("pieces of %1").arg(pieceSize)));
    }
}

// Each row gives the UTF-16 check's answers for both byte orders: the little columns are asked
// with false and the big columns with true, the flag that valid, lineEnds and loneSurrogates all
// take.
void tst_byteSyntax::utf16_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("littleValid");
    QTest::addColumn<qsizetype>("littleLineEnds");
    QTest::addColumn<qsizetype>("littleLone");
    QTest::addColumn<bool>("bigValid");
    QTest::addColumn<qsizetype>("bigLineEnds");
    QTest::addColumn<qsizetype>("bigLone");

    const auto row = [](const char* name, const char* hex) -> QTestData& {
        return QTest::newRow(name) << QByteArray::fromHex(hex);
    };
    constexpr qsizetype none = 0;
    // CR and LF each count as a line end, so one CR LF pair gives two; the big-endian reading of
    // the same bytes finds none.
    row("little-endian CR LF", "42300D000A00")
        << true << qsizetype(2) << none << true << none << none;
    row("big-endian LF", "3042000A3042000A")
        << true << none << none << true << qsizetype(2) << none;
    // Each pair reads as two ordinary units in the other order.
    row("surrogate pair, little-endian", "42D8B7DF")
        << true << none << none << true << none << none;
    row("surrogate pair, big-endian", "D842DFB7") << true << none << none << true << none << none;
    // One lone surrogate in a file without line ends: a character cut in two.
    row("high surrogate at the end", "3042D842")
        << true << none << none << true << none << qsizetype(1);
    row("low surrogate alone", "DC003042") << true << none << none << true << none << qsizetype(1);
    row("high surrogate before a letter", "D8424100")
        << true << none << none << true << none << qsizetype(1);
    row("high surrogate before a high one and its low one", "D842D842DFB7")
        << true << none << none << true << none << qsizetype(1);
    // Two in one line are not.
    row("two lone surrogates without a line end", "DC00DC00")
        << true << none << none << false << none << qsizetype(2);
    // One lone surrogate on each line keeps the little-endian reading valid with two in total,
    // while the earlier row with two on one line fails big-endian.
    row("a lone surrogate on each of two lines", "3DD80A003DD80A00")
        << true << qsizetype(2) << qsizetype(2) << true << none << none;
    row("odd last byte left aside", "0A0041")
        << true << qsizetype(1) << none << true << none << none;
    row("no zero bytes", "82A00D0A") << true << none << none << true << none << none;
    // Runs of eight bytes with nothing that matters are passed over: the
    // units after them still count.
    row("line ends after plain runs", "41424344454647480D000A004142434445464748")
        << true << qsizetype(2) << none << true << none << none;
    row("high surrogate before a plain run", "41424344D8004142434445464748")
        << true << none << none << true << none << qsizetype(1);
    row("low surrogate after a plain run", "414243444546474841DC")
        << true << none << qsizetype(1) << true << none << none;
    // Once the little-endian reading fails, later line ends are not counted, so it reports one,
    // while it reports three lone surrogates.
    row("line ends stop counting where UTF-16 stops", "0D0000DC00DC00DC0A00")
        << false << qsizetype(1) << qsizetype(3) << true << none << none;
}

void tst_byteSyntax::utf16()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, littleValid);
    QFETCH(qsizetype, littleLineEnds);
    QFETCH(qsizetype, littleLone);
    QFETCH(bool, bigValid);
    QFETCH(qsizetype, bigLineEnds);
    QFETCH(qsizetype, bigLone);
    // One check object is filled once and then asked for both byte orders. Three-byte pieces split
    // two-byte code units across add calls.
    for (const qsizetype pieceSize : {qsizetype(1), qsizetype(3), bytes.size() + 1}) {
        byteSyntax::Utf16Check check;
        for (qsizetype i = 0; i < bytes.size(); i += pieceSize)
            check.add(QByteArrayView(bytes).sliced(i).first(std::min(pieceSize, bytes.size() - i)));
        QCOMPARE(check.valid(false), littleValid);
        QCOMPARE(check.lineEnds(false), littleLineEnds);
        QCOMPARE(check.loneSurrogates(false), littleLone);
        QCOMPARE(check.valid(true), bigValid);
        QCOMPARE(check.lineEnds(true), bigLineEnds);
        QCOMPARE(check.loneSurrogates(true), bigLone);
    }
}

void tst_byteSyntax::plainAscii_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plain");

    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("letters and white space") << QByteArray("a b\tc\r\nd\fe ~") << true;
    // The 28-byte line repeated nine times gives 252 bytes; the next row appends one byte beyond
    // ASCII after them, so a byte far into a long buffer must still be seen.
    QTest::newRow("long plain text")
        << QByteArray("The quick brown fox jumps.\r\n").repeated(9) << true;
    QTest::newRow("byte beyond ASCII late in a long text")
        << QByteArray("The quick brown fox jumps.\r\n").repeated(9) + '\xA0' << false;
    QTest::newRow("escape inside a word of eight") << QByteArray("abc\x1B$Bdefgh") << false;
    // The explicit size keeps the trailing zero byte, where the single-argument constructor would
    // stop.
    QTest::newRow("zero byte") << QByteArray("abcdefgh\0", 9) << false;
    QTest::newRow("bell at the end") << QByteArray("abcdefghi\a") << false;
    QTest::newRow("DEL counts as ASCII") << QByteArray("abcdefgh\x7F") << true;
}

void tst_byteSyntax::plainAscii()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plain);
    QCOMPARE(byteSyntax::isPlainAscii(bytes), plain);
}

QTEST_GUILESS_MAIN(tst_byteSyntax)
#include "tst_byteSyntax.moc"
