#include "kanji/modKanji.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

// Two cases the arithmetic alone leaves open are settled here:
//  - A lead byte in the last position has no trail byte. The forward
//    converters never read past their input: they copy such a byte
//    unchanged, like any byte that fits no rule.
//  - A trail byte below 0x1F would make the JIS low byte negative. Such a
//    pair is not treated as a pair: the forward converters copy the lead
//    byte unchanged and convert the next byte on its own, and SjisToKuten
//    reports that there is no 区点 number. Every output stays a byte.

namespace modKanji {
namespace {

// Where the converters build their result: 3n + 1024 bytes for an n-byte
// input (2n for SjisToEuc), grown by 1024 bytes whenever fewer than 256 are
// free before an input step, cut to the bytes produced at the end.
class OutputBuffer {
public:
    explicit OutputBuffer(std::size_t capacity)
        : m_bytes(std::make_unique_for_overwrite<std::uint8_t[]>(capacity))
        , m_capacity(capacity)
    {
    }

    void makeRoom()
    {
        if (m_position + MinimumFree <= m_capacity)
            return;
        auto grown = std::make_unique_for_overwrite<std::uint8_t[]>(m_capacity + GrowthStep);
        std::copy_n(m_bytes.get(), m_position, grown.get());
        m_bytes = std::move(grown);
        m_capacity += GrowthStep;
    }

    void put(int byte) { m_bytes[m_position++] = static_cast<std::uint8_t>(byte); }

    // The next free slot, for CopyAsciiByte and CopySingleByte, which
    // return how far the position advances.
    std::uint8_t& nextSlot() { return m_bytes[m_position]; }
    void advance(std::int32_t count) { m_position += static_cast<std::size_t>(count); }

