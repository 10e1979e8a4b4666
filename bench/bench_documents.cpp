// Opening a 100 MB Shift-JIS text file the way the editor does (read all
// of it to tell its encoding, then decode and apply the text limit), the
// same text in EUC-JP, and the Shift-JIS file reopened in a chosen
// encoding (no detection), against reading and decoding the whole file,
// and the bare decoding speed.
//
// The editor shows at most 16383 characters, and the message's percentage
// is 0 for any text of 1 638 351 characters or more, so after the
// detection LoadDocument decodes only until it has counted that many:
// about 3 MB of a large file, not all of it, and it never builds the whole
// text. The other figures show what decoding the whole file would cost.
#include "benchFiles.h"
#include "benchRatios.h"
#include "document/textDocument.h"
#include "kanji/cp932.h"
#include "kanji/eucJp.h"
#include "system/modStdLib.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>

namespace {

constexpr qsizetype FileBytes = 100 * 1000 * 1000;

// Lines of ASCII, half-width katakana and two-byte characters of rows
// 1–94, each ended by CR LF, until the buffer is full.
QByteArray shiftJisText()
{
    QByteArray bytes;
    bytes.reserve(FileBytes + 64);
    int lead = 0x88;
    int trail = 0x9F;
    while (bytes.size() < FileBytes) {
        bytes.append("Line ");
        bytes.append(static_cast<char>(0xB1 + bytes.size() % 40));
        for (int k = 0; k < 30; ++k) {
            bytes.append(static_cast<char>(lead));
            bytes.append(static_cast<char>(trail));
            if (++trail == 0x7F)
                ++trail;
            if (trail > 0xFC) {
                trail = 0x40;
                lead = lead == 0x9F ? 0xE0 : (lead == 0xEA ? 0x88 : lead + 1);
            }
        }
        bytes.append("\r\n");
    }
    bytes.truncate(FileBytes);
    return bytes;
}

// The bytes, and files holding them in Shift-JIS and in EUC-JP, made once
// for all benchmarks.
struct TestFile {
    TestFile()
        : bytes(shiftJisText())
        , path(folder.filePath(QStringLiteral("large.txt")))
        , eucJpPath(folder.filePath(QStringLiteral("large-euc.txt")))
    {
        writeBenchmarkFile(path, bytes);
        writeBenchmarkFile(eucJpPath, eucJp::encode(cp932::decode(bytes)).bytes);
    }

    QTemporaryDir folder;
    QByteArray bytes;
    QString path;
    QString eucJpPath;
};

const TestFile& testFile()
{
    static const TestFile file;
    return file;
}

void setThroughput(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileBytes);
}

void loadDocument(benchmark::State& state, const QString& path,
                  std::optional<textEncoding::Encoding> chosen, textEncoding::Encoding expected)
{
    for (auto _ : state) {
        const textDocument::LoadedDocument loaded = textDocument::LoadDocument(path, chosen);
        if (loaded.shownPercent != 0)
            state.SkipWithError("the text limit was not applied");
        if (loaded.file.encoding != expected)
            state.SkipWithError("the file opened in another encoding");
        benchmark::DoNotOptimize(loaded.editorText.constData());
    }
    setThroughput(state);
}

void BM_LoadDocument(benchmark::State& state)
{
    loadDocument(state, testFile().path, std::nullopt, textEncoding::Encoding::ShiftJis);
}

void BM_LoadDocumentEucJp(benchmark::State& state)
{
    loadDocument(state, testFile().eucJpPath, std::nullopt, textEncoding::Encoding::EucJp);
}

void BM_LoadDocumentChosen(benchmark::State& state)
{
    using textEncoding::Encoding;
    loadDocument(state, testFile().path, Encoding::ShiftJis, Encoding::ShiftJis);
}

void BM_ReadFileTextWhole(benchmark::State& state)
{
    const QString& path = testFile().path;
    for (auto _ : state) {
        const QString text = modStdLib::ReadFileText(path, QString());
        benchmark::DoNotOptimize(text.constData());
    }
    setThroughput(state);
}

void BM_ReadBytesOnly(benchmark::State& state)
{
    const QString& path = testFile().path;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the benchmark file");
        const QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.constData());
    }
    setThroughput(state);
}

// Decoding alone, in memory: every character counted, the first 16383 kept.
void BM_DecodeAndCount(benchmark::State& state)
{
    const QByteArray& bytes = testFile().bytes;
    for (auto _ : state) {
        cp932::Decoder decoder(textDocument::MaxShownCharacters);
        decoder.decode(bytes, true);
        benchmark::DoNotOptimize(decoder.length());
    }
    setThroughput(state);
}

BENCHMARK(BM_LoadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDocumentEucJp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDocumentChosen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileTextWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndCount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    testFile();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios({{"BM_LoadDocument", "BM_LoadDocumentChosen"},
                          {"BM_ReadFileTextWhole", "BM_LoadDocument"},
                          {"BM_DecodeAndCount", "BM_LoadDocument"},
                          {"BM_ReadFileTextWhole", "BM_ReadBytesOnly"}},
                         "Time over time (above 1: the second is faster)");
    benchmark::Shutdown();
    return 0;
}
