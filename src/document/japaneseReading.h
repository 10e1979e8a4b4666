#pragma once

#include "document/textEncoding.h"

#include <QByteArrayView>

// How much bytes read as Japanese text in an encoding: what tells a few
// words of EUC-JP from Shift-JIS, or UTF-16 without a mark from both, where
// the bytes follow the byte syntax of each.
//
// Each character of the reading earns points by how often Japanese text
// holds it: hiragana most, then katakana, the first level of kanji and the
// common punctuation, the second level of kanji less; ASCII nothing. A code
// that holds no character, a control code, a user-defined or vendor's
// character, or (read as UTF-16) a character that no JIS set holds costs
// points. Half-width katakana earn little and pay for what real half-width
// text does not do: a sound mark after a kana that takes none, a small kana
// or a long-vowel mark after no kana, punctuation every other character
// (which is how EUC-JP's kana look in Shift-JIS).
namespace japaneseReading {

// The points of the bytes read in the encoding: Shift-JIS, EUC-JP or UTF-16
// without a byte-order mark; 0 for the others. In UTF-16 an odd last byte
// is left out.
int score(QByteArrayView bytes, textEncoding::Encoding encoding);

} // namespace japaneseReading
