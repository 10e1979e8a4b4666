#include "iconvOracle.h"

#include "kanji/iconvConverter.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <array>
#include <optional>
#include <vector>

namespace iconvOracle {
namespace {

using characterCategories::Target;

constexpr char16_t Replacement = 0xFFFD;
constexpr unsigned char Esc = 0x1B;
constexpr unsigned char ShiftOut = 0x0E;
constexpr unsigned char ShiftIn = 0x0F;
constexpr unsigned char KatakanaShift = 0x8E;
constexpr unsigned char Jis0212Shift = 0x8F;
// JIS X 0212's rows from 78 on are no standard's: a vendor fills them.
constexpr int LastStandardJis0212Row = 77;

// The converters, opened once.
struct Converters {
    iconvConverter::Converter fromEucJp = iconvConverter::open("UTF-32LE", "EUC-JP");
    iconvConverter::Converter fromIso2022Jp = iconvConverter::open("UTF-32LE", "ISO-2022-JP");
    iconvConverter::Converter fromEucJisX0213 = iconvConverter::open("UTF-32LE", "EUC-JISX0213");
    iconvConverter::Converter fromCp932 = iconvConverter::open("UTF-32LE", "CP932");
    iconvConverter::Converter toEucJp = iconvConverter::open("EUC-JP", "UTF-32LE");
    iconvConverter::Converter toIso2022Jp = iconvConverter::open("ISO-2022-JP", "UTF-32LE");
    iconvConverter::Converter toEucJisX0213 = iconvConverter::open("EUC-JISX0213", "UTF-32LE");
    iconvConverter::Converter toCp932 = iconvConverter::open("CP932", "UTF-32LE");

    bool usable() const
    {
        return fromEucJp && fromIso2022Jp && fromEucJisX0213 && fromCp932 && toEucJp &&
               toIso2022Jp && toEucJisX0213 && toCp932;
    }
};

const Converters& converters()
{
    static const Converters opened;
    return opened;
}

// All of the bytes converted from the converter's initial state, the
// state flushed at the end; nothing when the converter refuses any of them.
std::optional<QByteArray> convert(iconv_t converter, QByteArrayView bytes)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    QByteArray input = bytes.toByteArray();
    QByteArray output(4 * bytes.size() + 16, Qt::Uninitialized);
    char* in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    char* out = output.data();
    std::size_t outLeft = static_cast<std::size_t>(output.size());
    constexpr std::size_t Failed = static_cast<std::size_t>(-1);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == Failed || inLeft != 0 ||
        iconv(converter, nullptr, nullptr, &out, &outLeft) == Failed)
        return std::nullopt;
    output.truncate(output.size() - static_cast<qsizetype>(outLeft));
    return output;
}

// UTF-32LE, byte by byte so that the host's byte order does not matter.
QString fromUtf32(const QByteArray& bytes)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[i + k]); };
        text += QChar::fromUcs4(byte(0) | byte(1) << 8 | byte(2) << 16 |
                                static_cast<char32_t>(byte(3)) << 24);
    }
    return text;
}

QByteArray toUtf32(QStringView text)
{
    QByteArray bytes;
    for (const char32_t codePoint : text.toUcs4()) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(static_cast<char>((codePoint >> shift) & 0xFF));
    }
    return bytes;
}

// The text of a code as the converter reads it; empty when it refuses it.
QString decode(const iconvConverter::Converter& converter, QByteArrayView code)
{
    const std::optional<QByteArray> utf32 = convert(converter.get(), code);
    return utf32 ? fromUtf32(*utf32) : QString();
}

// The reading of a code, found once: the codes are few, and a fuzz target
// reads many of them again and again. `kind` tells apart the readings of
// the same bytes.
template <typename Read>
const QString& remembered(char kind, QByteArrayView code, Read read)
{
    static QHash<quint64, QString> known;
    // A code has three bytes at most.
    quint64 key = quint64(static_cast<unsigned char>(kind)) << 32 | quint64(code.size()) << 24;
    for (qsizetype i = 0; i < code.size(); ++i)
        key |= quint64(static_cast<unsigned char>(code[i])) << (8 * i);
    auto found = known.find(key);
    if (found == known.end())
        found = known.insert(key, read());
    return *found;
}

