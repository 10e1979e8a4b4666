#include "document/textEncoding.h"

#include "kanji/codePointText.h"
#include "kanji/cp932.h"
#include "kanji/eucJp.h"
#include "kanji/jisCharacters.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace textEncoding {
namespace {

const QByteArray Utf8Mark("\xEF\xBB\xBF", 3);
const QByteArray Utf16LeMark("\xFF\xFE", 2);
const QByteArray Utf16BeMark("\xFE\xFF", 2);

bool isUtf16(Encoding encoding)
{
    return Info(encoding).unitBytes == 2;
}

// The Qt converter of a Unicode encoding (code page 932 has a codec of its own).
QStringConverter::Encoding qtEncoding(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case Encoding::Utf16Be:
        return QStringConverter::Utf16BE;
    case Encoding::ShiftJis:
    case Encoding::EucJp:
    case Encoding::Iso2022Jp:
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        break;
    }
    return QStringConverter::Utf8;
}

EncodingInfo makeInfo(Encoding encoding, const char* name)
{
    EncodingInfo info;
    info.encoding = encoding;
    info.name = QString::fromUtf8(name);
    return info;
}

MenuEntry menuEntry(const char* name, const char* caption)
{
    return {QLatin1String(name), QString::fromUtf8(caption)};
}

QList<EncodingInfo> makeTable()
{
    EncodingInfo shiftJis = makeInfo(Encoding::ShiftJis, "Shift-JIS");
    shiftJis.namedInTitle = false;
    shiftJis.canLose = true;
    shiftJis.jisBased = true;
    shiftJis.reopenEntry = menuEntry("Sjis", "Shift-JIS(&S)");
    shiftJis.saveEntry = menuEntry("Sjis", "Shift-JIS(&S)");

    EncodingInfo eucJp = makeInfo(Encoding::EucJp, "EUC-JP");
    eucJp.canLose = true;
    eucJp.jisBased = true;
    eucJp.reopenEntry = menuEntry("Eucjp", "EUC-JP(&E)");
    eucJp.saveEntry = menuEntry("Eucjp", "EUC-JP(&E)");

    EncodingInfo iso2022Jp = makeInfo(Encoding::Iso2022Jp, "ISO-2022-JP");
    iso2022Jp.canLose = true;
    iso2022Jp.jisBased = true;
    iso2022Jp.reopenEntry = menuEntry("Iso2022jp", "ISO-2022-JP(&J)");
    iso2022Jp.saveEntry = menuEntry("Iso2022jp", "ISO-2022-JP(&J)");

    EncodingInfo utf8 = makeInfo(Encoding::Utf8, "UTF-8");
    utf8.reopenEntry = menuEntry("Utf8", "UTF-8(&U)");
    utf8.saveEntry = menuEntry("Utf8", "UTF-8(&U)");

    // Reopening as UTF-8 keeps a mark the file begins with.
    EncodingInfo utf8Bom = makeInfo(Encoding::Utf8Bom, "UTF-8 BOM付き");
    utf8Bom.mark = Utf8Mark;
    utf8Bom.saveEntry = menuEntry("Utf8bom", "UTF-8 BOM付き(&B)");

    // UTF-16 is read and written back, never chosen for a save.
    EncodingInfo utf16Le = makeInfo(Encoding::Utf16Le, "UTF-16 LE");
    utf16Le.mark = Utf16LeMark;
    utf16Le.unitBytes = 2;
    utf16Le.reopenEntry = menuEntry("Utf16le", "UTF-16 LE(&L)");

    EncodingInfo utf16Be = makeInfo(Encoding::Utf16Be, "UTF-16 BE");
    utf16Be.mark = Utf16BeMark;
    utf16Be.unitBytes = 2;
    utf16Be.reopenEntry = menuEntry("Utf16be", "UTF-16 BE(&B)");

    return {shiftJis, eucJp, iso2022Jp, utf8, utf8Bom, utf16Le, utf16Be};
}

// A byte-order mark inside the bytes is a character (U+FEFF), never skipped.
constexpr auto KeepMark = QStringConverter::Flag::ConvertInitialBom;
// Each piece on its own: a sequence cut off at its end becomes U+FFFD
// instead of waiting, unseen, for bytes that never come.
constexpr auto OnItsOwn =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

