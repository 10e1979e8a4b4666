/*
 * Finds the one character that the caret follows or that the selection covers in a QTextDocument,
 * and turns the document's paragraph separators into newlines.
 */
#include "main/caretCharacter.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

bool isLineBreak(char32_t c)
{
    // QTextDocument separates its blocks with U+2029, so that separator counts as a line break
    // along with CR, LF and U+2028.
    return c == U'\r' || c == U'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The code point that ends at `end` (exclusive): one unit, or two when they
// form a surrogate pair.
QString codePointEndingAt(const QTextDocument& document, int end)
{
    const QChar last = document.characterAt(end - 1);
    // The end >= 2 test keeps characterAt from being asked for position -1.
    if (last.isLowSurrogate() && end >= 2) {
        const QChar first = document.characterAt(end - 2);
        if (first.isHighSurrogate())
            return QString(first) + last;
    }
    return QString(last);
}

} // namespace

QString CharacterAtCursor(const QTextCursor& cursor)
{
    const QTextDocument* document = cursor.document();
    if (!document || document->isEmpty())
        return {};

    QString character;
    const int start = cursor.selectionStart();
    const int length = cursor.selectionEnd() - start;
    if (length < 1) {
        const int caret = cursor.position();
        if (caret == 0)
            return {};
        character = codePointEndingAt(*document, caret);
    } else {
        const QString candidate = codePointEndingAt(*document, start + length);
        // A selection counts only when it is exactly one code point. For example, a surrogate pair
        // selected (length 2) yields both units, while two ordinary characters give a one-unit
        // candidate and nothing.
        if (candidate.size() != length)
            return {};
        character = candidate;
    }
    if (isLineBreak(character.at(0).unicode()))
        return {};
    return character;
}

QString PlainLines(QString documentText)
{
    documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return documentText;
}
