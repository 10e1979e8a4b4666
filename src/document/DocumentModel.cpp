#include "document/DocumentModel.h"

#include "system/systemFile.h"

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
    if (deletedOnDisk() && !ask(questionOf(Question::Kind::DeletedOnDisk, m_path)))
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

bool DocumentModel::deletedOnDisk() const
{
    // A file was there when the document was read or written; a document
    // opened under the name of a missing file just makes it.
    return m_stamp.has_value() && !modStdLib::IsFile(m_path);
}

bool DocumentModel::changedOnDisk() const
{
    // Nothing stands there now: nothing to overwrite.
    if (!modStdLib::IsFile(m_path))
        return false;
    const std::optional<diskStamp::Stamp> now = diskStamp::stampOf(m_path);
    if (!m_stamp || !now || !stampMatches(*now))
        return true;
    return !isCut() && !diskStamp::holds(m_path, m_file.bytes());
}

bool DocumentModel::stampMatches(const diskStamp::Stamp& now) const
{
    // A cut document never read its whole file: the stamp must do, the
    // change of status included, which alone tells of a write whose
    // modification time was put back. A whole document compares its bytes
    // too, so a change of status alone (a new mode) is no change to it.
    return isCut() ? now == *m_stamp : diskStamp::sameContentStamp(now, *m_stamp);
}

bool DocumentModel::isOwnFile(const QString& path) const
{
    if (m_path.isEmpty())
        return false;
    // Two names of one file (a link, "..") are the same file; a name that
    // names nothing is only itself.
    const QString real = systemFile::realPath(path);
    return real.isEmpty() ? path == m_path : real == systemFile::realPath(m_path);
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
    // The file as it stands before the write, when it is still the one
    // the document knows.
    std::optional<diskStamp::Stamp> known;
    if (m_stamp && isOwnFile(path)) {
        known = diskStamp::stampOf(path);
        if (known && !stampMatches(*known))
            known.reset();
    }
    if (modStdLib::WriteFileBytes(path, planned.bytes, modStdLib::WriteFallback::InPlace) < 0) {
        // Writing in place puts the old bytes back when it fails, but moves
        // the file's times as it goes: still the same file of the same
        // size, it is the one the document knows, and the program's own
        // write is not taken for another program's at the next save.
        const std::optional<diskStamp::Stamp> after = diskStamp::stampOf(path);
        if (known && after && diskStamp::sameFile(*after, *known) && after->size == known->size)
            m_stamp = after;
        return SaveOutcome::Failed;
    }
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
