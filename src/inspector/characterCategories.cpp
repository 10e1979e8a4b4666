/*
 * Builds, on first use, a table of four-byte Facts for every BMP code point and answers the
 * category, target, problem and variant queries from it. buildTable sets each entry from the range
 * rules, then adds the targets that code page 932 round-trips (with its NEC and IBM areas), those
 * that the EUC-JP, ISO-2022-JP and JIS X 0213 code sets carry, and the variant pairs. The JIS
 * categories come last. Code points beyond the BMP are not stored: their facts come per call from
 * the rules and a sorted list of JIS X 0213's supplementary characters.
 */
#include "inspector/characterCategories.h"

#include "kanji/cp932.h"
#include "kanji/jisCharacterSets.h"
#include "kanji/modKanji.h"

#include <QHash>
#include <QList>

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace characterCategories {
namespace {

// The identifier and the name of a category or a target.
template <typename Key>
struct Named {
    Key key;
    const char* identifier;
    const char* name; // UTF-8
};

// Must follow AllCategories' order, because identifier() and name() index it with
// indexOf(Category); the array size ties only its length to AllCategories.
constexpr std::array<Named<Category>, AllCategories.size()> CategoryTexts = {{
    {Category::HalfwidthKatakana, "halfwidth-katakana", "半角カタカナ"},
    {Category::NecSpecial, "nec-special", "NEC特殊文字"},
    {Category::IbmExtension, "ibm-extension", "IBM拡張文字"},
    {Category::UserDefined, "user-defined", "外字（私用領域）"},
    {Category::Cp932JisVariant, "cp932-jis-variant", "CP932とJISで異なる文字"},
    {Category::JisX0213Only, "jisx0213-only", "JIS X 0213 にしかない文字"},
    {Category::NotInJis, "not-in-jis", "JIS にない文字"},
    {Category::Invisible, "invisible", "見えない文字"},
    {Category::VariationSequence, "variation-sequence", "異体字シーケンス"},
    {Category::Combining, "combining", "結合文字"},
    {Category::CompatibilityIdeograph, "compatibility-ideograph", "互換漢字"},
    {Category::Radical, "radical", "部首"},
}};

// Indexed by the Target's numeric value, so the entries must follow the enum's order, which
// AllTargets also follows.
constexpr std::array<Named<Target>, AllTargets.size()> TargetTexts = {{
    {Target::Cp932, "cp932", "Windows（Shift-JIS / CP932）"},
    {Target::Jis, "jis", "JIS X 0208（Shift_JIS・EUC-JP）"},
    {Target::Mail, "mail", "メール（ISO-2022-JP）"},
    {Target::JisX0213, "jisx0213", "JIS X 0213（Shift_JIS-2004）"},
    {Target::Unicode, "unicode", "Unicode（UTF-8）"},
}};

// The table holds 65,536 entries, one per BMP code point, which is 256 KiB at four bytes each.
constexpr char32_t BmpSize = 0x10000;
static_assert(sizeof(Facts) == 4, "the table keeps four bytes per code point");

// Code page 932's areas, by their two-byte codes.
constexpr int NecSpecialFirst = 0x8740;
constexpr int NecSpecialLast = 0x879C;
// A code in either this NEC-selected range or the IBM range below sets IbmExtension.
constexpr int NecSelectedIbmFirst = 0xED40;
constexpr int NecSelectedIbmLast = 0xEEFC;
constexpr int IbmFirst = 0xFA40;
constexpr int IbmLast = 0xFC4B;

bool inRange(char32_t codePoint, char32_t first, char32_t last)
{
    return codePoint >= first && codePoint <= last;
}

// Surrogate halves have no character of their own, so the code page 932 loop skips them and the
// Unicode target leaves them out.
bool isSurrogate(char32_t codePoint)
{
    return inRange(codePoint, 0xD800, 0xDFFF);
}

bool isHalfwidthKatakana(char32_t codePoint)
{
    return inRange(codePoint, 0xFF61, 0xFF9F);
}

bool isUserDefined(char32_t codePoint)
{
    // The second range covers the private use areas of planes 15 and 16 as a single span.
    return inRange(codePoint, 0xE000, 0xF8FF) || inRange(codePoint, 0xF0000, 0x10FFFD);
}

bool isRadical(char32_t codePoint)
{
    // The CJK Radicals Supplement and Kangxi Radicals blocks, whose characters look like ordinary
    // kanji.
    return inRange(codePoint, 0x2E80, 0x2EFF) || inRange(codePoint, 0x2F00, 0x2FDF);
}

bool isSelector(char32_t codePoint)
{
    // VS1–VS16 in the BMP and VS17–VS256 in plane 14.
    return inRange(codePoint, 0xFE00, 0xFE0F) || inRange(codePoint, 0xE0100, 0xE01EF);
}

// Controls other than TAB, LF and CR, the soft hyphen, the zero-width and
// direction marks, the line and paragraph separators, the embeddings and
// overrides, the invisible operators and the zero-width no-break space.
bool isInvisible(char32_t codePoint)
{
    // Tab and the line ends are ordinary text for every target, so they are never counted as
    // invisible.
    if (codePoint == u'\t' || codePoint == u'\n' || codePoint == u'\r')
        return false;
    return codePoint < 0x20 || inRange(codePoint, 0x7F, 0x9F) || codePoint == 0xAD ||
           inRange(codePoint, 0x200B, 0x200F) || inRange(codePoint, 0x2028, 0x202E) ||
           inRange(codePoint, 0x2060, 0x2064) || codePoint == 0xFEFF;
}

// True when NFC replaces the character by another one.
bool nfcChanges(char32_t codePoint)
{
    // fromUcs4 yields the one or two UTF-16 units of the code point, so isNfc judges that single
    // character.
    const auto text = QChar::fromUcs4(codePoint);
    return !isNfc(text);
}

bool isCompatibilityIdeograph(char32_t codePoint)
{
    // The NFC check is needed because these blocks also hold unified ideographs that NFC keeps,
    // such as U+FA0E, which the ranges alone would flag.
    return (inRange(codePoint, 0xF900, 0xFAFF) || inRange(codePoint, 0x2F800, 0x2FA1F)) &&
           nfcChanges(codePoint);
}

// The categories and targets that follow from rules alone, for any code point.
Facts ruleFacts(char32_t codePoint)
{
    Facts facts;
    if (isHalfwidthKatakana(codePoint))
        facts.add(Category::HalfwidthKatakana);
    if (isUserDefined(codePoint))
        facts.add(Category::UserDefined);
    if (isInvisible(codePoint))
        facts.add(Category::Invisible);
    if (isRadical(codePoint))
        facts.add(Category::Radical);
    if (isCompatibilityIdeograph(codePoint))
        facts.add(Category::CompatibilityIdeograph);
    // ICU gives variation selectors category Mn, so isMark alone would also call them marks; the
    // else keeps the two traits apart.
    if (isSelector(codePoint))
        facts.traits |= Facts::Selector;
    else if (isMark(codePoint))
        facts.traits |= Facts::Mark;
    // UTF-8 writes every code point but a lone surrogate.
    if (!isSurrogate(codePoint))
        facts.takenBy |= targetBit(Target::Unicode);
    return facts;
}

// Which JIS mapping category the targets leave: in neither code page 932
// nor JIS X 0213, or only in JIS X 0213.
void addJisCategories(Facts& facts)
{
    // Reads the final Cp932 and JisX0213 bits: Cp932 absent and JisX0213 present gives
    // JisX0213Only, both absent gives NotInJis, and a Cp932 character gets neither.
    const bool cp932 = facts.takes(Target::Cp932);
    const bool jisX0213 = facts.takes(Target::JisX0213);
    if (!cp932 && jisX0213)
        facts.add(Category::JisX0213Only);
    if (!cp932 && !jisX0213)
        facts.add(Category::NotInJis);
}

// Filled once by buildTable and afterwards only read through table(). bmp is indexed directly by
// code point, while partners and jisX0213Pairs cover every plane.
struct Table {
    std::vector<Facts> bmp;               // one entry per BMP code point
    std::vector<char32_t> jisX0213Beyond; // JIS X 0213's characters beyond the BMP, sorted
    QHash<char32_t, char32_t> partners;   // both directions of every variant pair
    QList<std::pair<char32_t, char32_t>> jisX0213Pairs; // base and mark
};

// The single code points of a set's codes (pairs are kept apart).
std::vector<char32_t> singleCharacters(const QList<jisCharacterSets::Code>& codes)
{
    std::vector<char32_t> characters;
    for (const jisCharacterSets::Code& code : codes) {
        const QList<uint> points = code.text.toUcs4();
        // A code whose text is two code points (a base and a combining mark) is left out here;
        // addJisX0213 records such codes as pairs.
        if (points.size() == 1)
            characters.push_back(points.constFirst());
    }
    return characters;
}

void markTakenBy(Table& table, const std::vector<char32_t>& characters, Target target)
{
    for (const char32_t codePoint : characters) {
        // Characters beyond the BMP are not stored here; only JIS X 0213's are kept elsewhere, in
        // jisX0213Beyond.
        if (codePoint < BmpSize)
            table.bmp[codePoint].takenBy |= targetBit(target);
    }
}

void addCp932(Table& table)
{
    cp932::CharacterEncoder encoder;
    for (char32_t codePoint = 0; codePoint < BmpSize; ++codePoint) {
        // A lone surrogate has no code page 932 bytes to test.
        if (isSurrogate(codePoint))
            continue;
        const QChar unit(static_cast<char16_t>(codePoint));
        // Some characters the code page lacks still encode, to the bytes of
        // a look-alike (U+F86F to 87 82, "№"): they are not carried.
        const std::optional<QByteArray> bytes = encoder.encode(QStringView(&unit, 1));
        if (!bytes || cp932::decode(*bytes) != QStringView(&unit, 1))
            continue;
        Facts& facts = table.bmp[codePoint];
        facts.takenBy |= targetBit(Target::Cp932);
        // Single bytes (ASCII and half-width katakana) cannot lie in the NEC or IBM areas.
        if (bytes->size() != 2)
            continue;
        // Lead and trail byte form one code: bytes 87 40 give 0x8740, the first NEC special code.
        const int code = static_cast<unsigned char>(bytes->at(0)) << 8 |
                         static_cast<unsigned char>(bytes->at(1));
        if (code >= NecSpecialFirst && code <= NecSpecialLast)
            facts.add(Category::NecSpecial);
        if ((code >= NecSelectedIbmFirst && code <= NecSelectedIbmLast) ||
            (code >= IbmFirst && code <= IbmLast))
            facts.add(Category::IbmExtension);
    }
}

// What code page 932 reads the JIS X 0208 code as.
QString cp932Reading(int row, int cell)
{
    // row * 100 + cell is the kuten form that KutenToSjis takes (row 1, cell 33 is 133). Any
    // result other than two bytes means there is no code, and the reading is empty.
    modKanji::ByteString bytes;
    if (modKanji::KutenToSjis(row * 100 + cell, bytes) != 2)
        return {};
    return cp932::decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), 2));
}

