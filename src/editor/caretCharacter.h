#pragma once

#include "inspector/characterDetails.h"

#include <QString>

class QTextCursor;

namespace caretCharacter {

// The character the status strip describes: the one just before the caret,
// or the one character selected. A character is a code point, so a
// surrogate pair counts as one. Line breaks, the start of the text and a
// selection of two or more characters give the empty string.
//
// Only the characters around the cursor are looked at, never the whole
// text, so the cost does not grow with the document.
QString CharacterAtCursor(const QTextCursor& cursor);

// The same character with up to `reach` UTF-16 code units of the text
// before and after it (within the document), so that the marks around it
// can be seen. Everything empty when there is no character.
characterDetails::CharacterInText CharacterAroundCursor(const QTextCursor& cursor, int reach);

// Text taken from an editor document with its line breaks as "\n".
// The document marks paragraph ends with U+2029; every other character,
// non-breaking spaces included, is kept as it is.
QString PlainLines(QString documentText);

} // namespace caretCharacter
