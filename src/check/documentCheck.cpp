/*
 * Finds flagged items across a QTextDocument by running textCheck on each block's text and
 * shifting item positions by the block's start. next and previous search outward from the caret's
 * block and, finding nothing, start once more from the document's other end with no filter. first
 * filters by category, and count sums over every block.
 */
#include "check/documentCheck.h"

#include <QTextBlock>
#include <QTextDocument>

namespace documentCheck {
namespace {

Found found(const QTextBlock& block, const textCheck::Item& item)
{
    // Example: a block starting at 120 with an item at offset 5 and baseLength 1 gives position
    // 125 and caret 126.
    const int position = block.position() + static_cast<int>(item.position);
    return {position, position + static_cast<int>(item.baseLength), item};
}

enum class Pick { First, Last };

// The first or the last item of the block that `wanted` accepts.
template <typename Wanted>
std::optional<Found> pickIn(const QTextBlock& block, Target target, Pick pick, Wanted wanted)
{
    std::optional<Found> picked;
    textCheck::forEachFlagged(block.text(), target, [&](const textCheck::Item& item) {
        const Found candidate = found(block, item);
        // With First, only the first accepted candidate is kept; with Last, each accepted one
        // overwrites the one before, so the last remains.
        if ((pick == Pick::Last || !picked) && wanted(candidate))
            picked = candidate;
    });
    return picked;
}

template <typename Wanted>
std::optional<Found> forwardFrom(const QTextBlock& start, Target target, Wanted wanted)
{
    // Each block is checked whole before moving on, so the first block with an accepted item
    // decides the result.
    for (QTextBlock block = start; block.isValid(); block = block.next()) {
        if (std::optional<Found> first = pickIn(block, target, Pick::First, wanted))
            return first;
    }
    return std::nullopt;
}

template <typename Wanted>
std::optional<Found> backwardFrom(const QTextBlock& start, Target target, Wanted wanted)
{
    for (QTextBlock block = start; block.isValid(); block = block.previous()) {
        if (std::optional<Found> last = pickIn(block, target, Pick::Last, wanted))
            return last;
    }
    return std::nullopt;
}

bool any(const Found&)
{
    return true;
}

} // namespace

std::optional<Found> next(const QTextDocument& document, int caret, Target target)
{
    // Inclusive, so an item at the caret is found. After a jump the caret sits at item.caret, past
    // the item's start, so the next call moves on: from caret 126 the item at 125 is skipped.
    const auto after = [caret](const Found& item) { return item.position >= caret; };
    if (std::optional<Found> next = forwardFrom(document.findBlock(caret), target, after))
        return next;
    // Going round: the whole document from its start, unfiltered; nothing comes back only when no
    // item is flagged.
    return forwardFrom(document.firstBlock(), target, any);
}

std::optional<Found> previous(const QTextDocument& document, int caret, Target target)
{
    // Strict, so the item just jumped to (its caret equal to the caret) is skipped and the one
    // before it is found.
    const auto before = [caret](const Found& item) { return item.caret < caret; };
    if (std::optional<Found> previous = backwardFrom(document.findBlock(caret), target, before))
        return previous;
    return backwardFrom(document.lastBlock(), target, any);
}

std::optional<Found> first(const QTextDocument& document, Category category, Target target)
{
    return forwardFrom(document.firstBlock(), target, [category](const Found& item) {
        // categories is a set of flags; any overlap with the wanted category counts.
        return bool(item.item.categories & category);
    });
}

Tally count(const QTextDocument& document, Target target)
{
    Tally tally;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        textCheck::forEachFlagged(block.text(), target, [&tally](const textCheck::Item& item) {
            // One item may add to several categories while flagged counts it once, so the counts
            // can sum to more than flagged.
            textCheck::countCategories(tally.counts, item.categories);
            ++tally.flagged;
        });
    }
    return tally;
}

} // namespace documentCheck
