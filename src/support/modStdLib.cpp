/*
 * Reads locale-formatted text as a 16-bit integer and checks it against a range. CheckRange does
 * all its parsing through ToInt16, so both refuse the same texts.
 */
#include "support/modStdLib.h"

#include "support/twips.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace modStdLib {

std::optional<std::int16_t> ToInt16(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The default locale is used, so "1,5" reads as a number where the comma is the decimal sign.
    const double value = QLocale().toDouble(trimmed, &ok);
    // Far outside the range: refuse before rounding, which works in a long.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e6)
        return std::nullopt;
    // Rounding comes after the 1e6 check. By the header's rule, 2.5 gives 2, and 32767.5 gives
    // 32768, which the range test below refuses.
    const double rounded = static_cast<double>(twips::roundHalfEven(value));
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool CheckRange(const QString& text, std::int16_t min, std::int16_t max)
{
    const std::optional<std::int16_t> value = ToInt16(text);
    // No value, or one outside min..max, gives false.
    return value && *value >= min && *value <= max;
}

} // namespace modStdLib
