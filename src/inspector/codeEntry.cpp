#include "inspector/codeEntry.h"

#include "inspector/characterDetails.h"
#include "kanji/codePointText.h"
#include "kanji/cp932.h"
#include "kanji/modKanji.h"

#include <QStringView>

#include <limits>

namespace codeEntry {
namespace {

using modKanji::ByteString;

// Two bytes for the kinds converted through Shift-JIS; every code point for
// Unicode.
constexpr std::int32_t LargestByteCode = 0xFFFF;
constexpr std::int32_t LargestCodePoint = 0x10FFFF;

// The value of one ASCII digit in the base, or -1.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'z')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'Z')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// A non-empty run of ASCII digits of the base and nothing else, within the
// signed 32-bit range.
std::optional<std::int32_t> readDigits(QStringView digits, int base)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool hasHexPrefix(QStringView text)
{
    return text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
}

// "U+" or "u+", as code points are written.
bool hasCodePointPrefix(QStringView text)
{
    return text.size() >= 2 && (text[0] == u'U' || text[0] == u'u') && text[1] == u'+';
}

// The full-width forms U+FF01..U+FF5E as their ASCII characters, as an
// input method types digits and letters in Japanese input.
QString foldFullWidth(const QString& text)
{
    constexpr char16_t FirstFullWidth = 0xFF01;
    constexpr char16_t LastFullWidth = 0xFF5E;
    constexpr char16_t FullWidthOffset = 0xFF01 - 0x21;
    QString folded = text;
    for (QChar& c : folded) {
        if (c.unicode() >= FirstFullWidth && c.unicode() <= LastFullWidth)
            c = QChar(static_cast<char16_t>(c.unicode() - FullWidthOffset));
    }
    return folded;
}

QString unicodeCharacter(std::int32_t code)
{
    const auto codePoint = static_cast<char32_t>(code);
    if (codePoint == 0 || QChar::isSurrogate(codePoint))
        return {};
    return codePointText::character(codePoint);
}

// The Shift-JIS bytes of a code of kinds 2 to 5, or the empty result.
ByteString shiftJisBytes(std::int32_t code, int kind, std::int32_t& count)
{
    ByteString bytes{static_cast<std::uint8_t>(code / 256), static_cast<std::uint8_t>(code % 256)};
    switch (kind) {
    case 2:
        count = modKanji::FilterSjis(bytes);
        break;
    case 3:
        count = modKanji::JisToSjis(bytes);
        break;
    case 4:
        count = modKanji::EucToSjis(bytes);
        break;
    default:
        count = modKanji::KutenToSjis(code, bytes);
        break;
    }
    return bytes;
}

// What the Shift-JIS bytes of a code of kinds 2 to 5 decode to: nothing
// for a code the conversion drops; U+FFFD where the code page assigns no
// character to the bytes (no character of the code page encodes to U+FFFD).
std::optional<QString> decodedCharacters(std::int32_t code, int kind)
{
    std::int32_t count = 0;
    const ByteString bytes = shiftJisBytes(code, kind, count);
    if (count <= 0)
        return std::nullopt;
    return cp932::decode(QByteArray(reinterpret_cast<const char*>(bytes.data()), count));
}

bool standsForNoCharacter(const QString& decoded)
{
    return decoded.contains(QChar(QChar::ReplacementCharacter));
}

QString shiftJisCharacters(std::int32_t code, int kind)
{
    const std::optional<QString> decoded = decodedCharacters(code, kind);
    if (!decoded || standsForNoCharacter(*decoded))
        return {};
    return *decoded;
}

QString kindName(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("UniCode");
    case 2:
        return QStringLiteral("Shift-JIS");
    case 3:
        return QStringLiteral("JIS");
    case 4:
        return QStringLiteral("EUC-JP");
    case 5:
        return QStringLiteral("区点");
    default:
        return {};
    }
}

} // namespace

bool IsCodeKind(int kind)
{
    return kind >= FirstCodeKind && kind <= LastCodeKind;
}

std::optional<std::int32_t> ReadCodeNumber(const QString& text, int kind)
{
    const QString trimmed = foldFullWidth(text).trimmed();
    if (hasHexPrefix(trimmed) || (kind == 1 && hasCodePointPrefix(trimmed)))
        return readDigits(QStringView(trimmed).mid(2), 16);
    return readDigits(trimmed, 10);
}

QString ParseCode(const QString& text, int kind)
{
    if (!IsCodeKind(kind))
        return {};
    const std::optional<std::int32_t> code = ReadCodeNumber(text, kind);
    if (!code || *code > (kind == 1 ? LargestCodePoint : LargestByteCode))
        return {};
    if (kind == 1)
        return unicodeCharacter(*code);
    return shiftJisCharacters(*code, kind);
}

bool IsUndefinedCode(const QString& text, int kind)
{
    if (!IsCodeKind(kind) || kind == 1)
        return false;
    const std::optional<std::int32_t> code = ReadCodeNumber(text);
    if (!code || *code > LargestByteCode)
        return false;
    const std::optional<QString> decoded = decodedCharacters(*code, kind);
    return decoded && standsForNoCharacter(*decoded);
}

QString PreviewText(const QString& text, int kind)
{
    const QList<uint> codePoints = ParseCode(text, kind).toUcs4();
    if (codePoints.isEmpty()) {
        return IsUndefinedCode(text, kind) ? QStringLiteral("（未定義のコード）")
                                           : QStringLiteral("（入力されません）");
    }
    QString shown;
    QStringList codes;
    for (const uint codePoint : codePoints) {
        shown += characterDetails::Picture(codePoint);
        codes << codePointText::uPlus(codePoint);
    }
    const QString codeList = codes.join(QLatin1Char(' '));
    return shown.isEmpty() ? codeList : shown + QLatin1Char(' ') + codeList;
}

QString CodeEntryDefault(const QString& caption, int kind)
{
    if (!IsCodeKind(kind))
        return {};
    const qsizetype colon = caption.indexOf(u':');
    const QString shown = (colon < 0 ? caption : caption.mid(colon + 1)).trimmed();
    if (shown == QStringLiteral("－"))
        return {};
    if (kind == 5) {
        // The label shows five digits with leading zeros; offer plain decimal.
        if (const std::optional<std::int32_t> kuten = readDigits(shown, 10))
            return QString::number(*kuten);
    }
    return shown;
}

QString CodeEntryPrompt(int kind)
{
    if (!IsCodeKind(kind))
        return {};
    return kindName(kind) +
           QStringLiteral("コードを入力して下さい。 \r\n（0x を頭に付けると16進数となります）");
}

QString CodeEntryTitle()
{
    return QStringLiteral("コード入力");
}

} // namespace codeEntry
