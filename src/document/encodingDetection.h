#pragma once

#include "document/byteSyntax.h"
#include "document/textEncoding.h"
#include "system/modStdLib.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// How the encoding of a file is recognised, from all of its bytes:
//  1. a byte-order mark: UTF-8, UTF-16 LE or UTF-16 BE;
//  2. line ends that are UTF-16 code units (0D 00 0A 00 or 00 0D 00 0A),
//     at least two, in one byte order and none in the other, in bytes that
//     are UTF-16 in that order (a lone surrogate per line allowed: a
//     character cut in two): UTF-16 without a mark. A byte encoding never
//     writes the zero bytes these need;
//  3. bytes that are strict UTF-8 throughout and hold a character of three
//     or more bytes (every kana and kanji): UTF-8. Two-byte sequences
//     alone do not count, since a few half-width katakana of code page 932
//     look like them;
//  4. bytes that are all printable ASCII: Shift-JIS, the program's own
//     encoding (every encoding offered reads ASCII alike);
//  5. ICU's charset detector, which knows Japanese, judges a sample: the
//     lines that hold anything but printable ASCII, up to 64 KiB, so that a
//     Japanese word late in a long English text still counts and a large
//     file costs no more than a small one (the first 64 KiB of bytes with a
//     zero byte). Its answers are taken best first; an answer counts when
//     it is an encoding the program offers, the detector is more than
//     barely sure of it (for UTF-16, which it judges from the first 15 code
//     units, fairly sure), the whole file follows that encoding's byte
//     syntax (a file that is UTF-8 for its first 64 KiB and not later is
//     not UTF-8; seven-bit bytes are not UTF-8 but ASCII) and, for a byte
//     encoding, the file holds no zero byte;
//  6. when the detector knows nothing that counts (a few words give it no
//     evidence): the reading that looks most like Japanese text
//     (japaneseReading) of the sample in Shift-JIS and EUC-JP and of the
//     file's start in UTF-16 in either order. Shift-JIS, whose documents
//     keep every byte, stays unless another reading, whose byte syntax the
//     whole file follows, scores higher, and a UTF-16 one must score above
//     nothing: 日本語です。 in EUC-JP reads as kana and common kanji, in
//     Shift-JIS as half-width katakana around codes that hold nothing.
namespace encodingDetection {

using textEncoding::Encoding;

// One answer of the charset detector: ICU's name of a charset and how sure
// it is of it, from 0 to 100.
struct Guess {
    QString name;
    int confidence = 0;
};

// The charset detector's answers for the bytes, most likely first; none
// when the detector cannot be used.
QList<Guess> guesses(QByteArrayView bytes);

// The program's encoding that a charset name of the detector stands for.
std::optional<Encoding> encodingOfCharset(QStringView name);

// Recognises a file's encoding from its bytes, given in pieces as they are
// read; finish() gives the answer once every piece is in.
class Detector {
public:
    // The most bytes of the file the charset detector judges.
    static constexpr qsizetype SampleBytes = 64 * 1024;

    void add(QByteArrayView piece);
    // The encoding to open the file with. Call once, after the last piece.
    Encoding finish();

    // What the charset detector judges (complete once finish() ran): the
    // lines that hold anything but printable ASCII; for bytes with a zero
    // byte, which UTF-16 has in every ASCII character and whose lines are
    // not the runs between its 0A bytes, the first SampleBytes.
    const QByteArray& sample() const { return m_zeroByte ? m_start : m_sample; }
    // The first bytes (up to three), where a byte-order mark stands.
    const QByteArray& head() const { return m_head; }

private:
    void gatherSample(QByteArrayView piece);
    void endLine();
    bool follows(Encoding encoding) const;
    Encoding likeliestReading() const;

    QByteArray m_head;       // the first bytes, for a byte-order mark
    QByteArray m_start;      // the first SampleBytes: UTF-16 is judged from them
    qsizetype m_size = 0;    // the bytes so far
    bool m_zeroByte = false; // whether one of them was 00
    byteSyntax::Utf8Check m_utf8;
    byteSyntax::ShiftJisCheck m_shiftJis;
    byteSyntax::EucJpCheck m_eucJp;
    byteSyntax::SevenBitCheck m_sevenBit;
    byteSyntax::Utf16Check m_utf16;
    QByteArray m_sample;
    QByteArray m_line; // the line being read, up to SampleBytes of it
    bool m_lineCounts = false;
};

// The encoding to open a file with, from all of its bytes.
Encoding detect(QByteArrayView bytes);

// The encoding to open the file at the path with, from all of its bytes,
// read in pieces of `pieceBytes`; the status tells whether it was read.
struct FileEncoding {
    modStdLib::ReadStatus status = modStdLib::ReadStatus::Missing;
    Encoding encoding = Encoding::ShiftJis;
    qsizetype markBytes = 0; // the byte-order mark the file begins with
};
FileEncoding detectFile(const QString& path, qsizetype pieceBytes);

} // namespace encodingDetection
