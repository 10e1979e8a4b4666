/*
 * Reads a file or standard input in two passes so that a text of any size is handled a piece at a
 * time. The first pass, readThrough, runs when a Reader is built: it collects the first three
 * bytes, notes any zero byte, feeds the detector unless an encoding was given, and copies a
 * stream's bytes to a temporary file. readText then rewinds that copy, or the file itself, and
 * drops the mark's bytes. It decodes each piece with Qt's decoder for UTF-8 and UTF-16, or with
 * textEncoding's StreamDecoder otherwise. A problem recorded by fail makes every later readText
 * return it at once.
 */
#include "document/textSource.h"

#include "document/encodingDetection.h"

#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <utility>

namespace textSource {
namespace {

using systemFile::FileHandle;
using systemFile::Kind;

// UTF-8 and UTF-16, the encodings that lose no character.
bool isUnicode(Encoding encoding)
{
    return !textEncoding::Info(encoding).canLose;
}

// Qt's decoder of UTF-8 or UTF-16, which also tells whether bytes of a
// piece did not decode, and gives U+FFFD for a sequence the end of the
// file cut off (Qt would wait for its rest for ever).
class UnicodeDecoder : public QStringDecoder {
public:
    // With ConvertInitialBom the decoder strips no mark itself: readText skips the mark by byte
    // count, so a U+FEFF after it stays a character of the text.
    explicit UnicodeDecoder(textEncoding::Encoding encoding)
        : QStringDecoder(qtEncodingOf(encoding), Flag::ConvertInitialBom)
    {
    }

