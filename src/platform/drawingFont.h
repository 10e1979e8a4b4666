#pragma once

#include <QString>

class QFont;

// The fonts that really draw a text: the font asked for, or the fonts the
// font system falls back to for the characters it lacks.
namespace drawingFont {

// The families that drew the text laid out in the font, when they are not
// simply the configured family: the empty text when that family drew it.
// The families come in the order of their glyph runs, each once, by their
// Japanese names where they have one ("IPAmj明朝", not "IPAmjMincho"),
// joined by ", "; "（字形なし）" follows when no font had a glyph for the
// text.
QString FallbackFamilies(const QString& text, const QFont& font, const QString& configuredFamily);

} // namespace drawingFont
