/*
 * Checks the modKanji code page conversions byte by byte. Each converter rewrites a ByteString in
 * place and returns the resulting byte count, and the table rows compare that count and the
 * output, as hex, against expected values. Separate tests cover the kuten number of a two-byte
 * pair and its way back, and the one-byte copy routines over all 256 values. Another runs round
 * trips through JIS, EUC, kuten and the filter for every strictly valid pair. bytesFromHex and
 * hexOf carry every input and output.
 */
#include "kanji/modKanji.h"
#include "support/byteStrings.h"

#include <QTest>

#include <functional>

using modKanji::ByteString;

namespace {

// A converter under test, written as one function returning the count.
using Converter = std::function<std::int32_t(ByteString&)>;

// Maps a row's converter name to a callable. An unknown name yields an empty std::function, which
// throws std::bad_function_call when called, so every name used in the table must appear here.
Converter converterNamed(const QString& name)
{
    if (name == QLatin1String("SjisToJis"))
        return modKanji::SjisToJis;
    if (name == QLatin1String("SjisToEuc"))
        return [](ByteString& b) {
            modKanji::SjisToEuc(b);
            return static_cast<std::int32_t>(b.size());
        };
    if (name == QLatin1String("FilterSjis"))
        return modKanji::FilterSjis;
    if (name == QLatin1String("JisToSjis"))
        return modKanji::JisToSjis;
    if (name == QLatin1String("EucToSjis"))
        return modKanji::EucToSjis;
    return {};
}

// Builds the two-byte string lead then trail; the casts keep only the low eight bits.
ByteString pair(int lead, int trail)
{
    return {static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail)};
}

// The lead ranges 0x81 to 0x9F and 0xE0 to 0xFC hold 31 and 29 values, 60 leads in all.
bool isStrictLead(int b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// Trails run from 0x40 to 0xFC without 0x7F, which makes 188 values.
bool isValidTrail(int t)
{
    return t >= 0x40 && t <= 0xFC && t != 0x7F;
}

} // namespace

class tst_modKanji : public QObject {
    Q_OBJECT

private slots:
    void byteConversions_data();
    void byteConversions();
    void sjisToKuten_data();
    void sjisToKuten();
    void kutenToSjis_data();
    void kutenToSjis();
    void copyByteRoutinesAcceptExactlyTheirClasses();
    void roundTripsOverEveryStrictPair();
    void convertersNeverReadPastTheirInput();
};

void tst_modKanji::byteConversions_data()
{
    QTest::addColumn<QString>("converter");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected"); // hex; "00" with count 0 is the empty result
    QTest::addColumn<int>("count");

    // Adds one row; input and expected stay as hex text until byteConversions turns them into
    // bytes and compares them as text.
    const auto row = [](const char* name, const char* converter, const char* input,
                        const char* expected, int count) {
        QTest::newRow(name) << QString::fromLatin1(converter) << QByteArray(input)
                            << QByteArray(expected) << count;
    };
    // The count is the length of the output, not of the input: the mixed row turns four bytes into
    // four, and half-width katakana stays one byte in JIS.
    row("SjisToJis あ", "SjisToJis", "82A0", "2422", 2);
    row("SjisToJis 亜", "SjisToJis", "889F", "3021", 2);
    row("SjisToJis full-width space", "SjisToJis", "8140", "2121", 2);
    row("SjisToJis half-width ｱ", "SjisToJis", "B1", "31", 1);
    row("SjisToJis A", "SjisToJis", "41", "41", 1);
    row("SjisToJis vendor row 92", "SjisToJis", "EEE0", "7C62", 2);
    row("SjisToJis user-defined", "SjisToJis", "F040", "7F21", 2);
    row("SjisToJis mixed", "SjisToJis", "41B182A0", "41312422", 4);
    row("SjisToEuc あ", "SjisToEuc", "82A0", "A4A2", 2);
    row("SjisToEuc half-width ｱ", "SjisToEuc", "B1", "8EB1", 2);
    row("SjisToEuc A", "SjisToEuc", "41", "41", 1);
    // Per the row names, a pair beyond row 94 still converts to two bytes, and a lone 0x80 is
    // copied unchanged.
    row("SjisToEuc beyond row 94", "SjisToEuc", "F09F", "80A1", 2);
    row("SjisToEuc 0x80 copied", "SjisToEuc", "80", "80", 1);
    row("JisToSjis あ", "JisToSjis", "2422", "82A0", 2);
    row("JisToSjis vendor first byte", "JisToSjis", "9321", "FA40", 2);
    row("JisToSjis NUL dropped", "JisToSjis", "0041", "41", 1);
    row("JisToSjis one pair, not two letters", "JisToSjis", "4142", "9161", 2);
    row("JisToSjis carriage return", "JisToSjis", "0D", "00", 0);
    row("EucToSjis あ", "EucToSjis", "A4A2", "82A0", 2);
    row("EucToSjis half-width ｱ", "EucToSjis", "8EB1", "B1", 1);
    row("EucToSjis NUL dropped", "EucToSjis", "0041", "41", 1);
    // An EUC pair with no character gives an empty result with count 0, while a 0xFF first byte
    // still maps to a two-byte pair.
    row("EucToSjis no character", "EucToSjis", "80A1", "00", 0);
    row("EucToSjis first byte 0xFF", "EucToSjis", "FFA1", "F040", 2);
    row("EucToSjis letters", "EucToSjis", "4142", "4142", 2);
    row("FilterSjis あ", "FilterSjis", "82A0", "82A0", 2);
    // FilterSjis keeps well-formed pairs, printable single bytes and TAB. It drops NUL and other
    // controls, a pair whose trail is out of range or 0x7F, and a lead byte left at the end with
    // no trail.
    row("FilterSjis NUL then ｱ", "FilterSjis", "00B1", "B1", 1);
    row("FilterSjis letters", "FilterSjis", "4142", "4142", 2);
    row("FilterSjis ill-formed pair", "FilterSjis", "8120", "00", 0);
    row("FilterSjis controls", "FilterSjis", "000D", "00", 0);
    row("FilterSjis TAB", "FilterSjis", "0009", "09", 1);
    row("FilterSjis trail 0x7F", "FilterSjis", "817F", "00", 0);
    row("FilterSjis lead last", "FilterSjis", "4182", "41", 1);
}

