#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <optional>

// The Japanese character sets that EUC-JP and ISO-2022-JP write, as one
// table of characters by code:
//  - JIS X 0208 with the additions code page 932 makes in the same 94 × 94
//    table (NEC's row 13 of circled numbers and units, the NEC-selected IBM
//    extensions in rows 89 to 92), so that every such character has the
//    code the status strip shows for it in the EUC column;
//  - JIS X 0212, the supplementary kanji, which code page 932 lacks;
//  - the half-width katakana of JIS X 0201.
// The characters come from ICU's converter "euc-jp-2007", read once per
// process. Every code is read, but only the codes of the standard sets are
// written: JIS X 0208's rows 1–8 and 16–84, JIS X 0212's rows 1–77 and the
// katakana. The vendors' codes (NEC's row 13 and the IBM extensions in
// rows 89–92 of JIS X 0208, row 83 of JIS X 0212) mean nothing, or another
// character, to other programs, so a character that only they hold (①,
// ㈱, 髙) cannot be written. Each character is written with one code: the
// first standard one that holds it, JIS X 0208 before JIS X 0212, low rows
// before high ones, which is also the code that code page 932 prefers. A
// character is writable exactly when such a code holds it, so what is
// written always reads back as itself.
namespace jisCharacters {

enum class Set {
    Jis0208,  // two bytes 0x21–0x7E
    Jis0212,  // two bytes 0x21–0x7E
    Katakana, // one byte 0x21–0x5F (0xA1–0xDF with the high bit)
};

// A character's place: its set and its bytes without the high bit
// (`second` is 0 for katakana).
struct Code {
    Set set = Set::Jis0208;
    unsigned char first = 0;
    unsigned char second = 0;
};

// Whether the table could be read (ICU's converter opened). Without it no
// code holds a character.
bool isAvailable();

// The character at a code (bytes without the high bit), or nothing when
// the code holds none or lies outside its set.
std::optional<char16_t> characterAt(Set set, unsigned char first, unsigned char second = 0);

// The code a character is written with, or nothing when no standard code
// holds it.
std::optional<Code> codeOf(char32_t character);

// Whether a code (bytes without the high bit) belongs to the standard part
// of its set, the part that is written.
bool isStandardCode(Set set, unsigned char first);

// A character an encoder could not write; it was written as "?".
struct Lost {
    char32_t codePoint = 0;
    qsizetype position = 0; // in UTF-16 code units
};

// Text encoded, with the characters that did not survive (in order).
struct Encoded {
    QByteArray bytes;
    QList<Lost> lost;
};

} // namespace jisCharacters
