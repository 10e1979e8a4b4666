// Feeds arbitrary text to the character check of a line and its fixes.
// The sanitizers catch memory faults; the checks below catch items out of
// order, overlapping or out of the line, an item that starts inside a
// surrogate pair, the item at a position that is not the item found there,
// a text cut where a mark may still follow, a fix that leaves work for
// itself, and a character flagged, or not, against what the C library's
// iconv converters say of the target's encoding.
#include "iconvOracle.h"
#include "inspector/characterFixes.h"
#include "inspector/textCheck.h"
#include "kanji/codePointText.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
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

// The targets whose encodings iconv writes.
constexpr std::array<Target, 4> IconvTargets = {Target::Cp932, Target::Jis, Target::Mail,
                                                Target::JisX0213};

// A combining mark by Qt's character properties, not the check's own table.
bool isCombiningMark(char32_t codePoint)
{
    const QChar::Category category = QChar::category(codePoint);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Every item that is no look-alike (those are flagged for every target) is
// flagged for a target exactly when the target's encoding, by iconv, does
// not carry it: a character alone, or a base and its mark, which JIS X
// 0213 carries when it writes them as one code and the other encodings
// when they carry both. Such a code is never split: a character alone is
// not the base of one with the mark after it. (The tone letters ˥ and ˩,
// which JIS X 0213 also writes as one code of two, are no base and mark:
// each is an item of its own, which JIS X 0213 carries.)
void checkAgainstIconv(const QString& line)
{
    textCheck::forEachItem(line, [&line](const textCheck::Item& item) {
        if (item.categories & characterCategories::LookAlikeCategories)
            return;
        const QStringView text = QStringView(line).sliced(item.position, item.length);
        const QList<uint> codePoints = text.toUcs4();
        for (const Target target : IconvTargets) {
            const bool carried =
                target == Target::JisX0213 && codePoints.size() > 1
                    ? iconvOracle::isOneJisX0213Code(text)
                    : std::all_of(codePoints.begin(), codePoints.end(), [target](uint codePoint) {
                          return iconvOracle::carries(target, codePoint);
                      });
            require(item.flaggedFor(target) == !carried);
        }
        require(codePoints.size() == 1 || iconvOracle::isOneJisX0213Code(text));
        const qsizetype next = item.position + item.length;
        if (codePoints.size() == 1 && next < line.size()) {
            const codePointText::CodePoint mark = codePointText::at(line, next);
            if (isCombiningMark(mark.value))
                require(!iconvOracle::isOneJisX0213Code(
                    QStringView(line).sliced(item.position, item.length + mark.length)));
        }
    });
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    require(iconvOracle::isAvailable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as UTF-16 units, so that every unit (lone surrogates too) can occur.
    const QString line(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    for (const Target target : characterCategories::AllTargets)
        checkItems(line, target);
    checkAgainstIconv(line);
    checkCut(line);
    for (const Category category : characterCategories::AllCategories) {
        if (characterFixes::hasFix(category))
            checkFix(line, category, Target::Mail);
    }
    checkFix(line, Category::Cp932JisVariant, Target::Cp932);
    return 0;
}
