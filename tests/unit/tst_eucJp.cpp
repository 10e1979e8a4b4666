#include "kanji/cp932.h"
#include "kanji/eucJp.h"
#include "kanji/iconvConverter.h"
#include "kanji/modKanji.h"
#include "support/corpusFiles.h"

#include <QTest>

#include <array>

namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// The EUC-JP code the status strip shows for a character: its code page
// 932 bytes through SjisToEuc, when the code page holds it and the code is
// one EUC-JP can write.
std::optional<QByteArray> stripEucCode(const QString& character)
{
    const std::optional<QByteArray> sjis = cp932::encodeCharacter(character);
    if (!sjis || cp932::decode(*sjis) != character)
        return std::nullopt;
    modKanji::ByteString bytes(sjis->begin(), sjis->end());
    modKanji::SjisToEuc(bytes);
    const QByteArray euc(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    const auto isCodeByte = [](char b) { return uchar(b) >= 0xA1 && uchar(b) <= 0xFE; };
    // User-defined codes F79F and beyond turn into bytes that look like
    // katakana: only a one-byte code is katakana.
    const bool katakana = sjis->size() == 1 && uchar(euc[0]) == 0x8E;
    const bool pair = sjis->size() == 2 && isCodeByte(euc[0]) && isCodeByte(euc[1]);
    if (!katakana && !pair)
        return std::nullopt;
    return euc;
}

// What one of the C library's iconv converters reads a code as; empty when
// it refuses it.
QString iconvReading(iconv_t converter, QByteArray code)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = code.data();
    std::size_t inLeft = std::size_t(code.size());
    std::array<char, 16> buffer{};
    char* out = buffer.data();
    std::size_t outLeft = buffer.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == std::size_t(-1) || inLeft != 0)
        return {};
    // UTF-32LE, whatever the host's byte order.
    QString text;
    for (std::size_t i = 0; i + 4 <= buffer.size() - outLeft; i += 4) {
        const auto byte = [&](std::size_t k) { return char32_t(uchar(buffer[i + k])); };
        text += QChar::fromUcs4(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
    return text;
}

using LostList = QList<std::pair<char32_t, qsizetype>>;

LostList lostOf(const jisCharacters::Encoded& encoded)
{
    LostList list;
    for (const jisCharacters::Lost& lost : encoded.lost)
        list.append({lost.codePoint, lost.position});
    return list;
}

} // namespace

class tst_eucJp : public QObject {
    Q_OBJECT

private slots:
    void tableIsRead();

    void charactersBothWays_data();
    void charactersBothWays();
    void duplicatesReadAsOneCharacter_data();
    void duplicatesReadAsOneCharacter();
    void charactersEucJpLacks_data();
    void charactersEucJpLacks();
    void bytesThatFormNoCharacter_data();
    void bytesThatFormNoCharacter();
    void codeRangeEnds_data();
    void codeRangeEnds();

    void everyCodeReadsAsCodePage932ReadsIt();
    void everyJisX0212CodeReadsAsIconvReadsIt();
    void everyCharacterIsWrittenWithTheStripCode();
    void everyWrittenCharacterReadsBack();

    void corpusProseBothWays();
};

void tst_eucJp::tableIsRead()
{
    QVERIFY(jisCharacters::isAvailable());
}

