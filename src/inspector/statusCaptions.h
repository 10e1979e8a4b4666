#pragma once

#include "kanji/cp932.h"
#include "kanji/modKanji.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The eight captions of the status strip: the character, its Unicode,
// Shift-JIS, JIS and EUC-JP codes, its 区点 number, the text font and the
// character's size in pixels. Every caption begins and ends with a blank.
namespace statusCaptions {

// The fields of the strip, in their order: one label each.
enum class StatusField { Character, Unicode, ShiftJis, Jis, Euc, Kuten, Font, Pixels };
inline constexpr int FieldCount = static_cast<int>(StatusField::Pixels) + 1;

// The place of a field in the strip (and in Captions): 0 to 7.
constexpr int IndexOf(StatusField field)
{
    return static_cast<int>(field);
}
// The field at a place of the strip, 0 to 7.
constexpr StatusField FieldAt(int index)
{
    return static_cast<StatusField>(index);
}

using Captions = std::array<QString, FieldCount>;

// What the font system says about the text font, and the character's size
// in that font.
struct FontFacts {
    QString name;         // the face name as the settings hold it
    double pointSize = 0; // as the font system reports it back
    int widthPixels = 0;
    int heightPixels = 0;
};

// "0x" and two upper-case hexadecimal digits per byte: 0x41, 0x82A0.
QString HexBytes(const modKanji::ByteString& bytes);

// A point size in its shortest decimal form: 12, 10.5, 14.25.
QString PointSizeText(double pointSize);

// A pixel figure right-aligned in a field of `digits` characters; a longer
// number keeps only its last `digits` characters.
QString PixelField(int value, int digits);

// The Unicode code point in upper-case hexadecimal, at least four digits.
QString UnicodeDigits(const QString& character);

// The 区点 number of the character, when code page 932 gives it one.
std::optional<std::int32_t> KutenOf(const QString& character);

// The values of the strip's four code captions for a character, without
// their names: "0x82A0", "0x2422", "0xA4A2", "00402". A code the character
// lacks is the placeholder "－", as in the strip.
struct CodeValues {
    std::optional<QByteArray> shiftJisBytes; // nothing when code page 932 lacks it
    QString shiftJis;
    QString jis;
    QString euc;
    QString kuten;
};
CodeValues Codes(const QString& character);
// The same with the encoder given, for callers that describe many characters.
CodeValues Codes(const QString& character, cp932::CharacterEncoder& encoder);

// The captions when there is no character.
Captions Placeholders(int pixelDigits);

// The captions for one character (a code point, possibly a surrogate pair).
// A character that code page 932 cannot encode keeps the placeholders in
// the Shift-JIS, JIS, EUC and 区点 captions.
Captions Describe(const QString& character, const FontFacts& font, int pixelDigits);

} // namespace statusCaptions
