/*
 * Builds the character check's one-answer fixes and the question asked before they apply. editsFor
 * asks textCheck::forEachFlagged for the items flagged for the target, keeps those of one
 * category, and turns each into an Edit through fixedText, or joins a half-width kana with the
 * sound mark right after it. An item whose replacement equals its text yields no edit.
 * addToSummary folds a line's edits into a running Summary and must get the unedited line the
 * edits came from, since it slices that line by their positions; questionText then words the
 * Summary.
 */
#include "inspector/characterFixes.h"

#include "inspector/textCheck.h"

#include <unicode/unorm2.h>

#include <algorithm>

namespace characterFixes {
namespace {

using characterCategories::factsOf;
using textCheck::Item;

// How many changes the question names one by one.
constexpr int ChangesNamed = 8;

// The half-width sound marks, and the spacing full-width marks they stand
// for when no kana before them takes them (NFKC would give the combining
// marks U+3099 and U+309A, which need a base).
constexpr char32_t HalfwidthVoicedMark = 0xFF9E;
constexpr char32_t HalfwidthSemiVoicedMark = 0xFF9F;
constexpr char16_t SpacingVoicedMark = 0x309B;
constexpr char16_t SpacingSemiVoicedMark = 0x309C;

enum class Form { Nfc, Nfkc };

// Returns the text unchanged whenever ICU fails, so a caller gets the original rather than an
// empty text. Example: "ｶﾞ" (2 units) normalizes under NFKC to "ガ" (1 unit), which fits the first
// buffer of 6 units.
QString normalized(QStringView text, Form form)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* normalizer =
        form == Form::Nfc ? unorm2_getNFCInstance(&status) : unorm2_getNFKCInstance(&status);
    if (U_FAILURE(status))
        return text.toString();
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<int32_t>(text.size());
    // Most texts keep their length; a longer result is measured, then written.
    QString result(text.size() + 4, Qt::Uninitialized);
    int32_t written =
        unorm2_normalize(normalizer, source, length, reinterpret_cast<UChar*>(result.data()),
                         static_cast<int32_t>(result.size()), &status);
    // On overflow ICU reports the needed length in written; status must be reset first, because
    // ICU functions do nothing when called with a failure status already set.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        result.resize(written);
        written =
            unorm2_normalize(normalizer, source, length, reinterpret_cast<UChar*>(result.data()),
                             static_cast<int32_t>(result.size()), &status);
    }
    if (U_FAILURE(status))
        return text.toString();
    // The buffer starts 4 units longer than the text, so it is cut to what ICU actually wrote.
    result.truncate(written);
    return result;
}

// Tells whether a kana and its sound mark composed into a single character: "ﾊﾟ" gives "パ" (1
// unit), while "ｱﾞ" gives "ア" plus U+3099 (2 units, no high surrogate), which is not one code
// point.
bool isOneCodePoint(const QString& text)
{
    return text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate());
}

bool isSoundMark(QStringView text)
{
    return text.size() == 1 &&
           (text[0] == QChar(HalfwidthVoicedMark) || text[0] == QChar(HalfwidthSemiVoicedMark));
}

QString fullWidth(QStringView text)
{
    // A lone sound mark becomes the spacing mark, because NFKC's combining mark would attach to
    // whatever precedes it.
    if (isSoundMark(text))
        return QString(QChar(text[0] == QChar(HalfwidthVoicedMark) ? SpacingVoicedMark
                                                                   : SpacingSemiVoicedMark));
    return normalized(text, Form::Nfkc);
}

// Each variant the target lacks becomes its partner, where the target has
// that. Every variant lies in the BMP, so the text is gone through unit by unit.
QString targetForms(QStringView text, Target target)
{
    QString result = text.toString();
    for (QChar& unit : result) {
        const char32_t codePoint = unit.unicode();
        if (!(factsOf(codePoint).categories() & Category::Cp932JisVariant))
            continue;
        const std::optional<char32_t> partner = characterCategories::variantPartner(codePoint);
        // A variant is swapped only when the target refuses it and accepts its partner, so a form
        // the target already takes, or one whose partner it also refuses, stays.
        if (partner && !factsOf(codePoint).takes(target) && factsOf(*partner).takes(target))
            unit = QChar(static_cast<char16_t>(*partner));
    }
    return result;
}

