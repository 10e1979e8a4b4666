#pragma once

#include "kanji/iso2022Jp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

// The encodings a text document can be read and written in and the codec
// that converts between them (encodingDetection recognises a file's).
namespace textEncoding {

enum class Encoding {
    ShiftJis,  // code page 932, no byte-order mark
    EucJp,     // EUC-JP, code page 932's sibling (kanji/eucJp)
    Iso2022Jp, // ISO-2022-JP, the 7-bit encoding of mail (kanji/iso2022Jp)
    Utf8,      // UTF-8 without a byte-order mark
    Utf8Bom,   // UTF-8 beginning with EF BB BF
    Utf16Le,   // UTF-16, little-endian, beginning with FF FE
    Utf16Be,   // UTF-16, big-endian, beginning with FE FF
};

// An entry of one of the File menu's encoding submenus: the end of its
// object name (after "mnuFileReopen" or "mnuFileEncoding") and its caption.
struct MenuEntry {
    QString name;
    QString caption;
};

// What the program knows of an encoding. Adding an encoding means adding
// it to Encoding and to the table behind Info(); the compiler then names
// every switch that must handle it (none has a default label).
struct EncodingInfo {
    Encoding encoding = Encoding::ShiftJis;
    // "Shift-JIS", "UTF-8", ...: in the title and in the save questions.
    QString name;
    // Whether the title names it; the program's own encoding goes unnamed.
    bool namedInTitle = true;
    // The byte-order mark the encoding writes first; empty for none.
    QByteArray mark;
    // Bytes per code unit: 2 for UTF-16, whose line ends are two bytes.
    int unitBytes = 1;
    // Whether some characters cannot be written in it (they become "?").
    bool canLose = false;
    // Whether it writes the JIS X 0208 characters at code page 932's JIS
    // codes, so that a JIS form it lacks (〜 −) can be written as the form
    // Windows writes at that code (～ －).
    bool jisBased = false;
    // Its entries in the reopen and save submenus, when it has them.
    std::optional<MenuEntry> reopenEntry;
    std::optional<MenuEntry> saveEntry;
};

// The facts of one encoding.
const EncodingInfo& Info(Encoding encoding);
// Every encoding, in the order of the menus.
const QList<EncodingInfo>& Encodings();

// "Shift-JIS", "EUC-JP", "ISO-2022-JP", "UTF-8", "UTF-8 BOM付き", "UTF-16 LE",
// "UTF-16 BE".
QString EncodingName(Encoding encoding);

// The byte-order mark the encoding writes first (empty for Shift-JIS and
// UTF-8 without one).
QByteArray ByteOrderMark(Encoding encoding);

// The bytes of one line end ("\r\n", "\n" or "\r" given as text) in the
// encoding.
QByteArray LineEndBytes(Encoding encoding, QStringView lineEnd);

// True when two encodings write the same bytes for every line (they differ
// at most in the byte-order mark).
bool SameLineBytes(Encoding a, Encoding b);

// The encoding a user's choice means for these file bytes: UTF-8 chosen
// for a file that begins with the UTF-8 mark is UTF-8 with the mark.
Encoding Chosen(Encoding choice, QByteArrayView head);

// Splits file bytes (without the byte-order mark) into lines at CR LF, LF
// and CR, as the encoding writes them. Each line is its content and its
// line end; the last line has no line end (it is empty when the bytes end
// with one). Code page 932, EUC-JP and ISO-2022-JP never use the bytes 0A
// and 0D inside a character, so splitting bytes is splitting characters.
struct ByteLine {
    QByteArrayView content;
    QByteArrayView end;
};
QList<ByteLine> SplitLines(Encoding encoding, QByteArrayView bytes);

// The characters at which the editor's text box breaks a line into blocks
// of its own, as it does at a line end: U+2029 PARAGRAPH SEPARATOR and the
// two noncharacters U+FDD0 and U+FDD1, which Qt's text document uses as
// frame marks. A line that holds them shows as several lines in the box.
inline constexpr std::array<char16_t, 3> BlockBreaks = {0x2029, 0xFDD0, 0xFDD1};

inline bool IsBlockBreak(QChar character)
{
    return std::find(BlockBreaks.begin(), BlockBreaks.end(), character.unicode()) !=
           BlockBreaks.end();
}

// What a line of ISO-2022-JP carries into the next: the character set in
// force where it ends, which the next line starts in. The other encodings
// carry nothing: their lines all start and end in the default state.
using LineState = iso2022Jp::State;

// Decodes a byte stream (without its byte-order mark) that arrives in
// pieces, keeping only the first keepUnits UTF-16 code units of the text
// but counting them all, so a large file can be measured without holding
// its whole text. A character cut between two pieces is decoded whole.
// ISO-2022-JP starts in `start` (ASCII, unless the stream is the rest of a
// line) and carries its character set from piece to piece.
class StreamDecoder {
public:
    StreamDecoder(Encoding encoding, qsizetype keepUnits, const LineState& start = {});
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    // Decodes the next piece; `last` ends the stream. False when the
    // converter failed.
    bool decode(QByteArrayView bytes, bool last);
    const QString& text() const;
    qsizetype length() const;
    // Hands over the text kept so far and keeps afresh from here on, so a
    // stream decoded with keepUnits = KeepAll is taken piece by piece.
    QString takeText();

