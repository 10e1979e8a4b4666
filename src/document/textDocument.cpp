#include "document/textDocument.h"

#include "document/encodingDetection.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace textDocument {
namespace {

using textEncoding::ByteOrderMark;
using textEncoding::LineEndBytes;

// Texts of this many characters or more all give N = 0, so a file need not
// be counted further: 3276700 / (2 × 1638351) < 1.
constexpr qsizetype PercentZeroFrom = 3276700 / 2 + 1;

// Files are read in pieces of this size.
constexpr qsizetype ReadChunkBytes = 64 * 1024;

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
    const std::optional<textEncoding::DecodedLines> decoded =
        codec.decodeLines(encoding, contents, {});
    if (!decoded)
        return std::nullopt;
    DocumentFile file;
    file.encoding = encoding;
    file.bytesEncoding = encoding;
    file.lineEnds = lineEndsOf(encoding, byteLines.constFirst().end);
    file.mark = bytes.left(markBytes);
    file.lines.reserve(byteLines.size());
    textEncoding::LineState state;
    for (qsizetype i = 0; i < byteLines.size(); ++i) {
        SourceLine& line = file.lines.emplace_back();
        line.text = decoded->texts[i];
        line.content = byteLines[i].content.toByteArray();
        line.end = byteLines[i].end.toByteArray();
        line.startState = std::exchange(state, decoded->ends[i]);
        line.endState = state;
    }
    return file;
}

// A loaded line as the editor shows it: its parts and the block breaks
// between them (breaks[k] stands between texts[k] and texts[k + 1]).
struct LineParts {
    QStringList texts;
    QString breaks;
};

LineParts partsOf(const QString& text)
{
    LineParts parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (textEncoding::IsBlockBreak(text.at(i))) {
            parts.texts.append(text.sliced(start, i - start));
            parts.breaks.append(text.at(i));
            start = i + 1;
        }
    }
    parts.texts.append(start == 0 ? text : text.sliced(start));
    return parts;
}

bool holdsBlockBreak(const QString& text)
{
    // Three quick searches for one character each beat one slow search
    // for any of three.
    return std::any_of(textEncoding::BlockBreaks.begin(), textEncoding::BlockBreaks.end(),
                       [&text](char16_t blockBreak) { return text.contains(QChar(blockBreak)); });
}

// The parts of the file's lines, worked out when first asked for; a line
// without block breaks (nearly every line) is its one part.
class FileParts {
public:
    explicit FileParts(const DocumentFile& file)
        : m_file(file)
        , m_split(static_cast<std::size_t>(file.lines.size()), Split::Unknown)
    {
    }

    qsizetype count(qsizetype source) { return split(source) ? m_parts[source].texts.size() : 1; }
    const QString& text(qsizetype source, qsizetype part)
    {
        return split(source) ? m_parts[source].texts.at(part) : m_file.lines[source].text;
    }
    const QString& wholeText(qsizetype source) const { return m_file.lines[source].text; }
    // The block break after the part (there must be a part after it).
    QChar breakAfter(qsizetype source, qsizetype part) { return m_parts[source].breaks.at(part); }

    // True when the editor's line names a part of a loaded line that has bytes.
    bool isLoaded(const EditorLine& line)
    {
        return line.source >= 0 && line.source < m_file.lines.size() &&
               m_file.lines[line.source].hasBytes && line.part >= 0 &&
               (line.part == 0 || line.part < count(line.source));
    }

private:
    enum class Split : char { Unknown, Whole, Parts };

    bool split(qsizetype source)
    {
        Split& state = m_split[static_cast<std::size_t>(source)];
        if (state == Split::Unknown) {
            const QString& text = m_file.lines[source].text;
            state = holdsBlockBreak(text) ? Split::Parts : Split::Whole;
            if (state == Split::Parts)
                m_parts.insert(source, partsOf(text));
        }
        return state == Split::Parts;
    }

    const DocumentFile& m_file;
    std::vector<Split> m_split;
    QHash<qsizetype, LineParts> m_parts;
};

