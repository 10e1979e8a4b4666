#pragma once

#include "inspector/characterCategories.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// What the C library's iconv converters make of the bytes and characters
// the fuzz targets give the program: an answer found without the program's
// codecs and tables, to compare theirs with.
//
// iconv reads each code; which bytes form a code is the encoding's byte
// syntax, written here from the standards (EUC-JP's code bytes, ISO 2022's
// escape sequences), since iconv refuses a code that holds no character
// and bytes that form no code alike. Bytes that form no code become one
// U+FFFD each, a code that holds no character one U+FFFD.
//
// Where the program is meant to read otherwise than the strict JIS
// converters:
// - a JIS X 0208 code reads as code page 932 reads it (iconv's "CP932"
//   decodes its Shift-JIS bytes): 1区33点 is ～ U+FF5E, not 〜 U+301C, and
//   NEC's row 13 and the NEC-selected IBM rows 89–92 hold Windows'
//   characters, where the strict converters hold none;
// - the vendor rows of JIS X 0212 (78–94) hold IBM's characters in an order
//   of the program's own; there any one character, or U+FFFD, is right
//   (AnyCharacter stands for it);
// - EUC-JP's bytes 80–9F but the shifts 8E and 8F, which iconv reads as the
//   C1 controls, begin no character: no Japanese text holds them (the
//   oracle asks iconv only about codes of the byte syntax).
// Everything else is read as iconv reads it; in ISO-2022-JP that includes
// ¥ and ‾ for the bytes 5C and 7E of JIS X 0201 Roman (ESC ( J).
namespace iconvOracle {

// Stands for "any one character" in an expected text.
constexpr char16_t AnyCharacter = 0xFFFF;

// Whether the program's text is the expected text, AnyCharacter matching
// any one UTF-16 unit.
bool matches(QStringView text, QStringView expected);

// Whether every converter the oracle needs could be opened.
bool isAvailable();

// The text of EUC-JP bytes.
QString eucJp(QByteArrayView bytes);

// The set of ISO-2022-JP in force at a point of a line (G0).
enum class Charset { Ascii, Roman, Jis0208, Jis0212, Katakana, OtherSingle, OtherDouble };

struct Line {
    QString text;
    Charset end = Charset::Ascii;
};

// The text of one ISO-2022-JP line (without its line end), read from the
// set given, and the set in force after it.
Line iso2022JpLine(QByteArrayView bytes, Charset start = Charset::Ascii);

// Whether the encoding the target stands for writes the code point and
// reads it back as itself: "EUC-JP" without JIS X 0212 (Jis), "ISO-2022-JP"
// (Mail), "EUC-JISX0213" (JisX0213), "CP932" (Cp932). Unicode carries
// every code point but a lone surrogate.
bool carries(characterCategories::Target target, char32_t codePoint);

// Whether JIS X 0213 writes the text (a base and a mark) as one code.
bool isOneJisX0213Code(QStringView text);

} // namespace iconvOracle
