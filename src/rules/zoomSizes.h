#pragma once

#include "settings/fontSizeLists.h"

#include <cstdint>
#include <optional>

// The text font sizes that "文字を大きく" and "文字を小さく" step along.
namespace zoomSizes {

inline constexpr const auto& Table = fontSizeLists::TextFontSizes;

// The next larger size in the table; a size between two entries goes to the
// upper one, a size below the table to its first entry. Nothing at or
// beyond the last entry.
std::optional<std::int16_t> Up(std::int16_t size);

// The next smaller size; nothing at or below the first entry.
std::optional<std::int16_t> Down(std::int16_t size);

} // namespace zoomSizes