// The variant pairs: every JIS X 0208 code whose JIS reading (by JIS X 0208
// or by JIS X 0213) code page 932 lacks, with code page 932's reading of it.
void addVariantPairs(Table& table, const QList<jisCharacterSets::Code>& jisX0208,
                     const QList<jisCharacterSets::Code>& jisX0213)
{
    // Keyed by row * 100 + cell of plane 1, the only plane that JIS X 0208's codes share with JIS
    // X 0213's.
    QHash<int, QString> jisX0213Plane1;
    for (const jisCharacterSets::Code& code : jisX0213) {
        if (code.plane == 1)
            jisX0213Plane1.insert(code.row * 100 + code.cell, code.text);
    }
    for (const jisCharacterSets::Code& code : jisX0208) {
        if (code.plane != 1)
            continue;
        // When JIS X 0213 has no entry, the second reading is empty, gives no code points and is
        // skipped by the size check below.
        const QStringList readings = {code.text, jisX0213Plane1.value(code.row * 100 + code.cell)};
        for (const QString& reading : readings) {
            const QList<uint> points = reading.toUcs4();
            // Only a single BMP reading that code page 932 lacks can be one side of a variant
            // pair.
            if (points.size() != 1 || points[0] >= BmpSize ||
                table.bmp[points[0]].takes(Target::Cp932))
                continue;
            const QList<uint> windows = cp932Reading(code.row, code.cell).toUcs4();
            // Code page 932's reading must also be one code point and must differ. A JIS reading
            // of U+301C against a Windows reading of U+FF5E makes one pair.
            if (windows.size() != 1 || windows[0] == points[0])
                continue;
            // Both directions are stored, so one lookup answers for either member. A later insert
            // for the same key replaces the earlier one.
            table.partners.insert(points[0], windows[0]);
            table.partners.insert(windows[0], points[0]);
        }
    }
    // Flagged only after every pair is known, so the Windows member of a pair gets Cp932JisVariant
    // too, even though code page 932 carries it.
    for (auto it = table.partners.cbegin(); it != table.partners.cend(); ++it) {
        if (it.key() < BmpSize)
            table.bmp[it.key()].add(Category::Cp932JisVariant);
    }
}