class StandardCodec final : public Codec { };

// Whether the bytes, decoded, give back the text.
bool decodesBackTo(Encoding encoding, const QByteArray& encoded, const QString& text)
{
    switch (encoding) {
    case Encoding::ShiftJis:
        return cp932::decode(encoded) == text;
    case Encoding::EucJp:
        return eucJp::decode(encoded) == text;
    case Encoding::Iso2022Jp:
        return iso2022Jp::decodeLine(encoded).text == text;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    // Unicode encodings write every character but lone surrogates, which
    // are found one by one.
    return true;
}

// Whether the encoding can write the character (one code point) as it is:
// its bytes decode back to it. Some characters code page 932 lacks still
// encode, to the bytes of a look-alike (U+F86F to 87 82, "№"). ISO-2022-JP
// cannot write ESC, SO and SI, which would change its character set.
bool encodable(Encoding encoding, QStringView character)
{
    switch (encoding) {
    case Encoding::ShiftJis: {
        if (character.front().unicode() < 0x80)
            return true;
        const std::optional<QByteArray> bytes = cp932::encodeCharacter(character.toString());
        return bytes && cp932::decode(*bytes) == character;
    }
    case Encoding::EucJp:
        return eucJp::encode(character).lost.isEmpty();
    case Encoding::Iso2022Jp:
        return iso2022Jp::encodeLine(character).lost.isEmpty();
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    return true;
}

} // namespace

const QList<EncodingInfo>& Encodings()
{
    static const QList<EncodingInfo> table = makeTable();
    return table;
}

const EncodingInfo& Info(Encoding encoding)
{
    for (const EncodingInfo& info : Encodings()) {
        if (info.encoding == encoding)
            return info;
    }
    return Encodings().constFirst();
}

QString EncodingName(Encoding encoding)
{
    return Info(encoding).name;
}

QByteArray ByteOrderMark(Encoding encoding)
{
    return Info(encoding).mark;
}

QByteArray LineEndBytes(Encoding encoding, QStringView lineEnd)
{
    const QByteArray ascii = lineEnd.toLatin1();
    if (!isUtf16(encoding))
        return ascii;
    QByteArray wide;
    for (const char c : ascii) {
        if (encoding == Encoding::Utf16Le)
            wide.append(c).append('\0');
        else
            wide.append('\0').append(c);
    }
    return wide;
}

bool SameLineBytes(Encoding a, Encoding b)
{
    const auto family = [](Encoding e) { return e == Encoding::Utf8Bom ? Encoding::Utf8 : e; };
    return family(a) == family(b);
}

Encoding Chosen(Encoding choice, QByteArrayView head)
{
    if ((choice == Encoding::Utf8 || choice == Encoding::Utf8Bom))
        return head.startsWith(Utf8Mark) ? Encoding::Utf8Bom : Encoding::Utf8;
    return choice;
}

QList<ByteLine> SplitLines(Encoding encoding, QByteArrayView bytes)
{
    const qsizetype unit = isUtf16(encoding) ? 2 : 1;
    const qsizetype lowByte = encoding == Encoding::Utf16Be ? 1 : 0;
    // The character at i when it is the unit of an ASCII control: its code, else 0.
    const auto codeAt = [&](qsizetype i) -> char {
        if (i + unit > bytes.size())
            return 0;
        if (unit == 2 && bytes[i + 1 - lowByte] != '\0')
            return 0;
        return bytes[i + lowByte];
    };
    QList<ByteLine> lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i + unit <= bytes.size()) {
        const char code = codeAt(i);
        if (code != '\r' && code != '\n') {
            i += unit;
            continue;
        }
        qsizetype endLength = unit;
        if (code == '\r' && codeAt(i + unit) == '\n')
            endLength = 2 * unit;
        lines.append({bytes.sliced(start, i - start), bytes.sliced(i, endLength)});
        i += endLength;
        start = i;
    }
    lines.append({bytes.sliced(start), {}});
    return lines;
}

struct StreamDecoder::State {
    State(Encoding e, qsizetype keep, const LineState& start)
        : encoding(e)
        , keepUnits(keep)
        , shiftJis(keep)
        , unicode(qtEncoding(e), KeepMark)
        , jisState(start)
    {
    }

