#pragma once

#include <QStringView>

#include <optional>

// Left and Right move the caret one code point at a time, not one grapheme
// cluster: in a tool that describes the character before the caret, the
// base letter before a combining mark (ｶ in ｶﾞ, か before U+3099), a kanji
// before its variation selector, an emoji before its skin-tone modifier and
// each part of a joined sequence must all be reachable. Only a surrogate
// pair stays one step, since its halves are no characters.
namespace caretStep {

enum class Direction { Back, Forward };

// The column one code point before or after `column` in the line, or
// nothing when the step leaves the line (at its start or end), where moving
// over the line break is left to the editor.
std::optional<int> Step(QStringView line, int column, Direction direction);

} // namespace caretStep
