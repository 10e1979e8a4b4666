#pragma once

#include "document/textDocument.h"
#include "document/textEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The bytes a document's file holds for the characters the editor shows.
//
// A loaded line keeps the bytes it was read from; walking them in their
// encoding tells which bytes stand for which character of the line's text.
// Most characters' bytes are what the encoding writes for them anew; a line
// read from a Windows file may also hold the second code of a character
// that code page 932 has twice (ED 40 for 纊, which it writes as FA 5C), and
// bytes that did not decode become U+FFFD. Only an editor line that is
// still a loaded line, with its loaded text, has file bytes.
namespace fileBytes {

using textEncoding::Encoding;

// Where one code point of a line's text lies among the line's bytes.
struct Span {
    qsizetype unit = 0;  // where it begins in the text, in UTF-16 code units
    qsizetype units = 0; // 1, or 2 for a surrogate pair
    qsizetype byte = 0;  // where its bytes begin among the line's bytes
    qsizetype bytes = 0; // how many bytes stand for it
    bool operator==(const Span&) const = default;
};

// Walks the bytes of lines of one encoding, asking the codec what the bytes
// mean, so that every encoding the codec decodes is walked alike.
class LineWalker {
public:
    explicit LineWalker(Encoding encoding,
                        const textEncoding::Codec& codec = textEncoding::Standard());

    // A span for every code point of `text`, in order, when `bytes` (a
    // line without its line end, which starts in the state given) decode
    // to `text` one code point after the other: each code point's bytes
    // decode on their own to it, and a U+FFFD takes the bytes the decoder
    // replaced by it. In ISO-2022-JP the bytes are decoded in the
    // character set in force, and the escape sequences that choose it
    // belong to no code point. Nothing when the bytes cannot be matched
    // with the text so (bytes of another text).
    std::optional<QList<Span>> spans(QByteArrayView bytes, QStringView text,
                                     const textEncoding::LineState& start = {});

    // The bytes the encoding writes for the code point anew, when they
    // decode back to it; nothing when the encoding lacks it.
    std::optional<QByteArray> freshBytes(char32_t codePoint);

private:
    // A run of bytes that decodes to what was wanted, and the state it
    // leaves.
    struct Run {
        qsizetype length = 0;
        textEncoding::LineState end;
    };

    // The shortest run of at most MaxBytes bytes at `at` that decodes to
    // exactly `wanted` from the state given, when `wanted` is not U+FFFD;
    // for U+FFFD every run that decodes to exactly one U+FFFD, longest
    // first.
    QList<Run> runsAt(QByteArrayView bytes, qsizetype at, QStringView wanted,
                      const textEncoding::LineState& state);

    Encoding m_encoding;
    const textEncoding::Codec& m_codec;
    QHash<char32_t, std::optional<QByteArray>> m_fresh;
};

// What the file holds for some characters of an editor line.
struct Found {
    QByteArray bytes;
    // The characters are one U+FFFD that stands for bytes that did not
    // decode (not a U+FFFD the file holds as a character).
    bool undecoded = false;
    bool operator==(const Found&) const = default;
};

// The file bytes behind editor lines, for one version of a document's
// lines. Each loaded line is walked once, at its first question.
class Lookup {
public:
    Lookup(const textDocument::DocumentFile& file, quint64 fileVersion,
           const textEncoding::Codec& codec = textEncoding::Standard());

    // The bytes the file holds for the code units [unit, unit + units) of
    // the editor line, when the line is still a loaded line of this version
    // (linesVersion is the version its source refers to) showing its
    // loaded text, and the range begins and ends between code points.
    std::optional<Found> bytesOf(const textDocument::EditorLine& line, quint64 linesVersion,
                                 qsizetype unit, qsizetype units);

    // The loaded line the editor line still is as a whole (all of it in
    // one editor line) with its loaded text, with its bytes and line end;
    // nothing otherwise.
    const textDocument::SourceLine* wholeLine(const textDocument::EditorLine& line,
                                              quint64 linesVersion) const;

    // The encoding of the file's bytes.
    Encoding encoding() const { return m_file.bytesEncoding; }

private:
    const std::optional<QList<Span>>& spansOf(qsizetype source);

    const textDocument::DocumentFile& m_file;
    quint64 m_fileVersion;
    LineWalker m_walker;
    QHash<qsizetype, std::optional<QList<Span>>> m_spans;
};

// Bytes as two upper-case hexadecimal digits each, separated by blanks:
// "ED 40".
QString hexText(QByteArrayView bytes);

// The details tooltip's line about the file's own bytes for one character:
// "読み込めなかったバイト: 85 40" for a U+FFFD that stands for bytes that did
// not decode, "ファイル上のバイト: ED 40" when the bytes are not the
// character's Shift-JIS code (`shiftJis`, nothing when it has none), and
// the empty text when they are or the file holds none for it.
QString toolTipLine(const std::optional<Found>& found, const std::optional<QByteArray>& shiftJis);

} // namespace fileBytes
