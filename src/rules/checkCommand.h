#pragma once

#include "inspector/characterCategories.h"
#include "system/modStdLib.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// `quorvin --check [--target=…] FILE...`: the character check for scripts
// and CI, without a window. Each file is read as the editor reads it (the
// same encoding detection and codecs, but whole: no cut at the editor's
// limit), in pieces, so a file of any size is checked in little memory.
namespace checkCommand {

using characterCategories::Categories;
using characterCategories::Target;

// The first argument that asks for the check instead of the editor.
inline constexpr char Option[] = "--check";

// Exit statuses.
inline constexpr int NothingFlagged = 0;
inline constexpr int SomethingFlagged = 1;
inline constexpr int Trouble = 2; // a file could not be read, or the arguments make no sense

// One flagged character (or sequence) of a file.
struct Finding {
    qsizetype line = 0;   // from 1; lines end at CR LF, LF or CR
    qsizetype column = 0; // from 1, counted in code points
    QString text;         // the character with the marks counted with it
    Categories categories;
    bool operator==(const Finding&) const = default;
};

// Checks the file for the target, calling `found` for each flagged item in
// order; pieces of `pieceBytes` are read at a time. Read when the file was
// read, Missing or Unreadable when not (a file whose bytes the codec cannot
// take counts as unreadable).
modStdLib::ReadStatus checkFile(const QString& path, Target target,
                                const std::function<void(const Finding&)>& found,
                                qsizetype pieceBytes = 1024 * 1024);

// "FILE:LINE:COLUMN: U+XXXX[ U+XXXX…]<TAB>CHARACTER<TAB>CATEGORY[,CATEGORY…]".
// The CHARACTER field leaves out code points that draw nothing (controls,
// format characters, private use): the codes say what they are, and a
// terminal is never handed a control or a direction override.
QString findingLine(const QString& file, const Finding& finding);

// Runs the check with the arguments after "--check", writing the lines of
// the findings and a summary "# CATEGORY<TAB>COUNT" per category found to
// `out`, and what went wrong to `err`, both in UTF-8. Returns the exit status.
int run(const QStringList& arguments, QIODevice& out, QIODevice& err);

} // namespace checkCommand
