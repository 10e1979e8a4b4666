#pragma once

#include "document/textEncoding.h"
#include "system/systemFile.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// A whole file's text, read as the editor reads a file but in pieces, so
// that a file of any size is read in little memory: for the command line,
// which checks and converts files without a window.
//
// The file is read twice. The first reading tells its encoding from all
// of its bytes (encodingDetection, as the editor does; or the encoding
// given) and whether it is binary: zero bytes outside UTF-16, where no
// text has them. The second decodes it, the byte-order mark left out. A
// pipe or a terminal (standard input, /dev/stdin) cannot be read twice:
// its bytes are kept in a temporary file during the first reading.
namespace textSource {

using textEncoding::Encoding;

// Why a file's text cannot be had.
enum class Problem {
    None,
    Missing,    // nothing stands at the path
    Folder,     // a folder stands there
    Unreadable, // it cannot be opened or read (error() tells why)
    Binary,     // it holds zero bytes, and is no UTF-16
};

class Reader {
public:
    // The most bytes read at a time.
    static constexpr qsizetype PieceBytes = 1024 * 1024;

    // Opens the file at the path (a systemPath) and reads it once through:
    // its encoding is `given`, or the one its bytes tell.
    static Reader open(const QString& path, std::optional<Encoding> given,
                       qsizetype pieceBytes = PieceBytes);
    // The same for the process's standard input.
    static Reader standardInput(std::optional<Encoding> given, qsizetype pieceBytes = PieceBytes);

    Problem problem() const { return m_problem; }
    // errno of the failure, 0 when none is known.
    int error() const { return m_error; }
    Encoding encoding() const { return m_encoding; }
    // Whether the file begins with the encoding's byte-order mark.
    bool hasMark() const { return m_markBytes > 0; }

    // The pieces of the text, in order; `last` comes with the last one
    // (empty for an empty file). `undecodable` says that a U+FFFD in the
    // piece stands for bytes that did not decode: always in the byte
    // encodings, which have no code for U+FFFD, and in UTF-8 and UTF-16
    // when bytes of the piece did not decode (a sequence cut off at the
    // end of the file included); U+FFFD is then no character of the
    // file's own. Returns the problem met while reading, None when the
    // whole text was handed over.
    using Take = std::function<void(QStringView text, bool last, bool undecodable)>;
    Problem readText(const Take& take);

private:
    Reader(systemFile::FileHandle file, qsizetype pieceBytes);
    void readThrough(std::optional<Encoding> given);
    Problem fail(Problem problem, int error);

    systemFile::FileHandle m_file;
    systemFile::FileHandle m_copy; // a stream's bytes, kept for the second reading
    qsizetype m_pieceBytes;
    Problem m_problem = Problem::None;
    int m_error = 0;
    Encoding m_encoding = Encoding::ShiftJis;
    qsizetype m_markBytes = 0;
};

} // namespace textSource
