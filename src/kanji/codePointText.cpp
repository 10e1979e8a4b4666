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

CodePoint at(QStringView text, qsizetype position)
{
    const QChar unit = text.at(position);
    if (unit.isHighSurrogate() && position + 1 < text.size() &&
        text.at(position + 1).isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text.at(position + 1)), position, 2};
    }
    return {unit.unicode(), position, 1};
}

qsizetype count(QStringView text)
{
    qsizetype count = text.size();
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
            --count;
    }
    return count;
}

} // namespace codePointText
