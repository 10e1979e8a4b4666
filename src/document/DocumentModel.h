#pragma once

#include "document/textDocument.h"
#include "document/textEncoding.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The document the editor works on: its file's path and encoding, the
// bytes it was loaded from with their line-end style, and whether loading
// cut it. Whether the editor's text was edited is the editor's to know. Opening and saving return
// an outcome for the window to show; nothing here shows anything. The path changes only when a file
// was read or written, so a declined or failed save leaves the document as it was.
class DocumentModel {
public:
    using Encoding = textEncoding::Encoding;

    explicit DocumentModel(const textEncoding::Codec& codec = textEncoding::Standard());

    const QString& path() const { return m_path; }
    // The encoding the next save writes.
    Encoding encoding() const { return m_file.encoding; }
    void setEncoding(Encoding encoding) { m_file.encoding = encoding; }
    textDocument::LineEnds lineEnds() const { return m_file.lineEnds; }
    // Whether loading cut the text to the limit, and how much of it is shown.
    bool isCut() const { return m_shownPercent.has_value(); }
    std::optional<int> shownPercent() const { return m_shownPercent; }

    // True when saving would change the file: the text is not the file's,
    // or the file is to be written in another encoding.
    bool hasUnsavedChanges(const QString& editorText) const;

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
            CutSource,     // Save As over the file a cut document came from
            Overwrite,     // Save As onto an existing file
            ChangedOnDisk, // the file changed since it was read or written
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
    // Writes the text to the document's own file (the path must be set).
    SaveOutcome save(const QString& editorText, const Asker& ask);
    // Writes the text to the path given, which becomes the document's path
    // once the write succeeded.
    SaveOutcome saveAs(const QString& path, const QString& editorText, const Asker& ask);

private:
    struct DiskStamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const DiskStamp&) const = default;
    };
    static std::optional<DiskStamp> stampOf(const QString& path);

    SaveOutcome write(const QString& path, const QString& editorText, const Asker& ask);

    const textEncoding::Codec& m_codec;
    QString m_path;
    textDocument::DocumentFile m_file;
    std::optional<int> m_shownPercent;
    // The file as it was when last read or written; nothing when no file
    // stood at the path.
    std::optional<DiskStamp> m_stamp;
};
