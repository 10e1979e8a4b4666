/*
 * Builds the eight status-strip captions for one character and its text font. Describe starts from
 * the Placeholders captions and replaces each field through framed(). Codes encodes the character
 * once with a code page 932 encoder. It derives the JIS and EUC bytes and the 区点 number from those
 * Shift-JIS bytes with the modKanji conversions. Any code that cannot be had keeps the Dash
 * placeholder.
 */
#include "inspector/statusCaptions.h"

#include "kanji/codePointText.h"
#include "kanji/cp932.h"

#include <QList>

#include <optional>

namespace statusCaptions {
namespace {

// The placeholder for every value a character lacks, in Placeholders as in CodeValues.
const QString Dash = QStringLiteral("－");

QString framed(const QString& text)
{
    // One blank on each side keeps the header's rule that every caption begins and ends with a
    // blank.
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

QString fiveDigitKuten(std::int32_t kuten)
{
    // Four zeros go in front, then the last five characters are kept: 402 becomes "0000402", then
    // "00402".
    return (QStringLiteral("0000") + QString::number(kuten)).right(5);
}

modKanji::ByteString toByteString(const QByteArray& bytes)
{
    return modKanji::ByteString(bytes.begin(), bytes.end());
}

} // namespace

QString HexBytes(const modKanji::ByteString& bytes)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    QString text = QStringLiteral("0x");
    for (const std::uint8_t byte : bytes) {
        // High nibble first, then low: byte 0x82 gives "8" then "2".
        text += QChar(Digits[byte >> 4]);
        text += QChar(Digits[byte & 0xF]);
    }
    return text;
}

QString PointSizeText(double pointSize)
{
    // The size as a single-precision value would print: 13.33333, not 13.333333015.
    return QString::number(static_cast<double>(static_cast<float>(pointSize)), 'g', 7);
}

QString PixelField(int value, int digits)
{
    // A width of zero or less gives an empty field rather than a padded one.
    if (digits <= 0)
        return {};
    // rightJustified pads but never truncates, so right() trims a longer number: 7 with 3 digits
    // gives "  7", and 1234 gives "234".
    return QString::number(value).rightJustified(digits, QLatin1Char(' ')).right(digits);
}

QString UnicodeDigits(const QString& character)
{
    const QList<uint> codePoints = character.toUcs4();
    // Only the first code point is read; an empty string reads as code point 0 and so gives
    // "0000".
    return codePointText::hexDigits(codePoints.isEmpty() ? 0 : codePoints.constFirst());
}

std::optional<std::int32_t> KutenOf(const QString& character)
{
    const std::optional<QByteArray> encoded = cp932::encodeCharacter(character);
    if (!encoded)
        return std::nullopt;
    const std::int32_t kuten = modKanji::SjisToKuten(toByteString(*encoded));
    // A negative result from SjisToKuten means the bytes have no 区点 number.
    if (kuten < 0)
        return std::nullopt;
    return kuten;
}

CodeValues Codes(const QString& character)
{
    cp932::CharacterEncoder encoder;
    // A fresh encoder for each call; callers describing many characters pass one of their own
    // instead.
    return Codes(character, encoder);
}

CodeValues Codes(const QString& character, cp932::CharacterEncoder& encoder)
{
    // All four texts start as placeholders and shiftJisBytes as nothing, so a failed encoding
    // returns them unchanged.
    CodeValues codes{std::nullopt, Dash, Dash, Dash, Dash};
    const std::optional<QByteArray> encoded = encoder.encode(character);
    if (!encoded)
        return codes;
    codes.shiftJisBytes = encoded;
    const modKanji::ByteString sjis = toByteString(*encoded);
    codes.shiftJis = HexBytes(sjis);

    // The conversion gets a copy, whose bytes then give the JIS caption; sjis stays as encoded for
    // the EUC and 区点 steps.
    modKanji::ByteString jis = sjis;
    modKanji::SjisToJis(jis);
    codes.jis = HexBytes(jis);

    modKanji::ByteString euc = sjis;
    modKanji::SjisToEuc(euc);
    codes.euc = HexBytes(euc);

    const std::int32_t kuten = modKanji::SjisToKuten(sjis);
    // A negative 区点 leaves the Dash in place.
    if (kuten >= 0)
        codes.kuten = fiveDigitKuten(kuten);
    return codes;
}

Captions Placeholders(int pixelDigits)
{
    // Two fewer blanks than the pixel width, never negative: a width of 4 gives "Pixels:  －x  －".
    const QString padding(qMax(pixelDigits - 2, 0), QLatin1Char(' '));
    return {
        QStringLiteral("  "),
        framed(QStringLiteral("UniCode:") + Dash),
        framed(QStringLiteral("Shift-JIS:") + Dash),
        framed(QStringLiteral("JIS:") + Dash),
        framed(QStringLiteral("EUC:") + Dash),
        framed(QStringLiteral("区点:") + Dash),
        framed(QStringLiteral("Font Name:") + Dash),
        framed(QStringLiteral("Pixels:") + padding + Dash + QLatin1Char('x') + padding + Dash),
    };
}

Captions Describe(const QString& character, const FontFacts& font, int pixelDigits)
{
    // Starting from the placeholders keeps the lacking codes as Dash when the character cannot be
    // encoded.
    Captions captions = Placeholders(pixelDigits);
    // With no character, every caption stays a placeholder.
    if (character.isEmpty())
        return captions;
    const auto set = [&captions](StatusField field, const QString& text) {
        captions[IndexOf(field)] = framed(text);
    };

    set(StatusField::Character, character);
    set(StatusField::Unicode, QStringLiteral("UniCode:0x") + UnicodeDigits(character));

    // Codes opens its own encoder each time Describe is called.
    const CodeValues codes = Codes(character);
    set(StatusField::ShiftJis, QStringLiteral("Shift-JIS:") + codes.shiftJis);
    set(StatusField::Jis, QStringLiteral("JIS:") + codes.jis);
    set(StatusField::Euc, QStringLiteral("EUC:") + codes.euc);
    set(StatusField::Kuten, QStringLiteral("区点:") + codes.kuten);

    set(StatusField::Font, QStringLiteral("FontName:") + font.name + QLatin1Char('(') +
                               PointSizeText(font.pointSize) + QStringLiteral("pt)"));
    set(StatusField::Pixels, QStringLiteral("Pixels:") + PixelField(font.widthPixels, pixelDigits) +
                                 QLatin1Char('x') + PixelField(font.heightPixels, pixelDigits));
    return captions;
}

} // namespace statusCaptions
