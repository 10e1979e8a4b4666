#pragma once

#include <cstdint>
#include <vector>

// Conversions between Shift-JIS, 7-bit JIS, EUC-JP and 区点 numbers.
//
// Every conversion is byte arithmetic on a byte string, without mapping
// tables and without state. Converters replace the caller's byte string in
// place and return the number of bytes produced. When nothing is produced
// the byte string becomes the "empty result": one 0x00 byte, count 0.
namespace modKanji {

using ByteString = std::vector<std::uint8_t>;

// A byte that begins a two-byte Shift-JIS code: 0x81–0x9F, 0xE0–0xFC.
constexpr bool IsStrictLead(int b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A byte that may end a two-byte Shift-JIS code: 0x40–0xFC but 0x7F.
constexpr bool IsValidTrail(int t)
{
    return t >= 0x40 && t <= 0xFC && t != 0x7F;
}

// Shift-JIS to bare JIS codes (no escape sequences, no shift codes).
std::int32_t SjisToJis(ByteString& bytes);
// Shift-JIS to EUC-JP; half-width katakana go behind the single shift 0x8E.
void SjisToEuc(ByteString& bytes);
// 区点 number (row × 100 + cell) of the first two bytes, negative for none.
std::int32_t SjisToKuten(const ByteString& bytes);
// Keeps only well-formed Shift-JIS pairs and accepted single bytes.
std::int32_t FilterSjis(ByteString& bytes);
// JIS pairs (first byte up to 0x97) to Shift-JIS; other bytes pass as ASCII.
std::int32_t JisToSjis(ByteString& bytes);
// EUC-JP to Shift-JIS; other bytes pass as ASCII.
std::int32_t EucToSjis(ByteString& bytes);
// The two Shift-JIS bytes of a 区点 number: returns 2, or 0 with the empty result.
std::int32_t KutenToSjis(std::int32_t kuten, ByteString& bytes);

// Store src in dest when it is TAB, form feed or 0x20–0x7E; returns 1 when copied.
std::int32_t CopyAsciiByte(std::uint8_t& dest, std::uint8_t src);
// As CopyAsciiByte, also accepting half-width katakana 0xA0–0xDF.
std::int32_t CopySingleByte(std::uint8_t& dest, std::uint8_t src);

} // namespace modKanji