// How many editor lines from `first` on show a whole loaded line: all its
// parts, in order, with their loaded texts. 0 when they do not.
qsizetype wholeLineAt(const QList<EditorLine>& lines, qsizetype first, FileParts& parts)
{
    const EditorLine& start = lines[first];
    if (!parts.isLoaded(start) || start.part != 0)
        return 0;
    // Nearly always the editor's line holds the loaded line's whole text;
    // only when it does not are the loaded line's parts worked out.
    if (start.text == parts.wholeText(start.source))
        return 1;
    const qsizetype count = parts.count(start.source);
    if (first + count > lines.size())
        return 0;
    for (qsizetype k = 0; k < count; ++k) {
        const EditorLine& line = lines[first + k];
        if (line.source != start.source || line.part != k ||
            line.text != parts.text(start.source, k))
            return 0;
    }
    return count;
}

// One piece of the new file: a whole loaded line written from its bytes,
// or one editor line encoded afresh, with the line end or block break
// that follows it.
struct Piece {
    QString text;
    QByteArray content;
    qsizetype lastLine = 0; // the editor line it ends with
    const SourceLine* loaded = nullptr;
    QByteArray end;
    QChar blockBreak; // set when `end` is a block break, not a line end
    textEncoding::LineState startState;
    textEncoding::LineState endState;
};

// A line to encode afresh: its text and number, and the states it goes
// from and to (ISO-2022-JP's character sets).
struct NewLine {
    const QString& text;
    qsizetype number = 0; // 1-based
    textEncoding::LineState startState;
    textEncoding::LineState endState;
};

// The line's text encoded afresh; what the encoding cannot write back is
// listed in `lost`. In code page 932 it becomes "?", also where the codec
// would write a look-alike (U+F86F as 87 82, "№").
std::optional<QByteArray> encodeLine(const NewLine& line, Encoding encoding,
                                     const textEncoding::Codec& codec, QList<LostCharacter>& lost)
{
    const QString& text = line.text;
    const qsizetype lineNumber = line.number;
    std::optional<QByteArray> encoded =
        codec.encodeLine(encoding, text, line.startState, line.endState);
    if (!encoded)
        return encoded;
    const QList<textEncoding::Unrepresentable> lacking =
        textEncoding::FindUnrepresentable(encoding, text, *encoded);
    if (lacking.isEmpty())
        return encoded;
    QString marked;
    qsizetype from = 0;
    for (const textEncoding::Unrepresentable& character : lacking) {
        lost.append({character.codePoint, lineNumber});
        marked += QStringView(text).sliced(from, character.position - from);
        marked += u'?';
        from = character.position + (character.codePoint > 0xFFFF ? 2 : 1);
    }
    marked += QStringView(text).sliced(from);
    return encoding == Encoding::ShiftJis ? codec.encode(encoding, marked) : encoded;
}

// The text of a line end in the encoding: "\r\n", "\n" or "\r".
QString endText(Encoding encoding, QByteArrayView end)
{
    return LineEndText(lineEndsOf(encoding, end));
}

// Line units a file's text counts: its lines' characters and line ends.
qsizetype fileTextLength(const DocumentFile& file)
{
    const qsizetype unit = textEncoding::Info(file.bytesEncoding).unitBytes;
    qsizetype length = 0;
    for (const SourceLine& line : file.lines)
        length += line.text.size() + line.end.size() / unit;
    return length;
}

// The state a line's content leaves, from the state it starts in.
textEncoding::LineState endStateOf(const SourceLine& line, Encoding encoding,
                                   const textEncoding::Codec& codec)
{
    const std::optional<textEncoding::DecodedLines> decoded =
        codec.decodeLines(encoding, {line.content}, line.startState);
    return decoded ? decoded->ends.constFirst() : line.startState;
}

// How many code points a cut goes back, at most, to end where the line's
// bytes end too.
constexpr int CutBackCodePoints = 8;

// Cuts the line's text to its first `keep` code units, or fewer: never
// between the two halves of a surrogate pair, and back to where whole
// characters of its bytes end, so that the line keeps the bytes of what
// is shown of it. A line whose text never ends with its bytes near the
// limit keeps none (the editor's line is then a new one).
void cutLine(SourceLine& line, qsizetype keep, Encoding encoding, const textEncoding::Codec& codec)
{
    const auto pairEndsAt = [&line](qsizetype at) {
        return at >= 2 && line.text.at(at - 1).isLowSurrogate() &&
               line.text.at(at - 2).isHighSurrogate();
    };
    if (keep > 0 && line.text.at(keep - 1).isHighSurrogate() && line.text.at(keep).isLowSurrogate())
        --keep;
    std::optional<qsizetype> bytes;
    qsizetype shown = keep;
    for (int back = 0; back <= CutBackCodePoints; ++back) {
        bytes = textEncoding::PrefixBytes(encoding, line.content, line.text.first(shown),
                                          line.startState, codec);
        if (bytes || shown == 0)
            break;
        shown -= pairEndsAt(shown) ? 2 : 1;
    }
    line.text.truncate(bytes ? shown : keep);
    line.content.truncate(bytes.value_or(0));
    line.hasBytes = bytes.has_value();
    line.endState = endStateOf(line, encoding, codec);
}