    // Replaces the target with the bytes produced, cut to their length, or
    // with the empty result when there are none. Returns the count.
    std::int32_t moveInto(ByteString& target) const
    {
        if (m_position == 0)
            target.assign(1, 0x00);
        else
            target.assign(m_bytes.get(), m_bytes.get() + m_position);
        return static_cast<std::int32_t>(m_position);
    }

private:
    static constexpr std::size_t MinimumFree = 256;
    static constexpr std::size_t GrowthStep = 1024;

    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity;
    std::size_t m_position = 0;
};

std::size_t workingCapacity(std::size_t inputLength)
{
    return 3 * inputLength + 1024;
}

struct BytePair {
    int first;
    int second;
};

bool isHalfWidthKatakana(int b)
{
    return b >= 0xA0 && b <= 0xDF;
}
bool isBroadLead(int b)
{
    return (b >= 0x80 && b <= 0x9F) || b >= 0xE0;
}
bool isPairableTrail(int t)
{
    return t >= 0x1F;
}

// Shift-JIS lead and trail byte to the JIS pair.
BytePair sjisPairToJis(int lead, int trail)
{
    int high = lead <= 0x9F ? 2 * (lead - 0x71) + 1 : 2 * (lead - 0xB1) + 1;
    int low = 0;
    if (trail >= 0x9F) {
        low = trail - 0x7E;
        ++high;
    } else if (trail >= 0x80) {
        low = trail - 0x20;
    } else {
        low = trail - 0x1F;
    }
    return {high, low};
}

// JIS pair to the Shift-JIS lead and trail byte.
BytePair jisPairToSjis(int first, int second)
{
    int trail = (first % 2 == 1) ? second + 0x1F : second + 0x7D;
    if (trail >= 0x7F)
        ++trail;
    int lead = (first - 0x21) / 2 + 0x81;
    if (lead > 0x9F)
        lead += 0x40;
    return {lead, trail};
}

bool isAcceptedPlainByte(int b)
{
    return b == 0x09 || b == 0x0C || (b >= 0x20 && b <= 0x7E);
}

} // namespace

std::int32_t SjisToJis(ByteString& bytes)
{
    const std::size_t length = bytes.size();
    OutputBuffer out(workingCapacity(length));
    std::size_t i = 0;
    while (i < length) {
        out.makeRoom();
        const int b = bytes[i];
        if (b <= 0x7F) {
            out.put(b);
            ++i;
        } else if (isHalfWidthKatakana(b)) {
            out.put(b - 0x80);
            ++i;
        } else if (i + 1 < length && isPairableTrail(bytes[i + 1])) {
            const BytePair jis = sjisPairToJis(b, bytes[i + 1]);
            out.put(jis.first);
            out.put(jis.second);
            i += 2;
        } else {
            out.put(b);
            ++i;
        }
    }
    return out.moveInto(bytes);
}

void SjisToEuc(ByteString& bytes)
{
    const std::size_t length = bytes.size();
    OutputBuffer out(2 * length);
    std::size_t i = 0;
    while (i < length) {
        const int b = bytes[i];
        if (isHalfWidthKatakana(b)) {
            out.put(0x8E);
            out.put(b);
            ++i;
        } else if (IsStrictLead(b) && i + 1 < length && isPairableTrail(bytes[i + 1])) {
            const BytePair jis = sjisPairToJis(b, bytes[i + 1]);
            out.put(jis.first | 0x80);
            out.put(jis.second | 0x80);
            i += 2;
        } else {
            out.put(b);
            ++i;
        }
    }
    out.moveInto(bytes);
}

std::int32_t SjisToKuten(const ByteString& bytes)
{
    if (bytes.size() < 2)
        return -1;
    const int b = bytes[0];
    const int t = bytes[1];
    if (!isBroadLead(b) || !isPairableTrail(t))
        return -1;
    const BytePair jis = sjisPairToJis(b, t);
    const std::int32_t kuten = (jis.first - 0x20) * 100 + (jis.second - 0x20);
    return kuten >= 9500 ? -1 : kuten;
}

std::int32_t FilterSjis(ByteString& bytes)
{
    const std::size_t length = bytes.size();
    OutputBuffer out(workingCapacity(length));
    std::size_t i = 0;
    while (i < length) {
        out.makeRoom();
        const int b = bytes[i];
        if (i + 1 == length) {
            out.advance(CopySingleByte(out.nextSlot(), bytes[i]));
            break;
        }
        if (IsStrictLead(b)) {
            const int t = bytes[i + 1];
            if (IsValidTrail(t)) {
                out.put(b);
                out.put(t);
            }
            i += 2;
        } else {
            out.advance(CopySingleByte(out.nextSlot(), bytes[i]));
            ++i;
        }
    }
    return out.moveInto(bytes);
}

std::int32_t JisToSjis(ByteString& bytes)
{
    const std::size_t length = bytes.size();
    OutputBuffer out(workingCapacity(length));
    std::size_t i = 0;
    while (i < length) {
        out.makeRoom();
        if (i + 1 == length) {
            out.advance(CopyAsciiByte(out.nextSlot(), bytes[i]));
            break;
        }
        const int first = bytes[i];
        const int second = bytes[i + 1];
        if (first >= 0x21 && first <= 0x97 && second >= 0x21 && second <= 0x7E) {
            const BytePair sjis = jisPairToSjis(first, second);
            out.put(sjis.first);
            out.put(sjis.second);
            i += 2;
        } else {
            out.advance(CopyAsciiByte(out.nextSlot(), bytes[i]));
            ++i;
        }
    }
    return out.moveInto(bytes);
}

std::int32_t EucToSjis(ByteString& bytes)
{
    const std::size_t length = bytes.size();
    OutputBuffer out(workingCapacity(length));
    std::size_t i = 0;
    while (i < length) {
        out.makeRoom();
        if (i + 1 == length) {
            out.advance(CopyAsciiByte(out.nextSlot(), bytes[i]));
            break;
        }
        const int b = bytes[i];
        const int t = bytes[i + 1];
        if (b == 0x8E && isHalfWidthKatakana(t)) {
            out.put(t);
            i += 2;
        } else if (b >= 0xA1 && t >= 0xA1 && t <= 0xFE) {
            const BytePair sjis = jisPairToSjis(b & 0x7F, t & 0x7F);
            out.put(sjis.first);
            out.put(sjis.second);
            i += 2;
        } else {
            out.advance(CopyAsciiByte(out.nextSlot(), bytes[i]));
            ++i;
        }
    }
    return out.moveInto(bytes);
}

std::int32_t KutenToSjis(std::int32_t kuten, ByteString& bytes)
{
    bytes.assign(1, 0x00);
    if (kuten >= 9500)
        return 0;
    const std::int32_t first = kuten / 100 + 0x20;
    const std::int32_t second = kuten % 100 + 0x20;
    if (first < 0x21 || first > 0x7E || second < 0x21 || second > 0x7E)
        return 0;
    const BytePair sjis = jisPairToSjis(first, second);
    bytes = {static_cast<std::uint8_t>(sjis.first), static_cast<std::uint8_t>(sjis.second)};
    return 2;
}

std::int32_t CopyAsciiByte(std::uint8_t& dest, std::uint8_t src)
{
    if (!isAcceptedPlainByte(src))
        return 0;
    dest = src;
    return 1;
}

std::int32_t CopySingleByte(std::uint8_t& dest, std::uint8_t src)
{
    if (!isAcceptedPlainByte(src) && !isHalfWidthKatakana(src))
        return 0;
    dest = src;
    return 1;
}

} // namespace modKanji
