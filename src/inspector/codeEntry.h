#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Code entry: the user double-clicks one of the code labels of the status
// strip, types a code of that label's kind, and the character the code
// stands for goes into the text. These are the rules behind it, free of
// widgets; the main window shows the prompt and inserts the result.
//
// A code kind is the index of a code label: 1 Unicode, 2 Shift-JIS, 3 JIS,
// 4 EUC-JP, 5 区点. Every other index starts no code entry.
//
// How a typed code is read:
// - Full-width characters count as their ASCII forms, as a Japanese input
//   method types them: "０ｘ３０４２" is "0x3042", "Ｕ＋３０４２" is
//   "U+3042" (the compatibility fold of U+FF01..U+FF5E).
// - Blanks around the text (any Unicode white space, the full-width space
//   included) are ignored.
// - "0x" or "0X" (either letter case) as the first two characters makes
//   the rest hexadecimal: 0-9, A-F, a-f. For a Unicode code "U+" or "u+"
//   does too, as code points are written ("U+3042"). Otherwise the whole
//   text is decimal, 0-9 only; leading zeros are allowed in both ("00402"
//   is 402, never octal).
// - Everything else is refused, so it gives no character: a sign (+ or -),
//   a fraction, a group separator, blanks inside the number or after the
//   prefix, any other prefix ("&H", "0b", "#", "U+" for the other kinds),
//   an empty rest after the prefix.
// - A Unicode code may be any code point, 0..0x10FFFF. A code of the other
//   kinds must lie within 0..65535; it is split into a high byte
//   (code / 256) and a low byte (code % 256).
namespace codeEntry {

inline constexpr int FirstCodeKind = 1;
inline constexpr int LastCodeKind = 5;

// True for the label indexes 1..5, the ones that start code entry.
bool IsCodeKind(int kind);

// The typed text as a number, as described above: decimal, or hexadecimal
// after "0x" (and after "U+" for kind 1, Unicode). Nothing when the text is
// not such a number or exceeds the signed 32-bit range.
std::optional<std::int32_t> ReadCodeNumber(const QString& text, int kind = 0);

// The text that a code of the given kind stands for, or the empty text when
// it stands for none: the text is not a code number, the code lies outside
// 0..0x10FFFF (kind 1) or 0..65535 (kinds 2..5), the conversion of the kind
// drops it, or the kind is not 1..5.
// - Kind 1: the code is a code point; one beyond U+FFFF gives a surrogate
//   pair. Code 0 and the surrogate code units 0xD800..0xDFFF (half a
//   character) give the empty text.
// - Kinds 2..4: the two bytes, high byte first, through FilterSjis,
//   JisToSjis or EucToSjis; kind 5: KutenToSjis of the code itself. The
//   Shift-JIS bytes are then decoded with code page 932. A high byte 0x00 is
//   dropped, so one-byte codes are typed as their byte value (0x41 is "A"),
//   and a code of two acceptable single bytes gives two characters (0x4142
//   is "AB" for Shift-JIS and EUC-JP). Bytes that the code page does not
//   assign (Shift-JIS 0x8540 or 0xA0, 区点 9401) stand for no character:
//   the empty text, never the decoder's replacement character U+FFFD.
// The result is one code point at most for kind 1 (two UTF-16 units beyond
// U+FFFF) and at most two units for kinds 2..5, and never holds a lone
// surrogate.
QString ParseCode(const QString& text, int kind);

// True when the text is a code of kind 2..5 in range whose bytes the code
// page does not assign: a code of its kind, but of no character.
bool IsUndefinedCode(const QString& text, int kind);

// What the prompt shows, while the user types, of what OK would insert:
// the characters and their codes ("あ U+3042", "AB U+0041 U+0042"; a
// character that draws nothing by itself only by its code, "U+0009"), or
// "（未定義のコード）" for a code of no character, or "（入力されません）"
// when the text stands for nothing else.
QString PreviewText(const QString& text, int kind);

// The text offered in the prompt for a code label's caption: what follows
// the first colon, trimmed; the empty text for the placeholder "－"; for
// kind 5 the 区点 number without its leading zeros ("00402" offers "402").
// The empty text for a kind that is not 1..5.
QString CodeEntryDefault(const QString& caption, int kind);

// The prompt for a kind: its name ("UniCode", "Shift-JIS", "JIS",
// "EUC-JP", "区点"), a request to type the code, a line break and a hint on
// the "0x" prefix. The empty text for a kind that is not 1..5.
QString CodeEntryPrompt(int kind);

// The title of the prompt, "コード入力".
QString CodeEntryTitle();

} // namespace codeEntry
