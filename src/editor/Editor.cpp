/*
 * Keeps the text the user edits in one QTextDocument and shows it in one of two KanjiTextBoxes,
 * moving the document itself when the shown box changes. Each box gets its own editor-owned
 * document in buildBox; the first box's document becomes the text, watched by an EditorLines.
 * Because the document travels between the boxes, m_text stays the text wherever it is shown.
 * TextIndex picks the box that every caret, insert and Edit command works on. Clipboard reads and
 * writes go through the Platform.
 */
#include "editor/Editor.h"

#include "editor/EditorLines.h"
#include "editor/KanjiTextBox.h"
#include "editor/caretCharacter.h"
#include "platform/Platform.h"
#include "platform/clipboardCopy.h"

#include <QFont>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

Editor::Editor(Platform& platform, QWidget* client)
    : QObject(client)
    , m_platform(platform)
{
    // Both boxes must exist before box 0's document is taken as the text.
    for (int i = 0; i < BoxCount; ++i)
        buildBox(i, client);
    m_text = txtKanji[0]->document();
    // EditorLines makes the document its parent, so the document owns it.
    m_lines = new EditorLines(m_text);
    txtKanji[0]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtKanji[0]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtKanji[1]->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtKanji[1]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtKanji[1]->hide();

    picChar = new QWidget(client);
    picChar->setObjectName(QStringLiteral("picChar"));
    picChar->hide();
}

Editor::~Editor() = default;

void Editor::buildBox(int index, QWidget* client)
{
    auto* box = new KanjiTextBox(client);
    box->setObjectName(QStringLiteral("txtKanji(%1)").arg(index));
    // The documents belong to the editor, not to a box: the word-wrap
    // switch hands the text from box to box.
    auto* document = new QTextDocument(this);
    // QPlainTextEdit works only with a document laid out by QPlainTextDocumentLayout.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    box->setDocument(document);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Only the box shown reports its caret.
    const auto moved = [this, box] {
        // The shown box is checked when the signal fires, so a signal from the hidden box is
        // dropped.
        if (box == shownBox())
            emit selectionMoved();
    };
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, moved);
    connect(box, &QPlainTextEdit::selectionChanged, this, moved);
    txtKanji[index] = box;
}

void Editor::SwitchTextBox(int index)
{
    if (index == TextIndex)
        return;
    KanjiTextBox* old = txtKanji[TextIndex];
    KanjiTextBox* shown = txtKanji[index];

    shown->setImeMode(old->imeMode());
    // The document itself changes boxes, so that its undo history goes with
    // the text; the hidden box keeps the shown box's empty document.
    const QTextCursor selection = old->textCursor();
    QTextDocument* document = old->document();
    old->setDocument(shown->document());
    // This clears the empty document that the old box has just received, not the text.
    old->clear();
    shown->setDocument(document);
    shown->setGeometry(old->geometry());
    old->hide();
    shown->show();
    // TextIndex changes before placeCaret, which works on shownBox; otherwise the caret would be
    // placed in the box just hidden.
    TextIndex = index;
    // Position and anchor keep the selection's direction: a selection dragged from 10 back to 4 is
    // restored with its anchor at 10 and the caret at 4.
    placeCaret(selection.position(), selection.anchor());
    shown->setFocus();
}

void Editor::setTextFont(const QFont& font)
{
    for (KanjiTextBox* box : txtKanji)
        box->setFont(font);
    // picChar takes the font the box ended up with, not the argument, and textFont reads it back
    // from there.
    picChar->setFont(txtKanji[0]->font());
}

QFont Editor::textFont() const
{
    return picChar->font();
}

// ---------------------------------------------------------------------------
// The document and its lines

textDocument::EditorContent Editor::lines() const
{
    return m_lines->lines();
}

void Editor::showDocumentText(const QString& text)
{
    m_text->setPlainText(text);
    attachDocumentLines();
    // A text just loaded (or emptied) is shown from its start.
    placeCaret(0, 0);
}

void Editor::attachDocumentLines()
{
    m_lines->attach(m_document.editorContent());
}

fileBytes::Lookup Editor::fileBytes() const
{
    return fileBytes::Lookup(m_document.file(), m_document.fileVersion());
}

std::optional<fileBytes::Found> Editor::fileBytesAt(int position, int length) const
{
    const QTextBlock block = m_text->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    // The offset is taken within the block: position 15 in a block starting at 12 asks for the
    // bytes from offset 3.
    return fileBytes().bytesOf(m_lines->lineAt(block), m_lines->fileVersion(),
                               position - block.position(), length);
}

// ---------------------------------------------------------------------------
// The caret

QString Editor::caretCharacter() const
{
    return caretCharacter::CharacterAtCursor(shownBox()->textCursor());
}

characterDetails::CharacterInText Editor::characterAroundCaret(int reach) const
{
    return caretCharacter::CharacterAroundCursor(shownBox()->textCursor(), reach);
}

int Editor::caretCharacterStart(const QString& character) const
{
    const QTextCursor cursor = shownBox()->textCursor();
    // Without a selection the character ends at the caret: a caret at 7 after a character of two
    // UTF-16 units gives 5.
    return cursor.hasSelection() ? cursor.selectionStart()
                                 : cursor.position() - static_cast<int>(character.size());
}

int Editor::caretPosition() const
{
    return shownBox()->textCursor().position();
}

void Editor::moveCaret(int position, std::optional<int> anchor)
{
    // Without an anchor the selection is empty.
    placeCaret(position, anchor.value_or(position));
    emit caretPlaced();
}

void Editor::placeCaret(int position, int anchor)
{
    KanjiTextBox* box = shownBox();
    QTextCursor cursor = box->textCursor();
    // Setting the anchor first and then moving with KeepAnchor selects from the anchor to the
    // position.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->showCaretLine();
}

void Editor::showCaretLine()
{
    shownBox()->showCaretLine();
}

void Editor::InsertText(const QString& text)
{
    KanjiTextBox* box = shownBox();
    QTextCursor cursor = box->textCursor();
    cursor.insertText(text);
    box->setTextCursor(cursor);
    box->showCaretLine();
}

// ---------------------------------------------------------------------------
// Edit commands

bool Editor::copySelection(const QString& failureMessage)
{
    // selectedText marks line breaks with U+2029, and the selection goes through PlainLines before
    // it is copied.
    const QString selected = caretCharacter::PlainLines(shownBox()->textCursor().selectedText());
    return clipboardCopy::copyText(m_platform, shownBox()->window(), selected, failureMessage);
}

void Editor::copy()
{
    copySelection(clipboardCopy::copyFailed());
}

void Editor::cut()
{
    // The selection is removed only when the copy succeeded, so a failed cut loses no text.
    if (copySelection(QStringLiteral("クリップボードへの切り取りに失敗しました。")))
        shownBox()->textCursor().removeSelectedText();
}

void Editor::paste()
{
    // When the clipboard gives no text, paste changes nothing.
    if (const std::optional<QString> text = m_platform.clipboardText()) {
        shownBox()->insertPlainText(*text);
        showCaretLine();
    }
}

void Editor::selectAll()
{
    shownBox()->selectAll();
}

void Editor::undo()
{
    shownBox()->undo();
}

void Editor::redo()
{
    shownBox()->redo();
}
