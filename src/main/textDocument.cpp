/*
 * Converts between code page 932 file text and the editor's "\n"-separated text, and loads a file
 * in chunks, reading no further than the shown text and its percentage need. LoadDocument feeds
 * each chunk to a decoder and to a copy of the first bytes, then picks those bytes or a fresh
 * encoding as what a later save writes back.
 */
#include "main/textDocument.h"

#include "support/cp932.h"

#include <algorithm>

namespace textDocument {
namespace {

// Texts of this many characters or more all give N = 0, so a file need not
// be counted further: 3276700 / (2 × 1638351) < 1.
constexpr qsizetype PercentZeroFrom = 3276700 / 2 + 1;

// A text that is not cut comes from at most two bytes per character.
constexpr qsizetype MaxUncutBytes = 2 * MaxShownCharacters;

constexpr qsizetype ReadChunkBytes = 64 * 1024;

} // namespace

LineEnds DetectLineEnds(const QString& fileText)
{
    const qsizetype feed = fileText.indexOf(u'\n');
    if (feed < 0)
        return LineEnds::CrLf;
    // A "\n" at position 0 has no character before it, so the text counts as LF; a text with only
    // lone CRs gives CR LF.
    return feed > 0 && fileText.at(feed - 1) == u'\r' ? LineEnds::CrLf : LineEnds::Lf;
}

QString EditorText(const QString& fileText)
{
    QString text = fileText;
    // CR LF must go first: turning each CR into "\n" before it would make every CR LF two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString FileText(const QString& editorText, LineEnds lineEnds)
{
    // Normalizing first keeps a stray CR from becoming CR CR LF.
    QString text = EditorText(editorText);
    if (lineEnds == LineEnds::CrLf)
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

int ShownPercent(qsizetype characters)
{
    if (characters <= 0)
        return 100;
    // For 20000 characters: 3276700 / 40000 = 81.9, returned as 81.
    return static_cast<int>(qint64{3276700} / (qint64{2} * characters));
}

QString TooLargeMessage(int percent)
{
    return QStringLiteral("ｻｲｽﾞが大きいので ") + QString::number(percent) +
           QStringLiteral("％しか表示できません");
}

QByteArray BytesToSave(const QString& editorText, const DocumentFile& file)
{
    if (editorText == file.shownText)
        return file.bytes;
    return cp932::encode(FileText(editorText, file.lineEnds));
}

LoadedDocument LoadDocument(const QString& path)
{
    cp932::Decoder decoder(MaxShownCharacters);
    QByteArray head;  // the file's first bytes: all of them when it is not cut
    qint64 bytesRead = 0;
    LoadedDocument loaded;
    loaded.status = modStdLib::ReadFileChunks(
        path, ReadChunkBytes, [&](QByteArrayView piece, bool last) {
            // head keeps at most MaxUncutBytes (32766) bytes; once it is full, room is 0 and later
            // pieces are only counted.
            const qsizetype room = std::max<qsizetype>(MaxUncutBytes - head.size(), 0);
            head.append(piece.first(std::min(room, piece.size())));
            bytesRead += piece.size();
            decoder.decode(piece, last);
            // Returning false stops the reading once the decoder holds PercentZeroFrom characters,
            // since N is 0 from there on.
            return decoder.length() < PercentZeroFrom;
        });
    if (loaded.status != modStdLib::ReadStatus::Read)
        return loaded;

    const QString& fileText = decoder.text();
    const bool cut = decoder.length() > MaxShownCharacters;
    loaded.editorText = EditorText(fileText);
    loaded.file.lineEnds = DetectLineEnds(fileText);
    loaded.file.shownText = loaded.editorText;
    // The bytes read are kept only when nothing was cut and the whole file fit in head; otherwise
    // the decoded text is encoded again.
    loaded.file.bytes = !cut && bytesRead == head.size() ? head : cp932::encode(fileText);
    if (cut)
        loaded.shownPercent = ShownPercent(decoder.length());
    return loaded;
}

} // namespace textDocument
