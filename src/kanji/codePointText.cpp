#include "kanji/codePointText.h"

namespace codePointText {

QString hexDigits(char32_t codePoint)
{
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

} // namespace codePointText
