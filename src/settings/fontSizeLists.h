#pragma once

#include <array>
#include <cstdint>

// The font sizes, in points, that the program offers: the text font sizes
// are the font dialog's list and the steps of "文字を大きく" / "文字を小さく";
// the status font sizes are the list of the status strip's size box.
namespace fontSizeLists {

inline constexpr std::array<std::int16_t, 15> TextFontSizes = {
    14, 24, 48, 60, 72, 84, 96, 108, 120, 132, 156, 180, 240, 360, 480};
inline constexpr std::array<std::int16_t, 7> StatusFontSizes = {8, 9, 10, 12, 14, 16, 18};

} // namespace fontSizeLists
