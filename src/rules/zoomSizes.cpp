/*
 * Steps a font size to the neighbouring entry of the ascending size table, or gives nothing past
 * either end.
 */
#include "rules/zoomSizes.h"

#include <algorithm>

namespace zoomSizes {

std::optional<std::int16_t> Up(std::int16_t size)
{
    if (size >= Table.back())
        return std::nullopt;
    // The search stops before the last entry, which the guard proves larger, so a miss lands on
    // it: 470 goes to 480.
    const auto larger = std::find_if(Table.begin(), Table.end() - 1,
                                     [size](std::int16_t entry) { return entry > size; });
    return *larger;
}

std::optional<std::int16_t> Down(std::int16_t size)
{
    if (size <= Table.front())
        return std::nullopt;
    // Likewise, a miss lands on the first entry: 20 goes to 14.
    const auto smaller = std::find_if(Table.rbegin(), Table.rend() - 1,
                                      [size](std::int16_t entry) { return entry < size; });
    return *smaller;
}

} // namespace zoomSizes
