#include "kanji/eucJp.h"

#include "kanji/codePointText.h"

namespace eucJp {
namespace {

using jisCharacters::Set;

constexpr unsigned char KatakanaShift = 0x8E;
constexpr unsigned char Jis0212Shift = 0x8F;
constexpr char16_t Replacement = 0xFFFD;

// The character of the code at `i` and the number of bytes it takes, or
// nothing when no character begins there.
struct Read {
    char16_t character = Replacement;
    qsizetype length = 1;
};

std::optional<Read> readCode(QByteArrayView bytes, qsizetype i)
{
    const auto at = [&](qsizetype k) -> unsigned char {
        return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0;
    };
    const unsigned char lead = at(i);
    Set set = Set::Jis0208;
    qsizetype start = i;
    if (lead == KatakanaShift) {
        const unsigned char kana = at(i + 1);
        if (kana < 0xA1 || kana > 0xDF)
            return std::nullopt;
        return Read{jisCharacters::characterAt(Set::Katakana, kana & 0x7F).value_or(Replacement),
                    2};
    }
    if (lead == Jis0212Shift) {
        set = Set::Jis0212;
        start = i + 1;
    }
    if (!isCodeByte(at(start)) || !isCodeByte(at(start + 1)))
        return std::nullopt;
    const auto character = jisCharacters::characterAt(set, at(start) & 0x7F, at(start + 1) & 0x7F);
    return Read{character.value_or(Replacement), start + 2 - i};
}

void appendCode(QByteArray& bytes, const jisCharacters::Code& code)
{
    switch (code.set) {
    case Set::Katakana:
        bytes.append(char(KatakanaShift)).append(char(code.first | 0x80));
        return;
    case Set::Jis0212:
        bytes.append(char(Jis0212Shift));
        break;
    case Set::Jis0208:
        break;
    }
    bytes.append(char(code.first | 0x80)).append(char(code.second | 0x80));
}

// Whether the code that begins at `i` runs past the end of the bytes, every
// byte of it there so far being one the code may hold: more bytes could
// make it a character.
bool isCutOff(QByteArrayView bytes, qsizetype i)
{
    const qsizetype left = bytes.size() - i;
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    if (lead == KatakanaShift || isCodeByte(lead))
        return left < 2;
    if (lead == Jis0212Shift)
        return left < 2 || (left < 3 && isCodeByte(static_cast<unsigned char>(bytes[i + 1])));
    return false;
}

// Decodes the bytes; unless they end the text, a code cut off at their end
// is left undecoded.
DecodedPiece decodeBytes(QByteArrayView bytes, bool ended)
{
    // Every character takes at least one byte.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const first = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = first;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            *out++ = byte;
            ++i;
            continue;
        }
        if (!ended && isCutOff(bytes, i))
            break;
        const Read read = readCode(bytes, i).value_or(Read{});
        *out++ = read.character;
        i += read.length;
    }
    text.truncate(out - first);
    return {text, i};
}

} // namespace

QString decode(QByteArrayView bytes)
{
    return decodeBytes(bytes, true).text;
}

DecodedPiece decodePiece(QByteArrayView bytes)
{
    return decodeBytes(bytes, false);
}

jisCharacters::Encoded encode(QStringView text)
{
    jisCharacters::Encoded out;
    out.bytes.reserve(2 * text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const codePointText::CodePoint c = codePointText::at(text, i);
        i += c.length;
        if (c.value < 0x80) {
            out.bytes.append(char(c.value));
            continue;
        }
        if (const auto code = jisCharacters::codeOf(c.value)) {
            appendCode(out.bytes, *code);
        } else {
            out.bytes.append('?');
            out.lost.append({c.value, c.position});
        }
    }
    return out;
}

} // namespace eucJp
