#include "help/textSearch.h"

#include <QString>
#include <QTextDocument>

namespace textSearch {

QTextCursor FindAround(const QTextDocument& document, const QString& text, const QTextCursor& from,
                       bool backward)
{
    if (text.isEmpty())
        return {};
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    const QTextCursor found = document.find(text, from, flags);
    if (!found.isNull())
        return found;
    // Round the end: once more from the other end of the document.
    const int otherEnd = backward ? document.characterCount() - 1 : 0;
    return document.find(text, otherEnd, flags);
}

} // namespace textSearch
