#include "main/DocumentController.h"

#include "check/documentFixes.h"
#include "document/documentMessages.h"
#include "editor/Editor.h"
#include "inspector/characterFixes.h"
#include "kanji/codePointText.h"
#include "main/documentDialogs.h"
#include "platform/Platform.h"
#include "platform/clsComDlg.h"
#include "settings/SettingsRecord.h"
#include "settings/settingsFile.h"
#include "system/modStdLib.h"
#include "system/systemFile.h"

#include <QTextDocument>
#include <QWidget>

#include <algorithm>

namespace {

// Whether a character the save would lose is a JIS form for which the form
// Windows writes can stand (〜 for ～, − for －, ...).
bool hasWindowsForm(const QList<textDocument::LostCharacter>& lost)
{
    return std::any_of(lost.begin(), lost.end(), [](const textDocument::LostCharacter& c) {
        const QString character = codePointText::character(c.codePoint);
        return characterFixes::toWindowsForms(character) != character;
    });
}

} // namespace
DocumentController::DocumentController(Platform& platform, SettingsRecord& settings, Editor& editor,
                                       QWidget* window)
    : QObject(window)
    , m_platform(platform)
    , m_settings(settings)
    , m_editor(editor)
    , m_window(window)
    , m_comDlg(std::make_unique<clsComDlg>(platform))
{
}

DocumentController::~DocumentController() = default;

DocumentModel& DocumentController::document() const
{
    return m_editor.document();
}

const QString& DocumentController::path() const
{
    return document().path();
}

DocumentController::Encoding DocumentController::encoding() const
{
    return document().encoding();
}

DocumentController::Encoding DocumentController::bytesEncoding() const
{
    return document().bytesEncoding();
}

bool DocumentController::isCut() const
{
    return document().isCut();
}

bool DocumentController::isModified() const
{
    return m_editor.text().isModified();
}

QString DocumentController::title() const
{
    return documentMessages::WindowTitle(path(), encoding());
}

// ---------------------------------------------------------------------------
// Opening

std::optional<QString> DocumentController::LoadTextFile(const QString& path,
                                                        std::optional<Encoding> encoding)
{
    const DocumentModel::OpenOutcome opened = document().open(path, encoding);
    if (opened.status == modStdLib::ReadStatus::Unreadable) {
        // A file that is there but cannot be read must not cost the
        // editor its text: nothing changes.
        m_platform.messageBox(m_window, documentMessages::ReadFailureMessage(path),
                              MessageButtons::Ok, MessageIcon::Exclamation, MessageAnswer::Ok);
        return std::nullopt;
    }
    if (opened.shownPercent) {
        m_platform.messageBox(m_window, textDocument::TooLargeMessage(*opened.shownPercent),
                              MessageButtons::Ok, MessageIcon::Critical, MessageAnswer::Ok);
    }
    return opened.editorText;
}

bool DocumentController::openDocument(const QString& path, std::optional<Encoding> encoding)
{
    const std::optional<QString> text = LoadTextFile(path, encoding);
    if (text)
        m_editor.showDocumentText(*text);
    return text.has_value();
}

void DocumentController::newDocument()
{
    if (!confirmDiscard())
        return;
    document().clear();
    m_editor.showDocumentText(QString());
    emit documentChanged();
}

void DocumentController::open()
{
    if (confirmDiscard() && OpenTextFile())
        emit documentChanged();
}

bool DocumentController::OpenTextFile()
{
    documentDialogs::PrepareOpenDialog(*m_comDlg, m_window, path());
    m_comDlg->setAction(clsComDlg::ActionOpen);
    const QString chosen = systemFile::absolutePath(m_comDlg->FileName());
    return !chosen.isEmpty() && openDocument(chosen);
}

void DocumentController::openDropped(const QStringList& paths)
{
    if (!paths.isEmpty() && confirmDiscard() &&
        openDocument(systemFile::absolutePath(paths.constFirst())))
        emit documentChanged();
}

void DocumentController::openAtStart(const QString& argument)
{
    // The whole argument string is one path; anything that names no file
    // leaves the editor empty. A relative path is taken from the working
    // folder once, so that Save As and the dialogs go to the file's own
    // folder whatever happens to the working folder later.
    document().clear();
    const QString path = systemFile::absolutePath(argument);
    if (!path.isEmpty() && modStdLib::IsFile(path))
        openDocument(path);
    emit documentChanged();
}

