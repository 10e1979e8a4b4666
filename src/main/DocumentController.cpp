#include "main/DocumentController.h"

#include "document/documentMessages.h"
#include "main/EditorLines.h"
#include "main/documentDialogs.h"
#include "platform/Platform.h"
#include "platform/clsComDlg.h"
#include "platform/modStdLib.h"
#include "settings/SettingsRecord.h"
#include "settings/settingsFile.h"

#include <QTextDocument>
#include <QWidget>

DocumentController::DocumentController(Platform& platform, SettingsRecord& settings,
                                       QTextDocument& text, QWidget* window)
    : QObject(window)
    , m_platform(platform)
    , m_settings(settings)
    , m_text(text)
    , m_lines(new EditorLines(&text))
    , m_window(window)
    , m_comDlg(std::make_unique<clsComDlg>(platform))
{
}

DocumentController::~DocumentController() = default;

bool DocumentController::isModified() const
{
    return m_text.isModified();
}

QString DocumentController::title() const
{
    return documentMessages::WindowTitle(path(), encoding());
}

textDocument::EditorContent DocumentController::editorText() const
{
    return m_lines->lines();
}

void DocumentController::replaceText(const QString& text)
{
    m_text.setPlainText(text);
    // Its lines are the document's loaded lines; attaching them marks the
    // text unmodified.
    m_lines->attach(m_document.editorContent());
    emit textReplaced();
}

// ---------------------------------------------------------------------------
// Opening

std::optional<QString> DocumentController::LoadTextFile(const QString& path,
                                                        std::optional<Encoding> encoding)
{
    const DocumentModel::OpenOutcome opened = m_document.open(path, encoding);
    if (opened.status == modStdLib::ReadStatus::Unreadable) {
        // A file that is there but cannot be read must not cost the
        // editor its text: nothing changes.
        m_platform.messageBox(m_window, documentMessages::ReadFailureMessage(path),
                              MessageButtons::Ok, MessageIcon::Exclamation, MessageAnswer::Ok);
        return std::nullopt;
    }
    emit documentChanged();
    if (opened.shownPercent) {
        m_platform.messageBox(m_window, textDocument::TooLargeMessage(*opened.shownPercent),
                              MessageButtons::Ok, MessageIcon::Critical, MessageAnswer::Ok);
    }
    return opened.editorText;
}

void DocumentController::openDocument(const QString& path, std::optional<Encoding> encoding)
{
    const std::optional<QString> text = LoadTextFile(path, encoding);
    if (!text)
        return;
    replaceText(*text);
    emit documentChanged();
}

void DocumentController::newDocument()
{
    if (!confirmDiscard())
        return;
    m_document.clear();
    replaceText(QString());
    emit documentChanged();
}

void DocumentController::open()
{
    if (confirmDiscard())
        OpenTextFile();
}

void DocumentController::OpenTextFile()
{
    documentDialogs::PrepareOpenDialog(*m_comDlg, m_window, path());
    m_comDlg->setAction(clsComDlg::ActionOpen);
    const QString chosen = m_comDlg->FileName();
    if (!chosen.isEmpty())
        openDocument(chosen);
}

void DocumentController::openDropped(const QStringList& paths)
{
    if (!paths.isEmpty() && confirmDiscard())
        openDocument(paths.constFirst());
}

void DocumentController::openAtStart(const QString& argument)
{
    // The whole argument string is one path; anything that names no file
    // leaves the editor empty.
    m_document.clear();
    emit documentChanged();
    if (!argument.isEmpty() && modStdLib::IsFile(argument))
        openDocument(argument);
}

void DocumentController::reopen(Encoding encoding)
{
    if (!path().isEmpty() && confirmDiscard())
        openDocument(path(), encoding);
    emit documentChanged();
}

void DocumentController::chooseEncoding(Encoding encoding)
{
    if (encoding != m_document.encoding()) {
        m_document.setEncoding(encoding);
        m_text.setModified(true);
    }
    emit documentChanged();
}

// ---------------------------------------------------------------------------
// Saving

bool DocumentController::save()
{
    // A document cut to the text limit is never written over its file
    // without the user choosing the name and confirming the overwrite.
    if (path().isEmpty() || m_document.isCut())
        return saveAs();
    return SaveTextFile(path(), editorText(), true);
}

bool DocumentController::saveAs()
{
    documentDialogs::PrepareSaveAsDialog(*m_comDlg, m_window, path(), m_settings.FileName);
    m_comDlg->setAction(clsComDlg::ActionSave);
    const QString chosen = m_comDlg->FileName();
    if (chosen.isEmpty())
        return false;
    return SaveTextFile(documentDialogs::WithTxtExtension(chosen), editorText(), false);
}

bool DocumentController::SaveTextFile(const QString& path, const textDocument::EditorContent& text,
                                      bool overwriteAllowed)
{
    const auto ask = [this](const DocumentModel::SaveQuestion& question) {
        return askSaveQuestion(question);
    };
    const DocumentModel::SaveOutcome outcome = overwriteAllowed && path == m_document.path()
                                                   ? m_document.save(text, ask)
                                                   : m_document.saveAs(path, text, ask);
    switch (outcome) {
    case DocumentModel::SaveOutcome::Declined:
        return false;
    case DocumentModel::SaveOutcome::Failed:
        m_platform.messageBox(m_window, documentMessages::WriteFailureMessage(path),
                              MessageButtons::Ok, MessageIcon::Exclamation, MessageAnswer::Ok);
        return false;
    case DocumentModel::SaveOutcome::Saved:
        break;
    }
    // Only a file written takes the document's name. The text is the file's
    // now, its lines the file's lines (attaching them marks it unmodified);
    // typing on is a new undo step.
    StoreFileName(m_settings, path);
    m_lines->attach(m_document.editorContent());
    emit documentChanged();
    return true;
}

bool DocumentController::askSaveQuestion(const DocumentModel::SaveQuestion& question)
{
    // Every question before a write has No preselected.
    const MessageIcon icon = question.kind == DocumentModel::SaveQuestion::Kind::Overwrite
                                 ? MessageIcon::Information
                                 : MessageIcon::Exclamation;
    return m_platform.messageBox(m_window, documentMessages::SaveQuestionText(question),
                                 MessageButtons::YesNo, icon,
                                 MessageAnswer::No) == MessageAnswer::Yes;
}

bool DocumentController::confirmDiscard()
{
    if (!isModified() || !m_document.hasUnsavedChanges(editorText().lines))
        return true;
    switch (m_platform.messageBox(m_window, documentMessages::SaveChangesQuestion(),
                                  MessageButtons::YesNoCancel, MessageIcon::Exclamation,
                                  MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
        return save();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
    case MessageAnswer::Ok:
        break;
    }
    return false;
}
