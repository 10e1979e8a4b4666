#pragma once

#include "document/textSource.h"
#include "inspector/characterCategories.h"
#include "inspector/textCheck.h"
#include "rules/textSegments.h"
#include "system/modStdLib.h"

#include <QString>

#include <functional>
#include <optional>

// The character check of whole files, for `quorvin --check` and
// `quorvin --convert` (command/): each file is read as the editor reads
// it (the same encoding detection and codecs, but whole: no cut at the
// editor's limit), in pieces, so a file of any size is checked in little
// memory, and its flagged characters are reported with their lines and
// columns.
namespace checkCommand {

using characterCategories::Categories;
using characterCategories::Target;

// Exit statuses.
inline constexpr int NothingFlagged = 0;
inline constexpr int SomethingFlagged = 1;
inline constexpr int Trouble = 2; // a file could not be read, or the arguments make no sense

// How many code points of one finding a report line shows at most.
inline constexpr qsizetype ShownCodePoints = 16;

// One flagged character (or sequence) of a file.
struct Finding {
    qsizetype line = 0;   // from 1; lines end at CR LF, LF or CR
    qsizetype column = 0; // from 1, counted in code points
    QString text;         // the character with the marks counted with it
    Categories categories;
    qsizetype more = 0; // code points of a long sequence that follow `text`
    bool operator==(const Finding&) const = default;
};

// Follows a text through its segments (textSegments::Cutter) and reports
// the items picked in each with their lines and columns. A finding that
// ends its segment waits for the next segment: when that is a run of the
// marks that went on its item beyond the cutter's limit, they are counted
// in its `more`, so a character with a million marks is one finding.
class FindingWalker {
public:
    using Found = std::function<void(const Finding&)>;
    using Item = textCheck::Item;
    // Calls `found` for each item of the line part (which begins at
    // `offset` of its segment) that is to be reported, in order.
    using Picker = std::function<void(QStringView part, qsizetype offset,
                                      const std::function<void(const Item&)>& found)>;

    explicit FindingWalker(Found found);

    // The next segment; `pick` (none: nothing to report in it) picks its
    // items. A run of marks with something to report and no finding to
    // join is a finding of its own.
    void segment(const textSegments::Segment& segment, const Picker* pick);
    // Hands on the finding still waiting, at the end of the text.
    void finish();

private:
    void report(Finding finding, bool endsSegment);

    Found m_found;
    textSegments::Position m_at;
    std::optional<Finding> m_waiting;
    bool m_waitingEndsSegment = false;
};

// Checks the text of the reader's file for the target, calling `found`
// for each flagged item in order. Returns the problem that stopped the
// reading, None when the whole file was checked.
textSource::Problem checkText(textSource::Reader& reader, Target target,
                              const std::function<void(const Finding&)>& found);

// The same for the file at the path (a systemPath), read in pieces of
// `pieceBytes`, in the encoding its bytes tell.
textSource::Problem checkFile(const QString& path, Target target,
                              const std::function<void(const Finding&)>& found,
                              qsizetype pieceBytes = textSource::Reader::PieceBytes);

// "FILE:LINE:COLUMN: U+XXXX[ U+XXXX…]<TAB>CHARACTER<TAB>CATEGORY[,CATEGORY…]".
// The CHARACTER field leaves out code points that draw nothing (controls,
// format characters, private use): the codes say what they are, and a
// terminal is never handed a control or a direction override. A sequence
// of more than ShownCodePoints code points shows its first ones, and
// " +N" after their codes says how many more it has.
QString findingLine(const QString& file, const Finding& finding);

} // namespace checkCommand
