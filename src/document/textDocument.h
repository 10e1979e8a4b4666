#pragma once

#include "document/textEncoding.h"
#include "platform/modStdLib.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A text document between its file and the editor.
//
// The file holds its text in one of the encodings of textEncoding, with
// CR LF, LF or CR line ends; the editor (QPlainTextEdit) holds its lines
// separated by "\n". A loaded document remembers each line's bytes and
// line end, so that saving gives back the bytes of every line the user did
// not change (undecodable bytes, duplicate codes and mixed line ends
// included); changed and new lines are encoded afresh with the style of the
// file's first line end. A new document uses CR LF. Saving a document whose
// text is unchanged writes back the very bytes it was loaded from.
//
// The text box shows at most MaxShownCharacters characters of a file,
// counted as the file holds them (a CR LF is two). A longer text is cut,
// after a message that tells how much of it is shown.
namespace textDocument {

using textEncoding::Encoding;

enum class LineEnds { CrLf, Lf, Cr };

// The style of the text's first line end; CR LF when it has none.
LineEnds DetectLineEnds(const QString& fileText);
// "\r\n", "\n" or "\r".
QString LineEndText(LineEnds lineEnds);
// The text with its line ends as the editor holds them: every CR LF, and
// every CR alone, becomes "\n".
QString EditorText(const QString& fileText);
// The editor's text with its line ends in the style given.
QString FileText(const QString& editorText, LineEnds lineEnds);

// ---- The text limit ----

inline constexpr qsizetype MaxShownCharacters = 16383;

// N of "N％しか表示できません" for a text of `characters` characters
// (more than MaxShownCharacters): 3276700 / (2 × characters), rounded down.
int ShownPercent(qsizetype characters);

// "ｻｲｽﾞが大きいので N％しか表示できません".
QString TooLargeMessage(int percent);

// ---- Loading and saving ----

// One line of the file: its text as the editor shows it, and the bytes it
// came from, without and with its line end (none for the last line).
struct SourceLine {
    QString text;
    QByteArray content;
    QByteArray end;
};

// What a document remembers of its file, so that saving gives it back.
// A new document is DocumentFile{}: Shift-JIS, CR LF, nothing shown, no bytes.
struct DocumentFile {
    Encoding encoding = Encoding::ShiftJis;      // the encoding to save in
    Encoding bytesEncoding = Encoding::ShiftJis; // the encoding of bytes and lines
    LineEnds lineEnds = LineEnds::CrLf;
    QByteArray mark;         // the byte-order mark the file begins with, if any
    QList<SourceLine> lines; // the file's lines with their bytes

    // The lines' texts, and the editor's text as loading or saving left it
    // (those texts joined by "\n").
    QStringList lineTexts() const;
    QString shownText() const;
    // The file bytes that text stands for: the mark, then every line's bytes.
    QByteArray bytes() const;
};

// A character of a changed line that the encoding cannot write as it is.
struct LostCharacter {
    char32_t codePoint = 0;
    qsizetype line = 0; // 1-based
};

struct SaveBytes {
    bool failed = false;       // the codec could not be used; nothing to write
    QByteArray bytes;          // the file's new content
    QByteArray mark;           // the byte-order mark it begins with, if any
    QList<SourceLine> lines;   // the document's lines as these bytes hold them
    QList<LostCharacter> lost; // in order of their place in the text
};

// The bytes to write for the editor's text in file.encoding (with the
// file's own byte-order mark, or none, while the encoding is the file's): the
// remembered bytes when the text is still the one loaded; else the
// remembered bytes of every unchanged line and the changed or new lines
// encoded afresh (a character the encoding lacks becomes "?" and is listed
// in `lost`).
SaveBytes BytesToSave(const QString& editorText, const DocumentFile& file,
                      const textEncoding::Codec& codec = textEncoding::Standard());

// A whole file's bytes as a document, in the encoding given or the one the
// bytes show, without the text limit. Nothing when the codec failed.
std::optional<DocumentFile> ReadBytes(const QByteArray& bytes,
                                      std::optional<Encoding> encoding = std::nullopt,
                                      const textEncoding::Codec& codec = textEncoding::Standard());

struct LoadedDocument {
    // Read: editorText and file hold the document. Missing: nothing is at
    // the path; the document is empty (editorText empty, file new).
    // Unreadable: the file exists but cannot be read or decoded; nothing
    // else is set.
    modStdLib::ReadStatus status = modStdLib::ReadStatus::Missing;
    QString editorText; // what the text box is to show
    DocumentFile file;  // what to remember for saving
    // Set when the text was cut to MaxShownCharacters: N for TooLargeMessage.
    std::optional<int> shownPercent;
};

// Reads the file as the editor shows it: decoded in the encoding its bytes
// show (or the one given) and cut to the text limit. Only as much of the
// file is read as the limit and N need (N is 0 for any text of 1 638 351
// characters or more), so even a very large file loads at once.
LoadedDocument LoadDocument(const QString& path, std::optional<Encoding> encoding = std::nullopt,
                            const textEncoding::Codec& codec = textEncoding::Standard());

} // namespace textDocument