void tst_eucJp::charactersBothWays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ASCII") << QStringLiteral("Az09 ~\\") << QByteArray("Az09 ~\\");
    QTest::newRow("control codes as themselves")
        << QStringLiteral("\u0000\u001A\u001C\u007F\t") << hex("001A1C7F09");
    QTest::newRow("hiragana and kanji") << QStringLiteral("あ亜漢字") << hex("A4A2B0A1B4C1BBFA");
    QTest::newRow("full-width space and letters")
        << QStringLiteral("　ＡＢ１") << hex("A1A1A3C1A3C2A3B1");
    QTest::newRow("half-width katakana") << QStringLiteral("ｶﾞ｡") << hex("8EB68EDE8EA1");
    // Code page 932's NEC and IBM characters that JIS X 0212 holds are
    // written there.
    QTest::newRow("numero sign, NEC row 13 and JIS X 0212") << QStringLiteral("№") << hex("8FA2F1");
    QTest::newRow("IBM kanji in JIS X 0212") << QStringLiteral("纊") << hex("8FD4E3");
    QTest::newRow("code page 932's wave dash") << QStringLiteral("～") << hex("A1C1");
    QTest::newRow("full-width hyphen-minus") << QStringLiteral("－") << hex("A1DD");
    QTest::newRow("parallel to") << QStringLiteral("∥") << hex("A1C2");
    QTest::newRow("full-width cent and not") << QStringLiteral("￠￢") << hex("A1F1A2CC");
    QTest::newRow("JIS X 0212 kanji") << QStringLiteral("丂") << hex("8FB0A1");
    QTest::newRow("mixed") << QStringLiteral("a漢ｶ丂b") << hex("61B4C18EB68FB0A162");
    QTest::newRow("empty") << QString() << QByteArray();
}

void tst_eucJp::charactersBothWays()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const jisCharacters::Encoded encoded = eucJp::encode(text);
    QCOMPARE(encoded.bytes, bytes);
    QVERIFY(encoded.lost.isEmpty());
    QCOMPARE(eucJp::decode(bytes), text);
}

void tst_eucJp::duplicatesReadAsOneCharacter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");

    // Code page 932 holds these twice; each is written with the code of its
    // JIS X 0208 row, as code page 932 writes it.
    QTest::newRow("because, row 13") << hex("ADFA") << QStringLiteral("∵") << hex("A2E8");
    QTest::newRow("not sign, row 92") << hex("FCFB") << QStringLiteral("￢") << hex("A2CC");
    QTest::newRow("wave dash of JIS X 0212")
        << hex("8FA2B7") << QStringLiteral("～") << hex("A1C1");
}

void tst_eucJp::duplicatesReadAsOneCharacter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QCOMPARE(eucJp::decode(bytes), text);
    QCOMPARE(eucJp::encode(text).bytes, written);
}

void tst_eucJp::charactersEucJpLacks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<LostList>("lost");

    QTest::newRow("JIS wave dash")
        << QStringLiteral("〜") << QByteArray("?") << LostList{{0x301C, 0}};
    QTest::newRow("minus sign") << QStringLiteral("a−") << QByteArray("a?")
                                << LostList{{0x2212, 1}};
    QTest::newRow("double vertical line")
        << QStringLiteral("‖") << QByteArray("?") << LostList{{0x2016, 0}};
    QTest::newRow("cent sign") << QStringLiteral("¢") << QByteArray("?") << LostList{{0xA2, 0}};
    QTest::newRow("user-defined character")
        << QStringLiteral("\uE000") << QByteArray("?") << LostList{{0xE000, 0}};
    // Code page 932's encoder writes U+F86F as 87 82 (№), which reads back
    // as U+2116: not the character.
    QTest::newRow("private character code page 932 writes as another")
        << QStringLiteral("\uF86F") << QByteArray("?") << LostList{{0xF86F, 0}};
    QTest::newRow("beyond U+FFFF, one ? per character")
        << QStringLiteral("𠮷漢") << hex("3FB4C1") << LostList{{0x20BB7, 0}};
    QTest::newRow("lone surrogate")
        << QString(QChar(0xD842)) + u'a' << QByteArray("?a") << LostList{{0xD842, 0}};
    QTest::newRow("U+FFFD stands for bytes that did not decode")
        << QStringLiteral("亜\uFFFD") << hex("B0A13F") << LostList{{0xFFFD, 1}};
    QTest::newRow("euro sign") << QStringLiteral("€1") << QByteArray("?1") << LostList{{0x20AC, 0}};
    // Held only by the vendors' codes, which other programs read as
    // nothing or as other characters: NEC's row 13, the IBM extensions.
    QTest::newRow("NEC row 13") << QStringLiteral("①㈱Ⅰ") << QByteArray("???")
                                << LostList{{0x2460, 0}, {0x3231, 1}, {0x2160, 2}};
    QTest::newRow("IBM kanji and numeral")
        << QStringLiteral("髙ⅰ") << QByteArray("??") << LostList{{0x9AD9, 0}, {0x2170, 1}};
}

