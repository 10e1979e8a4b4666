// Feeds arbitrary bytes to the EUC-JP and ISO-2022-JP decoders and writes
// what they read back. The sanitizers catch memory faults; the checks below
// catch a character read otherwise than the C library's iconv reads it (see
// iconvOracle.h for where the program is meant to read otherwise), bytes
// written that iconv does not read as the text, a character dropped or
// changed on the way back, a character called lost that a standard code of
// the encoding holds (the vendors' codes are read but not written), and an
// ISO-2022-JP line that does not end in the set the next line starts from
// (or one that reads alike).
#include "iconvOracle.h"
#include "kanji/eucJp.h"
#include "kanji/iso2022Jp.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The text as it reads back after encoding: every lost character a "?".
QString withLostAsQuestionMarks(const QString& text, const QList<jisCharacters::Lost>& lost)
{
    QString expected;
    qsizetype done = 0;
    for (const jisCharacters::Lost& character : lost) {
        require(character.position >= done && character.position < text.size());
        expected += text.sliced(done, character.position - done) + u'?';
        done = character.position + (character.codePoint > 0xFFFF ? 2 : 1);
    }
    return expected + text.sliced(done);
}

// The characters the standard codes of a set hold, found once by looking
// at every code.
QSet<char16_t> standardCharacters(jisCharacters::Set set)
{
    const bool katakana = set == jisCharacters::Set::Katakana;
    QSet<char16_t> held;
    for (int first = 0x21; first <= (katakana ? 0x5F : 0x7E); ++first) {
        if (!jisCharacters::isStandardCode(set, static_cast<unsigned char>(first)))
            continue;
        for (int second = katakana ? 0 : 0x21; second <= (katakana ? 0 : 0x7E); ++second) {
            if (const std::optional<char16_t> character = jisCharacters::characterAt(
                    set, static_cast<unsigned char>(first), static_cast<unsigned char>(second)))
                held.insert(*character);
        }
    }
    return held;
}

bool heldByAStandardCode(char32_t character, std::initializer_list<jisCharacters::Set> sets)
{
    using jisCharacters::Set;
    static const QSet<char16_t> jis0208 = standardCharacters(Set::Jis0208);
    static const QSet<char16_t> jis0212 = standardCharacters(Set::Jis0212);
    static const QSet<char16_t> katakana = standardCharacters(Set::Katakana);
    if (character > 0xFFFF)
        return false;
    for (const Set set : sets) {
        const QSet<char16_t>& held =
            set == Set::Jis0208 ? jis0208 : (set == Set::Jis0212 ? jis0212 : katakana);
        if (held.contains(static_cast<char16_t>(character)))
            return true;
    }
    return false;
}

void checkEucJp(const QByteArray& bytes)
{
    using jisCharacters::Set;
    const QString text = eucJp::decode(bytes);
    require(text.size() <= bytes.size());
    require(iconvOracle::matches(text, iconvOracle::eucJp(bytes)));
    const jisCharacters::Encoded encoded = eucJp::encode(text);
    // What EUC-JP read, it writes, but for the bytes that formed nothing
    // and the characters only the vendors' codes hold.
    for (const jisCharacters::Lost& character : encoded.lost) {
        require(
            character.codePoint == 0xFFFD ||
            !heldByAStandardCode(character.codePoint, {Set::Jis0208, Set::Jis0212, Set::Katakana}));
    }
    const QString written = withLostAsQuestionMarks(text, encoded.lost);
    require(eucJp::decode(encoded.bytes) == written);
    require(iconvOracle::matches(written, iconvOracle::eucJp(encoded.bytes)));
}

void checkIso2022Jp(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    QList<iso2022Jp::State> starts;
    QList<iconvOracle::Charset> oracleStarts;
    QStringList texts;
    iso2022Jp::State state;
    iconvOracle::Charset oracleState = iconvOracle::Charset::Ascii;
    for (const QByteArray& line : lines) {
        starts.append(state);
        oracleStarts.append(oracleState);
        const iso2022Jp::DecodedLine decoded = iso2022Jp::decodeLine(line, state);
        require(decoded.text.size() <= line.size());
        const iconvOracle::Line expected = iconvOracle::iso2022JpLine(line, oracleState);
        require(iconvOracle::matches(decoded.text, expected.text));
        texts.append(decoded.text);
        state = decoded.end;
        oracleState = expected.end;
    }
    starts.append(state);
    oracleStarts.append(oracleState);
    // Each line written afresh between its neighbours as they were read.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const jisCharacters::Encoded encoded =
            iso2022Jp::encodeLine(texts[i], starts[i], starts[i + 1]);
        // Lost: what formed nothing, the controls that change the set, and
        // what no standard code of JIS X 0208 holds.
        for (const jisCharacters::Lost& character : encoded.lost) {
            const char32_t c = character.codePoint;
            require(c == 0xFFFD || c == 0x1B || c == 0x0E || c == 0x0F ||
                    (c >= 0x80 && !heldByAStandardCode(c, {jisCharacters::Set::Jis0208})));
        }
        for (const char byte : encoded.bytes)
            require(static_cast<unsigned char>(byte) < 0x80 && byte != '\n');
        const QString written = withLostAsQuestionMarks(texts[i], encoded.lost);
        const iso2022Jp::DecodedLine back = iso2022Jp::decodeLine(encoded.bytes, starts[i]);
        require(back.text == written);
        require(back.end.readsLike(starts[i + 1]));
        // iconv reads the line written as the text, and the lines after it
        // as it read them before.
        const iconvOracle::Line read = iconvOracle::iso2022JpLine(encoded.bytes, oracleStarts[i]);
        require(iconvOracle::matches(written, read.text));
        iconvOracle::Charset from = read.end;
        for (qsizetype j = i + 1; j < lines.size() && from != oracleStarts[j]; ++j) {
            const iconvOracle::Line again = iconvOracle::iso2022JpLine(lines[j], from);
            require(again.text == iconvOracle::iso2022JpLine(lines[j], oracleStarts[j]).text);
            from = again.end;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    require(iconvOracle::isAvailable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkEucJp(bytes);
    checkIso2022Jp(bytes);
    return 0;
}
