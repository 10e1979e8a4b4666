#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Small stateless routines for files, paths and numbers.
namespace modStdLib {

// The text as a 16-bit integer, read in the user's locale: blanks around it
// are allowed and a fraction is rounded to the nearest integer, halves to
// even. Nothing when the text is empty, not a number or out of range.
std::optional<std::int16_t> ToInt16(const QString& text);

// True when the text reads as a 16-bit integer (ToInt16) within min..max.
bool CheckRange(const QString& text, std::int16_t min, std::int16_t max);

} // namespace modStdLib