    static constexpr qsizetype KeepAll = std::numeric_limits<qsizetype>::max();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Lines decoded: each line's text, and the state it leaves for the next.
struct DecodedLines {
    QStringList texts;
    QList<LineState> ends;
};

// Converts between text and bytes. The program uses Standard(); tests
// put in a codec that fails, as a converter that cannot be opened does.
class Codec {
public:
    virtual ~Codec() = default;

    // The lines of a file (without their line ends), each decoded on its
    // own, as if it were a whole file, except that ISO-2022-JP's character
    // set carries from each line into the next, the first line starting in
    // `start`. Bytes that form no character, a sequence cut off at the
    // line's end included, become U+FFFD. Nothing when the converter
    // cannot be used.
    virtual std::optional<DecodedLines> decodeLines(Encoding encoding,
                                                    const QList<QByteArrayView>& lines,
                                                    const LineState& start) const;
    // One line encoded without a byte-order mark, in ISO-2022-JP from the
    // set `start` to the set `end` (the others have no such state). A
    // character the encoding lacks becomes "?". Nothing when the converter
    // cannot be used.
    virtual std::optional<QByteArray> encodeLine(Encoding encoding, const QString& text,
                                                 const LineState& start,
                                                 const LineState& end) const;

    // A text on its own: a line from the default state to the default state.
    std::optional<QByteArray> encode(Encoding encoding, const QString& text) const
    {
        return encodeLine(encoding, text, {}, {});
    }
};

const Codec& Standard();

// One character (a code point) that an encoding cannot represent in a text.
struct Unrepresentable {
    char32_t codePoint = 0;
    qsizetype position = 0; // in UTF-16 code units
};

// The characters of the text that the encoding cannot write back as they
// are: those whose bytes do not decode back to the character itself (the
// code page lacks them, or maps them to another character on the way
// there), lone surrogates (but in UTF-16, which holds them), and U+FFFD (it
// stands for bytes that did not decode). `encoded` is the text encoded by
// the codec; the check is quick when it decodes back to the text.
QList<Unrepresentable> FindUnrepresentable(Encoding encoding, const QString& text,
                                           const QByteArray& encoded);

// How many bytes at the start of `bytes` (a line without its line end,
// which starts in the state given) decode, on their own, to exactly
// `prefix`; nothing when no such count exists (the prefix ends inside a
// character, or does not start the bytes' text). Used to keep the bytes of
// a line that the text limit cut.
std::optional<qsizetype> PrefixBytes(Encoding encoding, QByteArrayView bytes, const QString& prefix,
                                     const LineState& start = {}, const Codec& codec = Standard());

} // namespace textEncoding
