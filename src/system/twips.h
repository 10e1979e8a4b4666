#pragma once

#include <cmath>

// Window designs are given in twips, 1440 to the inch: 15 twips to a pixel
// at 96 pixels per inch. Geometry that the settings file keeps is in whole
// pixels, rounded to the nearest, halves to even.
namespace twips {

inline constexpr double PerInch = 1440.0;

inline double toPixels(double twips, double pixelsPerInch)
{
    return twips * pixelsPerInch / PerInch;
}

inline double fromPixels(double pixels, double pixelsPerInch)
{
    return pixels * PerInch / pixelsPerInch;
}

// Nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
inline long roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    long result = static_cast<long>(floor);
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

} // namespace twips
