#include "document/textDocument.h"

#include "document/lineDiff.h"

#include <algorithm>
#include <memory>

namespace textDocument {
namespace {

using textEncoding::ByteOrderMark;
using textEncoding::LineEndBytes;

// Texts of this many characters or more all give N = 0, so a file need not
// be counted further: 3276700 / (2 × 1638351) < 1.
constexpr qsizetype PercentZeroFrom = 3276700 / 2 + 1;

// A text that is not cut comes from at most three bytes per UTF-16 code
// unit (UTF-8), after a byte-order mark of at most three bytes.
constexpr qsizetype MaxUncutBytes = 3 * MaxShownCharacters + 3;

// The first piece tells the encoding.
constexpr qsizetype ReadChunkBytes = textEncoding::DetectionBytes;

LineEnds lineEndsOf(Encoding encoding, QByteArrayView end)
{
    if (end == LineEndBytes(encoding, u"\n"))
        return LineEnds::Lf;
    if (end == LineEndBytes(encoding, u"\r"))
        return LineEnds::Cr;
    return LineEnds::CrLf;
}

// A whole file's bytes split into lines and decoded line by line; nothing
// when the codec failed.
std::optional<DocumentFile> readWhole(const QByteArray& bytes, qsizetype markBytes,
                                      Encoding encoding, const textEncoding::Codec& codec)
{
    const QList<textEncoding::ByteLine> byteLines =
        textEncoding::SplitLines(encoding, QByteArrayView(bytes).sliced(markBytes));
    QList<QByteArrayView> contents;
    contents.reserve(byteLines.size());
    for (const textEncoding::ByteLine& line : byteLines)
        contents.append(line.content);
    const std::optional<QStringList> texts = codec.decodePieces(encoding, contents);
    if (!texts)
        return std::nullopt;
    DocumentFile file;
    file.encoding = encoding;
    file.bytesEncoding = encoding;
    file.lineEnds = lineEndsOf(encoding, byteLines.constFirst().end);
    file.mark = bytes.left(markBytes);
    file.lines.reserve(byteLines.size());
    for (qsizetype i = 0; i < byteLines.size(); ++i) {
        file.lines.append(
            {texts->at(i), byteLines[i].content.toByteArray(), byteLines[i].end.toByteArray()});
    }
    return file;
}

} // namespace

QStringList DocumentFile::lineTexts() const
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const SourceLine& line : lines)
        texts.append(line.text);
    return texts;
}

QString DocumentFile::shownText() const
{
    return lineTexts().join(u'\n');
}

QByteArray DocumentFile::bytes() const
{
    QByteArray all = mark;
    for (const SourceLine& line : lines)
        all += line.content + line.end;
    return all;
}

LineEnds DetectLineEnds(const QString& fileText)
{
    for (qsizetype i = 0; i < fileText.size(); ++i) {
        if (fileText.at(i) == u'\n')
            return LineEnds::Lf;
        if (fileText.at(i) == u'\r')
            return i + 1 < fileText.size() && fileText.at(i + 1) == u'\n' ? LineEnds::CrLf
                                                                          : LineEnds::Cr;
    }
    return LineEnds::CrLf;
}

