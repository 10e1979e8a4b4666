/*
 * Checks the code page 932 functions against fixed bytes: encodeCharacter gives one character's
 * bytes or nothing, encode turns a whole text into bytes with "?" where the page lacks a
 * character, and decode turns bytes into text with U+FFFD where they form none. cp932::Decoder
 * takes the bytes in pieces, each call saying whether it is the last, and must end with the same
 * text and length as decode of the whole. Built with a number, it keeps only that many leading
 * characters while still counting them all.
 */
#include "kanji/cp932.h"

#include <QTest>

class tst_cp932 : public QObject {
    Q_OBJECT

private slots:
    void charactersOfTheCodePage_data();
    void charactersOfTheCodePage();
    void charactersTheCodePageLacks_data();
    void charactersTheCodePageLacks();
    void bytesThatFormNoCharacterDecodeToReplacement_data();
    void bytesThatFormNoCharacterDecodeToReplacement();
    void wholeTextKeepsLineEnds();
    void controlCodesAmongTextMapToThemselves();
    void emptyInEmptyOut();
    void decoderJoinsPieces_data();
    void decoderJoinsPieces();
    void decoderKeepsTheHeadAndCountsAll();
    void theEncodersSingleAndLeadBytes();
};

void tst_cp932::charactersOfTheCodePage_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("あ") << QStringLiteral("あ") << QByteArray::fromHex("82A0");
    QTest::newRow("A") << QStringLiteral("A") << QByteArray("A");
    QTest::newRow("half-width ｱ") << QStringLiteral("ｱ") << QByteArray::fromHex("B1");
    QTest::newRow("ideographic space") << QString(QChar(0x3000)) << QByteArray::fromHex("8140");
    QTest::newRow("① row 13") << QStringLiteral("①") << QByteArray::fromHex("8740");
    // U+E000 here and U+E757 below map to F040 and F9FC, the first and last pairs of the
    // user-defined area.
    QTest::newRow("user-defined U+E000") << QString(QChar(0xE000)) << QByteArray::fromHex("F040");
    QTest::newRow("fullwidth tilde") << QString(QChar(0xFF5E)) << QByteArray::fromHex("8160");
    QTest::newRow("backslash") << QStringLiteral("\\") << QByteArray("\\");
    QTest::newRow("TAB") << QStringLiteral("\t") << QByteArray("\t");
    QTest::newRow("亜") << QStringLiteral("亜") << QByteArray::fromHex("889F");
    QTest::newRow("last user-defined") << QString(QChar(0xE757)) << QByteArray::fromHex("F9FC");
    // Control codes map to themselves, the three that ICU's table turns
    // round among them, and their neighbours.
    QTest::newRow("SUB 0x1A") << QString(QChar(0x1A)) << QByteArray::fromHex("1A");
    QTest::newRow("FS 0x1C") << QString(QChar(0x1C)) << QByteArray::fromHex("1C");
    QTest::newRow("DEL 0x7F") << QString(QChar(0x7F)) << QByteArray::fromHex("7F");
    QTest::newRow("ESC 0x1B") << QString(QChar(0x1B)) << QByteArray::fromHex("1B");
    QTest::newRow("GS 0x1D") << QString(QChar(0x1D)) << QByteArray::fromHex("1D");
}

void tst_cp932::charactersOfTheCodePage()
{
    QFETCH(QString, character);
    QFETCH(QByteArray, bytes);

    // Each character must go the same way through encodeCharacter and encode, and come back
    // through decode.
    QCOMPARE(cp932::encodeCharacter(character), std::optional<QByteArray>(bytes));
    QCOMPARE(cp932::encode(character), bytes);
    QCOMPARE(cp932::decode(bytes), character);
}

void tst_cp932::charactersTheCodePageLacks_data()
{
    QTest::addColumn<QString>("character");

    QTest::newRow("𠮷 U+20BB7") << QString::fromUcs4(U"\U00020BB7");
    QTest::newRow("WAVE DASH U+301C") << QString(QChar(0x301C));
    QTest::newRow("emoji") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("Hangul") << QStringLiteral("한");
    // A lone surrogate is no character at all and is refused like one the page lacks.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void tst_cp932::charactersTheCodePageLacks()
{
    QFETCH(QString, character);

    QCOMPARE(cp932::encodeCharacter(character), std::nullopt);
    // Whole-text encoding writes "?" for the character, never 0xFC 0xFC.
    QCOMPARE(cp932::encode(QStringLiteral("a") + character + QStringLiteral("b")),
             QByteArray("a?b"));
}

void tst_cp932::bytesThatFormNoCharacterDecodeToReplacement_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QString fffd(QChar(0xFFFD));
    // A lead byte with nothing after it becomes one U+FFFD, with the A before it kept.
    QTest::newRow("lead byte at the end")
        << QByteArray::fromHex("4182") << QStringLiteral("A") + fffd;
    // A trail byte that cannot follow the lead is not taken with it: the lead becomes U+FFFD and
    // the space is decoded on its own.
    QTest::newRow("lead with bad trail")
        << QByteArray::fromHex("8120") << fffd + QStringLiteral(" ");
    // A well-formed pair with no character gives one U+FFFD for both bytes, and the AB after it is
    // decoded as usual.
    QTest::newRow("unassigned pair")
        << QByteArray::fromHex("85404142") << fffd + QStringLiteral("AB");
}

void tst_cp932::bytesThatFormNoCharacterDecodeToReplacement()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(cp932::decode(bytes), text);
}

