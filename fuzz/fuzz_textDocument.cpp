// Feeds arbitrary bytes to the code page 932 decoder and the line-end
// conversions of text documents. The sanitizers catch memory faults; the
// checks below catch a stream decoded in pieces that differs from the same
// bytes decoded whole, a kept head that is not the start of the text, and
// line-end conversions that do not give the text back.
#include "document/textDocument.h"
#include "kanji/cp932.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// True when every line end of the text is in the style given (CR LF, or
// LF alone) and no CR stands alone.
bool hasOnlyLineEnds(const QString& text, textDocument::LineEnds style)
{
    const bool crLfStyle = style == textDocument::LineEnds::CrLf;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool afterCr = i > 0 && text.at(i - 1) == u'\r';
        const bool beforeLf = i + 1 < text.size() && text.at(i + 1) == u'\n';
        if (text.at(i) == u'\r' && (!beforeLf || !crLfStyle))
            return false;
        if (text.at(i) == u'\n' && afterCr != crLfStyle)
            return false;
    }
    return true;
}

void checkPieces(const QByteArray& bytes, qsizetype split, qsizetype keep)
{
    const QString whole = cp932::decode(bytes);
    cp932::Decoder decoder(keep);
    require(decoder.decode(QByteArrayView(bytes).first(split), false));
    require(decoder.decode(QByteArrayView(bytes).sliced(split), true));
    require(decoder.length() == whole.size());
    require(decoder.text() == whole.left(keep));
}

void checkLineEnds(const QString& fileText)
{
    using namespace textDocument;
    const QString editor = EditorText(fileText);
    require(!editor.contains(u'\r'));
    require(FileText(editor, LineEnds::Lf) == editor);
    require(EditorText(FileText(editor, LineEnds::CrLf)) == editor);
    const LineEnds style = DetectLineEnds(fileText);
    if (hasOnlyLineEnds(fileText, style))
        require(FileText(editor, style) == fileText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes choose where to split the rest and how much to keep.
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2),
                           static_cast<qsizetype>(size - 2));
    const qsizetype split = bytes.isEmpty() ? 0 : data[0] % (bytes.size() + 1);
    const qsizetype keep = data[1];
    checkPieces(bytes, split, keep);
    checkLineEnds(cp932::decode(bytes));
    return 0;
}
