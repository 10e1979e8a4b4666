#include "kanji/jisCharacterSets.h"

#include "kanji/iconvConverter.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace jisCharacterSets {
namespace {

constexpr int CellsPerRow = 94;
constexpr unsigned char EucOffset = 0xA0;
constexpr unsigned char SingleShiftTwo = 0x8E;   // EUC: a half-width katakana follows
constexpr unsigned char SingleShiftThree = 0x8F; // EUC: a plane 2 code follows
constexpr unsigned char FirstKatakana = 0xA1;
constexpr unsigned char LastKatakana = 0xDF;
constexpr int JisOffset = 0x20;

// Escape sequences of ISO-2022-JP: switch to ASCII, JIS X 0201 Roman, JIS X 0208.
constexpr QByteArrayView ToAscii("\x1B(B");
constexpr QByteArrayView ToRoman("\x1B(J");
constexpr QByteArrayView ToJisX0208("\x1B$B");

// The longest code handed to the converter: an escape sequence, two bytes
// and the escape sequence back to ASCII.
constexpr std::size_t LongestCode = 8;

// Decodes one code from the converter's initial state; the empty text when
// the converter refuses it.
QString decodeOne(iconv_t converter, QByteArrayView bytes)
{
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::array<char, LongestCode> input{};
    std::copy(bytes.begin(), bytes.end(), input.begin());
    char* in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    std::array<unsigned char, 32> buffer{};
    char* out = reinterpret_cast<char*>(buffer.data());
    std::size_t outLeft = buffer.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0)
        return {};
    if (iconv(converter, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
        return {};
    // UTF-32LE, assembled byte by byte so that the host's byte order does not matter.
    QString text;
    for (std::size_t i = 0; i + 4 <= buffer.size() - outLeft; i += 4) {
        const unsigned char* unit = buffer.data() + i;
        text += QChar::fromUcs4(unit[0] | unit[1] << 8 | unit[2] << 16 |
                                static_cast<char32_t>(unit[3]) << 24);
    }
    return text;
}

class Reader {
public:
    explicit Reader(const char* encoding)
        : m_converter(iconvConverter::open("UTF-32LE", encoding))
    {
        // Two planes of 94 × 94 codes at most, and the single bytes.
        m_codes.reserve(2 * CellsPerRow * CellsPerRow + 0x100);
    }

    bool usable() const { return m_converter != nullptr; }
    QList<Code> codes() const { return m_codes; }

    void add(int plane, int row, int cell, QByteArrayView bytes)
    {
        const QString text = decodeOne(m_converter.get(), bytes);
        if (!text.isEmpty())
            m_codes.append({plane, row, cell, text});
    }

    // Every row and cell of a 94 × 94 plane, each code built by `bytesOf`.
    template <typename BytesOf>
    void addPlane(int plane, BytesOf bytesOf)
    {
        for (int row = 1; row <= CellsPerRow; ++row) {
            for (int cell = 1; cell <= CellsPerRow; ++cell)
                add(plane, row, cell, bytesOf(row, cell));
        }
    }

private:
    iconvConverter::Converter m_converter;
    QList<Code> m_codes;
};

// A code of up to LongestCode bytes, built without touching the heap.
class CodeBytes {
public:
    CodeBytes(std::initializer_list<int> values) { append(values); }
    CodeBytes(QByteArrayView prefix, std::initializer_list<int> values, QByteArrayView suffix = {})
    {
        append(prefix);
        append(values);
        append(suffix);
    }
    operator QByteArrayView() const { return QByteArrayView(m_bytes.data(), m_size); }

private:
    void append(QByteArrayView bytes)
    {
        for (const char byte : bytes)
            m_bytes[m_size++] = byte;
    }
    void append(std::initializer_list<int> values)
    {
        for (const int value : values)
            m_bytes[m_size++] = static_cast<char>(value);
    }

    std::array<char, LongestCode> m_bytes{};
    qsizetype m_size = 0;
};

void addAscii(Reader& reader)
{
    for (int byte = 0; byte < 0x80; ++byte)
        reader.add(0, 0, byte, CodeBytes{byte});
}

void addEucKatakana(Reader& reader)
{
    for (int byte = FirstKatakana; byte <= LastKatakana; ++byte)
        reader.add(0, 0, byte, CodeBytes{SingleShiftTwo, byte});
}

CodeBytes eucCode(int row, int cell)
{
    return CodeBytes{row + EucOffset, cell + EucOffset};
}

} // namespace

QList<Code> codes(Set set)
{
    switch (set) {
    case Set::EucJp: {
        Reader reader("EUC-JP");
        if (!reader.usable())
            return {};
        addAscii(reader);
        addEucKatakana(reader);
        reader.addPlane(1, eucCode);
        return reader.codes();
    }
    case Set::Iso2022Jp: {
        Reader reader("ISO-2022-JP");
        if (!reader.usable())
            return {};
        addAscii(reader);
        // JIS X 0201 Roman: the graphic bytes, where 5C is ¥ and 7E is ‾.
        for (int byte = 0x21; byte < 0x7F; ++byte)
            reader.add(0, 0, byte, CodeBytes(ToRoman, {byte}, ToAscii));
        reader.addPlane(1, [](int row, int cell) {
            return CodeBytes(ToJisX0208, {row + JisOffset, cell + JisOffset}, ToAscii);
        });
        return reader.codes();
    }
    case Set::EucJisX0213: {
        Reader reader("EUC-JISX0213");
        if (!reader.usable())
            return {};
        addAscii(reader);
        addEucKatakana(reader);
        reader.addPlane(1, eucCode);
        reader.addPlane(2, [](int row, int cell) {
            return CodeBytes({SingleShiftThree, row + EucOffset, cell + EucOffset});
        });
        return reader.codes();
    }
    }
    return {};
}

} // namespace jisCharacterSets
