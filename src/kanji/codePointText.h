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

} // namespace codePointText