void tst_modKanji::byteConversions()
{
    QFETCH(QString, converter);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QFETCH(int, count);

    // The converted bytes go back through hexOf, so a mismatch is reported as readable hex.
    ByteString bytes = bytesFromHex(input.constData());
    const std::int32_t produced = converterNamed(converter)(bytes);
    QCOMPARE(produced, count);
    QCOMPARE(hexOf(bytes), QString::fromLatin1(expected));
}

void tst_modKanji::sjisToKuten_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("kuten");

    // The kuten value is row times 100 plus cell, so あ at row 4, cell 2 gives 402, and the last
    // cell of row 94 gives 9494.
    QTest::newRow("あ") << QByteArray("82A0") << 402;
    QTest::newRow("亜") << QByteArray("889F") << 1601;
    QTest::newRow("full-width space") << QByteArray("8140") << 101;
    QTest::newRow("last cell of row 94") << QByteArray("EFFC") << 9494;
    QTest::newRow("row 13 ①") << QByteArray("8740") << 1301;
    // -1 marks input that is not a two-byte pair in rows 1 to 94. That covers a row-95 pair, a
    // single byte, a single-byte character followed by another byte, and a trail that is too
    // small.
    QTest::newRow("row 95 has none") << QByteArray("F040") << -1;
    QTest::newRow("one byte A") << QByteArray("41") << -1;
    QTest::newRow("one byte ｱ") << QByteArray("B1") << -1;
    QTest::newRow("single byte first of two") << QByteArray("4142") << -1;
    QTest::newRow("katakana first of two") << QByteArray("B1B1") << -1;
    QTest::newRow("trail below 0x1F") << QByteArray("8200") << -1;
}

void tst_modKanji::sjisToKuten()
{
    QFETCH(QByteArray, input);
    QFETCH(int, kuten);
    const ByteString bytes = bytesFromHex(input.constData());
    const ByteString before = bytes;
    QCOMPARE(modKanji::SjisToKuten(bytes), kuten);
    QCOMPARE(bytes, before);
}

void tst_modKanji::kutenToSjis_data()
{
    QTest::addColumn<int>("kuten");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("count");

    QTest::newRow("402") << 402 << QByteArray("82A0") << 2;
    QTest::newRow("9494") << 9494 << QByteArray("EFFC") << 2;
    QTest::newRow("101") << 101 << QByteArray("8140") << 2;
    // Values that split into row 0, cell 0, cell 95 or row 95 and beyond, negatives, and both int
    // extremes all give count 0 and the empty result.
    for (const int none : {9500, 0, 100, 195, 9495, -5, -105, 2147483647, -2147483647 - 1})
        QTest::addRow("%d has no character", none) << none << QByteArray("00") << 0;
}

void tst_modKanji::kutenToSjis()
{
    QFETCH(int, kuten);
    QFETCH(QByteArray, expected);
    QFETCH(int, count);
    // The five filler bytes must vanish even when no character is found, which shows the output is
    // replaced whole.
    ByteString bytes = bytesFromHex("4142434445"); // output only: replaced whole
    QCOMPARE(modKanji::KutenToSjis(kuten, bytes), count);
    QCOMPARE(hexOf(bytes), QString::fromLatin1(expected));
}