void addJisX0213(Table& table, const QList<jisCharacterSets::Code>& codes)
{
    const std::vector<char32_t> characters = singleCharacters(codes);
    markTakenBy(table, characters, Target::JisX0213);
    std::copy_if(characters.begin(), characters.end(), std::back_inserter(table.jisX0213Beyond),
                 [](char32_t codePoint) { return codePoint >= BmpSize; });
    // The sort is what makes the binary_search in beyondBmpFacts valid.
    std::sort(table.jisX0213Beyond.begin(), table.jisX0213Beyond.end());
    for (const jisCharacterSets::Code& code : codes) {
        const QList<uint> points = code.text.toUcs4();
        // Two code points are a base and a combining mark (か + U+309A). Only a BMP base gets the
        // PairBase trait, but every pair goes into the list.
        if (points.size() != 2)
            continue;
        table.jisX0213Pairs.append({points[0], points[1]});
        if (points[0] < BmpSize)
            table.bmp[points[0]].traits |= Facts::PairBase;
    }
}

Table buildTable()
{
    Table table;
    // Each entry starts from the rules. addVariantPairs reads the Cp932 bits, so it must follow
    // addCp932. addJisCategories reads the Cp932 and JisX0213 bits, so it runs last.
    table.bmp.resize(BmpSize);
    for (char32_t codePoint = 0; codePoint < BmpSize; ++codePoint)
        table.bmp[codePoint] = ruleFacts(codePoint);
    addCp932(table);

    const QList<jisCharacterSets::Code> eucJp =
        jisCharacterSets::codes(jisCharacterSets::Set::EucJp);
    const QList<jisCharacterSets::Code> jisX0213 =
        jisCharacterSets::codes(jisCharacterSets::Set::EucJisX0213);
    // EUC-JP's set gives the Jis target and ISO-2022-JP's set gives the Mail target;
    // singleCharacters drops any two-code-point entries from them.
    markTakenBy(table, singleCharacters(eucJp), Target::Jis);
    markTakenBy(table, singleCharacters(jisCharacterSets::codes(jisCharacterSets::Set::Iso2022Jp)),
                Target::Mail);
    addJisX0213(table, jisX0213);
    addVariantPairs(table, eucJp, jisX0213);

    for (char32_t codePoint = 0; codePoint < BmpSize; ++codePoint)
        addJisCategories(table.bmp[codePoint]);
    return table;
}

