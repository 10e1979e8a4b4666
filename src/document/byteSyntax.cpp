/*
 * Checks bytes, piece by piece, against the byte syntax of UTF-8, Shift-JIS, EUC-JP, UTF-16 in
 * both byte orders and seven-bit text, and tests a whole buffer for plain ASCII. Each check's
 * add() handles sequences that lie whole inside the piece in one go, and steps byte by byte
 * through a sequence cut at the piece's end. The state it leaves there (pending continuation
 * bytes, a waiting lead, an EUC-JP state, a held UTF-16 byte) is taken up by the next add(). Once
 * a check's validity flag turns false it stays false, and later pieces are passed over. Runs of
 * ASCII are skipped eight bytes at a time by reading a word and testing its top bits.
 */
#include "document/byteSyntax.h"

#include <cstdint>
#include <cstring>

namespace byteSyntax {
namespace {

const unsigned char* bytePointer(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

// A word of eight bytes, each the byte given.
constexpr std::uint64_t Bytes(unsigned char byte)
{
    // Multiplying by 0x0101010101010101 copies the byte into each of the eight lanes, so
    // Bytes(0x80) is 0x8080808080808080.
    return 0x0101010101010101u * byte;
}

// Whether one of the word's eight bytes is zero.
bool hasZeroByte(std::uint64_t word)
{
    // A lane's top bit survives both masks only when the subtraction's borrow reached it through a
    // zero lane, so the result is nonzero exactly when at least one byte is zero; which lane gets
    // flagged may be off, so only the yes or no is used.
    return ((word - Bytes(0x01)) & ~word & Bytes(0x80)) != 0;
}

// The first byte from p on that is not ASCII, or end; eight bytes a step.
const unsigned char* skipAscii(const unsigned char* p, const unsigned char* end)
{
    while (end - p >= 8) {
        std::uint64_t word;
        // memcpy reads the eight bytes without an unaligned or type-punned access; the word's byte
        // order does not matter, as every lane is tested alike.
        std::memcpy(&word, p, sizeof word);
        if ((word & Bytes(0x80)) != 0)
            break;
        p += 8;
    }
    // The tail of fewer than eight bytes, and the word that held a high byte, go one byte at a
    // time, so p stops exactly on the first byte from 0x80 up.
    while (p != end && *p < 0x80)
        ++p;
    return p;
}

// The Shift-JIS and EUC-JP byte tests of modKanji and eucJp again, on
// unsigned bytes: called through the kanji layer's versions, detecting a
// Shift-JIS file takes a third longer (bench_detection).
bool isShiftJisLead(unsigned char byte)
{
    return inRange(byte, 0x81, 0x9F) || inRange(byte, 0xE0, 0xFC);
}

bool isShiftJisTrail(unsigned char byte)
{
    return inRange(byte, 0x40, 0xFC) && byte != 0x7F;
}

bool isEucCodeByte(unsigned char byte)
{
    return inRange(byte, 0xA1, 0xFE);
}

} // namespace

// Each check reads whole sequences while the piece holds them and keeps
// the state of a sequence cut at the piece's end for the next piece.

void Utf8Check::add(QByteArrayView bytes)
{
    const unsigned char* p = bytePointer(bytes);
    const unsigned char* const end = p + bytes.size();
    // First finish, one continuation byte at a time, a sequence that the previous piece cut.
    while (m_valid && m_pending > 0 && p != end)
        continuation(*p++);
    while (m_valid && p != end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            p = skipAscii(p, end);
            continue;
        }
        if (!startSequence(lead)) {
            m_valid = false;
            return;
        }
        ++p;
        // m_pending is now 1 to 3. When the piece holds all of them, p[0] is checked against the
        // lead's own range and the rest against 80–BF. Example: E0 A0 80 passes, while E0 9F 80
        // fails because its second byte is below A0.
        if (end - p >= m_pending) {
            // The whole sequence is here.
            m_valid = inRange(p[0], m_low, m_high);
            for (int k = 1; k < m_pending; ++k)
                m_valid = m_valid && inRange(p[k], 0x80, 0xBF);
            m_longSequence = m_longSequence || (m_valid && m_long);
            p += m_pending;
            m_pending = 0;
            continue;
        }
        // Otherwise take what the piece has; m_pending, m_low and m_high stay for the next add().
        while (m_valid && m_pending > 0 && p != end)
            continuation(*p++);
    }
}

bool Utf8Check::startSequence(unsigned char lead)
{
    // Only the first continuation byte is narrowed. E0 needs A0 on (no overlong three-byte form),
    // ED stops at 9F (no surrogates), F0 needs 90 on (no overlong four-byte form) and F4 stops at
    // 8F (nothing past U+10FFFF). C0, C1, F5 up and a bare continuation byte 80–BF start nothing.
    m_long = lead >= 0xE0;
    m_low = 0x80;
    m_high = 0xBF;
    if (inRange(lead, 0xC2, 0xDF)) {
        m_pending = 1;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        m_pending = 2;
        m_low = lead == 0xE0 ? 0xA0 : 0x80;
        m_high = lead == 0xED ? 0x9F : 0xBF;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        m_pending = 3;
        m_low = lead == 0xF0 ? 0x90 : 0x80;
        m_high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return false;
    }
    return true;
}

void Utf8Check::continuation(unsigned char byte)
{
    if (!inRange(byte, m_low, m_high)) {
        m_valid = false;
        return;
    }
    // After the first continuation byte, each later one may be any of 80–BF.
    m_low = 0x80;
    m_high = 0xBF;
    --m_pending;
    m_longSequence = m_longSequence || (m_pending == 0 && m_long);
}

void ShiftJisCheck::add(QByteArrayView bytes)
{
    const unsigned char* p = bytePointer(bytes);
    const unsigned char* const end = p + bytes.size();
    // A lead byte left at the end of the previous piece takes this piece's first byte as its
    // trail.
    if (m_valid && m_afterLead && p != end) {
        m_valid = isShiftJisTrail(*p++);
        m_afterLead = false;
    }
    while (m_valid && p != end) {
        const unsigned char byte = *p;
        if (byte < 0x80) {
            p = skipAscii(p, end);
        } else if (!isShiftJisLead(byte)) {
            ++p;
        } else if (end - p < 2) {
            m_afterLead = true;
            return;
        } else {
            m_valid = isShiftJisTrail(p[1]);
            p += 2;
        }
    }
}

void EucJpCheck::add(QByteArrayView bytes)
{
    const unsigned char* p = bytePointer(bytes);
    const unsigned char* const end = p + bytes.size();
    while (m_valid && m_state != State::Start && p != end)
        step(*p++);
    while (m_valid && p != end) {
        const unsigned char byte = *p;
        if (byte < 0x80) {
            p = skipAscii(p, end);
            continue;
        }
        // 0x8F opens a three-byte character and every other high byte a two-byte one; a byte such
        // as 0x80, which is no code byte, fails in the two-byte branch.
        const qsizetype length = byte == 0x8F ? 3 : 2;
        if (end - p < length) {
            // A sequence cut at the piece's end goes through step(), so the state records where it
            // stopped.
            while (m_valid && p != end)
                step(*p++);
            return;
        }
        if (byte == 0x8E)
            m_valid = inRange(p[1], 0xA1, 0xDF);
        else if (byte == 0x8F)
            m_valid = isEucCodeByte(p[1]) && isEucCodeByte(p[2]);
        else
            m_valid = isEucCodeByte(byte) && isEucCodeByte(p[1]);
        p += length;
    }
}

void EucJpCheck::step(unsigned char byte)
{
    // Start reads a lead byte. Supplementary passes on to Trail, so that 0x8F takes two code bytes
    // in all. Katakana and Trail end the character and go back to Start.
    switch (m_state) {
    case State::Start:
        if (byte == 0x8E)
            m_state = State::Katakana;
        else if (byte == 0x8F)
            m_state = State::Supplementary;
        else if (isEucCodeByte(byte))
            m_state = State::Trail;
        else
            m_valid = byte < 0x80;
        return;
    case State::Katakana:
        m_valid = inRange(byte, 0xA1, 0xDF);
        break;
    case State::Supplementary:
        m_valid = isEucCodeByte(byte);
        m_state = State::Trail;
        return;
    case State::Trail:
        m_valid = isEucCodeByte(byte);
        break;
    }
    m_state = State::Start;
}

void Utf16Check::add(QByteArrayView bytes)
{
    const unsigned char* p = bytePointer(bytes);
    const unsigned char* const end = p + bytes.size();
    // The same two bytes feed both orders: little-endian takes the second byte as the high one,
    // big-endian takes the first.
    const auto unit = [this](unsigned char first, unsigned char second) {
        m_little.unit(second, first);
        m_big.unit(first, second);
    };
    // The byte held from the previous piece pairs with this piece's first byte.
    if (m_pendingByte >= 0 && p != end) {
        unit(static_cast<unsigned char>(m_pendingByte), *p++);
        m_pendingByte = -1;
    }
    while ((m_little.valid || m_big.valid) && end - p >= 2) {
        // Four code units with no zero byte and no surrogate byte change
        // nothing, unless a high surrogate waits for its low one.
        if (end - p >= 8 && !m_little.afterHighSurrogate && !m_big.afterHighSurrogate) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            // Masking with F8 and then XOR with D8 zeroes exactly the bytes D8–DF. A word that
            // passes both tests therefore has no zero high byte of a line end and no surrogate
            // high byte, in either order.
            if (!hasZeroByte(word) && !hasZeroByte((word & Bytes(0xF8)) ^ Bytes(0xD8))) {
                p += 8;
                continue;
            }
        }
        unit(p[0], p[1]);
        p += 2;
    }
    // An odd byte left over is held for the next piece; when the loop stopped because both orders
    // failed, nothing is held.
    if (p != end)
        m_pendingByte = end - p == 1 ? *p : -1;
}

