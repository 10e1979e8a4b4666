#include "document/encodingDetection.h"

#include "document/japaneseReading.h"

#include <unicode/ucsdet.h>

#include <algorithm>
#include <memory>

namespace encodingDetection {
namespace {

// ICU's detector gives this confidence to a charset the bytes merely do not
// rule out; an answer must be surer than that to count.
constexpr int NoEvidence = 10;

// ICU judges UTF-16 without a mark from the first 15 code units alone,
// adding 10 for each that is a Latin-1 character: a UTF-16 answer counts
// from this confidence on (the line ends have spoken for the rest).
constexpr int Utf16Evidence = 50;

constexpr qsizetype MarkBytes = 3;

// UTF-16 line ends needed to tell UTF-16 without a mark: one CR LF, or two
// LF, so that a stray zero byte beside a line end of a byte encoding does
// not count.
constexpr qsizetype MinUtf16LineEnds = 2;

struct DetectorCloser {
    void operator()(UCharsetDetector* detector) const { ucsdet_close(detector); }
};

} // namespace

QList<Guess> guesses(QByteArrayView bytes)
{
    QList<Guess> found;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status))
        return found;
    ucsdet_setText(detector.get(), bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    if (U_FAILURE(status))
        return found;
    for (int32_t i = 0; i < count; ++i) {
        const char* name = ucsdet_getName(matches[i], &status);
        const int32_t confidence = ucsdet_getConfidence(matches[i], &status);
        if (U_FAILURE(status))
            break;
        found.append({QString::fromLatin1(name), confidence});
    }
    return found;
}

std::optional<Encoding> encodingOfCharset(QStringView name)
{
    static const QList<std::pair<QLatin1String, Encoding>> charsets = {
        {QLatin1String("Shift_JIS"), Encoding::ShiftJis},
        {QLatin1String("EUC-JP"), Encoding::EucJp},
        {QLatin1String("ISO-2022-JP"), Encoding::Iso2022Jp},
        {QLatin1String("UTF-8"), Encoding::Utf8},
        {QLatin1String("UTF-16LE"), Encoding::Utf16Le},
        {QLatin1String("UTF-16BE"), Encoding::Utf16Be},
    };
    for (const auto& [charset, encoding] : charsets) {
        if (name == charset)
            return encoding;
    }
    return std::nullopt;
}

void Detector::add(QByteArrayView piece)
{
    if (m_head.size() < MarkBytes)
        m_head.append(piece.first(std::min(MarkBytes - m_head.size(), piece.size())));
    if (m_start.size() < SampleBytes)
        m_start.append(piece.first(std::min(SampleBytes - m_start.size(), piece.size())));
    m_size += piece.size();
    m_zeroByte = m_zeroByte || piece.contains('\0');
    m_utf8.add(piece);
    m_shiftJis.add(piece);
    m_eucJp.add(piece);
    m_sevenBit.add(piece);
    m_utf16.add(piece);
    gatherSample(piece);
}

void Detector::gatherSample(QByteArrayView piece)
{
    while (!piece.isEmpty() && m_sample.size() < SampleBytes) {
        const qsizetype lineEnd = piece.indexOf('\n');
        const qsizetype length = lineEnd < 0 ? piece.size() : lineEnd + 1;
        const QByteArrayView part = piece.first(length);
        m_lineCounts = m_lineCounts || !byteSyntax::isPlainAscii(part);
        m_line.append(part.first(std::min(SampleBytes - m_line.size(), part.size())));
        piece = piece.sliced(length);
        if (lineEnd >= 0)
            endLine();
    }
}

void Detector::endLine()
{
    if (m_lineCounts)
        m_sample.append(m_line.first(std::min(SampleBytes - m_sample.size(), m_line.size())));
    m_line.clear();
    m_lineCounts = false;
}

bool Detector::follows(Encoding encoding) const
{
    switch (encoding) {
    case Encoding::ShiftJis:
        return m_shiftJis.valid(true);
    case Encoding::EucJp:
        return m_eucJp.valid(true);
    case Encoding::Iso2022Jp:
        return m_sevenBit.valid();
    case Encoding::Utf8:
        // Seven-bit bytes read as UTF-8 as they read as ASCII: UTF-8 needs
        // a byte of a sequence.
        return m_utf8.valid(true) && !m_sevenBit.valid();
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return m_utf16.valid(encoding == Encoding::Utf16Be);
    case Encoding::Utf8Bom:
        break;
    }
    return false;
}

Encoding Detector::finish()
{
    endLine();
    if (m_head.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Bom;
    if (m_head.startsWith("\xFF\xFE"))
        return Encoding::Utf16Le;
    if (m_head.startsWith("\xFE\xFF"))
        return Encoding::Utf16Be;
    for (const bool bigEndian : {false, true}) {
        if (m_utf16.valid(bigEndian) && m_utf16.lineEnds(bigEndian) >= MinUtf16LineEnds &&
            m_utf16.lineEnds(!bigEndian) == 0)
            return bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
    }
    if (m_utf8.valid(true) && m_utf8.hasLongSequence())
        return Encoding::Utf8;
    if (m_sample.isEmpty())
        return Encoding::ShiftJis;
    for (const Guess& guess : guesses(sample())) {
        const std::optional<Encoding> encoding = encodingOfCharset(guess.name);
        if (!encoding)
            continue;
        const bool utf16 = *encoding == Encoding::Utf16Le || *encoding == Encoding::Utf16Be;
        const bool sure = utf16 ? guess.confidence >= Utf16Evidence : guess.confidence > NoEvidence;
        // Text in a byte encoding holds no zero byte; UTF-16 text has one in
        // every ASCII character.
        if (sure && follows(*encoding) && (utf16 || !m_zeroByte))
            return *encoding;
    }
    return likeliestReading();
}

Encoding Detector::likeliestReading() const
{
    // Shift-JIS keeps every byte: another reading must follow its
    // encoding's byte syntax throughout and read more like Japanese, and a
    // UTF-16 one, which no line end speaks for here, must read like
    // Japanese at all and leave no odd byte.
    Encoding best = Encoding::ShiftJis;
    int bestPoints = japaneseReading::score(m_sample, Encoding::ShiftJis);
    for (const Encoding encoding : {Encoding::EucJp, Encoding::Utf16Le, Encoding::Utf16Be}) {
        const bool utf16 = encoding != Encoding::EucJp;
        if (!follows(encoding) || (utf16 && m_size % 2 != 0))
            continue;
        const int points = japaneseReading::score(utf16 ? m_start : m_sample, encoding);
        if (points > bestPoints && (!utf16 || points > 0)) {
            best = encoding;
            bestPoints = points;
        }
    }
    return best;
}

Encoding detect(QByteArrayView bytes)
{
    Detector detector;
    detector.add(bytes);
    return detector.finish();
}

FileEncoding detectFile(const QString& path, qsizetype pieceBytes)
{
    Detector detector;
    FileEncoding found;
    found.status =
        modStdLib::ReadFileChunks(path, pieceBytes, [&detector](QByteArrayView piece, bool) {
            detector.add(piece);
            return true;
        });
    if (found.status != modStdLib::ReadStatus::Read)
        return found;
    found.encoding = detector.finish();
    const QByteArray mark = textEncoding::ByteOrderMark(found.encoding);
    found.markBytes = detector.head().startsWith(mark) ? mark.size() : 0;
    return found;
}

} // namespace encodingDetection
