// Feeds arbitrary bytes to every byte-string converter. The sanitizers catch
// any read or write outside the buffers; the checks below catch a count that
// does not match the bytes left, or a result larger than twice the input.
#include "kanji/modKanji.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using modKanji::ByteString;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The count must equal the length of what is left, and the empty result is
// one 0x00 byte with the count 0.
void checkResult(const ByteString& bytes, std::int32_t count, std::size_t inputLength)
{
    if (count == 0) {
        require(bytes.size() == 1 && bytes[0] == 0x00);
    } else {
        require(count > 0);
        require(bytes.size() == static_cast<std::size_t>(count));
    }
    require(static_cast<std::size_t>(count) <= 2 * inputLength);
}

using CountingConverter = std::int32_t (*)(ByteString&);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteString input(data, data + size);

    for (const CountingConverter convert :
         {modKanji::SjisToJis, modKanji::FilterSjis, modKanji::JisToSjis, modKanji::EucToSjis}) {
        ByteString bytes = input;
        checkResult(bytes, convert(bytes), size);
    }

    ByteString euc = input;
    modKanji::SjisToEuc(euc);
    require(euc.size() <= 2 * size || (size == 0 && euc.size() == 1));
    require(size == 0 || !euc.empty());

    const std::int32_t kuten = modKanji::SjisToKuten(input);
    require(kuten < 9500);
    if (kuten > 0) {
        ByteString back;
        const std::int32_t count = modKanji::KutenToSjis(kuten, back);
        checkResult(back, count, 2);
    }

    if (size >= 4) {
        std::int32_t number = 0;
        for (std::size_t i = 0; i < 4; ++i)
            number = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) << 8 | data[i]);
        ByteString fromKuten = input;
        const std::int32_t count = modKanji::KutenToSjis(number, fromKuten);
        require(count == 0 || count == 2);
        checkResult(fromKuten, count, 2);
    }
    return 0;
}
