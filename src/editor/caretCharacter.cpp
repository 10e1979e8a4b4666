/*
 * Finds the code point just before the caret, or the one selected, by reading only the document's
 * characters next to the cursor. CharacterAroundCursor builds on CharacterAtCursor: it places the
 * found character as ending at the selection end or the caret, then copies up to `reach` units on
 * either side. PlainLines turns the document's paragraph separators into newlines.
 */
#include "editor/caretCharacter.h"

#include <QTextCursor>
#include <QTextDocument>

namespace caretCharacter {

namespace {

bool isLineBreak(char32_t c)
{
    // The document's own paragraph and line separators count as breaks as well as CR and LF, so no
    // kind of break is reported as a character.
    return c == U'\r' || c == U'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The code point that ends at `end` (exclusive): one unit, or two when they
// form a surrogate pair.
QString codePointEndingAt(const QTextDocument& document, int end)
{
    const QChar last = document.characterAt(end - 1);
    // A low surrogate with a high surrogate before it forms one code point. The end >= 2 test
    // keeps the second lookup at position 0 or above. A lone surrogate comes back as a single
    // unit.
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
    // With no selection, the character is the one ending at the caret; at position 0 there is
    // none.
    if (length < 1) {
        const int caret = cursor.position();
        if (caret == 0)
            return {};
        character = codePointEndingAt(*document, caret);
    } else {
        const QString candidate = codePointEndingAt(*document, start + length);
        // The selection counts only when it is exactly one code point. A selected surrogate pair
        // has length 2 and a 2-unit candidate; two ordinary characters have length 2 but a 1-unit
        // candidate, and are refused.
        if (candidate.size() != length)
            return {};
        character = candidate;
    }
    if (isLineBreak(character.at(0).unicode()))
        return {};
    return character;
}

characterDetails::CharacterInText CharacterAroundCursor(const QTextCursor& cursor, int reach)
{
    characterDetails::CharacterInText around;
    around.character = CharacterAtCursor(cursor);
    if (around.character.isEmpty())
        return around;
    const QTextDocument& document = *cursor.document();
    const int end = cursor.hasSelection() ? cursor.selectionEnd() : cursor.position();
    // The start is the end less the character's 1 or 2 units, matching how CharacterAtCursor found
    // it.
    const int start = end - static_cast<int>(around.character.size());
    for (int i = qMax(0, start - reach); i < start; ++i)
        around.before += document.characterAt(i);
    // characterCount() includes the document's closing paragraph separator, so `after` can end
    // with it.
    const int last = qMin(end + reach, document.characterCount());
    for (int i = end; i < last; ++i)
        around.after += document.characterAt(i);
    return around;
}

QString PlainLines(QString documentText)
{
    documentText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return documentText;
}

} // namespace caretCharacter
