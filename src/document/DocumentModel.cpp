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

} // namespace

DocumentModel::DocumentModel(const textEncoding::Codec& codec)
    : m_codec(codec)
{
}

bool DocumentModel::hasUnsavedChanges(const QString& editorText) const
{
    const bool newEncoding = m_file.encoding != m_file.bytesEncoding && !m_path.isEmpty();
    return newEncoding || editorText != m_file.shownText();
}

void DocumentModel::clear()
{
    m_path.clear();
    m_file = {};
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
    m_shownPercent = loaded.shownPercent;
    m_stamp = stampOf(path);
    return outcome;
}

DocumentModel::SaveOutcome DocumentModel::save(const QString& editorText, const Asker& ask)
{
    if (stampOf(m_path) != m_stamp && modStdLib::IsFile(m_path) &&
        !ask(questionOf(Question::Kind::ChangedOnDisk, m_path)))
        return SaveOutcome::Declined;
    return write(m_path, editorText, ask);
}

DocumentModel::SaveOutcome DocumentModel::saveAs(const QString& path, const QString& editorText,
                                                 const Asker& ask)
{
    const bool ontoSource =
        isCut() && modStdLib::IsFile(path) &&
        QFileInfo(path).canonicalFilePath() == QFileInfo(m_path).canonicalFilePath();
    if (ontoSource) {
        Question question = questionOf(Question::Kind::CutSource, path);
        question.lostPercent = 100 - *m_shownPercent;
        if (!ask(question))
            return SaveOutcome::Declined;
    }
    if (modStdLib::IsFile(path) && !ask(questionOf(Question::Kind::Overwrite, path)))
        return SaveOutcome::Declined;
    return write(path, editorText, ask);
}

DocumentModel::SaveOutcome DocumentModel::write(const QString& path, const QString& editorText,
                                                const Asker& ask)
{
    textDocument::SaveBytes planned = textDocument::BytesToSave(editorText, m_file, m_codec);
    if (planned.failed)
        return SaveOutcome::Failed;
    if (!planned.lost.isEmpty()) {
        Question question = questionOf(Question::Kind::Lossy, path);
        question.encoding = m_file.encoding;
        question.lost = planned.lost;
        if (!ask(question))
            return SaveOutcome::Declined;
    }
    if (modStdLib::WriteFileBytes(path, planned.bytes) < 0)
        return SaveOutcome::Failed;
    // The file now holds this text: saving it unchanged again writes the
    // same bytes, and the document is whole.
    m_path = path;
    m_file.mark = std::move(planned.mark);
    m_file.lines = std::move(planned.lines);
    m_file.bytesEncoding = m_file.encoding;
    m_shownPercent.reset();
    m_stamp = stampOf(path);
    return SaveOutcome::Saved;
}

std::optional<DocumentModel::DiskStamp> DocumentModel::stampOf(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return DiskStamp{info.size(), info.lastModified()};
}