void DocumentController::reopen(Encoding encoding)
{
    if (!path().isEmpty() && confirmDiscard())
        openDocument(path(), encoding);
    emit documentChanged();
}

void DocumentController::chooseEncoding(Encoding encoding)
{
    if (encoding != document().encoding()) {
        document().setEncoding(encoding);
        m_editor.text().setModified(true);
    }
    emit documentChanged();
}

// ---------------------------------------------------------------------------
// Saving

bool DocumentController::save()
{
    // A document cut to the text limit is never written over its file
    // without the user choosing the name and confirming the overwrite.
    if (path().isEmpty() || document().isCut())
        return saveAs();
    return SaveTextFile(path(), true);
}

bool DocumentController::saveAs()
{
    documentDialogs::PrepareSaveAsDialog(*m_comDlg, m_window, path(), m_settings.FileName);
    m_comDlg->setAction(clsComDlg::ActionSave);
    const QString chosen = systemFile::absolutePath(m_comDlg->FileName());
    if (chosen.isEmpty())
        return false;
    return SaveTextFile(documentDialogs::WithTxtExtension(chosen), false);
}

bool DocumentController::SaveTextFile(const QString& path, bool overwriteAllowed)
{
    using Kind = DocumentModel::SaveQuestion::Kind;
    // A question answered はい is not asked again when the save runs a
    // second time, after the Windows forms replaced the JIS forms.
    QList<Kind> answeredYes;
    bool replace = false;
    const auto ask = [&](const DocumentModel::SaveQuestion& question) {
        if (question.kind != Kind::Lossy && answeredYes.contains(question.kind))
            return true;
        switch (askSaveQuestion(question)) {
        case MessageAnswer::Yes:
            answeredYes.append(question.kind);
            return true;
        case MessageAnswer::Third:
            replace = true;
            break;
        case MessageAnswer::No:
        case MessageAnswer::Cancel:
        case MessageAnswer::Ok:
            break;
        }
        return false;
    };
    DocumentModel& model = document();
    const bool own = overwriteAllowed && path == model.path();
    const auto write = [&] {
        const textDocument::EditorContent lines = m_editor.lines();
        return own ? model.save(lines, ask) : model.saveAs(path, lines, ask);
    };
    DocumentModel::SaveOutcome outcome = write();
    if (outcome == DocumentModel::SaveOutcome::Declined && replace) {
        // 互換文字に置き換えて保存: the editor takes the Windows forms (one
        // undo step), and what is still lacking is asked about again.
        documentFixes::apply(m_editor.text(), characterCategories::Category::Cp932JisVariant,
                             characterCategories::Target::Cp932);
        outcome = write();
    }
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
    // now, its lines the file's lines; typing on is a new undo step.
    settingsFile::StoreFileName(m_settings, path);
    m_editor.attachDocumentLines();
    emit documentChanged();
    return true;
}

MessageAnswer DocumentController::askSaveQuestion(const DocumentModel::SaveQuestion& question)
{
    // Every question before a write has No preselected.
    const MessageIcon icon = question.kind == DocumentModel::SaveQuestion::Kind::Overwrite
                                 ? MessageIcon::Information
                                 : MessageIcon::Exclamation;
    // Characters a JIS-based document lacks only in their JIS forms
    // (〜 − ‖ ¢ £ ¬ —) can be saved as the forms Windows writes instead,
    // which such an encoding holds at the JIS codes of the forms. The save
    // has found the characters it would lose.
    const bool replaceable = question.kind == DocumentModel::SaveQuestion::Kind::Lossy &&
                             textEncoding::Info(question.encoding).jisBased &&
                             hasWindowsForm(question.lost);
    return m_platform.messageBox(m_window, documentMessages::SaveQuestionText(question),
                                 replaceable ? MessageButtons::YesNoThird : MessageButtons::YesNo,
                                 icon, MessageAnswer::No,
                                 replaceable ? documentMessages::WindowsFormsChoice() : QString());
}

bool DocumentController::confirmDiscard()
{
    if (!isModified() || !document().hasUnsavedChanges(m_editor.lines().lines))
        return true;
    switch (m_platform.messageBox(m_window, documentMessages::SaveChangesQuestion(path()),
                                  MessageButtons::YesNoCancel, MessageIcon::Exclamation,
                                  MessageAnswer::Yes)) {
    case MessageAnswer::Yes:
        return save();
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Cancel:
    case MessageAnswer::Ok:
    case MessageAnswer::Third:
        break;
    }
    return false;
}
