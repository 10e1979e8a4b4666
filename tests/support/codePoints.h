#pragma once

#include <QString>

#include <string_view>

// Text given by its code points, in tests of characters beyond the BMP,
// marks and selectors. Unlike QString::fromUcs4, a leading U+FEFF is kept.
inline QString textOf(std::u32string_view codePoints)
{
    QString text;
    for (const char32_t codePoint : codePoints)
        text += QChar::fromUcs4(codePoint);
    return text;
}
