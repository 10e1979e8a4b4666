#pragma once

#include <QString>

// How the program writes a code point: in upper-case hexadecimal with at
// least four digits, as the status strip, the tooltip, the code prompt's
// preview and the save question all show it.
namespace codePointText {

// "0041", "3042", "20BB7".
QString hexDigits(char32_t codePoint);

// "U+0041", "U+20BB7".
QString uPlus(char32_t codePoint);

// The code point as text: one UTF-16 unit, or a surrogate pair beyond
// U+FFFF. U+FEFF is kept (QString::fromUcs4 takes a leading one for a
// byte-order mark and drops it).
QString character(char32_t codePoint);

} // namespace codePointText
