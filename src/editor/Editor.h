#pragma once

#include "document/DocumentModel.h"
#include "document/fileBytes.h"
#include "inspector/characterDetails.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class EditorLines;
class KanjiTextBox;
class Platform;
class QFont;
class QTextDocument;
class QWidget;

// The text the user edits and what belongs to it: the two text boxes
// txtKanji(0), which wraps words, and txtKanji(1), which does not, one of
// them shown; their one QTextDocument (the text), which the word-wrap
// switch hands from box to box with its undo history; the measuring
// surface picChar, which carries the text font; the document the text was
// loaded from (DocumentModel) with EditorLines, which tells which loaded
// line each line of the text still is; and the caret.
//
// The window's features work on the text through the editor: they read the
// character at the caret and the file's bytes at a place of the text, and
// move the caret with moveCaret, which brings it into sight the one way
// (a line taller than the box from its top).
class Editor : public QObject {
    Q_OBJECT

public:
    // txtKanji(0) wraps words, txtKanji(1) does not.
    static constexpr int BoxCount = 2;

    // Builds the boxes and picChar into the client area, which owns them;
    // the clipboard commands go through the platform.
    Editor(Platform& platform, QWidget* client);
    ~Editor() override;

    // The boxes: txtKanji(index), and the one shown (TextIndex).
    KanjiTextBox* box(int index) const { return txtKanji[index]; }
    KanjiTextBox* shownBox() const { return txtKanji[TextIndex]; }
    int shownIndex() const { return TextIndex; }
    // The text, whichever box shows it.
    QTextDocument& text() const { return *m_text; }

    // Shows the text box given (0 wraps words, 1 does not) with the text,
    // caret, selection and input mode of the one shown before, and gives
    // it the focus. The index of the box shown changes nothing.
    void SwitchTextBox(int index);

    // The text font of both boxes and picChar, plain.
    void setTextFont(const QFont& font);
    QFont textFont() const;

    // The document the text was loaded from: its file's lines and bytes.
    DocumentModel& document() { return m_document; }
    const DocumentModel& document() const { return m_document; }
    // Every line of the text with the loaded line it still is.
    textDocument::EditorContent lines() const;
    // Shows the document's text from its start (after an open or a new
    // document); its lines are the document's, the text unmodified.
    void showDocumentText(const QString& text);
    // After a save: the text is the file's now, its lines the file's lines,
    // the text unmodified; typing on is a new undo step.
    void attachDocumentLines();

    // The file's bytes of the document, for the lines the text still has.
    fileBytes::Lookup fileBytes() const;
    // What the file holds for the code units [position, position + length)
    // of the text, within one line; nothing when that line is not a loaded
    // line as it was loaded.
    std::optional<fileBytes::Found> fileBytesAt(int position, int length) const;

    // The character the status strip describes (CaretChar): the one just
    // before the caret, or the one character selected; empty for none.
    QString caretCharacter() const;
    // The same character with up to `reach` code units of the text around
    // it.
    characterDetails::CharacterInText characterAroundCaret(int reach) const;
    // Where that character (given) starts in the text.
    int caretCharacterStart(const QString& character) const;
    // The caret's place in the text.
    int caretPosition() const;

    // Puts the caret at `position` of the text, with the selection from
    // `anchor` when one is given, and brings it into sight; then
    // caretPlaced() tells whoever describes the character at the caret.
    void moveCaret(int position, std::optional<int> anchor = std::nullopt);
    // Brings the caret's line into sight (a tall line from its top).
    void showCaretLine();
    // Replaces the selection with the text, the caret after it in sight.
    void InsertText(const QString& text);

    // The Edit menu's work on the box shown.
    void cut();
    void copy();
    void paste();
    void selectAll();
    void undo();
    void redo();

signals:
    // moveCaret placed the caret.
    void caretPlaced();
    // The caret or the selection of the box shown moved, however.
    void selectionMoved();

private:
    void buildBox(int index, QWidget* client);
    void placeCaret(int position, int anchor);
    bool copySelection(const QString& failureMessage);

    Platform& m_platform;
    std::array<KanjiTextBox*, BoxCount> txtKanji{};
    QWidget* picChar = nullptr;
    QTextDocument* m_text = nullptr;
    EditorLines* m_lines = nullptr;
    DocumentModel m_document;
    int TextIndex = 0;
};
