#pragma once

#include "kanji/jisCharacters.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// ISO-2022-JP, the 7-bit encoding of Japanese mail: escape sequences
// choose the character set of the bytes that follow (ESC ( B ASCII,
// ESC $ B JIS X 0208, ...). Its JIS X 0208 characters are those of EUC-JP
// (see jisCharacters), so the two encodings agree on every kanji.
//
// A file is read line by line. A line holds the escape sequences it was
// written with; a well-formed line ends in ASCII, but a writer may leave
// JIS X 0208 on across a line end, so a line is decoded from the set the
// line before it ended in, and decoding tells the set it ends in. Writing
// a line starts from the set the line before it ends in and ends in the
// set the line after it begins with (ASCII unless that line relies on
// another), so lines that are kept as they were read still read the same.
//
// Reading accepts the sets mail carries: ASCII (ESC ( B), JIS X 0201
// Roman (ESC ( J: ASCII but for 5C, which is ¥, and 7E, which is ‾),
// JIS X 0208 (ESC $ B and the older ESC $ @), half-width katakana
// (ESC ( I) and JIS X 0212 (ESC $ ( D). Writing uses ASCII, JIS X 0201
// Roman (for ¥ and ‾) and JIS X 0208: half-width katakana and JIS X 0212
// characters are lost. A line written to end in a set the next line relies
// on ends with that set's own escape sequence (ESC $ @ stays ESC $ @).
namespace iso2022Jp {

// What the bytes at a point of a line stand for.
enum class Charset {
    Ascii,
    Roman, // JIS X 0201 Roman: ASCII with ¥ for 5C and ‾ for 7E
    Jis0208,
    Jis0212,
    Katakana,
    OtherSingle, // a one-byte set the program cannot show
    OtherDouble, // a two-byte set the program cannot show
};

// The character set in force at a point of a text, as the escape
// sequence that chose it. A text begins in ASCII.
class State {
public:
    State() = default;

    // The set an escape sequence chooses (ESC included); nothing when the
    // bytes are no complete escape sequence of a character set.
    static std::optional<State> fromEscape(QByteArrayView escape);
    static State jis0208();
    static State roman();

    Charset charset() const { return m_charset; }
    // The escape sequence that chooses the set again: the one that chose
    // it, where two choose the same set (ESC $ @ and ESC $ B), or the
    // other sets' own.
    QByteArray escape() const;

    // Whether the bytes that follow read the same in either state: the
    // same set, whichever of its escape sequences chose it (the program
    // reads JIS X 0208 alike after ESC $ @ and ESC $ B), and for a set the
    // program cannot show, the same escape sequence.
    bool readsLike(const State& other) const;

    // The same set, chosen by the same escape sequence.
    friend bool operator==(const State&, const State&) = default;

private:
    State(Charset charset, QByteArray escape)
        : m_charset(charset)
        , m_escape(std::move(escape))
    {
    }

    Charset m_charset = Charset::Ascii;
    // The escape sequence as written, where it is not the set's usual one
    // (ESC $ @, and the sets the program cannot show); empty otherwise.
    QByteArray m_escape;
};

struct DecodedLine {
    QString text;
    State end; // the set in force after the line
};

// Decodes one line (without its line end) from the state given. Escape
// sequences give no text. Bytes that form no character become U+FFFD,
// never dropped: a byte with the high bit, SO and SI, an ESC that begins
// no sequence this reader knows, a two-byte code that holds no character
// (one for the pair), a byte left alone at the end of a two-byte run, and
// every code of a set the program cannot show.
DecodedLine decodeLine(QByteArrayView bytes, const State& start = {});

// A piece of a longer run of ISO-2022-JP bytes (a file read in pieces)
// decoded from the state given as decodeLine() decodes it, but for an
// escape sequence or a two-byte code cut off by the piece's end: its bytes
// are left for the next piece, where it goes on. The first `used` bytes
// were decoded, leaving the set `end` in force; decoding the rest with the
// next piece from there gives what decodeLine() gives for all the bytes at
// once.
struct DecodedPiece {
    QString text;
    State end;
    qsizetype used = 0;
};
DecodedPiece decodePiece(QByteArrayView bytes, const State& start);

// Encodes one line (without its line end), starting in `start` and ending
// in `end`; a line written on its own starts and ends in ASCII. Kanji go
// between ESC $ B and the escape back, ¥ and ‾ after ESC ( J; ASCII stays
// in JIS X 0201 Roman where that set holds it as well (all but \ and ~),
// so a line that starts there needs no escape for it. A character
// ISO-2022-JP cannot write (half-width katakana, characters outside
// JIS X 0208, JIS X 0201 Roman and ASCII, and the control codes ESC, SO
// and SI, which would change the set) becomes "?" and is listed as lost.
jisCharacters::Encoded encodeLine(QStringView text, const State& start = {}, const State& end = {});

} // namespace iso2022Jp