void tst_eucJp::charactersEucJpLacks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(LostList, lost);
    const jisCharacters::Encoded encoded = eucJp::encode(text);
    QCOMPARE(encoded.bytes, bytes);
    QCOMPARE(lostOf(encoded), lost);
}

void tst_eucJp::bytesThatFormNoCharacter_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("lead byte at the end") << hex("41A4") << QStringLiteral("A\uFFFD");
    QTest::newRow("lead byte before ASCII") << hex("A441") << QStringLiteral("\uFFFDA");
    QTest::newRow("katakana shift before ASCII") << hex("8E41") << QStringLiteral("\uFFFDA");
    QTest::newRow("katakana shift before a byte beyond katakana")
        << hex("8EE0") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("katakana shift at the end") << hex("8E") << QStringLiteral("\uFFFD");
    QTest::newRow("JIS X 0212 cut short") << hex("8FB0") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("NEC row 13 and IBM rows are read")
        << hex("ADA1ADEAFCE2FCF1") << QStringLiteral("①㈱髙ⅰ");
    QTest::newRow("IBM row of JIS X 0212 is read") << hex("8FF3A1") << QStringLiteral("ⅰ");
    QTest::newRow("bytes that begin nothing")
        << hex("80A0FF") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("unassigned JIS X 0208 code, one for the pair")
        << hex("A9A1B0A1") << QStringLiteral("\uFFFD亜");
    QTest::newRow("user-defined row, one for the pair") << hex("F5A1") << QStringLiteral("\uFFFD");
    QTest::newRow("unassigned JIS X 0212 code, one for the three bytes")
        << hex("8FA1A141") << QStringLiteral("\uFFFDA");
    QTest::newRow("line ends are ASCII") << hex("A4A20D0A") << QStringLiteral("あ\r\n");
}

void tst_eucJp::bytesThatFormNoCharacter()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(eucJp::decode(bytes), text);
}

