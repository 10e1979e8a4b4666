#include "kanji/jisCharacters.h"

#include <QHash>

#include <unicode/ucnv.h>

#include <array>
#include <memory>

namespace jisCharacters {
namespace {

constexpr int RowCount = 94;
constexpr unsigned char FirstByte = 0x21;
constexpr unsigned char LastByte = 0x7E;
constexpr unsigned char LastKatakana = 0x5F;
constexpr int KatakanaCount = LastKatakana - FirstByte + 1;

// The standard rows: JIS X 0208's symbols (1–8) and kanji (16–84), JIS X
// 0212's rows up to 77; what lies beyond them in the tables is a vendor's.
constexpr int LastJis0208SymbolRow = 8;
constexpr int FirstJis0208KanjiRow = 16;
constexpr int LastJis0208Row = 84;
constexpr int LastJis0212Row = 77;

// EUC-JP's single shifts: the next byte is katakana, the next two JIS X 0212.
constexpr char KatakanaShift = '\x8E';
constexpr char Jis0212Shift = '\x8F';

// The EUC-JP converter whose two-byte codes are code page 932's
// characters by their JIS codes (ICU's alias "EUC-JP" names it in ICU 72,
// but an alias may move; the name does not).
constexpr const char* ConverterName = "euc-jp-2007";

using Table = std::array<char16_t, RowCount * RowCount>; // 0: no character

struct Tables {
    bool available = false;
    Table jis0208{};
    Table jis0212{};
    std::array<char16_t, KatakanaCount> katakana{};
    QHash<char16_t, Code> codes;
};

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

int indexOf(unsigned char first, unsigned char second)
{
    return (first - FirstByte) * RowCount + (second - FirstByte);
}

bool inRange(unsigned char byte, unsigned char last)
{
    return byte >= FirstByte && byte <= last;
}

// The one character ICU reads from the EUC-JP bytes, or 0 when they hold
// none (unassigned, or more than one unit).
char16_t readOne(UConverter* converter, const char* bytes, int32_t length)
{
    UChar units[4];
    UErrorCode status = U_ZERO_ERROR;
    ucnv_resetToUnicode(converter);
    const int32_t count = ucnv_toUChars(converter, units, 4, bytes, length, &status);
    if (U_FAILURE(status) || count != 1 || units[0] == 0xFFFD)
        return 0;
    return units[0];
}

void readTwoByteSet(UConverter* converter, Table& table, bool shifted)
{
    for (int first = FirstByte; first <= LastByte; ++first) {
        for (int second = FirstByte; second <= LastByte; ++second) {
            const char pair[] = {char(first | 0x80), char(second | 0x80)};
            const char triple[] = {Jis0212Shift, pair[0], pair[1]};
            const int index = indexOf(first, second);
            table[index] = shifted ? readOne(converter, triple, 3) : readOne(converter, pair, 2);
        }
    }
}

// Every character's code: the first standard code in reading order that
// holds it.
void indexCodes(Tables& t)
{
    const auto add = [&](char16_t character, Code code) {
        if (character != 0 && isStandardCode(code.set, code.first) && !t.codes.contains(character))
            t.codes.insert(character, code);
    };
    for (const Set set : {Set::Jis0208, Set::Jis0212}) {
        const Table& table = set == Set::Jis0208 ? t.jis0208 : t.jis0212;
        for (int first = FirstByte; first <= LastByte; ++first) {
            for (int second = FirstByte; second <= LastByte; ++second) {
                add(table[indexOf(first, second)],
                    {set, static_cast<unsigned char>(first), static_cast<unsigned char>(second)});
            }
        }
    }
    for (int byte = FirstByte; byte <= LastKatakana; ++byte)
        add(t.katakana[byte - FirstByte], {Set::Katakana, static_cast<unsigned char>(byte), 0});
}

Tables readTables()
{
    Tables t;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(ConverterName, &status));
    if (U_FAILURE(status))
        return t;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status))
        return t;
    readTwoByteSet(converter.get(), t.jis0208, false);
    readTwoByteSet(converter.get(), t.jis0212, true);
    for (int byte = FirstByte; byte <= LastKatakana; ++byte) {
        const char bytes[] = {KatakanaShift, char(byte | 0x80)};
        t.katakana[byte - FirstByte] = readOne(converter.get(), bytes, 2);
    }
    indexCodes(t);
    t.available = true;
    return t;
}

const Tables& tables()
{
    static const Tables t = readTables();
    return t;
}

} // namespace

bool isStandardCode(Set set, unsigned char first)
{
    const int row = first - FirstByte + 1;
    switch (set) {
    case Set::Jis0208:
        return row <= LastJis0208SymbolRow ||
               (row >= FirstJis0208KanjiRow && row <= LastJis0208Row);
    case Set::Jis0212:
        return row <= LastJis0212Row;
    case Set::Katakana:
        break;
    }
    return true;
}

bool isAvailable()
{
    return tables().available;
}

std::optional<char16_t> characterAt(Set set, unsigned char first, unsigned char second)
{
    const Tables& t = tables();
    char16_t character = 0;
    switch (set) {
    case Set::Jis0208:
    case Set::Jis0212:
        if (inRange(first, LastByte) && inRange(second, LastByte))
            character = (set == Set::Jis0208 ? t.jis0208 : t.jis0212)[indexOf(first, second)];
        break;
    case Set::Katakana:
        if (inRange(first, LastKatakana))
            character = t.katakana[first - FirstByte];
        break;
    }
    if (character == 0)
        return std::nullopt;
    return character;
}

std::optional<Code> codeOf(char32_t character)
{
    if (character > 0xFFFF)
        return std::nullopt;
    const Tables& t = tables();
    const auto found = t.codes.constFind(static_cast<char16_t>(character));
    if (found == t.codes.cend())
        return std::nullopt;
    return *found;
}

} // namespace jisCharacters