const Table& table()
{
    // A function-local static: C++ initialises it once, even when first calls come from several
    // threads, and every later call shares it. The first call pays for the whole build.
    static const Table built = buildTable();
    return built;
}

Facts beyondBmpFacts(const Table& table, char32_t codePoint)
{
    // Nothing is stored beyond the BMP, so the rules are reapplied on each call; the Jis and Mail
    // bits are never set for such code points.
    Facts facts = ruleFacts(codePoint);
    // Code page 932 has nothing beyond the BMP.
    if (std::binary_search(table.jisX0213Beyond.begin(), table.jisX0213Beyond.end(), codePoint))
        facts.takenBy |= targetBit(Target::JisX0213);
    addJisCategories(facts);
    return facts;
}

// An exact, case-sensitive match against each listed identifier in turn; an unknown identifier
// gives nullopt.
template <typename Key, std::size_t Size>
std::optional<Key> fromIdentifier(const std::array<Named<Key>, Size>& texts, QStringView identifier)
{
    for (const Named<Key>& text : texts) {
        if (identifier == QLatin1String(text.identifier))
            return text.key;
    }
    return std::nullopt;
}

} // namespace

int indexOf(Category category)
{
    // Expects one listed category; any other value gives AllCategories.size(), which is past
    // CategoryTexts' end.
    const auto found = std::find(AllCategories.begin(), AllCategories.end(), category);
    return static_cast<int>(found - AllCategories.begin());
}