// The first and last byte of every range a code may take, and the bytes
// just outside it. A byte outside the range ends the code it was to be
// part of: the bytes before it began no character (one U+FFFD each), and
// it is read again on its own.
void tst_eucJp::codeRangeEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("last ASCII byte") << hex("7F41") << QStringLiteral("\u007FA");
    QTest::newRow("first byte beyond ASCII") << hex("8041") << QStringLiteral("\uFFFDA");

    // JIS X 0208: lead and trail bytes A1–FE.
    QTest::newRow("JIS X 0208, first lead and trail") << hex("A1A1") << QStringLiteral("\u3000");
    QTest::newRow("JIS X 0208, last trail") << hex("A1FE") << QStringLiteral("◇");
    QTest::newRow("JIS X 0208, first kanji") << hex("B0A1") << QStringLiteral("亜");
    QTest::newRow("JIS X 0208, last kanji") << hex("F4A6") << QStringLiteral("熙");
    QTest::newRow("JIS X 0208, the code after the last kanji")
        << hex("F4A741") << QStringLiteral("\uFFFDA");
    QTest::newRow("JIS X 0208, last lead and trail, one for the pair")
        << hex("FEFE41") << QStringLiteral("\uFFFDA");
    QTest::newRow("byte before the first lead") << hex("A0A1A1") << QStringLiteral("\uFFFD\u3000");
    QTest::newRow("byte after the last lead") << hex("FFA1A1") << QStringLiteral("\uFFFD\u3000");
    QTest::newRow("trail byte before the range")
        << hex("A1A0A1A1") << QStringLiteral("\uFFFD\uFFFD\u3000");
    QTest::newRow("trail byte after the range")
        << hex("A1FFA1A1") << QStringLiteral("\uFFFD\uFFFD\u3000");
    // Code page 932's rows: NEC's row 13 (87 40–87 9C) and the NEC-selected
    // IBM rows 89–92 (ED 40–EE FC).
    QTest::newRow("NEC row 13, first and last") << hex("ADA1ADFC") << QStringLiteral("①∪");
    QTest::newRow("NEC row 13, after the last") << hex("ADFD") << QStringLiteral("\uFFFD");
    QTest::newRow("IBM rows, first and last") << hex("F9A1FCFE") << QStringLiteral("纊＂");

    // Half-width katakana: 8E, then A1–DF.
    QTest::newRow("katakana, first") << hex("8EA1") << QStringLiteral("｡");
    QTest::newRow("katakana, last") << hex("8EDF") << QStringLiteral("ﾟ");
    QTest::newRow("katakana shift before the range")
        << hex("8EA0") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("katakana shift before the range and ASCII")
        << hex("8EA041") << QStringLiteral("\uFFFD\uFFFDA");
    // E0 is beyond the katakana but leads a two-byte code.
    QTest::newRow("katakana shift before the byte after the range")
        << hex("8EE0A1") << QStringLiteral("\uFFFD燹");

    // JIS X 0212: 8F, then two bytes A1–FE.
    QTest::newRow("JIS X 0212, first character") << hex("8FA2AF") << QStringLiteral("˘");
    QTest::newRow("JIS X 0212, last character") << hex("8FEDE3") << QStringLiteral("龥");
    QTest::newRow("JIS X 0212, the code after the last, one for the three bytes")
        << hex("8FEDE441") << QStringLiteral("\uFFFDA");
    QTest::newRow("JIS X 0212, last lead and trail, one for the three bytes")
        << hex("8FFEFE41") << QStringLiteral("\uFFFDA");
    QTest::newRow("JIS X 0212, lead before the range")
        << hex("8FA0A1A1") << QStringLiteral("\uFFFD\uFFFD\u3000");
    QTest::newRow("JIS X 0212, lead after the range")
        << hex("8FFFA1A1") << QStringLiteral("\uFFFD\uFFFD\u3000");
    QTest::newRow("JIS X 0212, trail before the range")
        << hex("8FB0A0") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("JIS X 0212, trail after the range")
        << hex("8FB0FF") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
}

void tst_eucJp::codeRangeEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(eucJp::decode(bytes), text);
}