    // Counts the decoded text and keeps as much of it as wanted.
    void take(QStringView piece)
    {
        length += piece.size();
        const qsizetype room = keepUnits - text.size();
        if (room > 0)
            text.append(piece.first(std::min(room, piece.size())));
    }

    // EUC-JP and ISO-2022-JP: the bytes left undecoded at the last piece's
    // end (a character it cut off) go first.
    QString decodeJis(QByteArrayView bytes, bool last)
    {
        QByteArray joined;
        if (!pending.isEmpty()) {
            joined = pending + bytes.toByteArray();
            bytes = joined;
        }
        QString decoded;
        qsizetype used = bytes.size();
        if (encoding == Encoding::EucJp) {
            eucJp::DecodedPiece piece =
                last ? eucJp::DecodedPiece{eucJp::decode(bytes), used} : eucJp::decodePiece(bytes);
            decoded = std::move(piece.text);
            used = piece.used;
        } else {
            iso2022Jp::DecodedPiece piece = iso2022Jp::decodePiece(bytes, jisState);
            if (last) {
                iso2022Jp::DecodedLine whole = iso2022Jp::decodeLine(bytes, jisState);
                piece = {std::move(whole.text), whole.end, used};
            }
            decoded = std::move(piece.text);
            jisState = piece.end;
            used = piece.used;
        }
        pending = bytes.sliced(used).toByteArray();
        return decoded;
    }

    Encoding encoding;
    qsizetype keepUnits;
    cp932::Decoder shiftJis;
    QStringDecoder unicode;
    LineState jisState;
    QByteArray pending;
    QString text;
    qsizetype length = 0;
};

StreamDecoder::StreamDecoder(Encoding encoding, qsizetype keepUnits, const LineState& start)
    : m_state(std::make_unique<State>(encoding, keepUnits, start))
{
}

StreamDecoder::~StreamDecoder() = default;

