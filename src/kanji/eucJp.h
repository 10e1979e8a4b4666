#pragma once

#include "kanji/jisCharacters.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// EUC-JP, the Japanese encoding of older Unix systems and web pages, as
// code page 932's sibling: ASCII in single bytes, JIS X 0208 (with code
// page 932's NEC and NEC-selected IBM rows) as two bytes 0xA1–0xFE,
// half-width katakana behind the single shift 0x8E, JIS X 0212 behind the
// single shift 0x8F (see jisCharacters). A character's EUC-JP code is the
// one the status strip shows for it. The bytes 0x0A and 0x0D occur in no
// character, so a file splits into lines before it is decoded, and each
// line is decoded on its own.
namespace eucJp {

// A byte of a two-byte code, and of a JIS X 0212 code after 0x8F:
// 0xA1–0xFE.
constexpr bool isCodeByte(unsigned char byte)
{
    return byte >= 0xA1 && byte <= 0xFE;
}

// The text of EUC-JP bytes. Bytes that form no character become U+FFFD,
// never dropped: one for each byte that begins no character, one for each
// whole code that holds no character.
QString decode(QByteArrayView bytes);

// A piece of a longer run of EUC-JP bytes (a file read in pieces) decoded
// as decode() decodes it, but for a character cut off by the piece's end:
// its bytes are left for the next piece, where the character goes on. The
// first `used` bytes were decoded; decoding the rest with the next piece
// gives what decode() gives for all the bytes at once.
struct DecodedPiece {
    QString text;
    qsizetype used = 0;
};
DecodedPiece decodePiece(QByteArrayView bytes);

// The text as EUC-JP bytes. A character that EUC-JP cannot write (a
// user-defined character, one that no JIS set holds such as 〜 U+301C or
// 𠮷, a lone surrogate, or U+FFFD, which stands for bytes that did not
// decode) becomes "?" and is listed as lost.
jisCharacters::Encoded encode(QStringView text);

} // namespace eucJp