void tst_eucJp::everyCodeReadsAsCodePage932ReadsIt()
{
    // Every two-byte code holds the character that its Shift-JIS code (by
    // the status strip's EucToSjis) holds in code page 932.
    for (int first = 0xA1; first <= 0xFE; ++first) {
        for (int second = 0xA1; second <= 0xFE; ++second) {
            const QByteArray euc = QByteArray().append(char(first)).append(char(second));
            modKanji::ByteString bytes(euc.begin(), euc.end());
            modKanji::EucToSjis(bytes);
            const QString cp932Text = cp932::decode(
                QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
            const bool holds = cp932Text.size() == 1 && cp932Text != QChar(0xFFFD);
            const QString expected = holds ? cp932Text : QStringLiteral("\uFFFD");
            if (eucJp::decode(euc) != expected)
                QFAIL(qPrintable(QString::fromLatin1(euc.toHex()) + QStringLiteral(" reads as ") +
                                 eucJp::decode(euc) + QStringLiteral(", code page 932 ") +
                                 cp932Text));
        }
    }
}

// Every code of JIS X 0212's standard rows (1–77) holds the character the
// C library's EUC-JP converter reads it as, or none where it reads none.
void tst_eucJp::everyJisX0212CodeReadsAsIconvReadsIt()
{
    const iconvConverter::Converter converter = iconvConverter::open("UTF-32LE", "EUC-JP");
    QVERIFY(converter);
    int held = 0;
    for (int first = 0xA1; first <= 0xA0 + 77; ++first) {
        for (int second = 0xA1; second <= 0xFE; ++second) {
            const QByteArray code = QByteArray("\x8F").append(char(first)).append(char(second));
            const QString strict = iconvReading(converter.get(), code);
            held += strict.isEmpty() ? 0 : 1;
            const QString expected = strict.isEmpty() ? QStringLiteral("\uFFFD") : strict;
            if (eucJp::decode(code) != expected)
                QFAIL(qPrintable(QString::fromLatin1(code.toHex()) + QStringLiteral(" reads as ") +
                                 eucJp::decode(code) + QStringLiteral(", iconv ") + strict));
        }
    }
    // JIS X 0212 holds 6 067 characters.
    QCOMPARE(held, 6067);
}

// A character is written with the EUC-JP code the status strip shows, but
// for a code in the vendors' rows (NEC's row 13, lead byte AD, and the
// rows from 85 on, lead bytes F5 and up): such a character is written
// with its JIS X 0212 code when that set holds it, else it is lost.
void tst_eucJp::everyCharacterIsWrittenWithTheStripCode()
{
    int checked = 0;
    int vendors = 0;
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString character{QChar(char16_t(c))};
        const std::optional<QByteArray> strip = stripEucCode(character);
        if (!strip)
            continue;
        ++checked;
        const jisCharacters::Encoded encoded = eucJp::encode(character);
        const uchar lead = uchar(strip->at(0));
        if (strip->size() == 2 && (lead == 0xAD || lead >= 0xF5)) {
            ++vendors;
            const bool inJis0212 = encoded.bytes.size() == 3 && uchar(encoded.bytes[0]) == 0x8F &&
                                   encoded.lost.isEmpty() &&
                                   eucJp::decode(encoded.bytes) == character;
            const bool lost = encoded.bytes == "?" && encoded.lost.size() == 1;
            if (!inJis0212 && !lost)
                QFAIL(qPrintable(QStringLiteral("U+%1 of a vendor row written as %2")
                                     .arg(quint32(c), 4, 16, QLatin1Char('0'))
                                     .arg(QString::fromLatin1(encoded.bytes.toHex()))));
            continue;
        }
        if (encoded.bytes != *strip)
            QFAIL(qPrintable(QStringLiteral("U+%1 written as %2, the strip shows %3")
                                 .arg(quint32(c), 4, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(encoded.bytes.toHex()),
                                      QString::fromLatin1(strip->toHex()))));
    }
    // JIS X 0208's 6 879 characters and the 63 half-width katakana at least.
    QVERIFY2(checked > 6900, qPrintable(QString::number(checked)));
    // Code page 932 writes the IBM extensions in rows the strip cannot
    // show in EUC; of NEC's row 13 it writes 74 there (the other 9 are
    // twins of row 2's, which it prefers).
    QCOMPARE(vendors, 74);
}

void tst_eucJp::everyWrittenCharacterReadsBack()
{
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (QChar::isSurrogate(c))
            continue;
        const QString character{QChar(char16_t(c))};
        const jisCharacters::Encoded encoded = eucJp::encode(character);
        const bool lost = !encoded.lost.isEmpty();
        if (lost ? encoded.bytes != "?" : eucJp::decode(encoded.bytes) != character)
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'))));
    }
}

void tst_eucJp::corpusProseBothWays()
{
    const QByteArray euc = corpusFiles::read(QStringLiteral("prose.eucjp.txt"));
    const QString text = QString::fromUtf8(corpusFiles::read(QStringLiteral("prose.utf8.txt")));
    QVERIFY(!euc.isEmpty());
    QVERIFY(!text.isEmpty());
    QCOMPARE(eucJp::decode(euc), text);
    const jisCharacters::Encoded encoded = eucJp::encode(text);
    QCOMPARE(encoded.bytes, euc);
    QVERIFY(encoded.lost.isEmpty());
}

QTEST_GUILESS_MAIN(tst_eucJp)
#include "tst_eucJp.moc"
