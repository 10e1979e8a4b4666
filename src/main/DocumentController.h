#pragma once

#include "document/DocumentModel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class EditorLines;
class Platform;
enum class MessageAnswer;
class QTextDocument;
class QWidget;
class clsComDlg;
struct SettingsRecord;

// The File menu's work on the one document the editor shows: new, open,
// save, save as, reopen in another encoding, the encoding of the next save
// and the question before unsaved changes are dropped. It owns the
// document model and the file dialogs and borrows the platform, the
// settings record and the editor's text (a QTextDocument, whose modified
// state is the document's: it follows every edit and comes back to clean
// when the user undoes back to the text last loaded or saved). The text's
// EditorLines, made here, tells the model which loaded line each line of
// the text still is.
class DocumentController : public QObject {
    Q_OBJECT

public:
    using Encoding = textEncoding::Encoding;

    // The window owns the controller and is the owner of its dialogs and
    // message boxes.
    DocumentController(Platform& platform, SettingsRecord& settings, QTextDocument& text,
                       QWidget* window);
    ~DocumentController() override;

    // The path of the document's file; empty for a new document.
    const QString& path() const { return m_document.path(); }
    Encoding encoding() const { return m_document.encoding(); }
    // The encoding of the file's bytes as last read or written.
    Encoding bytesEncoding() const { return m_document.bytesEncoding(); }
    bool isCut() const { return m_document.isCut(); }
    bool isModified() const;
    // The document: its file's lines and their bytes.
    const DocumentModel& model() const { return m_document; }
    // The editor's lines, each with the loaded line it still is.
    textDocument::EditorContent editorText() const;
    // The window title that names the document (without Qt's "[*]").
    QString title() const;

    // New (mnuFileNew_Click), after the question about unsaved changes.
    void newDocument();
    // Open (mnuFileOpen_Click): the question, then the open dialog.
    void open();
    // The first of the dropped files, after the question.
    void openDropped(const QStringList& paths);
    // The file named on the command line, at start-up: no question.
    void openAtStart(const QString& argument);
    // Reads the document's file again in the encoding given, after the
    // question. Emits documentChanged() even when nothing is read, so the
    // reopen menu's mark goes back to the encoding in use.
    void reopen(Encoding encoding);
    // The encoding the next save writes.
    void chooseEncoding(Encoding encoding);
    // Save (mnuFileSave_Click) and Save As (mnuFileSaveas_Click); true when
    // the file was written.
    bool save();
    bool saveAs();
    // Before the document's text is dropped: true to go on (nothing
    // unsaved, or saved, or the user chose not to save).
    bool confirmDiscard();

signals:
    // The path, the encoding or the cut state changed: the title and the
    // encoding menu follow.
    void documentChanged();
    // The editor's text was replaced by a file's or emptied.
    void textReplaced();

private:
    // Opens the dialog and loads the chosen file (OpenTextFile).
    void OpenTextFile();
    // Reads the file (in the encoding given, or the one its bytes show), with
    // the messages of reading; nothing when it could not be read.
    std::optional<QString> LoadTextFile(const QString& path,
                                        std::optional<Encoding> encoding = std::nullopt);
    // Writes the editor's lines to the path; true when the file was written.
    bool SaveTextFile(const QString& path, const textDocument::EditorContent& text,
                      bool overwriteAllowed);
    void openDocument(const QString& path, std::optional<Encoding> encoding = std::nullopt);
    MessageAnswer askSaveQuestion(const DocumentModel::SaveQuestion& question);
    void replaceText(const QString& text);

    Platform& m_platform;
    SettingsRecord& m_settings;
    QTextDocument& m_text;
    EditorLines* m_lines;
    QWidget* m_window;
    DocumentModel m_document;
    std::unique_ptr<clsComDlg> m_comDlg;
};
