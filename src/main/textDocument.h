#pragma once

#include "support/modStdLib.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A text document between its file and the editor.
//
// The file holds code page 932 bytes with CR LF or LF line ends; the editor
// (QPlainTextEdit) holds its lines separated by "\n". A loaded document
// remembers its file's line-end style for the next save, and a new one
// uses CR LF. Saving a document whose text is unchanged writes back the
// very bytes it was loaded from, so opening and saving never alters a file
// (the kept part of a cut file aside).
//
// The text box shows at most MaxShownCharacters characters of a file,
// counted as the file holds them (a CR LF is two). A longer text is cut,
// after a message that tells how much of it is shown.
namespace textDocument {

enum class LineEnds { CrLf, Lf };

// The style of the text's first line end; CR LF when it has none.
LineEnds DetectLineEnds(const QString& fileText);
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

// What a document remembers of its file, so that saving gives it back.
// A new document is DocumentFile{}: CR LF, nothing shown, no bytes.
struct DocumentFile {
    LineEnds lineEnds = LineEnds::CrLf;
    QString shownText;  // the editor's text as loading left it
    QByteArray bytes;   // the file bytes that shownText stands for
};

// The bytes to write for the editor's text: the remembered bytes when the
// text is still the one loaded, else the text with the document's line
// ends, encoded in code page 932 (a character the code page lacks
// becomes "?").
QByteArray BytesToSave(const QString& editorText, const DocumentFile& file);

struct LoadedDocument {
    // Read: editorText and file hold the document. Missing: nothing is at
    // the path; the document is empty (editorText empty, file new).
    // Unreadable: the file exists but cannot be read; nothing else is set.
    modStdLib::ReadStatus status = modStdLib::ReadStatus::Missing;
    QString editorText;   // what the text box is to show
    DocumentFile file;    // what to remember for saving
    // Set when the text was cut to MaxShownCharacters: N for TooLargeMessage.
    std::optional<int> shownPercent;
};

// Reads the file as the editor shows it: decoded from code page 932 and cut
// to the text limit. Only as much of the file is read as the limit and N
// need (N is 0 for any text of 1 638 351 characters or more), so even a
// very large file loads at once.
LoadedDocument LoadDocument(const QString& path);

} // namespace textDocument
