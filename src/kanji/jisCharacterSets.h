#pragma once

#include <QList>
#include <QString>

// The characters of the JIS character sets, exactly as the C library's
// iconv converters read them: every code of a set is decoded once. These
// converters follow the JIS mappings strictly (JIS X 0208 gives 〜 U+301C
// for 1区33点, where code page 932 gives ～ U+FF5E), so they tell which
// characters a JIS encoding carries and which only code page 932 does.
namespace jisCharacterSets {

enum class Set {
    EucJp,       // "EUC-JP": ASCII, half-width katakana (8E xx), JIS X 0208
    Iso2022Jp,   // "ISO-2022-JP": ASCII, JIS X 0201 Roman, JIS X 0208
    EucJisX0213, // "EUC-JISX0213": ASCII, half-width katakana, JIS X 0213 planes 1 and 2
};

// One code of a set.
struct Code {
    int plane = 0; // 1 or 2 for a double-byte code (JIS X 0208 is plane 1); 0 for a single byte
    int row = 0;   // 区 1..94; 0 for a single byte
    int cell = 0;  // 点 1..94; the byte itself for a single byte
    QString text;  // what it stands for: one character, or a base and a mark
                   // (JIS X 0213 has a few such pairs, か゚ among them)
    bool operator==(const Code&) const = default;
};

// Every code of the set that decodes to something, in code order: the
// single bytes, then the rows of plane 1, then those of plane 2. Empty when
// the C library lacks the converter.
QList<Code> codes(Set set);

} // namespace jisCharacterSets
