#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

struct UConverter;

// Code page 932 (Shift-JIS as Windows-31J): the code page of every
// conversion between text and bytes in this program — the status strip,
// code entry, the settings file and text documents.
//
// Each call opens its own converter, so nothing is kept between calls.
namespace cp932 {

// Whole text to bytes. A character that the code page lacks becomes "?".
QByteArray encode(const QString& text);

// Whole byte string to text. Bytes that form no character become U+FFFD.
QString decode(const QByteArray& bytes);

// Decodes a byte stream that arrives in pieces, exactly as decode() decodes
// the whole: a character split between two pieces is joined. It keeps only
// the first keepUnits UTF-16 code units of the text but counts them all, so
// a large file can be measured without holding its whole text.
class Decoder {
public:
    static constexpr qsizetype KeepAll = std::numeric_limits<qsizetype>::max();

    explicit Decoder(qsizetype keepUnits = KeepAll);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Decodes the next piece; `last` ends the stream, so that a lead byte
    // left over at its end becomes U+FFFD. False when the converter failed.
    bool decode(QByteArrayView bytes, bool last);

    // The first keepUnits code units of the text decoded so far.
    const QString& text() const { return m_text; }
    // Hands over the text kept so far and keeps afresh from here on: with
    // KeepAll, a long stream is so taken piece by piece as it is decoded.
    QString takeText() { return std::exchange(m_text, QString()); }
    // The length of the whole text decoded so far, in UTF-16 code units.
    qsizetype length() const { return m_length; }

    // Closes an ICU converter; every converter of this codec is held by it.
    struct Closer {
        void operator()(UConverter* converter) const;
    };

private:
    std::unique_ptr<UConverter, Closer> m_converter;
    qsizetype m_keepUnits;
    QString m_text;
    qsizetype m_length = 0;
};

// One character (one code point, a surrogate pair included) to its bytes,
// or nothing when the code page cannot encode it. Never substitutes.
std::optional<QByteArray> encodeCharacter(const QString& character);

// Encodes characters one at a time, as encodeCharacter does, with one
// converter for them all: for callers that encode a great many, such as a
// table of the whole code page.
class CharacterEncoder {
public:
    CharacterEncoder();
    ~CharacterEncoder();
    CharacterEncoder(const CharacterEncoder&) = delete;
    CharacterEncoder& operator=(const CharacterEncoder&) = delete;

    std::optional<QByteArray> encode(QStringView character);

private:
    std::unique_ptr<UConverter, Decoder::Closer> m_converter;
};

} // namespace cp932
