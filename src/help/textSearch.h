#pragma once

#include <QTextCursor>

class QString;
class QTextDocument;

namespace textSearch {

// Searching a document as a viewer's find bar does: forward from the end
// of the current selection (backward from its start), letters in any case,
// going round the end (or the beginning) of the document once. The result
// selects the text found; it is a null cursor when the text is nowhere in
// the document or is empty.
QTextCursor FindAround(const QTextDocument& document, const QString& text, const QTextCursor& from,
                       bool backward);

} // namespace textSearch
