/*
 * Steps the caret one UTF-16 column, or two over a complete high-then-low surrogate pair, and
 * refuses a column outside 0..length.
 */
#include "inspector/caretStep.h"

namespace caretStep {

std::optional<int> Step(QStringView line, int column, Direction direction)
{
    const int length = static_cast<int>(line.size());
    if (column < 0 || column > length)
        return std::nullopt;
    if (direction == Direction::Forward) {
        if (column == length)
            return std::nullopt;
        // A lone half, such as a high surrogate at the line's end, counts as one column.
        const bool pair = column + 1 < length && line[column].isHighSurrogate() &&
                          line[column + 1].isLowSurrogate();
        return column + (pair ? 2 : 1);
    }
    if (column == 0)
        return std::nullopt;
    const bool pair =
        column >= 2 && line[column - 1].isLowSurrogate() && line[column - 2].isHighSurrogate();
    return column - (pair ? 2 : 1);
}

} // namespace caretStep