// Keeps the first MaxShownCharacters characters of the file's text, as the
// file holds them (a CR LF is two), with the bytes they came from.
void cutToLimit(DocumentFile& file, const textEncoding::Codec& codec)
{
    const qsizetype unit = textEncoding::Info(file.bytesEncoding).unitBytes;
    qsizetype used = 0;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        SourceLine& line = file.lines[i];
        if (used + line.text.size() >= MaxShownCharacters) {
            // The limit falls in the line's text (or right after it).
            const qsizetype keep = MaxShownCharacters - used;
            if (keep < line.text.size())
                cutLine(line, keep, file.bytesEncoding, codec);
            line.end.clear();
            file.lines.resize(i + 1);
            return;
        }
        used += line.text.size();
        if (used + line.end.size() / unit >= MaxShownCharacters) {
            // The limit falls in the line's end: an empty line follows it.
            file.lines.resize(i + 1);
            SourceLine& empty = file.lines.emplace_back();
            empty.startState = empty.endState = file.lines[i].endState;
            return;
        }
        used += line.end.size() / unit;
    }
}

} // namespace

QStringList EditorParts(const QString& lineText)
{
    return partsOf(lineText).texts;
}

QList<EditorLine> LinesOf(const QString& text)
{
    QList<EditorLine> lines;
    for (const QString& line : text.split(u'\n'))
        lines.append(EditorLine{line});
    return lines;
}

QString DocumentFile::shownText() const
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const SourceLine& line : lines)
        texts.append(line.text);
    return texts.join(u'\n');
}

QList<EditorLine> DocumentFile::editorLines() const
{
    QList<EditorLine> shown;
    shown.reserve(lines.size());
    for (qsizetype source = 0; source < lines.size(); ++source) {
        const QStringList parts = EditorParts(lines[source].text);
        for (qsizetype part = 0; part < parts.size(); ++part)
            shown.append({parts[part], lines[source].hasBytes ? source : -1, part});
    }
    if (shown.isEmpty())
        shown.append(EditorLine{});
    return shown;
}

bool DocumentFile::shows(const QList<EditorLine>& editor) const
{
    qsizetype next = 0;
    for (const SourceLine& line : lines) {
        for (const QString& part : EditorParts(line.text)) {
            if (next == editor.size() || editor[next].text != part)
                return false;
            ++next;
        }
    }
    // A document without lines shows one empty line.
    if (lines.isEmpty())
        return editor.size() == 1 && editor[0].text.isEmpty();
    return next == editor.size();
}

QByteArray DocumentFile::bytes() const
{
    qsizetype size = mark.size();
    for (const SourceLine& line : lines)
        size += line.content.size() + line.end.size();
    QByteArray all;
    all.reserve(size);
    all += mark;
    for (const SourceLine& line : lines) {
        all += line.content;
        all += line.end;
    }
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
        encoding ? textEncoding::Chosen(*encoding, bytes) : encodingDetection::detect(bytes);
    const QByteArray mark = ByteOrderMark(found);
    return readWhole(bytes, bytes.startsWith(mark) ? mark.size() : 0, found, codec);
}

