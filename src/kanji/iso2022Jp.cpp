#include "kanji/iso2022Jp.h"

#include "kanji/codePointText.h"

namespace iso2022Jp {
namespace {

using jisCharacters::Set;

constexpr char Esc = '\x1B';
constexpr char ShiftOut = '\x0E';
constexpr char ShiftIn = '\x0F';
constexpr QChar Replacement(QChar::ReplacementCharacter);

bool isFinalByte(char byte)
{
    return byte >= 0x40 && byte <= 0x7E;
}

bool isGraphic(unsigned char byte)
{
    return byte >= 0x21 && byte <= 0x7E;
}

// An escape sequence at the start of the bytes: its length and the set it
// chooses (nothing for ESC & @, which announces a revision of JIS X 0208
// and changes no set). Length 0 when no known sequence begins there.
struct Escape {
    qsizetype length = 0;
    std::optional<State> state;
};

Escape readEscape(QByteArrayView bytes)
{
    if (bytes.startsWith("\x1B&@"))
        return {3, std::nullopt};
    for (const qsizetype length : {3, 4}) {
        if (bytes.size() < length)
            break;
        if (auto state = State::fromEscape(bytes.first(length)))
            return {length, std::move(state)};
    }
    return {};
}

// The set of the character table a charset reads, if any.
std::optional<Set> tableSet(Charset charset)
{
    switch (charset) {
    case Charset::Jis0208:
        return Set::Jis0208;
    case Charset::Jis0212:
        return Set::Jis0212;
    case Charset::Katakana:
        return Set::Katakana;
    case Charset::Ascii:
    case Charset::Roman:
    case Charset::OtherSingle:
    case Charset::OtherDouble:
        break;
    }
    return std::nullopt;
}

// JIS X 0201 Roman differs from ASCII at two bytes.
constexpr char YenByte = 0x5C;
constexpr char OverlineByte = 0x7E;
constexpr char32_t Yen = 0x00A5;
constexpr char32_t Overline = 0x203E;

// The character of a code (a graphic byte, or two) in the charset, or U+FFFD.
QChar characterOf(Charset charset, unsigned char first, unsigned char second = 0)
{
    if (charset == Charset::Ascii)
        return QChar(char16_t(first));
    if (charset == Charset::Roman) {
        if (first == YenByte)
            return QChar(char16_t(Yen));
        if (first == OverlineByte)
            return QChar(char16_t(Overline));
        return QChar(char16_t(first));
    }
    const std::optional<Set> set = tableSet(charset);
    if (!set)
        return Replacement;
    return QChar(jisCharacters::characterAt(*set, first, second).value_or(Replacement.unicode()));
}

bool isTwoByte(Charset charset)
{
    return charset == Charset::Jis0208 || charset == Charset::Jis0212 ||
           charset == Charset::OtherDouble;
}

// Characters written as themselves in ASCII; ESC, SO and SI would change
// the set instead.
bool isWritableAscii(char32_t c)
{
    return c < 0x80 && c != char32_t(Esc) && c != char32_t(ShiftOut) && c != char32_t(ShiftIn);
}

// The byte of a character in JIS X 0201 Roman where ASCII lacks it (¥ ‾).
std::optional<char> romanOnlyByte(char32_t c)
{
    if (c == Yen)
        return YenByte;
    if (c == Overline)
        return OverlineByte;
    return std::nullopt;
}

// Whether the bytes are the start of an escape sequence that more bytes
// could complete: ESC, ESC (, ESC $, ESC &, ESC $ (.
bool beginsEscape(QByteArrayView bytes)
{
    return bytes == "\x1B" || bytes == "\x1B(" || bytes == "\x1B$" || bytes == "\x1B&" ||
           bytes == "\x1B$(";
}

// Decodes the bytes from the state given; unless they end the text, an
// escape sequence or a two-byte code cut off at their end is left
// undecoded.
DecodedPiece decodeBytes(QByteArrayView bytes, const State& start, bool ended)
{
    DecodedPiece piece{{}, start, 0};
    QString& text = piece.text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte == Esc) {
            if (!ended && beginsEscape(bytes.sliced(i)))
                break;
            const Escape escape = readEscape(bytes.sliced(i));
            if (escape.length == 0) {
                text.append(Replacement);
                ++i;
                continue;
            }
            if (escape.state)
                piece.end = *escape.state;
            i += escape.length;
            continue;
        }
        if (byte >= 0x80 || byte == ShiftOut || byte == ShiftIn) {
            text.append(Replacement);
            ++i;
            continue;
        }
        // Control codes, the space and DEL are themselves in every set.
        if (!isGraphic(byte)) {
            text.append(QChar(char16_t(byte)));
            ++i;
            continue;
        }
        const Charset charset = piece.end.charset();
        if (!isTwoByte(charset)) {
            text.append(characterOf(charset, byte));
            ++i;
            continue;
        }
        if (!ended && i + 1 == bytes.size())
            break;
        const unsigned char second =
            i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        if (!isGraphic(second)) {
            text.append(Replacement);
            ++i;
            continue;
        }
        text.append(characterOf(charset, byte, second));
        i += 2;
    }
    piece.used = i;
    return piece;
}

} // namespace

