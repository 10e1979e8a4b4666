/*
 * Writes code points as upper-case hexadecimal and counts a text's code points.
 */
#include "kanji/codePointText.h"

namespace codePointText {

QString hexDigits(char32_t codePoint)
{
    // 0x41 becomes "41", then is padded to "0041"; five digits stay as they are.
    return QString::number(static_cast<uint>(codePoint), 16)
        .toUpper()
        .rightJustified(4, QLatin1Char('0'));
}

QString uPlus(char32_t codePoint)
{
    return QStringLiteral("U+") + hexDigits(codePoint);
}

QString character(char32_t codePoint)
{
    return QStringView(QChar::fromUcs4(codePoint)).toString();
}

qsizetype count(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        // Starting from the unit count, one is taken off for each low surrogate right after a high
        // one, so a lone surrogate counts as one.
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}

} // namespace codePointText
