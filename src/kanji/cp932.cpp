#include "kanji/cp932.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <algorithm>
#include <array>
#include <memory>

namespace cp932 {
namespace {

using Converter = std::unique_ptr<UConverter, Decoder::Closer>;

Converter openConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open("windows-31j", &status));
    if (U_FAILURE(status))
        return nullptr;
    return converter;
}

bool isConversionError(UConverterCallbackReason reason)
{
    return reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR;
}

// A character the code page lacks becomes one "?". ICU's own substitute
// would be 0xFC 0xFC, which is a real user-defined character of the code page.
void U_CALLCONV writeQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*,
                                  int32_t, UChar32, UConverterCallbackReason reason,
                                  UErrorCode* status)
{
    if (!isConversionError(reason))
        return;
    *status = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, status);
}

// Bytes that form no character become U+FFFD, single bytes included.
void U_CALLCONV writeReplacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*,
                                          int32_t, UConverterCallbackReason reason,
                                          UErrorCode* status)
{
    if (!isConversionError(reason))
        return;
    *status = U_ZERO_ERROR;
    static const UChar replacement = 0xFFFD;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

const UChar* unitsOf(const QString& text)
{
    return reinterpret_cast<const UChar*>(text.utf16());
}

// ICU's windows-31j table turns three control codes round: byte 0x1A is
// U+001C there, 0x1C is U+007F and 0x7F is U+001A. Code page 932 maps all
// three to themselves, so the codec turns them back on both sides.
constexpr UChar IcuOfByte1A = 0x001C;
constexpr UChar IcuOfByte1C = 0x007F;
constexpr UChar IcuOfByte7F = 0x001A;

// The character ICU's decoder gave, as code page 932 means it.
UChar controlCodeFromIcu(UChar unit)
{
    switch (unit) {
    case IcuOfByte1A:
        return 0x001A;
    case IcuOfByte1C:
        return 0x001C;
    case IcuOfByte7F:
        return 0x007F;
    default:
        return unit;
    }
}

// The character to hand ICU's encoder so that it writes the code page 932
// byte of `unit`.
UChar controlCodeForIcu(UChar unit)
{
    switch (unit) {
    case 0x001A:
        return IcuOfByte1A;
    case 0x001C:
        return IcuOfByte1C;
    case 0x007F:
        return IcuOfByte7F;
    default:
        return unit;
    }
}

bool isSwappedControlCode(QChar character)
{
    const char16_t unit = character.unicode();
    return unit == 0x001A || unit == 0x001C || unit == 0x007F;
}

// The text as ICU's encoder must see it; a copy only when it holds one of
// the three control codes.
QString forIcuEncoder(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isSwappedControlCode))
        return text;
    QString swapped = text;
    for (QChar& character : swapped)
        character = QChar(controlCodeForIcu(character.unicode()));
    return swapped;
}

} // namespace

QByteArray encode(const QString& original)
{
    if (original.isEmpty())
        return {};
    const QString text = forIcuEncoder(original);
    const Converter converter = openConverter();
    if (!converter)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), writeQuestionMark, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return {};
    // Every UTF-16 unit gives at most two bytes, so the buffer always fits.
    QByteArray out(2 * text.size(), Qt::Uninitialized);
    const int32_t length =
        ucnv_fromUChars(converter.get(), out.data(), static_cast<int32_t>(out.size()),
                        unitsOf(text), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status))
        return {};
    out.truncate(length);
    return out;
}

QString decode(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    Decoder decoder;
    if (!decoder.decode(bytes, true))
        return {};
    return decoder.text();
}

void Decoder::Closer::operator()(UConverter* converter) const
{
    ucnv_close(converter);
}

Decoder::Decoder(qsizetype keepUnits)
    : m_converter(openConverter())
    , m_keepUnits(keepUnits)
{
    if (!m_converter)
        return;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(m_converter.get(), writeReplacementCharacter, nullptr, nullptr, nullptr,
                        &status);
    if (U_FAILURE(status))
        m_converter.reset();
}

Decoder::~Decoder() = default;

bool Decoder::decode(QByteArrayView bytes, bool last)
{
    if (!m_converter)
        return false;
    if (m_text.isEmpty())
        m_text.reserve(std::min(m_keepUnits, bytes.size()));
    const char* source = bytes.data();
    const char* const sourceEnd = source + bytes.size();
    std::array<UChar, 8192> buffer;
    for (;;) {
        UChar* target = buffer.data();
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(m_converter.get(), &target, buffer.data() + buffer.size(), &source,
                       sourceEnd, nullptr, last, &status);
        const qsizetype produced = target - buffer.data();
        std::transform(buffer.data(), target, buffer.data(), controlCodeFromIcu);
        m_length += produced;
        const qsizetype room = m_keepUnits - m_text.size();
        if (room > 0)
            m_text.append(reinterpret_cast<const QChar*>(buffer.data()), std::min(room, produced));
        if (status != U_BUFFER_OVERFLOW_ERROR)
            return U_SUCCESS(status);
    }
}

std::optional<QByteArray> encodeCharacter(const QString& character)
{
    return CharacterEncoder().encode(character);
}

CharacterEncoder::CharacterEncoder()
    : m_converter(openConverter())
{
    if (!m_converter)
        return;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(m_converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    if (U_FAILURE(status))
        m_converter.reset();
}

CharacterEncoder::~CharacterEncoder() = default;

std::optional<QByteArray> CharacterEncoder::encode(QStringView character)
{
    // One code point: one UTF-16 unit, or a surrogate pair.
    const bool onePoint =
        character.size() == 1 ||
        (character.size() == 2 && character[0].isHighSurrogate() && character[1].isLowSurrogate());
    if (!m_converter || !onePoint)
        return std::nullopt;
    std::array<UChar, 2> units{};
    for (qsizetype i = 0; i < character.size(); ++i)
        units[i] = controlCodeForIcu(character[i].unicode());
    ucnv_resetFromUnicode(m_converter.get());
    UErrorCode status = U_ZERO_ERROR;
    char buffer[8] = {};
    const int32_t length = ucnv_fromUChars(m_converter.get(), buffer, sizeof buffer, units.data(),
                                           static_cast<int32_t>(character.size()), &status);
    if (U_FAILURE(status) || length <= 0)
        return std::nullopt;
    return QByteArray(buffer, length);
}

} // namespace cp932