// JIS X 0208 as the older escape sequence chooses it (JIS C 6226-1978).
const QByteArray OlderJis0208("\x1B$@");

std::optional<State> State::fromEscape(QByteArrayView escape)
{
    if (escape.size() == 3 && escape.startsWith("\x1B(") && isFinalByte(escape[2])) {
        switch (escape[2]) {
        case 'B':
            return State();
        case 'J':
            return roman();
        case 'I':
            return State(Charset::Katakana, {});
        default:
            return State(Charset::OtherSingle, escape.toByteArray());
        }
    }
    if (escape.size() == 3 && escape.startsWith("\x1B$") && escape[2] >= 0x40 &&
        escape[2] <= 0x42) {
        if (escape[2] == 'A')
            return State(Charset::OtherDouble, escape.toByteArray());
        return escape[2] == '@' ? State(Charset::Jis0208, OlderJis0208) : jis0208();
    }
    if (escape.size() == 4 && escape.startsWith("\x1B$(") && isFinalByte(escape[3])) {
        switch (escape[3]) {
        case '@':
            return State(Charset::Jis0208, OlderJis0208);
        case 'B':
            return jis0208();
        case 'D':
            return State(Charset::Jis0212, {});
        default:
            return State(Charset::OtherDouble, escape.toByteArray());
        }
    }
    return std::nullopt;
}

State State::jis0208()
{
    return State(Charset::Jis0208, {});
}

State State::roman()
{
    return State(Charset::Roman, {});
}

QByteArray State::escape() const
{
    if (!m_escape.isEmpty())
        return m_escape;
    switch (m_charset) {
    case Charset::Ascii:
        return QByteArrayLiteral("\x1B(B");
    case Charset::Roman:
        return QByteArrayLiteral("\x1B(J");
    case Charset::Jis0208:
        return QByteArrayLiteral("\x1B$B");
    case Charset::Jis0212:
        return QByteArrayLiteral("\x1B$(D");
    case Charset::Katakana:
        return QByteArrayLiteral("\x1B(I");
    case Charset::OtherSingle:
    case Charset::OtherDouble:
        break;
    }
    return m_escape;
}

bool State::readsLike(const State& other) const
{
    if (m_charset != other.m_charset)
        return false;
    const bool unknown = m_charset == Charset::OtherSingle || m_charset == Charset::OtherDouble;
    return !unknown || m_escape == other.m_escape;
}

DecodedLine decodeLine(QByteArrayView bytes, const State& start)
{
    DecodedPiece piece = decodeBytes(bytes, start, true);
    return {std::move(piece.text), piece.end};
}

DecodedPiece decodePiece(QByteArrayView bytes, const State& start)
{
    return decodeBytes(bytes, start, false);
}

jisCharacters::Encoded encodeLine(QStringView text, const State& start, const State& end)
{
    jisCharacters::Encoded out;
    out.bytes.reserve(2 * text.size() + 6);
    State current = start;
    const auto switchTo = [&](const State& state) {
        if (!current.readsLike(state)) {
            out.bytes.append(state.escape());
            current = state;
        }
    };
    // ASCII, or JIS X 0201 Roman where it is in force and holds the
    // character too.
    const auto putAscii = [&](char byte) {
        const bool inRoman = current.charset() == Charset::Roman;
        if (!inRoman || byte == YenByte || byte == OverlineByte)
            switchTo(State());
        out.bytes.append(byte);
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const codePointText::CodePoint c = codePointText::at(text, i);
        i += c.length;
        if (isWritableAscii(c.value)) {
            putAscii(char(c.value));
            continue;
        }
        if (const std::optional<char> roman = romanOnlyByte(c.value)) {
            switchTo(State::roman());
            out.bytes.append(*roman);
            continue;
        }
        const auto code = jisCharacters::codeOf(c.value);
        if (code && code->set == Set::Jis0208) {
            switchTo(State::jis0208());
            out.bytes.append(char(code->first)).append(char(code->second));
            continue;
        }
        putAscii('?');
        out.lost.append({c.value, c.position});
    }
    switchTo(end);
    return out;
}

} // namespace iso2022Jp
