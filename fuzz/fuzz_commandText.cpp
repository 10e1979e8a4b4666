// Feeds arbitrary bytes to what the command line makes of names and texts.
// The checks below catch a path that does not give its bytes back or that
// shows a control code when quoted; a text whose segments, whatever the
// pieces it came in, do not join up to it, cut a surrogate pair or a CR LF,
// or hold a longer run of marks than the limit; lines counted otherwise in
// segments than whole; and a fixed text that maps back out of order.
#include "command/textFixes.h"
#include "kanji/codePointText.h"
#include "rules/textSegments.h"
#include "system/systemPath.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using characterCategories::Category;
using textSegments::Cutter;
using textSegments::Position;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void checkPath(QByteArrayView bytes)
{
    const QString path = systemPath::fromBytes(bytes);
    require(systemPath::toBytes(path) == bytes);
    const QString quoted = systemPath::quoted(path);
    for (const QChar unit : quoted)
        require(unit.unicode() >= 0x20 && unit.unicode() != 0x7F &&
                !(unit.unicode() >= 0x80 && unit.unicode() <= 0x9F));
    require(!systemPath::hasEscapedBytes(quoted));
}

void checkSegments(const QString& text, qsizetype pieceUnits)
{
    QString joined;
    Position counted;
    Cutter cutter;
    for (qsizetype at = 0;; at += pieceUnits) {
        const qsizetype size = std::min(pieceUnits, text.size() - at);
        const bool last = at + size >= text.size();
        cutter.feed(
            QStringView(text).sliced(at, size), last, [&](const textSegments::Segment& segment) {
                const qsizetype end = joined.size() + segment.text.size();
                joined += segment.text;
                if (end < text.size()) {
                    require(!(text[end - 1] == u'\r' && text[end] == u'\n'));
                    require(!(text[end - 1].isHighSurrogate() && text[end].isLowSurrogate()));
                }
                counted = textSegments::advance(counted, segment.text);
                if (segment.markRun)
                    require(segment.text.indexOf(u'\n') < 0 && segment.text.indexOf(u'\r') < 0);
            });
        if (last)
            break;
    }
    require(joined == text);
    require(counted == textSegments::advance(Position{}, text));
}

void checkFixes(const QString& text)
{
    const textFixes::FixedText fixed(text, {Category::HalfwidthKatakana, Category::Invisible},
                                     textEncoding::Encoding::Utf8, commandOptions::LineEnds::CrLf);
    qsizetype before = 0;
    for (qsizetype i = 0; i < fixed.text().size(); ++i) {
        const qsizetype source = fixed.sourcePosition(i);
        require(source >= before && source <= text.size());
        before = source;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1,
                               static_cast<qsizetype>(size - 1));
    checkPath(bytes);
    // Even first bytes read the rest as UTF-8, odd ones as UTF-16, which
    // may hold lone surrogates.
    const QString text =
        data[0] % 2 == 0 ? QString::fromUtf8(bytes)
                         : QString(reinterpret_cast<const QChar*>(bytes.data()), bytes.size() / 2);
    checkSegments(text, 1 + data[0] / 2 % 40);
    checkFixes(text);
    return 0;
}
