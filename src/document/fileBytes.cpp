#include "document/fileBytes.h"

#include "kanji/codePointText.h"

#include <QStringList>

#include <algorithm>

namespace fileBytes {
namespace {

// The longest run of bytes that stands for one character in any encoding
// the codec knows (UTF-8 and UTF-16 surrogate pairs take four).
constexpr qsizetype MaxBytes = 4;

// How many times a walk may go back to try another length for a U+FFFD,
// per code point of the line, before it gives up.
constexpr qsizetype RetriesPerCodePoint = 8;

constexpr char32_t Replacement = 0xFFFD;

using codePointText::CodePoint;

QList<CodePoint> codePointsOf(QStringView text)
{
    QList<CodePoint> points;
    points.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); i += points.constLast().length)
        points.append(codePointText::at(text, i));
    return points;
}

// Where the part `part` of a loaded line's text begins in that text: the
// parts before it and the block break after each.
qsizetype partOffset(const QStringList& parts, qsizetype part)
{
    qsizetype offset = 0;
    for (qsizetype k = 0; k < part; ++k)
        offset += parts[k].size() + 1;
    return offset;
}

// Each piece decoded on its own from the state given: the character set
// ISO-2022-JP carries from line to line must not carry from one piece into
// the next.
std::optional<textEncoding::DecodedLines> decodeEach(const textEncoding::Codec& codec,
                                                     Encoding encoding,
                                                     const QList<QByteArrayView>& pieces,
                                                     const textEncoding::LineState& state)
{
    if (encoding != Encoding::Iso2022Jp)
        return codec.decodeLines(encoding, pieces, state);
    textEncoding::DecodedLines all;
    all.texts.reserve(pieces.size());
    all.ends.reserve(pieces.size());
    for (const QByteArrayView piece : pieces) {
        const std::optional<textEncoding::DecodedLines> decoded =
            codec.decodeLines(encoding, {piece}, state);
        if (!decoded)
            return std::nullopt;
        all.texts.append(decoded->texts.constFirst());
        all.ends.append(decoded->ends.constFirst());
    }
    return all;
}

} // namespace

LineWalker::LineWalker(Encoding encoding, const textEncoding::Codec& codec)
    : m_encoding(encoding)
    , m_codec(codec)
{
}

std::optional<QByteArray> LineWalker::freshBytes(char32_t codePoint)
{
    const auto cached = m_fresh.constFind(codePoint);
    if (cached != m_fresh.constEnd())
        return *cached;
    const QString character = codePointText::character(codePoint);
    std::optional<QByteArray> bytes = m_codec.encode(m_encoding, character);
    if (bytes) {
        const std::optional<textEncoding::DecodedLines> back =
            decodeEach(m_codec, m_encoding, {*bytes}, {});
        if (!back || back->texts.constFirst() != character)
            bytes.reset();
    }
    m_fresh.insert(codePoint, bytes);
    return bytes;
}

QList<LineWalker::Run> LineWalker::runsAt(QByteArrayView bytes, qsizetype at, QStringView wanted,
                                          const textEncoding::LineState& state)
{
    const qsizetype longest = std::min(MaxBytes, bytes.size() - at);
    QList<QByteArrayView> pieces;
    for (qsizetype length = 1; length <= longest; ++length)
        pieces.append(bytes.sliced(at, length));
    const std::optional<textEncoding::DecodedLines> decoded =
        decodeEach(m_codec, m_encoding, pieces, state);
    QList<Run> runs;
    if (!decoded)
        return runs;
    const bool replacement = wanted.size() == 1 && wanted[0] == QChar(QChar::ReplacementCharacter);
    for (qsizetype length = 1; length <= decoded->texts.size(); ++length) {
        if (decoded->texts[length - 1] != wanted)
            continue;
        const Run run{length, decoded->ends[length - 1]};
        if (!replacement)
            return {run};
        runs.prepend(run);
    }
    return runs;
}

