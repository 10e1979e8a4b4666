#include "editor/KanjiTextBox.h"

#include "editor/caretCharacter.h"
#include "inspector/caretStep.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

namespace {

QStringList localFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

bool isEditMenuShortcut(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
           key->matches(QKeySequence::Paste) || key->matches(QKeySequence::SelectAll);
}

// Qt types nothing for a key pressed with Ctrl or Ctrl+Shift, so that the
// shortcuts type nothing; but it counts the keypad flag as a modifier of its
// own, and would type the digit of Ctrl with a keypad key. The flag only
// tells where the key is: Ctrl with a keypad digit types nothing either.
bool ctrlKeypadText(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    return modifiers.testFlag(Qt::KeypadModifier) && !key->text().isEmpty() &&
           (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier));
}

} // namespace

KanjiTextBox::KanjiTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setAcceptDrops(true);
}

QString KanjiTextBox::text() const
{
    return caretCharacter::PlainLines(document()->toRawText());
}

int KanjiTextBox::selectionStart() const
{
    return textCursor().selectionStart();
}

int KanjiTextBox::selectionLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

bool KanjiTextBox::event(QEvent* event)
{
    // Cut, Copy, Paste and Select all go through the window's Edit menu, so
    // the keys reach its entries instead of the box's own handling.
    if (event->type() == QEvent::ShortcutOverride &&
        isEditMenuShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void KanjiTextBox::keyPressEvent(QKeyEvent* event)
{
    m_keyConsumed = false;
    emit keyDown(event->key(), event->modifiers());
    if (m_keyConsumed || ctrlKeypadText(event)) {
        event->accept();
        return;
    }
    if (!stepOneCodePoint(event))
        QPlainTextEdit::keyPressEvent(event);
    keepTallCaretLineTopInSight();
}

void KanjiTextBox::showCaretLine()
{
    ensureCursorVisible();
    keepTallCaretLineTopInSight();
}

// The box scrolls by whole lines. When the caret's line is taller than the
// view and its top is out of sight, it becomes the first line shown.
void KanjiTextBox::keepTallCaretLineTopInSight()
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    // A text just set is laid out only when it is first shown.
    if (auto* plainLayout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout()))
        plainLayout->ensureBlockLayout(block);
    const QTextLayout* layout = block.layout();
    if (!layout)
        return;
    const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
    const int viewHeight = viewport()->height();
    if (!line.isValid() || line.height() <= viewHeight)
        return;
    if (caretLineTop(block, line).value_or(-1.0) >= 0.0)
        return;
    verticalScrollBar()->setValue(block.firstLineNumber() + line.lineNumber());
}

// Where the top of a line lies in the view, found from the first block
// shown down to the line's block; nothing when the block lies above the
// view or below it.
std::optional<qreal> KanjiTextBox::caretLineTop(const QTextBlock& block,
                                                const QTextLine& line) const
{
    QTextBlock shown = firstVisibleBlock();
    qreal top = blockBoundingGeometry(shown).translated(contentOffset()).top();
    const int viewHeight = viewport()->height();
    while (shown.isValid() && shown != block && top < viewHeight) {
        top += blockBoundingRect(shown).height();
        shown = shown.next();
    }
    if (shown != block)
        return std::nullopt;
    const qreal lineTop = top + line.y();
    if (lineTop >= viewHeight)
        return std::nullopt;
    return lineTop;
}

// Left and Right, with or without Shift, step one code point within the
// line. Left or Right alone on a selection, and every step over a line
// break, stay the editor's own.
bool KanjiTextBox::stepOneCodePoint(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool extend = modifiers == Qt::ShiftModifier;
    if ((event->key() != Qt::Key_Left && event->key() != Qt::Key_Right) ||
        (modifiers != Qt::NoModifier && !extend))
        return false;
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection() && !extend)
        return false;
    const caretStep::Direction direction =
        event->key() == Qt::Key_Left ? caretStep::Direction::Back : caretStep::Direction::Forward;
    const std::optional<int> column =
        caretStep::Step(cursor.block().text(), cursor.positionInBlock(), direction);
    if (!column)
        return false;
    cursor.setPosition(cursor.block().position() + *column,
                       extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    event->accept();
    return true;
}

void KanjiTextBox::keyReleaseEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyReleaseEvent(event);
    emit keyUp();
}

void KanjiTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    keepTallCaretLineTopInSight();
    emit clicked();
}

void KanjiTextBox::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    keepTallCaretLineTopInSight();
}

void KanjiTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void KanjiTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    // A popup menu or the menu bar giving the focus back is no new focus:
    // the user may have switched the input method off meanwhile.
    const Qt::FocusReason reason = event->reason();
    if (m_imeMode == 1 && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
        emit inputMethodWanted();
}

// An input method that clears a composition the box does not show (IBus's
// engines do as they are switched into hiragana input) changes nothing;
// passed on, it would count as an edit of the text.
void KanjiTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (changesNothing(event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
    keepTallCaretLineTopInSight();
}

bool KanjiTextBox::changesNothing(const QInputMethodEvent* event) const
{
    const QTextLayout* layout = textCursor().block().layout();
    return event->commitString().isEmpty() && event->preeditString().isEmpty() &&
           event->replacementLength() == 0 && event->attributes().isEmpty() &&
           (!layout || layout->preeditAreaText().isEmpty());
}

void KanjiTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void KanjiTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (localFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void KanjiTextBox::dropEvent(QDropEvent* event)
{
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit filesDropped(paths);
}
