#pragma once

#include <QFlags>
#include <QString>
#include <QStringView>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

// What may go wrong with a character on its way somewhere: the categories
// of the character check (文字チェック), the targets (送り先) a text is
// checked for, and the facts of each code point that the check looks up.
// Everything comes from the code page 932 codec, the C library's JIS
// converters and ICU's character properties; the table of facts is built
// once, at its first use, so that a check is a table lookup per character.
namespace characterCategories {

enum class Category : std::uint16_t {
    HalfwidthKatakana = 1 << 0,       // U+FF61–U+FF9F
    NecSpecial = 1 << 1,              // code page 932 writes it in 0x8740–0x879C
    IbmExtension = 1 << 2,            // … in 0xED40–0xEEFC or 0xFA40–0xFC4B
    UserDefined = 1 << 3,             // private use: U+E000–U+F8FF, U+F0000–U+10FFFD
    Cp932JisVariant = 1 << 4,         // code page 932 and JIS read one code as two characters
    JisX0213Only = 1 << 5,            // in JIS X 0213, not in code page 932
    NotInJis = 1 << 6,                // neither in code page 932 nor in JIS X 0213
    Invisible = 1 << 7,               // a control or format character that shows nothing
    VariationSequence = 1 << 8,       // a character with a variation selector
    Combining = 1 << 9,               // a character with combining marks that NFC would change
    CompatibilityIdeograph = 1 << 10, // a compatibility ideograph that NFC replaces
    Radical = 1 << 11,                // a radical, which looks like a kanji
};
Q_DECLARE_FLAGS(Categories, Category)
Q_DECLARE_OPERATORS_FOR_FLAGS(Categories)

// Every category, in the order the check lists them.
inline constexpr std::array AllCategories = {
    Category::HalfwidthKatakana,
    Category::NecSpecial,
    Category::IbmExtension,
    Category::UserDefined,
    Category::Cp932JisVariant,
    Category::JisX0213Only,
    Category::NotInJis,
    Category::Invisible,
    Category::VariationSequence,
    Category::Combining,
    Category::CompatibilityIdeograph,
    Category::Radical,
};
// Every flag up to the last (Radical) is listed, each once.
static_assert(AllCategories.size() == std::bit_width(static_cast<unsigned>(Category::Radical)));
static_assert([] {
    unsigned listed = 0;
    for (const Category category : AllCategories)
        listed |= static_cast<unsigned>(category);
    return listed == (1u << AllCategories.size()) - 1;
}());

// The categories that a reader cannot tell from ordinary text: they flag
// a character for every target.
inline constexpr Categories LookAlikeCategories =
    Category::Invisible | Category::VariationSequence | Category::Combining |
    Category::CompatibilityIdeograph | Category::Radical;

// The index of the category in AllCategories.
int indexOf(Category category);
// "halfwidth-katakana": the name scripts and the command line use.
QString identifier(Category category);
// "半角カタカナ": the name the user reads.
QString name(Category category);
std::optional<Category> categoryFromIdentifier(QStringView identifier);

// Where the text is going.
enum class Target : std::uint8_t {
    Cp932,    // Windows: code page 932 with its vendor extensions
    Jis,      // strict JIS X 0208 in Shift_JIS or EUC-JP (half-width katakana allowed)
    Mail,     // ISO-2022-JP: ASCII, JIS X 0201 Roman, JIS X 0208
    JisX0213, // Shift_JIS-2004
    Unicode,  // UTF-8
};
inline constexpr std::array<Target, 5> AllTargets = {Target::Cp932, Target::Jis, Target::Mail,
                                                     Target::JisX0213, Target::Unicode};
inline constexpr Target DefaultTarget = Target::Cp932;

// "cp932", "jis", "mail", "jisx0213", "unicode".
QString targetIdentifier(Target target);
// "Windows（Shift-JIS / CP932）" and the like, as the menu shows them.
QString targetName(Target target);
std::optional<Target> targetFromIdentifier(QStringView identifier);
// The index of the target in AllTargets.
int indexOf(Target target);

constexpr std::uint8_t targetBit(Target target)
{
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(target));
}

// Why a character is flagged for a target; the editor colours each kind.
enum class Problem : std::uint8_t {
    None,            // it arrives as it is
    CannotEncode,    // the target cannot write it: it becomes "?" or is lost
    VendorDependent, // only code page 932 (a vendor's set) writes it, and the target excludes that
    LookAlike,       // it arrives, but a reader cannot tell it from ordinary text
};
inline constexpr std::array<Problem, 3> AllProblems = {
    Problem::CannotEncode, Problem::VendorDependent, Problem::LookAlike};
// "変換できない文字", "機種依存の文字", "見分けにくい文字・見えない文字".
QString problemName(Problem problem);

// Whether a character with these categories, carried by the targets of
// `takenBy` (a targetBit mask), is flagged for the target: the target does
// not carry it, or it is one of the look-alikes.
constexpr bool isFlagged(Categories categories, std::uint8_t takenBy, Target target)
{
    return (takenBy & targetBit(target)) == 0 || (categories & LookAlikeCategories);
}

// The problem such a character has for the target: not carried comes
// first, then the look-alike categories.
Problem problemFor(Categories categories, std::uint8_t takenBy, Target target);

// Whether the code point is a combining mark (general category M).
bool isMark(char32_t codePoint);

// Whether NFC leaves the text as it is (also when the normaliser cannot
// be had).
bool isNfc(QStringView text);

// What the table knows of one code point, in four bytes.
struct Facts {
    enum Trait : std::uint8_t {
        Mark = 1 << 0,     // a combining mark (general category M), not a selector
        Selector = 1 << 1, // a variation selector, U+FE00–U+FE0F or U+E0100–U+E01EF
        PairBase = 1 << 2, // it begins one of JIS X 0213's base-and-mark pairs (か゚)
    };

    // Its own categories; VariationSequence and Combining depend on the
    // characters after it and are never set here.
    Categories categories() const { return Categories::fromInt(categoryBits); }
    void add(Category category) { categoryBits |= static_cast<std::uint16_t>(category); }

    bool mark() const { return (traits & Mark) != 0; }
    bool selector() const { return (traits & Selector) != 0; }
    bool pairBase() const { return (traits & PairBase) != 0; }
    // A mark or a selector: it belongs to the character before it.
    bool continuesItem() const { return (traits & (Mark | Selector)) != 0; }
    bool takes(Target target) const { return (takenBy & targetBit(target)) != 0; }

    std::uint16_t categoryBits = 0;
    std::uint8_t takenBy = 0; // targetBit of every target that carries it
    std::uint8_t traits = 0;

    bool operator==(const Facts&) const = default;
};

// The facts of a code point (a lone surrogate included: no target but
// none carries it). The first call builds the table.
Facts factsOf(char32_t codePoint);

// The table's facts of the BMP, one entry per code point, for callers that
// look up every character of a long text (the first call builds the table).
const Facts* bmpFacts();

// The other character of a code page 932 / JIS pair (〜 and ～), or nothing.
// The pairs are the codes of JIS X 0208 that code page 932 reads as another
// character than a JIS mapping (JIS X 0208 or JIS X 0213) does.
std::optional<char32_t> variantPartner(char32_t codePoint);

// True when JIS X 0213 has one code for the base followed by the mark
// (か + U+309A is 1面4区87点).
bool isJisX0213Pair(char32_t base, char32_t mark);

} // namespace characterCategories