void tst_cp932::wholeTextKeepsLineEnds()
{
    const QString text = QStringLiteral("一行目\r\n二行目\n三行目");
    const QByteArray bytes = cp932::encode(text);
    // CR LF and LF are written as they stand, and neither is changed in either direction.
    QVERIFY(bytes.contains("\r\n"));
    QCOMPARE(cp932::decode(bytes), text);
}

void tst_cp932::controlCodesAmongTextMapToThemselves()
{
    const QString text = QStringLiteral("あ") + QChar(0x1A) + QChar(0x1C) + QChar(0x7F) +
                         QStringLiteral("A") + QChar(0x1A);
    const QByteArray bytes = QByteArray::fromHex("82A01A1C7F411A");
    QCOMPARE(cp932::encode(text), bytes);
    QCOMPARE(cp932::decode(bytes), text);

    // The same through the decoder, one byte at a time.
    cp932::Decoder decoder;
    // One byte per call with last false, then an empty call marked last to end the input.
    for (const char byte : bytes)
        QVERIFY(decoder.decode(QByteArrayView(&byte, 1), false));
    QVERIFY(decoder.decode(QByteArrayView(), true));
    QCOMPARE(decoder.text(), text);
}

void tst_cp932::emptyInEmptyOut()
{
    QCOMPARE(cp932::encode(QString()), QByteArray());
    QCOMPARE(cp932::decode(QByteArray()), QString());
    // Empty text is no character, so encodeCharacter gives nothing.
    QCOMPARE(cp932::encodeCharacter(QString()), std::nullopt);
}

void tst_cp932::decoderJoinsPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Two-byte characters, half-width katakana, CR LF, a bad trail byte,
    // an unassigned pair and a lead byte at the very end.
    QTest::newRow("mixed") << QByteArray::fromHex("8ABF8E9AB6C50D0A874041812085404182");
    QTest::newRow("user-defined") << QByteArray::fromHex("F040F9FC0A");
    // Bytes the page uses neither as single bytes nor as lead bytes.
    QTest::newRow("single bytes the page lacks") << QByteArray::fromHex("80A0FDFEFF41");
}

void tst_cp932::decoderJoinsPieces()
{
    QFETCH(QByteArray, bytes);
    const QString whole = cp932::decode(bytes);
    // A non-empty result keeps the comparisons below from passing on nothing.
    QVERIFY(!whole.isEmpty());

    // Pieces of 1 to 4 bytes cut the input everywhere, including between the two bytes of a pair;
    // the 17 bytes of "mixed" in pieces of 4 start at 0, 4, 8, 12 and 16, the last one byte long.
    for (qsizetype pieceSize = 1; pieceSize <= 4; ++pieceSize) {
        cp932::Decoder decoder;
        for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
            // Only the piece that reaches the end is marked last, so a lead byte at the end of an
            // earlier piece must wait for its trail byte.
            const bool last = at + pieceSize >= bytes.size();
            const qsizetype size = std::min(pieceSize, bytes.size() - at);
            QVERIFY(decoder.decode(QByteArrayView(bytes).sliced(at, size), last));
        }
        QCOMPARE(decoder.text(), whole);
        QCOMPARE(decoder.length(), whole.size());
    }
}

void tst_cp932::decoderKeepsTheHeadAndCountsAll()
{
    // 20000 characters, more than one pass through the decoder's buffer.
    QByteArray bytes;
    // 10000 groups of 82 A0 then 41 make 30000 bytes and 20000 characters.
    for (int i = 0; i < 10000; ++i)
        bytes += QByteArray::fromHex("82A041");
    // Built with 5, the decoder keeps the first 5 characters as text while length counts them all.
    cp932::Decoder decoder(5);
    // The cut after byte 15001 falls just after the 82 that starts a group, so the lead byte must
    // be carried into the second call.
    QVERIFY(decoder.decode(bytes.first(bytes.size() / 2 + 1), false));
    QVERIFY(decoder.decode(bytes.sliced(bytes.size() / 2 + 1), true));
    QCOMPARE(decoder.text(), QStringLiteral("あAあAあ"));
    QCOMPARE(decoder.length(), qsizetype(20000));
}

// The cases run without any application object.
QTEST_APPLESS_MAIN(tst_cp932)
#include "tst_cp932.moc"

// What the character details rely on: the encoder gives single bytes only
// for ASCII and the half-width katakana A1-DF, and lead bytes only of JIS
// X 0208 (81-9F, E0-EF, never the NEC-selected rows' ED and EE), of the
// user-defined area (F0-F9) and of the IBM extensions (FA-FC).
void tst_cp932::theEncodersSingleAndLeadBytes()
{
    QList<uint> strayBytes;
    // Every code point of the Basic Multilingual Plane except the surrogates is encoded on its
    // own, and its bytes are sorted by their first byte into a single byte or a two-byte sequence.
    for (char32_t codePoint = 0; codePoint <= 0xFFFF; ++codePoint) {
        if (QChar::isSurrogate(codePoint))
            continue;
        const std::optional<QByteArray> bytes =
            cp932::encodeCharacter(QString(QChar(static_cast<char16_t>(codePoint))));
        if (!bytes)
            continue;
        const auto first = static_cast<std::uint8_t>(bytes->at(0));
        const bool single =
            bytes->size() == 1 && (first < 0x80 || (first >= 0xA1 && first <= 0xDF));
        const bool lead = bytes->size() == 2 &&
                          ((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xEC) ||
                           (first >= 0xEF && first <= 0xFC));
        // Every code point whose bytes fit neither form is collected, so a failure lists them all
        // at once.
        if (!single && !lead)
            strayBytes.append(static_cast<uint>(codePoint));
    }
    QCOMPARE(strayBytes, QList<uint>());
}
