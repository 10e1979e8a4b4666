// Feeds arbitrary text to the character check of a line and its fixes.
// The sanitizers catch memory faults; the checks below catch items out of
// order, overlapping or out of the line, an item that starts inside a
// surrogate pair, the item at a position that is not the item found there,
// a text cut where a mark may still follow, and a fix that leaves work for
// itself.
#include "inspector/characterFixes.h"
#include "inspector/textCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using characterCategories::Category;
using characterCategories::Target;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkItems(const QString& line, Target target)
{
    qsizetype end = 0;
    for (const textCheck::Item& item : textCheck::flaggedItems(line, target)) {
        require(item.position >= end);
        require(item.baseLength == 1 || item.baseLength == 2);
        require(item.length >= item.baseLength);
        require(item.position + item.length <= line.size());
        require(!(line[item.position].isLowSurrogate() && item.position > 0 &&
                  line[item.position - 1].isHighSurrogate()));
        require(item.flaggedFor(target));
        require(textCheck::itemAt(line, item.position) == item);
        require(textCheck::itemAt(line, item.position + item.length - 1) == item);
        end = item.position + item.length;
    }
}

// What is before the cut is checked alike whether more text follows or not.
void checkCut(const QString& text)
{
    const qsizetype cut = textCheck::safeCut(text);
    require(cut >= 0 && cut <= text.size());
    const QList<textCheck::Item> head = textCheck::flaggedItems(text.first(cut), Target::Cp932);
    QList<textCheck::Item> whole;
    for (const textCheck::Item& item : textCheck::flaggedItems(text, Target::Cp932)) {
        if (item.position + item.length <= cut)
            whole.append(item);
    }
    require(head == whole);
}

void checkFix(const QString& line, Category category, Target target)
{
    const QList<characterFixes::Edit> edits = characterFixes::editsFor(line, category, target);
    QString fixed = line;
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        fixed.replace(it->position, it->length, it->replacement);
    require(characterFixes::editsFor(fixed, category, target).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as UTF-16 units, so that every unit (lone surrogates too) can occur.
    const QString line(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    for (const Target target : characterCategories::AllTargets)
        checkItems(line, target);
    checkCut(line);
    for (const Category category : characterCategories::AllCategories) {
        if (characterFixes::hasFix(category))
            checkFix(line, category, Target::Mail);
    }
    checkFix(line, Category::Cp932JisVariant, Target::Cp932);
    return 0;
}