bool StreamDecoder::decode(QByteArrayView bytes, bool last)
{
    State& s = *m_state;
    switch (s.encoding) {
    case Encoding::ShiftJis:
        return s.shiftJis.decode(bytes, last);
    case Encoding::EucJp:
    case Encoding::Iso2022Jp:
        if (!jisCharacters::isAvailable())
            return false;
        s.take(s.decodeJis(bytes, last));
        return true;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    s.take(QString(s.unicode.decode(bytes)));
    return true;
}

const QString& StreamDecoder::text() const
{
    return m_state->encoding == Encoding::ShiftJis ? m_state->shiftJis.text() : m_state->text;
}

QString StreamDecoder::takeText()
{
    if (m_state->encoding == Encoding::ShiftJis)
        return m_state->shiftJis.takeText();
    return std::exchange(m_state->text, QString());
}

qsizetype StreamDecoder::length() const
{
    return m_state->encoding == Encoding::ShiftJis ? m_state->shiftJis.length() : m_state->length;
}

std::optional<DecodedLines> Codec::decodeLines(Encoding encoding,
                                               const QList<QByteArrayView>& lines,
                                               const LineState& start) const
{
    DecodedLines out;
    out.texts.reserve(lines.size());
    out.ends.fill(start, lines.size());
    switch (encoding) {
    case Encoding::ShiftJis: {
        // One converter for all lines; each line ends its own stream.
        cp932::Decoder decoder;
        for (const QByteArrayView line : lines) {
            const qsizetype from = decoder.length();
            if (!line.isEmpty() && !decoder.decode(line, true))
                return std::nullopt;
            out.texts.append(decoder.text().sliced(from));
        }
        return out;
    }
    case Encoding::EucJp:
        if (!jisCharacters::isAvailable())
            return std::nullopt;
        for (const QByteArrayView line : lines)
            out.texts.append(eucJp::decode(line));
        return out;
    case Encoding::Iso2022Jp: {
        if (!jisCharacters::isAvailable())
            return std::nullopt;
        LineState state = start;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            iso2022Jp::DecodedLine line = iso2022Jp::decodeLine(lines[i], state);
            out.texts.append(std::move(line.text));
            state = out.ends[i] = line.end;
        }
        return out;
    }
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    for (const QByteArrayView line : lines) {
        // A lone last byte of UTF-16 forms no character: U+FFFD too (Qt's
        // decoder drops it when it is all there is).
        const bool loneByte = isUtf16(encoding) && line.size() % 2 != 0;
        QStringDecoder decoder(qtEncoding(encoding), OnItsOwn);
        QString text = decoder.decode(loneByte ? line.chopped(1) : line);
        if (loneByte)
            text.append(QChar(QChar::ReplacementCharacter));
        out.texts.append(text);
    }
    return out;
}

std::optional<QByteArray> Codec::encodeLine(Encoding encoding, const QString& text,
                                            const LineState& start, const LineState& end) const
{
    switch (encoding) {
    case Encoding::ShiftJis: {
        if (text.isEmpty())
            return QByteArray();
        // Every non-empty text gives at least one byte, "?" included.
        QByteArray bytes = cp932::encode(text);
        if (bytes.isEmpty())
            return std::nullopt;
        return bytes;
    }
    case Encoding::EucJp:
        if (!jisCharacters::isAvailable())
            return std::nullopt;
        return eucJp::encode(text).bytes;
    case Encoding::Iso2022Jp:
        if (!jisCharacters::isAvailable())
            return std::nullopt;
        return iso2022Jp::encodeLine(text, start, end).bytes;
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        break;
    }
    // On its own too: a lone surrogate at the end is written, not held back.
    QStringEncoder encoder(qtEncoding(encoding), OnItsOwn);
    return QByteArray(encoder.encode(text));
}

const Codec& Standard()
{
    static const StandardCodec codec;
    return codec;
}

QList<Unrepresentable> FindUnrepresentable(Encoding encoding, const QString& text,
                                           const QByteArray& encoded)
{
    QList<Unrepresentable> found;
    const bool mayLack = Info(encoding).canLose && !decodesBackTo(encoding, encoded, text);
    // UTF-16 writes a lone surrogate as it is; the others cannot.
    const bool holdsSurrogates = isUtf16(encoding);
    if (!mayLack && !text.contains(QChar(QChar::ReplacementCharacter))) {
        const bool loneSurrogate =
            !holdsSurrogates &&
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        if (!loneSurrogate)
            return found;
    }
    for (qsizetype i = 0; i < text.size();) {
        const codePointText::CodePoint c = codePointText::at(text, i);
        bool lacking = c.value == QChar::ReplacementCharacter;
        if (text.at(i).isSurrogate() && c.length == 1)
            lacking = !holdsSurrogates;
        else if (!lacking && mayLack)
            lacking = !encodable(encoding, QStringView(text).sliced(i, c.length));
        if (lacking)
            found.append({c.value, i});
        i += c.length;
    }
    return found;
}

std::optional<qsizetype> PrefixBytes(Encoding encoding, QByteArrayView bytes, const QString& prefix,
                                     const LineState& start, const Codec& codec)
{
    // The code units of the whole characters among the first n bytes never
    // fall as n grows, so the first n that reaches the prefix's length is
    // found by halving; the bytes up to it must then decode to the prefix.
    const auto wholeUnits = [&](qsizetype n) {
        StreamDecoder decoder(encoding, 0, start);
        decoder.decode(bytes.first(n), false);
        return decoder.length();
    };
    qsizetype low = 0;
    qsizetype high = bytes.size();
    if (wholeUnits(high) < prefix.size())
        return std::nullopt;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (wholeUnits(middle) >= prefix.size())
            high = middle;
        else
            low = middle + 1;
    }
    // Bytes that the stream still held back at `low` (a lead byte whose
    // trail byte turned out not to fit) read, at the end of a line, as the
    // U+FFFD the prefix may end in: a few counts below are tried too.
    constexpr qsizetype HeldBackBytes = 3;
    for (qsizetype n = low; n >= std::max<qsizetype>(0, low - HeldBackBytes); --n) {
        const std::optional<DecodedLines> decoded =
            codec.decodeLines(encoding, {bytes.first(n)}, start);
        if (!decoded)
            return std::nullopt;
        if (decoded->texts.constFirst() == prefix)
            return n;
    }
    return std::nullopt;
}

} // namespace textEncoding
