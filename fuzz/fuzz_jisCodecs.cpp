// Feeds arbitrary bytes to the EUC-JP and ISO-2022-JP decoders and writes
// what they read back. The sanitizers catch memory faults; the checks below
// catch a character dropped or changed on the way back, a character called
// lost that the encoding holds, and an ISO-2022-JP line that does not end
// in the set the next line starts from.
#include "kanji/eucJp.h"
#include "kanji/iso2022Jp.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

void checkEucJp(const QByteArray& bytes)
{
    const QString text = eucJp::decode(bytes);
    require(text.size() <= bytes.size());
    const jisCharacters::Encoded encoded = eucJp::encode(text);
    // What EUC-JP read, it writes, but for the bytes that formed nothing.
    for (const jisCharacters::Lost& character : encoded.lost)
        require(character.codePoint == 0xFFFD);
    require(eucJp::decode(encoded.bytes) == withLostAsQuestionMarks(text, encoded.lost));
}

void checkIso2022Jp(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    QList<iso2022Jp::State> starts;
    QStringList texts;
    iso2022Jp::State state;
    for (const QByteArray& line : lines) {
        starts.append(state);
        const iso2022Jp::DecodedLine decoded = iso2022Jp::decodeLine(line, state);
        require(decoded.text.size() <= line.size());
        texts.append(decoded.text);
        state = decoded.end;
    }
    starts.append(state);
    // Each line written afresh between its neighbours as they were read.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const jisCharacters::Encoded encoded =
            iso2022Jp::encodeLine(texts[i], starts[i], starts[i + 1]);
        for (const char byte : encoded.bytes)
            require(static_cast<unsigned char>(byte) < 0x80 && byte != '\n');
        const iso2022Jp::DecodedLine back = iso2022Jp::decodeLine(encoded.bytes, starts[i]);
        require(back.text == withLostAsQuestionMarks(texts[i], encoded.lost));
        require(back.end == starts[i + 1]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkEucJp(bytes);
    checkIso2022Jp(bytes);
    return 0;
}
