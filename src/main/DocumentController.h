#pragma once

#include "document/DocumentModel.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class Editor;
class Platform;
enum class MessageAnswer;
class QWidget;
class clsComDlg;
struct SettingsRecord;

// The File menu's work on the editor's document: new, open, save, save as,
// reopen in another encoding, the encoding of the next save and the
// question before unsaved changes are dropped. It owns the file dialogs and
// borrows the platform, the settings record and the editor, which holds
// the document (its file's lines and bytes) and the text. The text's
// modified state is the document's: it follows every edit and comes back
// to clean when the user undoes back to the text last loaded or saved.
class DocumentController : public QObject {
    Q_OBJECT

public:
    using Encoding = textEncoding::Encoding;

    // The window owns the controller and is the owner of its dialogs and
    // message boxes.
    DocumentController(Platform& platform, SettingsRecord& settings, Editor& editor,
                       QWidget* window);
    ~DocumentController() override;

    // The path of the document's file; empty for a new document.
    const QString& path() const;
    Encoding encoding() const;
    // The encoding of the file's bytes as last read or written.
    Encoding bytesEncoding() const;
    bool isCut() const;
    bool isModified() const;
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
    // question. Says documentChanged() even when nothing is read, so the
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
    // The document changed (its path, its encoding, its cut state, its
    // text): said once per operation, when the editor shows it. The title,
    // the encoding menu and the character table follow.
    void documentChanged();

private:
    DocumentModel& document() const;
    // Opens the dialog and loads the chosen file (OpenTextFile); true when
    // the editor shows a file.
    bool OpenTextFile();
    // Reads the file (in the encoding given, or the one its bytes show), with
    // the messages of reading; nothing when it could not be read.
    std::optional<QString> LoadTextFile(const QString& path,
                                        std::optional<Encoding> encoding = std::nullopt);
    // Writes the editor's lines to the path; true when the file was written.
    bool SaveTextFile(const QString& path, bool overwriteAllowed);
    // Loads the file into the editor; true when it was read.
    bool openDocument(const QString& path, std::optional<Encoding> encoding = std::nullopt);
    MessageAnswer askSaveQuestion(const DocumentModel::SaveQuestion& question);

    Platform& m_platform;
    SettingsRecord& m_settings;
    Editor& m_editor;
    QWidget* m_window;
    std::unique_ptr<clsComDlg> m_comDlg;
};
