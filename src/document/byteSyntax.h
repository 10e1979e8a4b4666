#pragma once

#include <QByteArrayView>

// Whether bytes follow the byte syntax of an encoding: which bytes may
// begin a character and which may follow them, not which codes hold
// characters. Each check takes the bytes in pieces, in order, so a whole
// file can be checked while it is read; a sequence cut between two pieces
// is joined.
namespace byteSyntax {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
class Utf8Check {
public:
    void add(QByteArrayView bytes);
    // Whether the bytes so far are UTF-8. `ended`: the bytes end here, so a
    // sequence cut at their end counts against them; otherwise it is taken
    // to go on in bytes not seen.
    bool valid(bool ended) const { return m_valid && (!ended || m_pending == 0); }
    // Whether a whole sequence of three or more bytes was seen (a character
    // from U+0800 on, which covers every kana and kanji).
    bool hasLongSequence() const { return m_longSequence; }

private:
    bool startSequence(unsigned char lead);
    void continuation(unsigned char byte);

    bool m_valid = true;
    bool m_longSequence = false;
    int m_pending = 0;          // continuation bytes still expected
    bool m_long = false;        // the sequence under way has three or more bytes
    unsigned char m_low = 0x80; // range of the next continuation byte
    unsigned char m_high = 0xBF;
};

// Code page 932: single bytes, and lead bytes 0x81–0x9F or 0xE0–0xFC each
// followed by a trail byte 0x40–0x7E or 0x80–0xFC.
class ShiftJisCheck {
public:
    void add(QByteArrayView bytes);
    bool valid(bool ended) const { return m_valid && (!ended || !m_afterLead); }

private:
    bool m_valid = true;
    bool m_afterLead = false;
};

// EUC-JP: ASCII, two bytes 0xA1–0xFE, 0x8E and a byte 0xA1–0xDF, 0x8F and
// two bytes 0xA1–0xFE.
class EucJpCheck {
public:
    void add(QByteArrayView bytes);
    bool valid(bool ended) const { return m_valid && (!ended || m_state == State::Start); }

private:
    enum class State { Start, Trail, Katakana, Supplementary };
    void step(unsigned char byte);

    bool m_valid = true;
    State m_state = State::Start;
};

// UTF-16, in both byte orders at once: in each, every high surrogate
// followed by a low one and every low one after a high one, but for a few
// lone surrogates (a character cut in two by a program that counts code
// units, as an emoji at the end of a field cut short): at most one per line,
// counting a file without line ends as one line. An odd last byte is left
// aside. Counts each order's line ends (code units 000A and 000D) up to
// where the bytes stop being UTF-16 in that order: text in a byte encoding
// never holds the zero byte they need, so line ends in one order and none
// in the other tell UTF-16 and its order.
class Utf16Check {
public:
    void add(QByteArrayView bytes);
    bool valid(bool bigEndian) const;
    qsizetype lineEnds(bool bigEndian) const;
    // The lone surrogates in that order, a high one at the very end
    // included.
    qsizetype loneSurrogates(bool bigEndian) const;

private:
    struct Order {
        bool valid = true;
        bool afterHighSurrogate = false;
        qsizetype lineEnds = 0;
        qsizetype loneSurrogates = 0;

        void unit(unsigned char high, unsigned char low);
        bool allows(qsizetype lone) const { return lone <= lineEnds + 1; }
    };

    Order m_little;
    Order m_big;
    int m_pendingByte = -1; // the first byte of a code unit cut between pieces
};

// Whether the bytes are ASCII from the space on and the usual white space
// alone (tab, line feed, form feed, carriage return): bytes that every
// encoding the program offers, UTF-16 aside, reads alike. Other control
// codes count against it: ESC begins ISO-2022-JP's escapes, and zero bytes
// mark UTF-16.
bool isPlainAscii(QByteArrayView bytes);

// Whether every byte is below 0x80, as in ISO-2022-JP.
class SevenBitCheck {
public:
    void add(QByteArrayView bytes);
    bool valid() const { return m_valid; }

private:
    bool m_valid = true;
};

} // namespace byteSyntax
