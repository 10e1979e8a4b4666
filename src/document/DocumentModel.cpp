#include "document/DocumentModel.h"

#include <QFileInfo>

namespace {

using Question = DocumentModel::SaveQuestion;

Question questionOf(Question::Kind kind, const QString& path)
{
    Question question;
    question.kind = kind;
    question.path = path;
    return question;
}

// The editor's lines with their sources when they refer to this version of
// the document's lines, else without: a line is never written from the
// bytes of another version's line.
QList<textDocument::EditorLine> linesFor(const textDocument::EditorContent& editor,
                                         quint64 fileVersion)
{
    QList<textDocument::EditorLine> lines = editor.lines;
    if (editor.fileVersion != fileVersion) {
        for (textDocument::EditorLine& line : lines)
            line.source = -1;
    }
    return lines;
}

} // namespace

DocumentModel::DocumentModel(const textEncoding::Codec& codec)
    : m_codec(codec)
{
}

textDocument::EditorContent DocumentModel::editorContent() const
{
    return {m_file.editorLines(), m_fileVersion};
}

bool DocumentModel::hasUnsavedChanges(const QList<textDocument::EditorLine>& lines) const
{
    const bool newEncoding = m_file.encoding != m_file.bytesEncoding && !m_path.isEmpty();
    return newEncoding || !m_file.shows(lines);
}

void DocumentModel::clear()
{
    m_path.clear();
    m_file = {};
    ++m_fileVersion;
    m_shownPercent.reset();
    m_stamp.reset();
}

DocumentModel::OpenOutcome DocumentModel::open(const QString& path,
                                               std::optional<Encoding> encoding)
{
    textDocument::LoadedDocument loaded = textDocument::LoadDocument(path, encoding, m_codec);
    OpenOutcome outcome{loaded.status, loaded.editorText, loaded.shownPercent};
    if (loaded.status == modStdLib::ReadStatus::Unreadable)
        return outcome;
    m_path = path;
    m_file = std::move(loaded.file);
    ++m_fileVersion;
    m_shownPercent = loaded.shownPercent;
    m_stamp = diskStamp::stampOf(path);
    return outcome;
}

DocumentModel::SaveOutcome DocumentModel::save(const textDocument::EditorContent& editor,
                                               const Asker& ask)
{
    if (isCut() && modStdLib::IsFile(m_path) && !askCutSource(m_path, ask))
        return SaveOutcome::Declined;
    if (changedOnDisk() && !ask(questionOf(Question::Kind::ChangedOnDisk, m_path)))
        return SaveOutcome::Declined;
    return write(m_path, editor, ask);
}

DocumentModel::SaveOutcome DocumentModel::saveAs(const QString& path,
                                                 const textDocument::EditorContent& editor,
                                                 const Asker& ask)
{
    if (isCut() && modStdLib::IsFile(path) && isOwnFile(path) && !askCutSource(path, ask))
        return SaveOutcome::Declined;
    if (modStdLib::IsFile(path) && !ask(questionOf(Question::Kind::Overwrite, path)))
        return SaveOutcome::Declined;
    return write(path, editor, ask);
}

bool DocumentModel::changedOnDisk() const
{
    // Nothing stands there now: nothing to overwrite.
    if (!modStdLib::IsFile(m_path))
        return false;
    if (!m_stamp || diskStamp::stampOf(m_path) != m_stamp)
        return true;
    // A cut document never read its whole file; the stamp must do.
    return !isCut() && !diskStamp::holds(m_path, m_file.bytes());
}

bool DocumentModel::isOwnFile(const QString& path) const
{
    return !m_path.isEmpty() &&
           QFileInfo(path).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath();
}

bool DocumentModel::askCutSource(const QString& path, const Asker& ask) const
{
    Question question = questionOf(Question::Kind::CutSource, path);
    question.lostPercent = 100 - *m_shownPercent;
    return ask(question);
}

DocumentModel::SaveOutcome DocumentModel::write(const QString& path,
                                                const textDocument::EditorContent& editor,
                                                const Asker& ask)
{
    textDocument::SaveBytes planned =
        textDocument::BytesToSave(linesFor(editor, m_fileVersion), m_file, m_codec);
    if (planned.failed)
        return SaveOutcome::Failed;
    if (!planned.lost.isEmpty()) {
        Question question = questionOf(Question::Kind::Lossy, path);
        question.encoding = m_file.encoding;
        question.lost = planned.lost;
        if (!ask(question))
            return SaveOutcome::Declined;
    }
    if (modStdLib::WriteFileBytes(path, planned.bytes, modStdLib::WriteFallback::InPlace) < 0)
        return SaveOutcome::Failed;
    // The file now holds these lines: saving them unchanged again writes
    // the same bytes, and the document is whole.
    m_path = path;
    m_file.mark = std::move(planned.mark);
    m_file.lines = std::move(planned.lines);
    m_file.bytesEncoding = m_file.encoding;
    ++m_fileVersion;
    m_shownPercent.reset();
    m_stamp = diskStamp::stampOf(path);
    return SaveOutcome::Saved;
}