QString identifier(Category category)
{
    return QLatin1String(CategoryTexts[indexOf(category)].identifier);
}

QString name(Category category)
{
    return QString::fromUtf8(CategoryTexts[indexOf(category)].name);
}

std::optional<Category> categoryFromIdentifier(QStringView identifier)
{
    return fromIdentifier(CategoryTexts, identifier);
}

int indexOf(Target target)
{
    // Depends on Target's values running from 0 to 4 in AllTargets' order.
    return static_cast<int>(target);
}

QString targetIdentifier(Target target)
{
    return QLatin1String(TargetTexts[indexOf(target)].identifier);
}

QString targetName(Target target)
{
    return QString::fromUtf8(TargetTexts[indexOf(target)].name);
}

std::optional<Target> targetFromIdentifier(QStringView identifier)
{
    return fromIdentifier(TargetTexts, identifier);
}

QString problemName(Problem problem)
{
    switch (problem) {
    case Problem::None:
        return QStringLiteral("問題なし");
    case Problem::CannotEncode:
        return QStringLiteral("変換できない文字");
    case Problem::VendorDependent:
        return QStringLiteral("機種依存の文字");
    case Problem::LookAlike:
        return QStringLiteral("見分けにくい文字・見えない文字");
    }
    // Reached only for a value outside the enum.
    return {};
}

bool isMark(char32_t codePoint)
{
    // U_GET_GC_MASK turns the general category into a one-bit mask; U_GC_M_MASK covers Mn, Mc and
    // Me.
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_M_MASK) != 0;
}

bool isNfc(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    // When ICU cannot supply the NFC instance, the text counts as normalised, so nothing is
    // flagged as changed by NFC.
    if (U_FAILURE(status))
        return true;
    const UBool normal = unorm2_isNormalized(nfc, reinterpret_cast<const UChar*>(text.utf16()),
                                             static_cast<int32_t>(text.size()), &status);
    return U_FAILURE(status) || normal;
}

Problem problemFor(Categories categories, std::uint8_t takenBy, Target target)
{
    // For Jis with only the Cp932 bit set, the target lacks the character but Windows has it:
    // VendorDependent. For Cp932 itself the same gap is CannotEncode. A carried Radical is
    // LookAlike.
    if (!isFlagged(categories, takenBy, target))
        return Problem::None;
    if ((takenBy & targetBit(target)) == 0) {
        const bool windowsHasIt = (takenBy & targetBit(Target::Cp932)) != 0;
        return windowsHasIt && target != Target::Cp932 ? Problem::VendorDependent
                                                       : Problem::CannotEncode;
    }
    return Problem::LookAlike;
}

Facts factsOf(char32_t codePoint)
{
    const Table& facts = table();
    // A BMP code point costs one array read; a code point beyond the BMP has its facts recomputed
    // on each call.
    if (codePoint < BmpSize)
        return facts.bmp[codePoint];
    return beyondBmpFacts(facts, codePoint);
}

const Facts* bmpFacts()
{
    // The pointer stays valid for the rest of the run, because the static table is never changed
    // after it is built.
    return table().bmp.data();
}

std::optional<char32_t> variantPartner(char32_t codePoint)
{
    const QHash<char32_t, char32_t>& partners = table().partners;
    const auto found = partners.constFind(codePoint);
    if (found == partners.cend())
        return std::nullopt;
    return *found;
}

bool isJisX0213Pair(char32_t base, char32_t mark)
{
    // A linear search of the pair list that matches the order exactly, base first and mark second.
    return table().jisX0213Pairs.contains(std::pair<char32_t, char32_t>(base, mark));
}

} // namespace characterCategories