std::optional<QByteArray> encode(const iconvConverter::Converter& converter, QStringView text)
{
    return convert(converter.get(), toUtf32(text));
}

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// EUC-JP's code bytes, and ISO 2022's graphic bytes and final bytes.
bool isEucCodeByte(unsigned char byte)
{
    return inRange(byte, 0xA1, 0xFE);
}
bool isGraphic(unsigned char byte)
{
    return inRange(byte, 0x21, 0x7E);
}
bool isFinal(unsigned char byte)
{
    return inRange(byte, 0x40, 0x7E);
}

unsigned char byteAt(QByteArrayView bytes, qsizetype i)
{
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

// A JIS X 0208 code (row and cell bytes 21–7E) as code page 932 writes it:
// its Shift-JIS bytes.
QByteArray shiftJisOf(int first, int second)
{
    const int lead = ((first + 1) >> 1) + (first <= 0x5E ? 0x70 : 0xB0);
    const int trail = second + ((first & 1) ? (second >= 0x60 ? 0x20 : 0x1F) : 0x7E);
    return bytesOf({lead, trail});
}

// A JIS X 0208 code: code page 932's reading, else the strict one, else none.
QString jis0208Reading(int first, int second, const QString& strict)
{
    const QString windows = decode(converters().fromCp932, shiftJisOf(first, second));
    if (windows.size() == 1)
        return windows;
    return strict.isEmpty() ? QString(QChar(Replacement)) : strict;
}

// A JIS X 0212 code: the strict reading, else any character in a vendor
// row, else none.
QString jis0212Reading(int first, const QString& strict)
{
    if (!strict.isEmpty())
        return strict;
    const int row = first - 0x20;
    return QString(QChar(row > LastStandardJis0212Row ? AnyCharacter : Replacement));
}

// A half-width katakana byte (A1–DF), read by EUC-JP after its shift.
QString katakanaReading(int byte)
{
    const QString strict = decode(converters().fromEucJp, bytesOf({KatakanaShift, byte}));
    return strict.isEmpty() ? QString(QChar(Replacement)) : strict;
}

// The length of the EUC-JP code that begins at `i` (a byte 80 or above):
// 2 for JIS X 0208 and the katakana, 3 for JIS X 0212; 0 when the byte
// begins no code.
qsizetype eucCodeLength(QByteArrayView bytes, qsizetype i)
{
    const unsigned char lead = byteAt(bytes, i);
    if (lead == KatakanaShift)
        return inRange(byteAt(bytes, i + 1), 0xA1, 0xDF) ? 2 : 0;
    if (lead == Jis0212Shift)
        return isEucCodeByte(byteAt(bytes, i + 1)) && isEucCodeByte(byteAt(bytes, i + 2)) ? 3 : 0;
    return isEucCodeByte(lead) && isEucCodeByte(byteAt(bytes, i + 1)) ? 2 : 0;
}

QString eucCodeReading(QByteArrayView code)
{
    const QString strict = decode(converters().fromEucJp, code);
    const unsigned char lead = static_cast<unsigned char>(code[0]);
    if (lead == KatakanaShift)
        return katakanaReading(static_cast<unsigned char>(code[1]));
    if (lead == Jis0212Shift)
        return jis0212Reading(static_cast<unsigned char>(code[1]) & 0x7F, strict);
    return jis0208Reading(lead & 0x7F, static_cast<unsigned char>(code[1]) & 0x7F, strict);
}

// An ISO 2022 escape sequence at the start of the bytes: its length and the
// set it chooses (none for ESC & @, which announces a revision of JIS X 0208).
// Length 0 when the bytes begin no escape sequence.
struct Escape {
    qsizetype length = 0;
    std::optional<Charset> charset;
};

Escape readEscape(QByteArrayView bytes)
{
    const unsigned char second = byteAt(bytes, 1);
    const unsigned char third = byteAt(bytes, 2);
    if (second == '&' && third == '@')
        return {3, std::nullopt};
    if (second == '(' && isFinal(third)) {
        switch (third) {
        case 'B':
            return {3, Charset::Ascii};
        case 'J':
            return {3, Charset::Roman};
        case 'I':
            return {3, Charset::Katakana};
        default:
            return {3, Charset::OtherSingle};
        }
    }
    // The short form of a two-byte set knows only the final bytes @, A and B.
    if (second == '$' && inRange(third, '@', 'B'))
        return {3, third == 'A' ? Charset::OtherDouble : Charset::Jis0208};
    const unsigned char fourth = byteAt(bytes, 3);
    if (second == '$' && third == '(' && isFinal(fourth)) {
        switch (fourth) {
        case '@':
        case 'B':
            return {4, Charset::Jis0208};
        case 'D':
            return {4, Charset::Jis0212};
        default:
            return {4, Charset::OtherDouble};
        }
    }
    return {};
}

// A graphic byte of a one-byte set.
QString oneByteReading(Charset charset, unsigned char byte)
{
    const iconvConverter::Converter& iso2022Jp = converters().fromIso2022Jp;
    switch (charset) {
    case Charset::Ascii:
        return decode(iso2022Jp, bytesOf({byte}));
    case Charset::Roman:
        return decode(iso2022Jp, bytesOf({Esc, '(', 'J', byte, Esc, '(', 'B'}));
    case Charset::Katakana:
        return katakanaReading(byte | 0x80);
    case Charset::OtherSingle:
    case Charset::Jis0208:
    case Charset::Jis0212:
    case Charset::OtherDouble:
        break;
    }
    return QString(QChar(Replacement));
}

// A code of two graphic bytes in a two-byte set.
QString twoByteReading(Charset charset, unsigned char first, unsigned char second)
{
    switch (charset) {
    case Charset::Jis0208:
        return jis0208Reading(first, second,
                              decode(converters().fromIso2022Jp,
                                     bytesOf({Esc, '$', 'B', first, second, Esc, '(', 'B'})));
    case Charset::Jis0212:
        return jis0212Reading(first, decode(converters().fromEucJp,
                                            bytesOf({Jis0212Shift, first | 0x80, second | 0x80})));
    case Charset::OtherDouble:
    case Charset::Ascii:
    case Charset::Roman:
    case Charset::Katakana:
    case Charset::OtherSingle:
        break;
    }
    return QString(QChar(Replacement));
}

bool isTwoByte(Charset charset)
{
    return charset == Charset::Jis0208 || charset == Charset::Jis0212 ||
           charset == Charset::OtherDouble;
}

// Whether the converters write the code point and read it back as itself;
// `accept` may refuse the bytes written.
template <typename Accept>
bool roundTrips(const iconvConverter::Converter& to, const iconvConverter::Converter& from,
                char32_t codePoint, Accept accept)
{
    // QString::fromUcs4 would take U+FEFF for a byte-order mark and drop it.
    const auto units = QChar::fromUcs4(codePoint);
    const QString text = QStringView(units).toString();
    const std::optional<QByteArray> bytes = encode(to, text);
    return bytes && accept(*bytes) && decode(from, *bytes) == text;
}

bool findCarried(Target target, char32_t codePoint)
{
    const Converters& all = converters();
    const auto any = [](const QByteArray&) { return true; };
    switch (target) {
    case Target::Jis:
        // JIS X 0212 is no part of it, nor are the C1 controls, which iconv
        // writes as single bytes 80–9F.
        return roundTrips(all.toEucJp, all.fromEucJp, codePoint, [](const QByteArray& bytes) {
            const unsigned char lead = byteAt(bytes, 0);
            return lead != Jis0212Shift && (lead < 0x80 || bytes.size() > 1);
        });
    case Target::Mail:
        return roundTrips(all.toIso2022Jp, all.fromIso2022Jp, codePoint, any);
    case Target::JisX0213:
        return roundTrips(all.toEucJisX0213, all.fromEucJisX0213, codePoint, any);
    case Target::Cp932:
        return roundTrips(all.toCp932, all.fromCp932, codePoint, any);
    case Target::Unicode:
        return true;
    }
    return false;
}

} // namespace

