// The character check: a document of 16 383 characters (the most the
// editor shows of a file) checked line by line and counted per category,
// as the results window does; and `quorvin --check` reading a 100 MB
// Shift-JIS file in pieces, decoding and checking it, against reading and
// decoding it alone. The table of facts is built at the first use of the
// check; that one-time cost is measured once before the benchmarks.
#include "benchFiles.h"
#include "benchRatios.h"
#include "document/textEncoding.h"
#include "inspector/characterCategories.h"
#include "inspector/textCheck.h"
#include "kanji/cp932.h"
#include "rules/checkCommand.h"
#include "system/modStdLib.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>

namespace {

using characterCategories::Target;

constexpr qsizetype DocumentCharacters = 16383;
constexpr qsizetype FileBytes = 100 * 1000 * 1000;

// A line of a mail draft: kanji, kana, ASCII, and a few characters that a
// mail cannot carry (①, half-width katakana, 髙) or that Windows lacks (〜).
const QString DraftLine =
    QStringLiteral("件名：打ち合わせの件、ASCII text and 漢字かな交じり文。①ｶﾞｲﾄﾞ髙橋〜");

QString draft(qsizetype characters)
{
    QString text;
    text.reserve(characters + DraftLine.size() + 1);
    while (text.size() < characters)
        text += DraftLine + QLatin1Char('\n');
    text.truncate(characters);
    return text;
}

// The draft in Shift-JIS with CR LF, in a file of exactly FileBytes bytes,
// made once for all benchmarks.
struct DraftFile {
    DraftFile()
        : path(folder.filePath(QStringLiteral("draft.txt")))
    {
        QString line = DraftLine;
        line.replace(u'〜', u'～'); // 〜 is not in the code page
        const QByteArray lineBytes = cp932::encode(line + QStringLiteral("\r\n"));
        QByteArray bytes;
        bytes.reserve(FileBytes + lineBytes.size());
        while (bytes.size() < FileBytes)
            bytes += lineBytes;
        bytes.truncate(FileBytes);
        writeBenchmarkFile(path, bytes);
    }

    QTemporaryDir folder;
    QString path;
};

const DraftFile& draftFile()
{
    static const DraftFile file;
    return file;
}

// Arguments: the target's index in AllTargets.
void BM_CheckDocument(benchmark::State& state)
{
    const Target target = characterCategories::AllTargets[state.range(0)];
    const QStringList lines = draft(DocumentCharacters).split(QLatin1Char('\n'));
    qsizetype flagged = 0;
    for (auto _ : state) {
        textCheck::Counts counts{};
        for (const QString& line : lines) {
            textCheck::forEachFlagged(line, target, [&](const textCheck::Item& item) {
                textCheck::countCategories(counts, item.categories);
                ++flagged;
            });
        }
        benchmark::DoNotOptimize(counts);
    }
    state.counters["flagged"] =
        benchmark::Counter(static_cast<double>(flagged) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckDocument)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void setThroughput(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileBytes);
}

void BM_CheckFile(benchmark::State& state)
{
    const Target target = characterCategories::AllTargets[state.range(0)];
    const QString& path = draftFile().path;
    qsizetype findings = 0;
    for (auto _ : state) {
        findings = 0;
        const textSource::Problem problem = checkCommand::checkFile(
            path, target, [&findings](const checkCommand::Finding&) { ++findings; });
        if (problem != textSource::Problem::None)
            state.SkipWithError("the file was not read");
    }
    state.counters["findings"] = benchmark::Counter(static_cast<double>(findings));
    setThroughput(state);
}
BENCHMARK(BM_CheckFile)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// Reading and decoding alone, in the pieces the check reads.
void BM_ReadAndDecode(benchmark::State& state)
{
    const QString& path = draftFile().path;
    for (auto _ : state) {
        textEncoding::StreamDecoder decoder(textEncoding::Encoding::ShiftJis,
                                            textEncoding::StreamDecoder::KeepAll);
        qsizetype units = 0;
        modStdLib::ReadFileChunks(path, 1024 * 1024, [&](QByteArrayView piece, bool last) {
            const bool decoded = decoder.decode(piece, last);
            units += decoder.takeText().size();
            return decoded;
        });
        benchmark::DoNotOptimize(units);
    }
    setThroughput(state);
}
BENCHMARK(BM_ReadAndDecode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer timer;
    timer.start();
    characterCategories::factsOf(U'あ');
    std::printf("Building the table of facts at the first use: %.1f ms\n\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        {{"BM_CheckFile/0", "BM_ReadAndDecode"}, {"BM_CheckFile/2", "BM_ReadAndDecode"}},
        "Checking a 100 MB file over reading and decoding it");
    benchmark::Shutdown();
    return 0;
}
