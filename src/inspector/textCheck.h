#pragma once

#include "inspector/characterCategories.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

// The character check of a text: which of its characters will not survive
// the target, and why. The editor marks them, the results window counts
// them and `quorvin --check` prints them, all through these functions.
namespace textCheck {

using characterCategories::Categories;
using characterCategories::Category;
using characterCategories::Problem;
using characterCategories::Target;

// A character as the check counts it: one code point, or a base character
// with the variation selectors or combining marks that belong to it (葛 and
// VS17, か and U+3099 are each one item, counted at the base). Marks that
// change nothing under NFC are items of their own.
struct Item {
    qsizetype position = 0;   // in UTF-16 code units, within the text checked
    qsizetype length = 0;     // code units of the whole item
    qsizetype baseLength = 0; // code units of its first code point
    Categories categories;
    std::uint8_t takenBy = 0; // targetBit of every target that carries it

    Problem problemFor(Target target) const
    {
        return characterCategories::problemFor(categories, takenBy, target);
    }
    bool flaggedFor(Target target) const
    {
        return characterCategories::isFlagged(categories, takenBy, target);
    }
    bool operator==(const Item&) const = default;
};

// Calls `found` for every item of the line that is flagged for the target,
// in order. A line holds no line break; items never reach past its ends.
void forEachFlagged(QStringView line, Target target, const std::function<void(const Item&)>& found);
QList<Item> flaggedItems(QStringView line, Target target);
// Calls `visit` for every item of the line, flagged or not, in order.
void forEachItem(QStringView line, const std::function<void(const Item&)>& visit);

// The first item of the text: for a single character or sequence, the item
// it makes ("葛\U000E0100" is one, with VariationSequence).
Item itemOf(QStringView text);

// The item that holds the code unit at `position` of the line, or nothing
// when the position is outside it.
std::optional<Item> itemAt(QStringView line, qsizetype position);

// Where a text that goes on beyond its end may be cut without cutting an
// item: before its last code point that can begin one (marks and selectors
// after it may still come). 0 when there is no such place.
qsizetype safeCut(QStringView text);

// How many code units at the start of the text are marks or selectors,
// which belong to an item that began before the text.
qsizetype continuationLength(QStringView text);

// How many flagged items hold each category, in the order of AllCategories.
using Counts = std::array<qsizetype, characterCategories::AllCategories.size()>;
void countCategories(Counts& counts, Categories categories);
qsizetype countOf(const Counts& counts, Category category);

// The categories by name, joined by "、"; "なし" for none.
QString categoryNames(Categories categories);
// The categories by identifier, joined by ",".
QString categoryIdentifiers(Categories categories);

// The tooltip's line about the item that holds `position` of the text:
// its categories and what the target makes of it, as
// "NEC特殊文字 ／ 送り先「メール（ISO-2022-JP）」: 機種依存".
QString describeForTarget(QStringView text, qsizetype position, Target target);

// The item's text as a reader may be shown it: every code point that draws
// something as itself, any other as "<U+200B>".
QString shownText(QStringView itemText);

} // namespace textCheck
