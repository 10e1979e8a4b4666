/*
 * Splits a line into items, each a lone code point or a base with the marks or selectors that
 * follow it, and reports which items a target flags. scan is the one walker under forEachFlagged,
 * forEachItem and itemAt. It takes a fast path through the BMP facts table and hands sequences to
 * sequenceItem. safeCut and continuationLength let a text checked in pieces be cut between items.
 * The rest count categories and put them, and an item's verdict, into words.
 */
#include "inspector/textCheck.h"

#include "inspector/characterDetails.h"
#include "kanji/codePointText.h"

#include <QStringList>

namespace textCheck {
namespace {

using characterCategories::Facts;
using characterCategories::factsOf;
using characterCategories::targetBit;

using codePointText::CodePoint;

// The item that begins with the base at `i`, followed by at least one mark
// or selector at `i + base.length`. A base with marks that NFC leaves as
// they are is an item alone, or with its mark when the two are one code of
// JIS X 0213 (か゚); the marks after it follow as items of their own.
Item sequenceItem(QStringView line, qsizetype i, const CodePoint& base, const Facts& baseFacts)
{
    // The scan for following marks starts just past the base's code units.
    qsizetype end = i + base.length;
    bool selector = false;
    std::optional<CodePoint> firstMark;
    // Every following code point that continues an item is taken in, noting whether any is a
    // selector and keeping the first mark for the pair test.
    while (end < line.size()) {
        const CodePoint next = codePointText::at(line, end);
        const Facts facts = factsOf(next.value);
        if (!facts.continuesItem())
            break;
        selector = selector || facts.selector();
        if (!firstMark)
            firstMark = next;
        end += next.length;
    }

    Item item{i, end - i, base.length, baseFacts.categories(), baseFacts.takenBy};
    // A selector anywhere in the run takes precedence over the other cases; the item spans the
    // whole run.
    if (selector) {
        item.categories |= Category::VariationSequence;
    } else if (!characterCategories::isNfc(line.sliced(i, end - i))) {
        item.categories |= Category::Combining;
    } else if (baseFacts.pairBase() &&
               characterCategories::isJisX0213Pair(base.value, firstMark->value)) {
        // One code of JIS X 0213, and nothing else carries it as one.
        item.length = base.length + firstMark->length;
        // The base's categories are replaced, not added to.
        item.categories = Category::JisX0213Only;
        item.takenBy = targetBit(Target::JisX0213) | targetBit(Target::Unicode);
    } else {
        // Otherwise the item shrinks to its base, and scan resumes at the first mark.
        item.length = base.length;
    }
    return item;
}

// Calls `visit` for every item of the line that `wanted` accepts by its
// first code point's facts; a sequence is always visited. A character of
// the BMP followed by another that begins an item of its own, the common
// case, takes the short way.
template <typename Wanted, typename Visit>
void scan(QStringView line, Wanted wanted, Visit visit)
{
    // Facts of every BMP unit, looked up by the unit itself.
    const Facts* const bmp = characterCategories::bmpFacts();
    const char16_t* const units = line.utf16();
    const qsizetype size = line.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t unit = units[i];
        if (!QChar::isSurrogate(unit)) {
            // A unit stands alone when it is the last one, or when the next unit is not a
            // surrogate and does not continue an item. A following surrogate always sends the unit
            // to the slow path.
            const bool alone = i + 1 == size || (!QChar::isSurrogate(units[i + 1]) &&
                                                 !bmp[units[i + 1]].continuesItem());
            if (alone) {
                const Facts& facts = bmp[unit];
                if (wanted(facts))
                    visit(Item{i, 1, 1, facts.categories(), facts.takenBy});
                ++i;
                continue;
            }
        }
        // The slow path takes surrogates, pairs and lone ones, and BMP units that may begin a
        // sequence.
        const CodePoint base = codePointText::at(line, i);
        const Facts facts = factsOf(base.value);
        const qsizetype next = i + base.length;
        // `wanted` sees only the first code point's facts, but a sequence's categories are settled
        // in sequenceItem, so it is visited without that filter.
        if (next < size && factsOf(codePointText::at(line, next).value).continuesItem()) {
            const Item item = sequenceItem(line, i, base, facts);
            visit(item);
            // Advancing by item.length lets a sequenceItem cut back to its base hand its marks to
            // the next rounds.
            i += item.length;
            continue;
        }
        if (wanted(facts))
            visit(Item{i, base.length, base.length, facts.categories(), facts.takenBy});
        i = next;
    }
}

} // namespace

