#include "document/byteSyntax.h"

#include <algorithm>

namespace byteSyntax {
namespace {

const unsigned char* begin(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

} // namespace

void Utf8Check::add(QByteArrayView bytes)
{
    const unsigned char* p = begin(bytes);
    const unsigned char* const end = p + bytes.size();
    while (m_valid && p != end) {
        const unsigned char byte = *p++;
        if (m_pending > 0) {
            if (!inRange(byte, m_low, m_high)) {
                m_valid = false;
                return;
            }
            --m_pending;
            m_low = 0x80;
            m_high = 0xBF;
            m_longSequence = m_longSequence || (m_pending == 0 && m_long);
            continue;
        }
        if (byte < 0x80)
            continue;
        m_long = byte >= 0xE0;
        if (inRange(byte, 0xC2, 0xDF)) {
            m_pending = 1;
        } else if (inRange(byte, 0xE0, 0xEF)) {
            m_pending = 2;
            m_low = byte == 0xE0 ? 0xA0 : 0x80;
            m_high = byte == 0xED ? 0x9F : 0xBF;
        } else if (inRange(byte, 0xF0, 0xF4)) {
            m_pending = 3;
            m_low = byte == 0xF0 ? 0x90 : 0x80;
            m_high = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            m_valid = false;
        }
    }
}

void ShiftJisCheck::add(QByteArrayView bytes)
{
    const unsigned char* p = begin(bytes);
    const unsigned char* const end = p + bytes.size();
    while (m_valid && p != end) {
        const unsigned char byte = *p++;
        if (m_afterLead) {
            m_valid = inRange(byte, 0x40, 0xFC) && byte != 0x7F;
            m_afterLead = false;
        } else {
            m_afterLead = inRange(byte, 0x81, 0x9F) || inRange(byte, 0xE0, 0xFC);
        }
    }
}

void EucJpCheck::add(QByteArrayView bytes)
{
    const unsigned char* p = begin(bytes);
    const unsigned char* const end = p + bytes.size();
    while (m_valid && p != end) {
        const unsigned char byte = *p++;
        switch (m_state) {
        case State::Start:
            if (byte == 0x8E)
                m_state = State::Katakana;
            else if (byte == 0x8F)
                m_state = State::Supplementary;
            else if (inRange(byte, 0xA1, 0xFE))
                m_state = State::Trail;
            else
                m_valid = byte < 0x80;
            break;
        case State::Katakana:
            m_valid = inRange(byte, 0xA1, 0xDF);
            m_state = State::Start;
            break;
        case State::Supplementary:
            m_valid = inRange(byte, 0xA1, 0xFE);
            m_state = State::Trail;
            break;
        case State::Trail:
            m_valid = inRange(byte, 0xA1, 0xFE);
            m_state = State::Start;
            break;
        }
    }
}

void SevenBitCheck::add(QByteArrayView bytes)
{
    const unsigned char* p = begin(bytes);
    m_valid = m_valid && std::all_of(p, p + bytes.size(), [](unsigned char b) { return b < 0x80; });
}

} // namespace byteSyntax
