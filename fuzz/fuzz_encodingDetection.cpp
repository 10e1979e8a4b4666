// Feeds arbitrary bytes to the recognition of a file's encoding. The
// sanitizers catch memory faults; the checks below catch an answer that
// depends on how the file was read in pieces, and an answer the bytes do
// not bear out (UTF-8 that is not UTF-8, ISO-2022-JP with eight-bit bytes,
// EUC-JP that breaks its byte syntax).
#include "document/byteSyntax.h"
#include "document/encodingDetection.h"

#include <QByteArray>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isStrictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses where the rest is cut in two pieces.
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    const qsizetype cut = bytes.isEmpty() ? 0 : data[0] % (bytes.size() + 1);

    using textEncoding::Encoding;
    const Encoding whole = encodingDetection::detect(bytes);
    encodingDetection::Detector pieces;
    pieces.add(QByteArrayView(bytes).first(cut));
    pieces.add(QByteArrayView(bytes).sliced(cut));
    require(pieces.finish() == whole);
    require(pieces.sample().size() <= encodingDetection::Detector::SampleBytes);

    switch (whole) {
    case Encoding::Utf8:
        require(isStrictUtf8(bytes));
        break;
    case Encoding::Utf8Bom:
        require(bytes.startsWith("\xEF\xBB\xBF"));
        break;
    case Encoding::Iso2022Jp:
        for (const char byte : bytes)
            require(static_cast<unsigned char>(byte) < 0x80);
        break;
    case Encoding::EucJp: {
        byteSyntax::EucJpCheck check;
        check.add(bytes);
        require(check.valid(true));
        break;
    }
    case Encoding::ShiftJis:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    return 0;
}