void tst_modKanji::copyByteRoutinesAcceptExactlyTheirClasses()
{
    for (int value = 0; value <= 0xFF; ++value) {
        const auto src = static_cast<std::uint8_t>(value);
        // CopyAsciiByte accepts TAB, 0x0C and 0x20 to 0x7E; CopySingleByte accepts those plus 0xA0
        // to 0xDF.
        const bool plain = value == 0x09 || value == 0x0C || (value >= 0x20 && value <= 0x7E);
        const bool single = plain || (value >= 0xA0 && value <= 0xDF);

        // 0xEE lies in neither class, so finding it still in the slot proves a rejected byte was
        // not written; an accepted byte returns 1 and is stored.
        std::uint8_t slot = 0xEE;
        QCOMPARE(modKanji::CopyAsciiByte(slot, src), plain ? 1 : 0);
        QCOMPARE(slot, plain ? src : std::uint8_t{0xEE});

        slot = 0xEE;
        QCOMPARE(modKanji::CopySingleByte(slot, src), single ? 1 : 0);
        QCOMPARE(slot, single ? src : std::uint8_t{0xEE});
    }
}

void tst_modKanji::roundTripsOverEveryStrictPair()
{
    int pairs = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!isStrictLead(lead))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (!isValidTrail(trail))
                continue;
            ++pairs;
            const ByteString original = pair(lead, trail);
            // Each pair is taken as one 16-bit value, lead times 256 plus trail, so it can be held
            // against the round-trip limits below.
            const int code = lead * 256 + trail;

            ByteString viaJis = original;
            QCOMPARE(modKanji::SjisToJis(viaJis), 2);
            modKanji::JisToSjis(viaJis);
            // Only pairs below 0xFC9F must come back unchanged through JIS; above that, only the
            // two-byte count is checked.
            if (code < 0xFC9F)
                QVERIFY2(viaJis == original, qPrintable(hexOf(original)));

            ByteString viaEuc = original;
            modKanji::SjisToEuc(viaEuc);
            QCOMPARE(viaEuc.size(), std::size_t{2});
            modKanji::EucToSjis(viaEuc);
            // Through EUC the limit is 0xF09F, though every pair must still convert to exactly two
            // bytes.
            if (code < 0xF09F)
                QVERIFY2(viaEuc == original, qPrintable(hexOf(original)));

            const std::int32_t kuten = modKanji::SjisToKuten(original);
            // Exactly the leads up to 0xEF give a kuten number, and each such number must map back
            // to the same pair.
            QCOMPARE(kuten >= 0, lead <= 0xEF);
            if (kuten >= 0) {
                ByteString back;
                QCOMPARE(modKanji::KutenToSjis(kuten, back), 2);
                QVERIFY2(back == original, qPrintable(hexOf(original)));
            }

            ByteString filtered = original;
            // Every strict pair passes FilterSjis untouched with count 2.
            QCOMPARE(modKanji::FilterSjis(filtered), 2);
            QVERIFY(filtered == original);
        }
    }
    // 60 leads times 188 trails; any other count means the range helpers or the loop bounds no
    // longer agree.
    QCOMPARE(pairs, 11280);
}

// A lead byte at the end has no trail byte, and a trail byte below 0x1F
// would push the JIS low byte below zero. Neither may read beyond the input
// or leave the byte range; both copy the lead byte unchanged.
void tst_modKanji::convertersNeverReadPastTheirInput()
{
    // The 0x82 lead sits last: SjisToJis keeps both bytes as they were and still reports 2.
    ByteString jis = bytesFromHex("4182");
    QCOMPARE(modKanji::SjisToJis(jis), 2);
    QCOMPARE(hexOf(jis), QStringLiteral("4182"));

    ByteString euc = bytesFromHex("FC");
    modKanji::SjisToEuc(euc);
    QCOMPARE(hexOf(euc), QStringLiteral("FC"));

    ByteString lowTrail = bytesFromHex("8205");
    QCOMPARE(modKanji::SjisToJis(lowTrail), 2);
    QCOMPARE(hexOf(lowTrail), QStringLiteral("8205"));

    ByteString lowTrailEuc = bytesFromHex("8205");
    modKanji::SjisToEuc(lowTrailEuc);
    QCOMPARE(hexOf(lowTrailEuc), QStringLiteral("8205"));

    // A lone 0x80 is neither a strict lead nor part of a pair, and it is copied as one byte.
    ByteString single = bytesFromHex("80");
    QCOMPARE(modKanji::SjisToJis(single), 1);
    QCOMPARE(hexOf(single), QStringLiteral("80"));
}

QTEST_APPLESS_MAIN(tst_modKanji)
#include "tst_modKanji.moc"