std::optional<QList<Span>> LineWalker::spans(QByteArrayView bytes, QStringView text,
                                             const textEncoding::LineState& start)
{
    const QList<CodePoint> points = codePointsOf(text);
    QList<Span> spans;
    spans.reserve(points.size());
    // ISO-2022-JP: the set in force, which its escape sequences choose.
    // They stand for no character: the walk steps over them, and a
    // character's bytes are its code in the set in force (46 7C for 日
    // after ESC $ B, 5C for ¥ after ESC ( J). Its characters are never
    // taken from fresh bytes, which hold escape sequences of their own.
    const bool withSets = m_encoding == Encoding::Iso2022Jp;

    // A U+FFFD may stand for one byte or for several; each length the
    // decoder allows is a branch, tried longest first, and the walk comes
    // back to the last branch when the rest of the line does not match.
    struct Branch {
        qsizetype index = 0;
        qsizetype byte = 0;
        textEncoding::LineState state;
        QList<Run> runs;
        qsizetype next = 1;
    };
    QList<Branch> branches;
    qsizetype retries = RetriesPerCodePoint * (points.size() + 1);

    qsizetype index = 0;
    qsizetype byte = 0;
    textEncoding::LineState state = start;
    const auto take = [&](const Run& run) {
        const CodePoint& point = points[index];
        spans.append({point.position, point.length, byte, run.length});
        byte += run.length;
        state = run.end;
        ++index;
    };
    // Steps over the escape sequences at `byte`: the runs of bytes that
    // decode to nothing (each begins with ESC).
    const auto skipEscapes = [&] {
        while (withSets && byte < bytes.size() && bytes[byte] == '\x1B') {
            const QList<Run> escape = runsAt(bytes, byte, {}, state);
            if (escape.isEmpty())
                return;
            byte += escape.constFirst().length;
            state = escape.constFirst().end;
        }
    };
    for (;;) {
        bool matched = false;
        skipEscapes();
        if (index == points.size()) {
            if (byte == bytes.size())
                return spans;
        } else {
            const CodePoint& point = points[index];
            const QStringView wanted = text.sliced(point.position, point.length);
            if (point.value == Replacement) {
                QList<Run> runs = runsAt(bytes, byte, wanted, state);
                if (!runs.isEmpty()) {
                    const Run first = runs.constFirst();
                    branches.append({index, byte, state, std::move(runs)});
                    take(first);
                    matched = true;
                }
            } else if (const std::optional<QByteArray> fresh =
                           withSets ? std::nullopt : freshBytes(point.value);
                       fresh && bytes.sliced(byte).startsWith(*fresh)) {
                take({fresh->size(), state});
                matched = true;
            } else if (const QList<Run> runs = runsAt(bytes, byte, wanted, state);
                       !runs.isEmpty()) {
                take(runs.constFirst());
                matched = true;
            }
        }
        if (matched)
            continue;

        // Back to the last U+FFFD that has another length to try.
        while (!branches.isEmpty() && branches.last().next >= branches.last().runs.size())
            branches.removeLast();
        if (branches.isEmpty() || --retries < 0)
            return std::nullopt;
        Branch& branch = branches.last();
        index = branch.index;
        byte = branch.byte;
        state = branch.state;
        spans.resize(index);
        take(branch.runs[branch.next++]);
    }
}

Lookup::Lookup(const textDocument::DocumentFile& file, quint64 fileVersion,
               const textEncoding::Codec& codec)
    : m_file(file)
    , m_fileVersion(fileVersion)
    , m_walker(file.bytesEncoding, codec)
{
}

const std::optional<QList<Span>>& Lookup::spansOf(qsizetype source)
{
    auto known = m_spans.find(source);
    if (known == m_spans.end()) {
        const textDocument::SourceLine& line = m_file.lines[source];
        known = m_spans.insert(source, m_walker.spans(line.content, line.text, line.startState));
    }
    return *known;
}

std::optional<Found> Lookup::bytesOf(const textDocument::EditorLine& line, quint64 linesVersion,
                                     qsizetype unit, qsizetype units)
{
    if (linesVersion != m_fileVersion || line.source < 0 || line.source >= m_file.lines.size())
        return std::nullopt;
    if (unit < 0 || units <= 0 || unit + units > line.text.size())
        return std::nullopt;
    const textDocument::SourceLine& loaded = m_file.lines[line.source];
    if (!loaded.hasBytes)
        return std::nullopt;
    // A line the user changed is written afresh: it has no file bytes.
    const QStringList parts = textDocument::EditorParts(loaded.text);
    if (line.part < 0 || line.part >= parts.size() || parts[line.part] != line.text)
        return std::nullopt;
    const std::optional<QList<Span>>& spans = spansOf(line.source);
    if (!spans)
        return std::nullopt;

    const qsizetype start = partOffset(parts, line.part) + unit;
    const qsizetype end = start + units;
    const auto byUnit = [](const Span& span, qsizetype at) { return span.unit < at; };
    const auto first = std::lower_bound(spans->begin(), spans->end(), start, byUnit);
    const auto last = std::lower_bound(first, spans->end(), end, byUnit);
    if (first == spans->end() || first->unit != start || last == first)
        return std::nullopt;
    const Span& final = *(last - 1);
    if (final.unit + final.units != end)
        return std::nullopt;

    Found found;
    found.bytes = loaded.content.sliced(first->byte, final.byte + final.bytes - first->byte);
    if (last - first == 1 && line.text[unit] == QChar(QChar::ReplacementCharacter))
        found.undecoded = m_walker.freshBytes(Replacement) != found.bytes;
    return found;
}

const textDocument::SourceLine* Lookup::wholeLine(const textDocument::EditorLine& line,
                                                  quint64 linesVersion) const
{
    if (linesVersion != m_fileVersion || line.source < 0 || line.source >= m_file.lines.size() ||
        line.part != 0)
        return nullptr;
    const textDocument::SourceLine& loaded = m_file.lines[line.source];
    return loaded.hasBytes && loaded.text == line.text ? &loaded : nullptr;
}

QString hexText(QByteArrayView bytes)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    QString text;
    text.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        const auto value = static_cast<unsigned char>(byte);
        text += QChar(Digits[value >> 4]);
        text += QChar(Digits[value & 0xF]);
    }
    return text;
}

QString toolTipLine(const std::optional<Found>& found, const std::optional<QByteArray>& shiftJis)
{
    if (!found)
        return {};
    if (found->undecoded)
        return QStringLiteral("読み込めなかったバイト: ") + hexText(found->bytes);
    if (shiftJis && *shiftJis == found->bytes)
        return {};
    return QStringLiteral("ファイル上のバイト: ") + hexText(found->bytes);
}

} // namespace fileBytes