// Invisible gives the empty text, so its edit deletes the item. Categories without a fix give the
// text back unchanged, which editsFor drops as no change.
QString fixedText(QStringView text, Category category, Target target)
{
    switch (category) {
    case Category::HalfwidthKatakana:
        return fullWidth(text);
    case Category::Cp932JisVariant:
        return targetForms(text, target);
    case Category::Invisible:
        return {};
    case Category::Radical:
        return normalized(text, Form::Nfkc);
    case Category::CompatibilityIdeograph:
    case Category::Combining:
        return normalized(text, Form::Nfc);
    default:
        return text.toString();
    }
}

// Items arrive in the order forEachFlagged reports them; an item is kept when its category bits
// include the requested one.
QList<Item> itemsOf(QStringView line, Category category, Target target)
{
    QList<Item> items;
    textCheck::forEachFlagged(line, target, [&](const Item& item) {
        if (item.categories & category)
            items.append(item);
    });
    return items;
}

// Only a mark starting exactly where the kana ends is joined with it.
bool adjacent(const Item& first, const Item& second)
{
    return first.position + first.length == second.position;
}

} // namespace

bool hasFix(Category category)
{
    switch (category) {
    case Category::HalfwidthKatakana:
    case Category::Cp932JisVariant:
    case Category::Invisible:
    case Category::Radical:
    case Category::CompatibilityIdeograph:
    case Category::Combining:
        return true;
    default:
        return false;
    }
}

QList<Edit> editsFor(QStringView line, Category category, Target target)
{
    QList<Edit> edits;
    if (!hasFix(category))
        return edits;
    const QList<Item> items = itemsOf(line, category, target);
    for (qsizetype k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        const QStringView text = line.sliced(item.position, item.length);
        // A kana and the sound mark after it become one full-width kana
        // where there is one (ｶﾞ → ガ).
        if (category == Category::HalfwidthKatakana && k + 1 < items.size() &&
            adjacent(item, items[k + 1]) &&
            isSoundMark(line.sliced(items[k + 1].position, items[k + 1].length))) {
            const qsizetype length = item.length + items[k + 1].length;
            const QString composed = normalized(line.sliced(item.position, length), Form::Nfkc);
            // When the pair does not compose to one code point, the kana is fixed alone here, and
            // the mark becomes a spacing mark on the next pass.
            if (isOneCodePoint(composed)) {
                edits.append({item.position, length, composed, 2});
                // The mark is covered by this edit, so its item is skipped; the edit counts as 2
                // items.
                ++k;
                continue;
            }
        }
        const QString replacement = fixedText(text, category, target);
        if (replacement != text)
            edits.append({item.position, item.length, replacement, 1});
    }
    return edits;
}

// Changes are grouped by original text alone, and the first replacement met is kept. items counts
// check items (2 for a joined kana and mark), while count rises by 1 per edit.
void addToSummary(Summary& summary, QStringView line, const QList<Edit>& edits)
{
    for (const Edit& edit : edits) {
        summary.items += edit.items;
        const QString from = line.sliced(edit.position, edit.length).toString();
        const auto same = std::find_if(summary.changes.begin(), summary.changes.end(),
                                       [&](const Change& change) { return change.from == from; });
        if (same != summary.changes.end())
            ++same->count;
        else
            summary.changes.append({from, edit.replacement, 1});
    }
}

QString questionText(Category category, Target target, const Summary& summary)
{
    QString text = characterCategories::name(category) + QStringLiteral("を直します（送り先「") +
                   characterCategories::targetName(target) + QStringLiteral("」）。\n") +
                   QString::number(summary.items) +
                   QStringLiteral(" 文字が次のように変わります。\n");
    // At most ChangesNamed (8) changes are listed; with 11 distinct changes, 8 are shown, then
    // "…ほか 3 通り". A change with an empty replacement reads as （削除）.
    for (qsizetype i = 0; i < summary.changes.size() && i < ChangesNamed; ++i) {
        const Change& change = summary.changes[i];
        const QString to =
            change.to.isEmpty() ? QStringLiteral("（削除）") : textCheck::shownText(change.to);
        text += QLatin1Char('\n') + textCheck::shownText(change.from) + QStringLiteral(" → ") + to;
        if (change.count > 1)
            text += QStringLiteral("（%1 か所）").arg(change.count);
    }
    if (summary.changes.size() > ChangesNamed)
        text += QStringLiteral("\n…ほか %1 通り").arg(summary.changes.size() - ChangesNamed);
    text += QStringLiteral("\n\n直しますか？（Ctrl+Z で元に戻せます）");
    return text;
}

// Goes through targetForms with Cp932 directly, without asking the check which items are flagged.
QString toWindowsForms(const QString& text)
{
    return targetForms(text, Target::Cp932);
}

} // namespace characterFixes