void Utf16Check::Order::unit(unsigned char high, unsigned char low)
{
    if (!valid)
        return;
    // The line end is counted before the surrogate check, so a high surrogate cut off by a line
    // feed is weighed against a count that includes that line feed.
    lineEnds += high == 0 && (low == '\n' || low == '\r');
    const bool isLow = inRange(high, 0xDC, 0xDF);
    // A unit is lone when it is a low surrogate with no high one before it, or when a high
    // surrogate is followed by anything but a low one. Example: before any line end one lone
    // surrogate is allowed (1 ≤ 0 + 1), and a second one makes the order invalid.
    if (isLow != afterHighSurrogate) {
        ++loneSurrogates;
        valid = allows(loneSurrogates);
    }
    // A high surrogate after a lone high one may begin a pair of its own.
    afterHighSurrogate = inRange(high, 0xD8, 0xDB);
}

bool Utf16Check::valid(bool bigEndian) const
{
    const Order& order = bigEndian ? m_big : m_little;
    // A high surrogate still waiting at the end counts as one more lone one, so an order that
    // passed while bytes were coming can fail here.
    return order.valid && order.allows(loneSurrogates(bigEndian));
}

qsizetype Utf16Check::lineEnds(bool bigEndian) const
{
    return (bigEndian ? m_big : m_little).lineEnds;
}

