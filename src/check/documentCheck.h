#pragma once

#include "inspector/textCheck.h"

#include <optional>

class QTextDocument;

// The character check over an editor's document, block by block (a block
// is a line of the editor): where the flagged characters lie and how many
// there are. Positions are the document's, in UTF-16 code units.
namespace documentCheck {

using characterCategories::Category;
using characterCategories::Target;

// A flagged item of the document.
struct Found {
    int position = 0; // where it begins
    int caret = 0;    // the caret just after its first character, so that
                      // the status strip describes that character
    textCheck::Item item;
};

// The first flagged item that begins at or after `caret`, else the first of
// the document (going round); nothing when none is flagged.
std::optional<Found> next(const QTextDocument& document, int caret, Target target);
// The last flagged item whose first character ends before `caret`, else the
// last of the document (going round); nothing when none is flagged.
std::optional<Found> previous(const QTextDocument& document, int caret, Target target);
// The first flagged item of the category.
std::optional<Found> first(const QTextDocument& document, Category category, Target target);

// How many flagged items hold each category, and how many are flagged.
struct Tally {
    textCheck::Counts counts{};
    qsizetype flagged = 0;
};
Tally count(const QTextDocument& document, Target target);

} // namespace documentCheck