    QString decodePiece(QByteArrayView bytes, bool last, bool& undecodable)
    {
        // invalidChars counts over the decoder's whole life, so only the difference tells about
        // this piece; the state also carries a sequence split between two pieces until its rest
        // arrives.
        const qsizetype before = state.invalidChars;
        QString text = decode(bytes);
        undecodable = state.invalidChars != before;
        // A UTF-8 file ending in the first two bytes of a three-byte sequence leaves them pending,
        // and they come out as one U+FFFD.
        if (last && state.remainingChars != 0) {
            text += QChar(QChar::ReplacementCharacter);
            undecodable = true;
        }
        return text;
    }

private:
    static QStringConverter::Encoding qtEncodingOf(textEncoding::Encoding encoding)
    {
        if (encoding == textEncoding::Encoding::Utf16Le)
            return QStringConverter::Utf16LE;
        if (encoding == textEncoding::Encoding::Utf16Be)
            return QStringConverter::Utf16BE;
        // Every encoding other than the two UTF-16 ones decodes as UTF-8.
        return QStringConverter::Utf8;
    }
};

// Reads the next piece into the buffer (resized to what was read); `last`
// when the file ends with it.
bool readPiece(FileHandle& file, QByteArray& buffer, qsizetype pieceBytes, bool& last)
{
    // A file whose size is a multiple of the piece ends with one more read that gets 0 bytes: with
    // pieces of 4, an 8-byte file reads 4, 4, then an empty last piece.
    buffer.resize(pieceBytes);
    const qint64 got = file.read(buffer.data(), pieceBytes);
    if (got < 0)
        return false;
    buffer.resize(got);
    last = got < pieceBytes;
    return true;
}

} // namespace

Reader::Reader(FileHandle file, qsizetype pieceBytes)
    : m_file(std::move(file))
    , m_pieceBytes(std::max<qsizetype>(pieceBytes, 1))
{
}

Reader Reader::open(const QString& path, std::optional<Encoding> given, qsizetype pieceBytes)
{
    Reader reader(FileHandle::openForReading(path), pieceBytes);
    if (!reader.m_file.isOpen()) {
        const int error = reader.m_file.error();
        // Any other errno stays Unreadable unless fail turns it into Folder.
        reader.fail(error == ENOENT ? Problem::Missing : Problem::Unreadable, error);
        return reader;
    }
    reader.readThrough(given);
    return reader;
}

Reader Reader::standardInput(std::optional<Encoding> given, qsizetype pieceBytes)
{
    Reader reader(FileHandle::standardInput(), pieceBytes);
    reader.readThrough(given);
    return reader;
}

Problem Reader::fail(Problem problem, int error)
{
    // Opening a folder can fail with EISDIR instead of succeeding, and then it is still reported
    // as a folder.
    if (problem == Problem::Unreadable && error == EISDIR)
        problem = Problem::Folder;
    m_problem = problem;
    m_error = error;
    return problem;
}

void Reader::readThrough(std::optional<Encoding> given)
{
    const Kind kind = m_file.kind();
    if (kind == Kind::Folder) {
        fail(Problem::Folder, EISDIR);
        return;
    }
    // A pipe or a terminal gives its bytes once: they are kept.
    if (kind != Kind::File) {
        // Only a regular file can be rewound for the second pass.
        m_copy = FileHandle::temporary();
        if (!m_copy.isOpen()) {
            fail(Problem::Unreadable, m_copy.error());
            return;
        }
    }
    encodingDetection::Detector detector;
    QByteArray head; // where a byte-order mark stands
    bool zeroBytes = false;
    QByteArray buffer;
    for (bool last = false; !last;) {
        if (!readPiece(m_file, buffer, m_pieceBytes, last)) {
            fail(Problem::Unreadable, m_file.error());
            return;
        }
        // The head fills across pieces: with 1-byte pieces, each of the first three pieces adds
        // one byte.
        if (head.size() < 3)
            head += buffer.left(3 - head.size());
        zeroBytes = zeroBytes || std::memchr(buffer.constData(), 0, buffer.size()) != nullptr;
        // The detector sees every byte only when no encoding was given.
        if (!given)
            detector.add(buffer);
        if (m_copy.isOpen() && !m_copy.writeAll(buffer)) {
            fail(Problem::Unreadable, m_copy.error());
            return;
        }
    }
    m_encoding = given ? textEncoding::Chosen(*given, head) : detector.finish();
    const QByteArray mark = textEncoding::ByteOrderMark(m_encoding);
    // A UTF-8 mark is 3 bytes and a UTF-16 mark 2, so the three head bytes are enough; a head that
    // does not start with the mark counts 0.
    m_markBytes = !mark.isEmpty() && head.startsWith(mark) ? mark.size() : 0;
    // The encoding stays set even when the file is judged binary; the problem carries errno 0.
    if (zeroBytes && textEncoding::Info(m_encoding).unitBytes != 2)
        fail(Problem::Binary, 0);
}

Problem Reader::readText(const Take& take)
{
    if (m_problem != Problem::None)
        return m_problem;
    FileHandle& file = m_copy.isOpen() ? m_copy : m_file;
    // Rewinding lets readText run again after a full reading.
    if (!file.rewind())
        return fail(Problem::Unreadable, file.error());

    const bool unicode = isUnicode(m_encoding);
    UnicodeDecoder unicodeDecoder(m_encoding);
    textEncoding::StreamDecoder byteDecoder(m_encoding, textEncoding::StreamDecoder::KeepAll);
    // The mark can span pieces: with 1-byte pieces and a 3-byte mark, each of the first three
    // pieces is wholly skipped and hands an empty text to take.
    qsizetype markLeft = m_markBytes;
    QByteArray buffer;
    for (bool last = false; !last;) {
        if (!readPiece(file, buffer, m_pieceBytes, last))
            return fail(Problem::Unreadable, file.error());
        const qsizetype skipped = std::min(markLeft, buffer.size());
        markLeft -= skipped;
        const QByteArrayView piece = QByteArrayView(buffer).sliced(skipped);
        if (unicode) {
            bool undecodable = false;
            const QString text = unicodeDecoder.decodePiece(piece, last, undecodable);
            take(text, last, undecodable);
        } else {
            if (!byteDecoder.decode(piece, last))
                return fail(Problem::Unreadable, 0);
            take(byteDecoder.takeText(), last, true);
        }
    }
    return Problem::None;
}

} // namespace textSource