qsizetype Utf16Check::loneSurrogates(bool bigEndian) const
{
    const Order& order = bigEndian ? m_big : m_little;
    return order.loneSurrogates + (order.afterHighSurrogate ? 1 : 0);
}

bool isPlainAscii(QByteArrayView bytes)
{
    const auto plain = [](unsigned char b) {
        return (b >= 0x20 && b < 0x80) || b == '\t' || b == '\n' || b == '\f' || b == '\r';
    };
    const unsigned char* p = bytePointer(bytes);
    const unsigned char* const end = p + bytes.size();
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if ((word & Bytes(0x80)) != 0)
            return false;
        // A byte below 0x20 has none of its three top bits set.
        if (hasZeroByte(word & Bytes(0xE0))) {
            // Tab, line feed, form feed and carriage return are below 0x20 too, so a word flagged
            // here is checked byte by byte rather than rejected.
            for (int k = 0; k < 8; ++k) {
                if (!plain(p[k]))
                    return false;
            }
        }
        p += 8;
    }
    for (; p != end; ++p) {
        if (!plain(*p))
            return false;
    }
    return true;
}

void SevenBitCheck::add(QByteArrayView bytes)
{
    const unsigned char* const end = bytePointer(bytes) + bytes.size();
    // Once false it stays false; skipAscii reaching end means no byte of the piece is 0x80 or
    // above.
    m_valid = m_valid && skipAscii(bytePointer(bytes), end) == end;
}

} // namespace byteSyntax
