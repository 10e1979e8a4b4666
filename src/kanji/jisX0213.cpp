#include "kanji/jisX0213.h"

#include "kanji/eucJp.h"
#include "kanji/iconvConverter.h"

#include <QString>

#include <array>

namespace jisX0213 {
namespace {

constexpr unsigned char EucOffset = 0xA0;
constexpr unsigned char PlaneTwoPrefix = 0x8F;

// One EUC-JISX0213 code: two bytes A1..FE for plane 1, 8F and two such
// bytes for plane 2.
std::optional<Code> codeFromEuc(const unsigned char* bytes, std::size_t length)
{
    if (length == 2 && eucJp::isCodeByte(bytes[0]) && eucJp::isCodeByte(bytes[1]))
        return Code{1, bytes[0] - EucOffset, bytes[1] - EucOffset};
    if (length == 3 && bytes[0] == PlaneTwoPrefix && eucJp::isCodeByte(bytes[1]) &&
        eucJp::isCodeByte(bytes[2]))
        return Code{2, bytes[1] - EucOffset, bytes[2] - EucOffset};
    return std::nullopt;
}

} // namespace

std::optional<Code> CodeOf(char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    const iconvConverter::Converter converter = iconvConverter::open("EUC-JISX0213", "UTF-8");
    if (!converter)
        return std::nullopt;

    QByteArray utf8 = QStringView(QChar::fromUcs4(codePoint)).toUtf8();
    char* in = utf8.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    std::array<unsigned char, 16> buffer{};
    char* out = reinterpret_cast<char*>(buffer.data());
    std::size_t outLeft = buffer.size();
    if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    // The converter holds back a kana that a combining mark could still
    // join; the end of the input lets it go.
    if (iconv(converter.get(), nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return codeFromEuc(buffer.data(), buffer.size() - outLeft);
}

} // namespace jisX0213