QString LineEndText(LineEnds lineEnds)
{
    switch (lineEnds) {
    case LineEnds::Lf:
        return QStringLiteral("\n");
    case LineEnds::Cr:
        return QStringLiteral("\r");
    case LineEnds::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

QString EditorText(const QString& fileText)
{
    QString text = fileText;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString FileText(const QString& editorText, LineEnds lineEnds)
{
    QString text = EditorText(editorText);
    if (lineEnds != LineEnds::Lf)
        text.replace(QLatin1String("\n"), LineEndText(lineEnds));
    return text;
}

int ShownPercent(qsizetype characters)
{
    if (characters <= 0)
        return 100;
    return static_cast<int>(qint64{3276700} / (qint64{2} * characters));
}

QString TooLargeMessage(int percent)
{
    return QStringLiteral("ｻｲｽﾞが大きいので ") + QString::number(percent) +
           QStringLiteral("％しか表示できません");
}

std::optional<DocumentFile> ReadBytes(const QByteArray& bytes, std::optional<Encoding> encoding,
                                      const textEncoding::Codec& codec)
{
    const Encoding found =
        encoding ? textEncoding::Chosen(*encoding, bytes) : textEncoding::Detect(bytes, true);
    const QByteArray mark = ByteOrderMark(found);
    return readWhole(bytes, bytes.startsWith(mark) ? mark.size() : 0, found, codec);
}

SaveBytes BytesToSave(const QString& editorText, const DocumentFile& file,
                      const textEncoding::Codec& codec)
{
    SaveBytes out;
    const bool sameEncoding = file.encoding == file.bytesEncoding;
    out.mark = sameEncoding ? file.mark : ByteOrderMark(file.encoding);
    if (sameEncoding && editorText == file.shownText()) {
        out.bytes = file.bytes();
        out.lines = file.lines;
        return out;
    }
    const QStringList after = editorText.split(u'\n');
    QList<qsizetype> kept(after.size(), -1);
    if (textEncoding::SameLineBytes(file.bytesEncoding, file.encoding))
        kept = lineDiff::MatchLines(file.lineTexts(), after);
    const QByteArray styleEnd = LineEndBytes(file.encoding, LineEndText(file.lineEnds));
    out.bytes = out.mark;
    out.lines.reserve(after.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        const SourceLine* source = kept[i] >= 0 ? &file.lines[kept[i]] : nullptr;
        SourceLine line;
        line.text = after[i];
        if (source) {
            line.content = source->content;
        } else {
            std::optional<QByteArray> encoded = codec.encode(file.encoding, line.text);
            if (!encoded) {
                out.failed = true;
                return out;
            }
            line.content = std::move(*encoded);
            const auto lacking =
                textEncoding::FindUnrepresentable(file.encoding, line.text, line.content);
            for (const textEncoding::Unrepresentable& character : lacking)
                out.lost.append({character.codePoint, i + 1});
        }
        if (i + 1 < after.size())
            line.end = source && !source->end.isEmpty() ? source->end : styleEnd;
        out.bytes += line.content;
        out.bytes += line.end;
        out.lines.append(std::move(line));
    }
    return out;
}

LoadedDocument LoadDocument(const QString& path, std::optional<Encoding> encoding,
                            const textEncoding::Codec& codec)
{
    std::unique_ptr<textEncoding::StreamDecoder> decoder;
    Encoding found = Encoding::ShiftJis;
    qsizetype markBytes = 0;
    bool decoded = true;
    QByteArray head; // the file's first bytes: all of them when it is not cut
    qint64 bytesRead = 0;
    LoadedDocument loaded;
    loaded.status =
        modStdLib::ReadFileChunks(path, ReadChunkBytes, [&](QByteArrayView piece, bool last) {
            const qsizetype room = std::max<qsizetype>(MaxUncutBytes - head.size(), 0);
            head.append(piece.first(std::min(room, piece.size())));
            bytesRead += piece.size();
            if (!decoder) {
                // The first piece tells the encoding (a piece is 64 KiB).
                found = encoding ? textEncoding::Chosen(*encoding, piece)
                                 : textEncoding::Detect(piece, last);
                const QByteArray mark = ByteOrderMark(found);
                markBytes = piece.startsWith(mark) ? mark.size() : 0;
                piece = piece.sliced(markBytes);
                decoder = std::make_unique<textEncoding::StreamDecoder>(found, MaxShownCharacters);
            }
            decoded = decoder->decode(piece, last);
            return decoded && decoder->length() < PercentZeroFrom;
        });
    if (loaded.status != modStdLib::ReadStatus::Read)
        return loaded;
    if (!decoded) {
        loaded.status = modStdLib::ReadStatus::Unreadable;
        return loaded;
    }

    const bool cut = decoder->length() > MaxShownCharacters;
    if (!cut && bytesRead == head.size()) {
        std::optional<DocumentFile> file = readWhole(head, markBytes, found, codec);
        if (!file) {
            loaded.status = modStdLib::ReadStatus::Unreadable;
            return loaded;
        }
        loaded.file = std::move(*file);
        loaded.editorText = loaded.file.shownText();
        return loaded;
    }

    // A cut text keeps its first characters; its bytes are those characters
    // encoded again, in the file's encoding and first line-end style.
    DocumentFile file;
    file.encoding = found;
    file.bytesEncoding = found;
    file.lineEnds = DetectLineEnds(decoder->text());
    file.mark = head.left(markBytes);
    loaded.editorText = EditorText(decoder->text());
    // With no lines yet, every line of the (never empty) cut text is new.
    SaveBytes bytes = BytesToSave(loaded.editorText, file, codec);
    if (bytes.failed) {
        loaded.status = modStdLib::ReadStatus::Unreadable;
        return loaded;
    }
    file.lines = std::move(bytes.lines);
    loaded.file = std::move(file);
    loaded.shownPercent = ShownPercent(decoder->length());
    return loaded;
}

} // namespace textDocument