bool matches(QStringView text, QStringView expected)
{
    if (text.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (expected[i] != QChar(AnyCharacter) && expected[i] != text[i])
            return false;
    }
    return true;
}

bool isAvailable()
{
    return converters().usable();
}

QString eucJp(QByteArrayView bytes)
{
    QString text;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = byteAt(bytes, i);
        if (byte < 0x80) {
            const QByteArrayView code = bytes.sliced(i, 1);
            text += remembered('e', code, [code] { return decode(converters().fromEucJp, code); });
            ++i;
            continue;
        }
        const qsizetype length = eucCodeLength(bytes, i);
        if (length == 0) {
            text += QChar(Replacement);
            ++i;
            continue;
        }
        const QByteArrayView code = bytes.sliced(i, length);
        text += remembered('e', code, [code] { return eucCodeReading(code); });
        i += length;
    }
    return text;
}

Line iso2022JpLine(QByteArrayView bytes, Charset start)
{
    Line line{{}, start};
    qsizetype i = 0;
    while (i < bytes.size()) {
        const unsigned char byte = byteAt(bytes, i);
        if (byte == Esc) {
            const Escape escape = readEscape(bytes.sliced(i));
            if (escape.length == 0) {
                line.text += QChar(Replacement);
                ++i;
                continue;
            }
            if (escape.charset)
                line.end = *escape.charset;
            i += escape.length;
            continue;
        }
        if (byte >= 0x80 || byte == ShiftOut || byte == ShiftIn) {
            line.text += QChar(Replacement);
            ++i;
            continue;
        }
        // The controls, the space and DEL lie outside every set's graphic
        // bytes: they are themselves.
        if (!isGraphic(byte)) {
            line.text += QChar(char16_t(byte));
            ++i;
            continue;
        }
        const char kind = static_cast<char>(line.end);
        if (!isTwoByte(line.end)) {
            line.text += remembered(kind, bytes.sliced(i, 1),
                                    [&line, byte] { return oneByteReading(line.end, byte); });
            ++i;
            continue;
        }
        const unsigned char second = byteAt(bytes, i + 1);
        if (!isGraphic(second)) {
            line.text += QChar(Replacement);
            ++i;
            continue;
        }
        line.text += remembered(kind, bytes.sliced(i, 2), [&line, byte, second] {
            return twoByteReading(line.end, byte, second);
        });
        i += 2;
    }
    return line;
}

bool carries(Target target, char32_t codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return false;
    if (codePoint > 0xFFFF)
        return findCarried(target, codePoint);
    // Found once for each character of the BMP: 0 not yet, 1 no, 2 yes.
    static std::array<std::vector<std::uint8_t>, characterCategories::AllTargets.size()> found;
    std::vector<std::uint8_t>& known = found[characterCategories::indexOf(target)];
    if (known.empty())
        known.resize(0x10000);
    std::uint8_t& answer = known[codePoint];
    if (answer == 0)
        answer = findCarried(target, codePoint) ? 2 : 1;
    return answer == 2;
}

bool isOneJisX0213Code(QStringView text)
{
    const std::optional<QByteArray> bytes = encode(converters().toEucJisX0213, text);
    if (!bytes || decode(converters().fromEucJisX0213, *bytes) != text)
        return false;
    const bool plane1 = bytes->size() == 2 && isEucCodeByte(byteAt(*bytes, 0));
    const bool plane2 = bytes->size() == 3 && byteAt(*bytes, 0) == Jis0212Shift;
    return plane1 || plane2;
}

} // namespace iconvOracle
