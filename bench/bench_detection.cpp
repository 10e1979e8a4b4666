// Recognising the encoding of a 16 MB file (encodingDetection::detect, all
// of its bytes checked; for half-width katakana, of which ICU knows nothing,
// the readings of the sample decide), against ICU's charset detector judging
// the whole 16 MB itself; and decoding the same 16 MB as EUC-JP and
// ISO-2022-JP.
#include "benchRatios.h"
#include "document/encodingDetection.h"
#include "kanji/cp932.h"
#include "kanji/eucJp.h"
#include "kanji/iso2022Jp.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

using textEncoding::Encoding;

constexpr qsizetype FileBytes = 16 << 20;

// A few lines of Japanese prose with ASCII, full-width forms and half-width
// katakana (which ISO-2022-JP writes as "?").
const QStringList& proseLines()
{
    static const QStringList lines = {
        QStringLiteral("ファイルを開くと、プログラムはその文字コードを自動で判定します。"),
        QStringLiteral("古いメールやウェブページから保存した文書も、文字化けせずに読めます。"),
        QStringLiteral("全角の英数字（ＡＢＣ、１２３）と半角の英数字（ABC, 123）。"),
        QStringLiteral("半角カタカナの例：ｺﾝﾆﾁﾊ、ﾃﾞｰﾀ。"),
        QString(),
    };
    return lines;
}

// The prose in the encoding, its lines ended by CR LF, repeated to 16 MB.
QByteArray prose(Encoding encoding)
{
    QByteArray block;
    for (const QString& line : proseLines()) {
        const QString text = line + QStringLiteral("\r\n");
        switch (encoding) {
        case Encoding::ShiftJis:
            block += cp932::encode(text);
            break;
        case Encoding::EucJp:
            block += eucJp::encode(text).bytes;
            break;
        case Encoding::Iso2022Jp:
            block += iso2022Jp::encodeLine(line).bytes + "\r\n";
            break;
        case Encoding::Utf8:
        case Encoding::Utf8Bom:
            block += text.toUtf8();
            break;
        case Encoding::Utf16Le:
        case Encoding::Utf16Be:
            block += QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
            break;
        }
    }
    QByteArray bytes;
    bytes.reserve(FileBytes + block.size());
    while (bytes.size() < FileBytes)
        bytes += block;
    return bytes;
}

// 16 MB of English text with one EUC-JP word at its very end: every check
// runs to the last byte.
QByteArray asciiWithTail()
{
    const QByteArray line("The quick brown fox jumps over the lazy dog; 0123456789.\r\n");
    QByteArray bytes;
    bytes.reserve(FileBytes + line.size() + 8);
    while (bytes.size() < FileBytes)
        bytes += line;
    return bytes + eucJp::encode(QStringLiteral("日本語")).bytes;
}

// 16 MB of half-width katakana in Shift-JIS, of which the charset detector
// knows nothing: the readings of the sample decide.
QByteArray halfWidthKatakana()
{
    const QByteArray line =
        cp932::encode(QStringLiteral("ｺﾝﾆﾁﾊ｡ ｺﾉ ﾌｧｲﾙﾊ ﾊﾝｶｸ ｶﾀｶﾅﾀﾞｹﾃﾞ ｶｶﾚﾃｲﾏｽ｡\r\n"));
    QByteArray bytes;
    bytes.reserve(FileBytes + line.size());
    while (bytes.size() < FileBytes)
        bytes += line;
    return bytes;
}

const QByteArray& file(int which)
{
    static const QList<QByteArray> files = {
        prose(Encoding::ShiftJis), prose(Encoding::EucJp),   prose(Encoding::Iso2022Jp),
        prose(Encoding::Utf8),     prose(Encoding::Utf16Le), asciiWithTail(),
        halfWidthKatakana(),
    };
    return files.at(which);
}

enum File {
    ShiftJisProse,
    EucJpProse,
    Iso2022JpProse,
    Utf8Prose,
    Utf16LeProse,
    AsciiTail,
    HalfWidthKatakana
};

void setThroughput(benchmark::State& state, const QByteArray& bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}

void BM_Detect(benchmark::State& state, File which, Encoding expected)
{
    const QByteArray& bytes = file(which);
    for (auto _ : state) {
        const Encoding found = encodingDetection::detect(bytes);
        if (found != expected)
            state.SkipWithError("recognised the wrong encoding");
        benchmark::DoNotOptimize(found);
    }
    setThroughput(state, bytes);
}

// ICU's detector over all 16 MB, as if the whole file were its sample.
void BM_IcuDetectorWholeShiftJis(benchmark::State& state)
{
    const QByteArray& bytes = file(ShiftJisProse);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodingDetection::guesses(bytes));
    setThroughput(state, bytes);
}

void BM_DecodeEucJp(benchmark::State& state)
{
    const QByteArray& bytes = file(EucJpProse);
    for (auto _ : state)
        benchmark::DoNotOptimize(eucJp::decode(bytes).size());
    setThroughput(state, bytes);
}

void BM_DecodeIso2022JpLines(benchmark::State& state)
{
    const QByteArray& bytes = file(Iso2022JpProse);
    for (auto _ : state) {
        iso2022Jp::State lineState;
        qsizetype units = 0;
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            end = end < 0 ? bytes.size() : end;
            const iso2022Jp::DecodedLine line =
                iso2022Jp::decodeLine(QByteArrayView(bytes).sliced(start, end - start), lineState);
            units += line.text.size();
            lineState = line.end;
            start = end + 1;
        }
        benchmark::DoNotOptimize(units);
    }
    setThroughput(state, bytes);
}

void BM_DecodeShiftJis(benchmark::State& state)
{
    const QByteArray& bytes = file(ShiftJisProse);
    for (auto _ : state)
        benchmark::DoNotOptimize(cp932::decode(bytes).size());
    setThroughput(state, bytes);
}

BENCHMARK_CAPTURE(BM_Detect, ShiftJis, ShiftJisProse, Encoding::ShiftJis)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, EucJp, EucJpProse, Encoding::EucJp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, Iso2022Jp, Iso2022JpProse, Encoding::Iso2022Jp)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, Utf8, Utf8Prose, Encoding::Utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, Utf16LeWithoutMark, Utf16LeProse, Encoding::Utf16Le)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, AsciiWithEucJpTail, AsciiTail, Encoding::EucJp)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Detect, HalfWidthKatakana, HalfWidthKatakana, Encoding::ShiftJis)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcuDetectorWholeShiftJis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeEucJp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeIso2022JpLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeShiftJis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_IcuDetectorWholeShiftJis", "BM_Detect/ShiftJis"},
                          {"BM_DecodeEucJp", "BM_DecodeShiftJis"},
                          {"BM_DecodeIso2022JpLines", "BM_DecodeShiftJis"}},
                         "Ratios of CPU time in this run");
    benchmark::Shutdown();
    return 0;
}