SaveBytes BytesToSave(const QList<EditorLine>& lines, const DocumentFile& file,
                      const textEncoding::Codec& codec)
{
    SaveBytes out;
    const Encoding encoding = file.encoding;
    out.mark = encoding == file.bytesEncoding ? file.mark : ByteOrderMark(encoding);
    const bool keepBytes = textEncoding::SameLineBytes(file.bytesEncoding, encoding);
    const qsizetype unit = textEncoding::Info(encoding).unitBytes;
    FileParts parts(file);

    // How many editor lines from `first` on are a loaded line that can be
    // written from its bytes; 0 when the line at `first` is not.
    const auto keptAt = [&](qsizetype first) -> qsizetype {
        const qsizetype whole = keepBytes ? wholeLineAt(lines, first, parts) : 0;
        // An odd last byte of UTF-16 would put every later unit out of step.
        const bool last = first + whole == lines.size();
        if (whole > 0 && file.lines[lines[first].source].content.size() % unit != 0 && !last)
            return 0;
        return whole;
    };

    // The pieces: whole loaded lines from their bytes, other lines afresh.
    // `state` is the state the pieces so far leave (ISO-2022-JP's set).
    QList<Piece> pieces;
    pieces.reserve(lines.size());
    textEncoding::LineState state;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype whole = keptAt(i);
        if (whole > 0 && !file.lines[lines[i].source].startState.readsLike(state))
            whole = 0;
        if (whole > 0) {
            const SourceLine& loaded = file.lines[lines[i].source];
            pieces.append({loaded.text,
                           loaded.content,
                           i + whole - 1,
                           &loaded,
                           {},
                           {},
                           loaded.startState,
                           loaded.endState});
            state = loaded.endState;
            i += whole;
            continue;
        }
        // A line encoded afresh ends in the state the next line starts in
        // when that one is written from its bytes.
        const NewLine line{lines[i].text, i + 1, state,
                           i + 1 < lines.size() && keptAt(i + 1) > 0
                               ? file.lines[lines[i + 1].source].startState
                               : textEncoding::LineState()};
        std::optional<QByteArray> encoded = encodeLine(line, encoding, codec, out.lost);
        if (!encoded) {
            out.failed = true;
            return out;
        }
        pieces.append(
            {line.text, std::move(*encoded), i, nullptr, {}, {}, line.startState, line.endState});
        state = line.endState;
        ++i;
    }

    // What follows each piece but the last. A loaded line keeps its own
    // line end; a part is followed by its block break, and so is the line
    // before a part that lost the one before it, so no break is lost where
    // the encoding can write it.
    const QByteArray styleEnd = LineEndBytes(encoding, LineEndText(file.lineEnds));
    const auto loadedAt = [&](qsizetype line) -> const EditorLine* {
        return line < lines.size() && parts.isLoaded(lines[line]) ? &lines[line] : nullptr;
    };
    for (qsizetype p = 0; p + 1 < pieces.size(); ++p) {
        Piece& piece = pieces[p];
        if (piece.loaded) {
            piece.end = piece.loaded->end.isEmpty() ? styleEnd : piece.loaded->end;
            continue;
        }
        const EditorLine* self = loadedAt(piece.lastLine);
        const EditorLine* next = loadedAt(piece.lastLine + 1);
        const bool lastPart = self && self->part + 1 == parts.count(self->source);
        QChar blockBreak;
        if (self && !lastPart)
            blockBreak = parts.breakAfter(self->source, self->part);
        else if (next && next->part > 0)
            blockBreak = parts.breakAfter(next->source, next->part - 1);
        if (!blockBreak.isNull()) {
            if (!textEncoding::Info(encoding).canLose) {
                piece.blockBreak = blockBreak;
                piece.end = codec.encode(encoding, QString(blockBreak)).value_or(QByteArray());
                continue;
            }
            // The Japanese encodings have no such character: a line end
            // stands for it.
            out.lost.append({blockBreak.unicode(), piece.lastLine + 1});
        }
        const SourceLine* source = self ? &file.lines[self->source] : nullptr;
        const bool ownEnd = lastPart && !source->end.isEmpty() && blockBreak.isNull();
        piece.end =
            ownEnd ? LineEndBytes(encoding, endText(file.bytesEncoding, source->end)) : styleEnd;
    }

    // A lone CR right before an LF would read as one line end with it.
    const QByteArray cr = LineEndBytes(encoding, u"\r");
    const QByteArray lf = LineEndBytes(encoding, u"\n");
    for (qsizetype p = 0; p + 1 < pieces.size(); ++p) {
        const Piece& next = pieces[p + 1];
        const QByteArray& following = next.content.isEmpty() ? next.end : next.content;
        if (pieces[p].end == cr && following.startsWith(lf))
            pieces[p].end = cr + lf;
    }
    std::stable_sort(
        out.lost.begin(), out.lost.end(),
        [](const LostCharacter& a, const LostCharacter& b) { return a.line < b.line; });

    // A file without a byte-order mark whose text begins with U+FEFF would
    // read back without it, its bytes taken for the mark; the mark goes
    // before it, so that it stays.
    if (out.mark.isEmpty() && !pieces.isEmpty()) {
        const QByteArray& head = pieces.constFirst().content;
        const QByteArray mark = ByteOrderMark(textEncoding::Chosen(encoding, head));
        if (!mark.isEmpty() && head.startsWith(mark))
            out.mark = mark;
    }

    // The new file, and its lines: a block break joins two pieces into one.
    qsizetype size = out.mark.size();
    for (const Piece& piece : pieces)
        size += piece.content.size() + piece.end.size();
    out.bytes.resize(size);
    char* next = out.bytes.data();
    const auto put = [&next](const QByteArray& bytes) {
        std::copy(bytes.cbegin(), bytes.cend(), next);
        next += bytes.size();
    };
    put(out.mark);
    out.lines.reserve(pieces.size());
    SourceLine joined;
    for (Piece& piece : pieces) {
        put(piece.content);
        put(piece.end);
        const bool joining = !joined.text.isEmpty() || !joined.content.isEmpty();
        if (!piece.blockBreak.isNull() || joining) {
            joined.text += piece.text;
            joined.content += piece.content;
            if (!piece.blockBreak.isNull()) {
                joined.text += piece.blockBreak;
                joined.content += piece.end;
                continue;
            }
            joined.end = piece.end;
            out.lines.append(std::exchange(joined, SourceLine{}));
            continue;
        }
        SourceLine& line = out.lines.emplace_back();
        line.text = std::move(piece.text);
        line.content = std::move(piece.content);
        line.end = std::move(piece.end);
        line.startState = piece.startState;
        line.endState = piece.endState;
    }
    return out;
}

