#pragma once

#include "document/textEncoding.h"
#include "system/modStdLib.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A text document between its file and the editor.
//
// The file holds its text in one of the encodings of textEncoding, with
// CR LF, LF or CR line ends; the editor (QPlainTextEdit) holds it as lines
// (text blocks). A loaded document remembers each line's bytes and line
// end. The editor tells, for each of its lines, which loaded line it still
// is (EditorLine::source), as its own change notifications show it; saving
// writes every such line that still holds its loaded text from its loaded
// bytes (undecodable bytes, duplicate codes and mixed line ends included)
// and encodes only the others afresh, with the style of the file's first
// line end. Nothing compares texts to guess which lines changed, so lines
// with equal texts never trade bytes. A new document uses CR LF. Saving a
// document whose lines are all still the loaded ones writes back the very
// bytes it was loaded from.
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

// One line of the file: its text, and the bytes it came from, without and
// with its line end (none for the last line). The editor shows the text as
// one line, or as several where it holds a block break (IsBlockBreak):
// those are the line's parts.
struct SourceLine {
    QString text;
    QByteArray content;
    QByteArray end;
    // False for the line a cut ends in when no bytes decode to exactly what
    // is shown of it (the cut went through a character): it has no bytes
    // to keep, and the editor's line is a new one.
    bool hasBytes = true;
    // ISO-2022-JP: the character set in force where the line starts, and
    // where its content ends (the next line starts in it). Its bytes read
    // as its text only from its start set.
    textEncoding::LineState startState;
    textEncoding::LineState endState;
};

// The parts the editor shows a line's text as: the text split at every
// block break (the breaks themselves left out). Always at least one part.
QStringList EditorParts(const QString& lineText);

// One line of the editor (a text block), as the document sees it: its
// text, and the loaded line it still is, if any, as the editor's change
// notifications tell: `source` is the index of that line in
// DocumentFile::lines and `part` which of its EditorParts it shows; -1 for
// a line the editor made (typed, split, joined or pasted).
struct EditorLine {
    QString text;
    qsizetype source = -1;
    qsizetype part = 0;
};

// The editor's lines, and which version of the document's lines their
// sources refer to (DocumentModel::fileVersion): sources of another
// version are ignored.
struct EditorContent {
    QList<EditorLine> lines;
    quint64 fileVersion = 0;
};

// Editor lines without sources, one per line of the text ("\n" separates
// lines): what a text typed into a new editor gives.
QList<EditorLine> LinesOf(const QString& text);

// What a document remembers of its file, so that saving gives it back.
// A new document is DocumentFile{}: Shift-JIS, CR LF, nothing shown, no bytes.
struct DocumentFile {
    Encoding encoding = Encoding::ShiftJis;      // the encoding to save in
    Encoding bytesEncoding = Encoding::ShiftJis; // the encoding of bytes and lines
    LineEnds lineEnds = LineEnds::CrLf;
    QByteArray mark;         // the byte-order mark the file begins with, if any
    QList<SourceLine> lines; // the file's lines with their bytes

    // The editor's text as loading or saving left it: the lines' texts
    // joined by "\n".
    QString shownText() const;
    // The editor's lines as loading or saving left them: every part of
    // every line, each with its source. A document without lines shows
    // one empty line without a source.
    QList<EditorLine> editorLines() const;
    // True when the editor's lines hold the texts loading or saving left.
    bool shows(const QList<EditorLine>& lines) const;
    // The file bytes that text stands for: the mark, then every line's bytes.
    QByteArray bytes() const;
};

// A character of a changed line that the encoding cannot write as it is
// (or a block break it must write as a line end).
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

// The bytes to write for the editor's lines in file.encoding (with the
// file's own byte-order mark, or none, while the encoding is the file's).
// A loaded line is written from its remembered bytes when the editor still
// shows all its parts, one after the other, in order and with their loaded
// texts; an odd last byte of UTF-16 stays only while its line stays last;
// a line of ISO-2022-JP stays only where the line written before it ends
// in the character set it starts in (a line encoded afresh ends in the set
// the next line starts in, so only a loaded line that comes to follow
// another loaded line ending in another set is encoded afresh, from that
// set). Every other line is encoded afresh: a character the encoding lacks
// becomes "?" (U+FFFD in UTF-8) and is listed in `lost`, and so is a
// U+FFFD that stands for bytes that did not decode. Line ends: a loaded
// line keeps its own, a part its block break, other lines take the style
// of the file's first line end; a lone CR is never written just before an
// LF (the two would read as one line end), it becomes CR LF there.
// Sources out of range count as none.
SaveBytes BytesToSave(const QList<EditorLine>& lines, const DocumentFile& file,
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
// show (all of them are read to tell it; see encodingDetection) or the one
// given, each line on its own, and cut to the text limit. Past the
// detection, only as much of the file is decoded as the limit and N need (N
// is 0 for any text of 1 638 351 characters or more), so even a very large
// file loads at once. The lines of a cut document keep their bytes like any other; the
// line the limit cuts keeps the bytes of what is shown of it, where whole
// characters end there.
LoadedDocument LoadDocument(const QString& path, std::optional<Encoding> encoding = std::nullopt,
                            const textEncoding::Codec& codec = textEncoding::Standard());

} // namespace textDocument