void forEachFlagged(QStringView line, Target target, const std::function<void(const Item&)>& found)
{
    // A prefilter on single code points' facts only, so items that cannot be flagged are never
    // built.
    const auto flagged = [target](const Facts& facts) {
        return characterCategories::isFlagged(facts.categories(), facts.takenBy, target);
    };
    scan(line, flagged, [&](const Item& item) {
        // Checked again on the item, because sequences skip the prefilter and their categories may
        // have changed.
        if (item.flaggedFor(target))
            found(item);
    });
}

QList<Item> flaggedItems(QStringView line, Target target)
{
    QList<Item> items;
    forEachFlagged(line, target, [&items](const Item& item) { items.append(item); });
    return items;
}

void forEachItem(QStringView line, const std::function<void(const Item&)>& visit)
{
    // Every item is accepted.
    scan(
        line, [](const Facts&) { return true; }, visit);
}

Item itemOf(QStringView text)
{
    std::optional<Item> first = itemAt(text, 0);
    // An empty text has no item at position 0, so it gives a default Item of all zeros.
    return first ? *first : Item{};
}

std::optional<Item> itemAt(QStringView line, qsizetype position)
{
    // A position outside the line gives nothing without scanning.
    if (position < 0 || position >= line.size())
        return std::nullopt;
    std::optional<Item> found;
    // Items before the position are passed over; the one that reaches it is kept.
    scan(
        line, [](const Facts&) { return true; },
        [&](const Item& item) {
            // The whole line is still scanned; only the first item that covers the position is
            // kept.
            if (!found && item.position <= position && position < item.position + item.length)
                found = item;
        });
    return found;
}

qsizetype safeCut(QStringView text)
{
    // The walk goes back from the end one code point at a time, a surrogate pair taken as one.
    qsizetype i = text.size();
    while (i > 0) {
        qsizetype start = i - 1;
        if (text[start].isLowSurrogate() && start > 0 && text[start - 1].isHighSurrogate())
            --start;
        // If the last two code points of "a" followed by two marks both continue an item, the walk
        // steps over them and returns 0, where "a" begins.
        if (!factsOf(codePointText::at(text, start).value).continuesItem())
            return start;
        i = start;
    }
    // A text made wholly of continuing code points has no cut but its start.
    return 0;
}

qsizetype continuationLength(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size()) {
        const CodePoint next = codePointText::at(text, end);
        // The count stops at the first code point that can begin an item; a text of marks only
        // gives its whole size.
        if (!factsOf(next.value).continuesItem())
            break;
        end += next.length;
    }
    return end;
}

void countCategories(Counts& counts, Categories categories)
{
    for (std::size_t i = 0; i < characterCategories::AllCategories.size(); ++i) {
        // One item may raise several counters, one for each of its categories, indexed in the
        // order of AllCategories.
        if (categories & characterCategories::AllCategories[i])
            ++counts[i];
    }
}

qsizetype countOf(const Counts& counts, Category category)
{
    return counts[characterCategories::indexOf(category)];
}

QString categoryNames(Categories categories)
{
    QStringList names;
    for (const Category category : characterCategories::AllCategories) {
        if (categories & category)
            names << characterCategories::name(category);
    }
    // Names are joined in AllCategories order.
    return names.isEmpty() ? QStringLiteral("なし") : names.join(QStringLiteral("、"));
}

QString categoryIdentifiers(Categories categories)
{
    QString identifiers;
    for (const Category category : characterCategories::AllCategories) {
        if (!(categories & category))
            continue;
        // Commas go only between identifiers, so none gives an empty string.
        if (!identifiers.isEmpty())
            identifiers += u',';
        identifiers += characterCategories::identifier(category);
    }
    return identifiers;
}

QString describeForTarget(QStringView text, qsizetype position, Target target)
{
    const std::optional<Item> item = itemAt(text, position);
    // A position outside the text gives an empty line.
    if (!item)
        return {};
    const Problem problem = item->problemFor(target);
    QString verdict;
    switch (problem) {
    case Problem::None:
        verdict = QStringLiteral("問題なし");
        break;
    case Problem::CannotEncode:
        verdict = QStringLiteral("変換できない");
        break;
    case Problem::VendorDependent:
        verdict = QStringLiteral("機種依存");
        break;
    case Problem::LookAlike:
        verdict = QStringLiteral("見分けにくい");
        break;
    }
    return categoryNames(item->categories) + QStringLiteral(" ／ 送り先「") +
           characterCategories::targetName(target) + QStringLiteral("」: ") + verdict;
}

QString shownText(QStringView itemText)
{
    QString shown;
    for (const char32_t codePoint : itemText.toUcs4()) {
        const QString picture = characterDetails::Picture(codePoint);
        // A code point with no picture is shown by its number, as "<U+200B>".
        shown += picture.isEmpty()
                     ? QLatin1Char('<') + codePointText::uPlus(codePoint) + QLatin1Char('>')
                     : picture;
    }
    return shown;
}

} // namespace textCheck
