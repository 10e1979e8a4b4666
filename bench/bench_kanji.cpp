// The arithmetic Shift-JIS converters against ICU's table-driven converter,
// over the same 16 MB of Shift-JIS text.
#include "benchRatios.h"
#include "kanji/modKanji.h"

#include <unicode/ucnv.h>

#include <cstdint>
#include <vector>

namespace {

// 16u << 20 is 16 × 1 048 576 = 16 777 216 bytes, and every benchmark counts this many bytes per
// iteration.
constexpr std::size_t BufferBytes = 16u << 20;

// ASCII, half-width katakana and every two-byte character of rows 1–94, in
// turn, until the buffer is full.
const modKanji::ByteString& shiftJisText()
{
    // The lambda runs once, on the first call, and later calls get the same buffer back.
    static const modKanji::ByteString text = [] {
        modKanji::ByteString bytes;
        bytes.reserve(BufferBytes + 2);
        int lead = 0x88;
        int trail = 0x9F;
        while (bytes.size() < BufferBytes) {
            bytes.push_back(static_cast<std::uint8_t>('A' + bytes.size() % 26));
            // 0xA1 plus 0 to 62 stays within 0xA1–0xDF, the single-byte half-width katakana.
            bytes.push_back(static_cast<std::uint8_t>(0xA1 + bytes.size() % 63));
            for (int k = 0; k < 6; ++k) {
                bytes.push_back(static_cast<std::uint8_t>(lead));
                bytes.push_back(static_cast<std::uint8_t>(trail));
                // 0x7F is never a trail byte, so after 0x7E the trail jumps to 0x80.
                if (++trail == 0x7F)
                    ++trail;
                if (trail > 0xFC) {
                    trail = 0x40;
                    // Leads run 0x88–0x9F and then 0xE0–0xEA before wrapping to 0x88, which skips
                    // 0xA0–0xDF because those are single bytes.
                    lead = lead == 0x9F ? 0xE0 : (lead == 0xEA ? 0x88 : lead + 1);
                }
            }
        }
        // Each pass adds 2 + 6 × 2 = 14 bytes, and 16 777 216 = 14 × 1 198 372 + 8, so the last
        // pass overshoots by 6 bytes; the cut leaves two single bytes and three whole pairs.
        bytes.resize(BufferBytes);
        return bytes;
    }();
    return text;
}

void setThroughput(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(BufferBytes));
}

void BM_SjisToEuc(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass takes a fresh copy so it starts from Shift-JIS, and the copy is timed along
        // with the conversion.
        modKanji::ByteString bytes = shiftJisText();
        modKanji::SjisToEuc(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    setThroughput(state);
}

void BM_SjisToJis(benchmark::State& state)
{
    for (auto _ : state) {
        modKanji::ByteString bytes = shiftJisText();
        benchmark::DoNotOptimize(modKanji::SjisToJis(bytes));
    }
    setThroughput(state);
}

void BM_IcuCp932ToEucJp(benchmark::State& state)
{
    const modKanji::ByteString& input = shiftJisText();
    UErrorCode status = U_ZERO_ERROR;
    UConverter* source = ucnv_open("windows-31j", &status);
    UConverter* target = ucnv_open("EUC-JP", &status);
    // The output buffer is allocated once, outside the timed loop.
    std::vector<char> out(2 * input.size() + 16);
    for (auto _ : state) {
        // The same work as the converters above: a copy of the input, then
        // the conversion.
        modKanji::ByteString copy = input;
        const char* from = reinterpret_cast<const char*>(copy.data());
        char* to = out.data();
        // ICU calls do nothing when handed a failure status, so the status is cleared before each
        // call.
        status = U_ZERO_ERROR;
        ucnv_convertEx(target, source, &to, out.data() + out.size(), &from, from + copy.size(),
                       nullptr, nullptr, nullptr, nullptr, true, true, &status);
        benchmark::DoNotOptimize(to);
    }
    ucnv_close(source);
    ucnv_close(target);
    setThroughput(state);
}

BENCHMARK(BM_SjisToEuc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SjisToJis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IcuCp932ToEucJp)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(
        {{"BM_IcuCp932ToEucJp", "BM_SjisToEuc"}, {"BM_IcuCp932ToEucJp", "BM_SjisToJis"}},
        "ICU time over the arithmetic converters' time (above 1: ours is faster)");
    benchmark::Shutdown();
    return 0;
}
