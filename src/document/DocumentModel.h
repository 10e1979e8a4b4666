#pragma once

#include "document/diskStamp.h"
#include "document/textDocument.h"
#include "document/textEncoding.h"

#include <QString>

#include <functional>
#include <optional>

// The document the editor works on: its file's path and encoding, the
// bytes it was loaded from with their line-end style, and whether loading
// cut it. Whether the editor's text was edited is the editor's to know.
// Opening and saving return an outcome for the window to show; nothing
// here shows anything. The path changes only when a file was read or
// written, so a declined or failed save leaves the document as it was.
//
// The editor hands over its lines (textDocument::EditorLine), each with
// the loaded line it still is; the lines it is to show after an open or a
// save, with their sources, come from editorContent().
class DocumentModel {
public:
    using Encoding = textEncoding::Encoding;

    explicit DocumentModel(const textEncoding::Codec& codec = textEncoding::Standard());

    const QString& path() const { return m_path; }
    // The encoding the next save writes.
    Encoding encoding() const { return m_file.encoding; }
    // The encoding of the bytes the document was read from or last written
    // in (Shift-JIS for a new document).
    Encoding bytesEncoding() const { return m_file.bytesEncoding; }
    void setEncoding(Encoding encoding) { m_file.encoding = encoding; }
    textDocument::LineEnds lineEnds() const { return m_file.lineEnds; }
    // Whether loading cut the text to the limit, and how much of it is shown.
    bool isCut() const { return m_shownPercent.has_value(); }
    std::optional<int> shownPercent() const { return m_shownPercent; }

    // The version of the document's lines that editor lines' sources refer
    // to: a new one after every open, save and clear.
    quint64 fileVersion() const { return m_fileVersion; }
    // The file's lines with the bytes they were read or written as.
    const textDocument::DocumentFile& file() const { return m_file; }
    // What the editor is to hold after an open, a save or a clear: every
    // part of every line, each with its source, and the version.
    textDocument::EditorContent editorContent() const;

    // True when saving would change the file: the editor's lines are not
    // the file's, or the file is to be written in another encoding.
    bool hasUnsavedChanges(const QList<textDocument::EditorLine>& lines) const;

    // A new, empty document: no path, Shift-JIS, CR LF.
    void clear();

    struct OpenOutcome {
        modStdLib::ReadStatus status = modStdLib::ReadStatus::Missing;
        QString editorText;
        std::optional<int> shownPercent; // set when the text was cut
    };
    // Reads the file (in the encoding given, or the one its bytes show).
    // Read and Missing make it the document (a missing file gives an empty
    // one under its name); Unreadable leaves the document as it was.
    OpenOutcome open(const QString& path, std::optional<Encoding> encoding = std::nullopt);

    // What saving asks before it writes; the answer true goes on.
    struct SaveQuestion {
        enum class Kind {
            CutSource,     // writing a cut document over the file it came from
            Overwrite,     // Save As onto an existing file
            ChangedOnDisk, // the file changed since it was read or written
            DeletedOnDisk, // the file read or written is no longer there
            Lossy,         // changed lines hold characters the encoding lacks
        };
        Kind kind = Kind::Overwrite;
        QString path;
        int lostPercent = 0;                     // CutSource
        Encoding encoding = Encoding::ShiftJis;  // Lossy
        QList<textDocument::LostCharacter> lost; // Lossy
    };
    using Asker = std::function<bool(const SaveQuestion&)>;

    enum class SaveOutcome { Saved, Declined, Failed };
    // Writes the editor's lines to the document's own file (the path must
    // be set). A cut document asks first, as its file holds more than it;
    // so does a file that another program changed or deleted since it was
    // read or written.
    SaveOutcome save(const textDocument::EditorContent& editor, const Asker& ask);
    // Writes the editor's lines to the path given, which becomes the
    // document's path once the write succeeded.
    SaveOutcome saveAs(const QString& path, const textDocument::EditorContent& editor,
                       const Asker& ask);

private:
    bool deletedOnDisk() const;
    bool changedOnDisk() const;
    bool stampMatches(const diskStamp::Stamp& now) const;
    bool isOwnFile(const QString& path) const;
    bool askCutSource(const QString& path, const Asker& ask) const;
    SaveOutcome write(const QString& path, const textDocument::EditorContent& editor,
                      const Asker& ask);

    const textEncoding::Codec& m_codec;
    QString m_path;
    textDocument::DocumentFile m_file;
    quint64 m_fileVersion = 0;
    std::optional<int> m_shownPercent;
    // The file as it was when last read or written (or after a failed
    // write of the program's own put its bytes back); nothing when no file
    // stood at the path.
    std::optional<diskStamp::Stamp> m_stamp;
};
