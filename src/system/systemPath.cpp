/*
 * Converts between a path's system bytes and text that keeps them: fromBytes decodes runs of
 * strict UTF-8 found by sequenceLength and turns each byte that begins no sequence into a lone
 * surrogate U+DC80–U+DCFF, and toBytes encodes the text between lone surrogates as UTF-8 and turns
 * each escape back into its byte. displayName decodes each part between slashes through
 * readablePart. quoted walks code points, keeps those that needEscape rejects, and writes the rest
 * as letter escapes or as octal digits of their toBytes bytes.
 */
#include "system/systemPath.h"

#include "kanji/codePointText.h"
#include "kanji/cp932.h"

namespace systemPath {
namespace {

// A byte b maps to FirstEscape + (b - 0x80): 0x93 becomes U+DC93.
constexpr char16_t FirstEscape = 0xDC80; // stands for the byte 0x80
constexpr char16_t LastEscape = 0xDCFF;  // … and 0xFF

bool isEscape(char16_t unit)
{
    return unit >= FirstEscape && unit <= LastEscape;
}

bool isContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return byte >= low && byte <= high;
}

// The length of the strict UTF-8 sequence at `i` (no overlong forms, no
// surrogates, nothing beyond U+10FFFF), or 0 when none begins there.
int sequenceLength(QByteArrayView bytes, qsizetype i)
{
    // Past the end this gives 0, which fails every continuation check, so a sequence cut short by
    // the end counts as none.
    const auto at = [&](qsizetype k) -> unsigned char {
        return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0;
    };
    const unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 would only begin overlong forms, and F5–FF would pass U+10FFFF, so they fall to
    // the final branch and give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range narrows: after E0 it must be A0 or more, else the form is
        // overlong; after ED it must be 9F or less, else it encodes a surrogate, so ED A0 80 gives
        // 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be 90 or more, against overlong forms; after F4 it must be
        // 8F or less, keeping the value at or below U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!isContinuation(at(i + 1), low, high))
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!isContinuation(at(i + k)))
            return 0;
    }
    return length;
}

// "\ooo": a byte as a C escape of three octal digits.
void appendOctal(QString& text, unsigned char byte)
{
    text += u'\\';
    // The three digits are the top two bits, the middle three and the low three: 0xFA (250) gives
    // 3, 7, 2, so "\372".
    text += QLatin1Char(static_cast<char>('0' + (byte >> 6)));
    text += QLatin1Char(static_cast<char>('0' + ((byte >> 3) & 7)));
    text += QLatin1Char(static_cast<char>('0' + (byte & 7)));
}

// The C escape of a control code that has a letter of its own.
char letterEscape(char32_t codePoint)
{
    switch (codePoint) {
    case '\a':
        return 'a';
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\v':
        return 'v';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

bool needsEscape(char32_t codePoint, qsizetype length)
{
    const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
    // A surrogate counted as one unit stands alone: an escaped byte or another lone surrogate.
    const bool loneSurrogate = length == 1 && QChar::isSurrogate(codePoint);
    return control || loneSurrogate || codePoint == '"' || codePoint == '\\';
}

// One part of a path between slashes, for people to read.
QString readablePart(QStringView part)
{
    // When cp932 decoding yields any U+FFFD, the bytes are not code page 932 throughout, and UTF-8
    // decoding with U+FFFD takes over.
    if (!hasEscapedBytes(part))
        return part.toString();
    const QByteArray bytes = toBytes(part);
    const QString shiftJis = cp932::decode(bytes);
    if (!shiftJis.contains(QChar(QChar::ReplacementCharacter)))
        return shiftJis;
    return QString::fromUtf8(bytes);
}

} // namespace

QString fromBytes(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        // Runs of whole sequences are decoded at once; a byte that begins
        // none stands for itself.
        qsizetype end = i;
        // Stops at the first byte that begins no sequence; when that byte sits at i, nothing is
        // decoded and only the escape below is added.
        while (end < bytes.size()) {
            const int length = sequenceLength(bytes, end);
            if (length == 0)
                break;
            end += length;
        }
        if (end > i)
            path += QString::fromUtf8(bytes.sliced(i, end - i));
        if (end < bytes.size()) {
            const auto byte = static_cast<unsigned char>(bytes[end]);
            // For the bytes "a\x93b", "a" is decoded, 0x93 becomes U+DC93, and the next pass
            // starts at "b".
            path += QChar(static_cast<char16_t>(FirstEscape + (byte - 0x80)));
            ++end;
        }
        i = end;
    }
    return path;
}

QByteArray toBytes(QStringView path)
{
    static const QByteArray Replacement("\xEF\xBF\xBD");
    QByteArray bytes;
    bytes.reserve(path.size());
    // Only a lone surrogate ends a run, so each run goes through toUtf8 in one call.
    qsizetype start = 0; // the text since the last lone surrogate
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar unit = path[i];
        if (!unit.isSurrogate())
            continue;
        // Low surrogates U+DC00–U+DFFF overlap the escape range, so the low half of a pair is
        // skipped here and never taken for an escaped byte.
        if (unit.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            ++i; // a pair: a character
            continue;
        }
        bytes += path.sliced(start, i - start).toUtf8();
        if (isEscape(unit.unicode()))
            bytes += static_cast<char>(0x80 + (unit.unicode() - FirstEscape));
        else
            bytes += Replacement;
        start = i + 1;
    }
    bytes += path.sliced(start).toUtf8();
    return bytes;
}

bool hasEscapedBytes(QStringView path)
{
    for (qsizetype i = 0; i < path.size(); ++i) {
        // As in toBytes, a pair is skipped whole so that its low half is not counted as an escape.
        if (path[i].isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate())
            ++i;
        else if (isEscape(path[i].unicode()))
            return true;
    }
    return false;
}

QStringList arguments(int argc, const char* const* argv, int first)
{
    QStringList list;
    for (int i = first; i < argc; ++i)
        list << fromBytes(QByteArrayView(argv[i]));
    return list;
}

QString displayName(QStringView path)
{
    QString shown;
    qsizetype start = 0;
    for (;;) {
        const qsizetype slash = path.indexOf(u'/', start);
        // A leading or doubled slash gives an empty part, which passes through unchanged, so every
        // slash is kept.
        shown += readablePart(path.sliced(start, (slash < 0 ? path.size() : slash) - start));
        if (slash < 0)
            return shown;
        shown += u'/';
        start = slash + 1;
    }
}

QString quoted(QStringView path)
{
    bool plain = true;
    // A first pass decides whether any code point needs escaping, so a plain path is returned
    // without quotes.
    for (qsizetype i = 0; i < path.size() && plain;) {
        const codePointText::CodePoint c = codePointText::at(path, i);
        plain = !needsEscape(c.value, c.length);
        i += c.length;
    }
    if (plain)
        return path.toString();

    QString text = QStringLiteral("\"");
    for (qsizetype i = 0; i < path.size();) {
        const codePointText::CodePoint c = codePointText::at(path, i);
        const QStringView character = path.sliced(i, c.length);
        i += c.length;
        if (!needsEscape(c.value, c.length)) {
            text += character;
        } else if (const char letter = letterEscape(c.value)) {
            text += u'\\';
            text += QLatin1Char(letter);
        } else {
            // An escape U+DC93 gives the byte 0x93, so "\223"; a C1 control U+0085 gives C2 85, so
            // "\302\205".
            for (const char byte : toBytes(character))
                appendOctal(text, static_cast<unsigned char>(byte));
        }
    }
    text += u'"';
    return text;
}

} // namespace systemPath
