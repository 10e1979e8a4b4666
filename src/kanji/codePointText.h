#pragma once

#include <QString>
#include <QStringView>

// How the program writes a code point: in upper-case hexadecimal with at
// least four digits, as the status strip, the tooltip, the code prompt's
// preview and the save question all show it; and how it reads the code
// points of a text, a surrogate pair as one.
namespace codePointText {

// "0041", "3042", "20BB7".
QString hexDigits(char32_t codePoint);

// "U+0041", "U+20BB7".
QString uPlus(char32_t codePoint);

// The code point as text: one UTF-16 unit, or a surrogate pair beyond
// U+FFFF. U+FEFF is kept (QString::fromUcs4 takes a leading one for a
// byte-order mark and drops it).
QString character(char32_t codePoint);

// One code point of a text: a surrogate pair is one, a lone surrogate is
// one (its own unit).
struct CodePoint {
    char32_t value = 0;
    qsizetype position = 0; // in UTF-16 code units
    qsizetype length = 1;   // 1, or 2 for a surrogate pair
};

// The code point that begins at `position` of the text. Inline: the line
// check and the codecs call it for every character.
inline CodePoint at(QStringView text, qsizetype position)
{
    const QChar unit = text.at(position);
    if (unit.isHighSurrogate() && position + 1 < text.size() &&
        text.at(position + 1).isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text.at(position + 1)), position, 2};
    }
    return {unit.unicode(), position, 1};
}

// How many code points the text holds.
qsizetype count(QStringView text);

} // namespace codePointText