LoadedDocument LoadDocument(const QString& path, std::optional<Encoding> encoding,
                            const textEncoding::Codec& codec)
{
    LoadedDocument loaded;
    // Unless an encoding is chosen, all of the file's bytes tell it.
    Encoding found = Encoding::ShiftJis;
    if (!encoding) {
        const encodingDetection::FileEncoding detected =
            encodingDetection::detectFile(path, ReadChunkBytes);
        loaded.status = detected.status;
        if (loaded.status != modStdLib::ReadStatus::Read)
            return loaded;
        found = detected.encoding;
    }

    // Then the file is decoded from its start until the text is long enough
    // for the limit and N. The head keeps every piece until the text is
    // longer than the limit, so it holds the bytes of all that is shown.
    std::unique_ptr<textEncoding::StreamDecoder> decoder;
    qsizetype markBytes = 0;
    bool decoded = true;
    QByteArray head;
    qint64 bytesRead = 0;
    loaded.status =
        modStdLib::ReadFileChunks(path, ReadChunkBytes, [&](QByteArrayView piece, bool last) {
            bytesRead += piece.size();
            qsizetype skipped = 0; // the byte-order mark, at the file's start
            if (!decoder) {
                if (encoding)
                    found = textEncoding::Chosen(*encoding, piece);
                const QByteArray mark = ByteOrderMark(found);
                markBytes = piece.startsWith(mark) ? mark.size() : 0;
                skipped = markBytes;
                decoder = std::make_unique<textEncoding::StreamDecoder>(found, 0);
            }
            if (decoder->length() <= MaxShownCharacters)
                head.append(piece);
            decoded = decoder->decode(piece.sliced(skipped), last);
            return decoded && decoder->length() < PercentZeroFrom;
        });
    if (loaded.status != modStdLib::ReadStatus::Read)
        return loaded;
    if (!decoded) {
        loaded.status = modStdLib::ReadStatus::Unreadable;
        return loaded;
    }

    // Every line is decoded on its own from the bytes it came from, cut or
    // not: the head holds the whole shown text.
    std::optional<DocumentFile> file = readWhole(head, markBytes, found, codec);
    if (!file) {
        loaded.status = modStdLib::ReadStatus::Unreadable;
        return loaded;
    }
    const bool whole = bytesRead == head.size();
    const qsizetype length = whole ? fileTextLength(*file) : decoder->length();
    if (!whole || length > MaxShownCharacters) {
        cutToLimit(*file, codec);
        loaded.shownPercent = ShownPercent(length);
    }
    loaded.file = std::move(*file);
    loaded.editorText = loaded.file.shownText();
    return loaded;
}

} // namespace textDocument
