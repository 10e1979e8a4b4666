#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// Small stateless routines for files, paths and numbers.
namespace modStdLib {

// ---- Paths -----------------------------------------------------------------
//
// Both "\" and "/" separate folders, so Windows paths and POSIX paths split
// alike. A path's root is one of
//   - a network share: "\\server\share" (the path begins with two backslashes);
//   - the POSIX root "/" (the path begins with a slash);
//   - a drive: everything up to and including a colon in the path's first
//     part, as "C:" in "C:\dir\a.txt" ("dir/a:b.txt" has no root: a colon
//     after a separator is part of a POSIX file name).
// A path that begins with a single backslash, or a relative path, has none.
//
//   path                  PathRoot          PathDirectory        PathFileName
//   C:\dir\sub\a.txt      C:                C:\dir\sub           a.txt
//   C:\a.txt              C:                C:\                  a.txt
//   \\server\share\a.txt  \\server\share    \\server\share\      a.txt
//   /home/u/a.txt         /                 /home/u              a.txt
//   /a.txt                /                 /                    a.txt
//   a.txt                 (empty)           (empty)              a.txt
//   dir/a.txt             (empty)           (empty)              dir/a.txt

// The path's root, or the empty text when it has none.
QString PathRoot(const QString& path);
// The root and the folders, without the file name; empty without a root.
QString PathDirectory(const QString& path);
// What follows PathDirectory, without the separator between them.
QString PathFileName(const QString& path);
// The folder, exactly one separator, then the file name: the reverse of
// PathDirectory and PathFileName. A folder that already ends in a
// separator ("/", or a drive root such as "C:\\") gets none added.
QString PathJoin(const QString& folder, const QString& fileName);

// ---- Files ----------------------------------------------------------------
//
// Text files are code page 932 bytes without header or byte-order mark,
// read and written whole; line ends are left as they are.

enum class ReadStatus {
    Read,       // the file was read (an empty file too)
    Missing,    // nothing stands at the path (or the path is empty)
    Unreadable, // something stands there that cannot be read: no access,
                // a folder, a device, a read error
};

// Reads the file in pieces of at most chunkBytes, handing each to `take`;
// the last piece (empty for an empty file) comes with last = true. `take`
// returns false when it has had enough, which ends the reading early and
// still counts as Read.
ReadStatus ReadFileChunks(const QString& path, qsizetype chunkBytes,
                          const std::function<bool(QByteArrayView piece, bool last)>& take);

// The whole file decoded from code page 932. When the file is missing or
// unreadable the result is `fallback`; *status (when given) tells which.
QString ReadFileText(const QString& path, const QString& fallback, ReadStatus* status = nullptr);

// What WriteFileBytes may do when no new file can be made beside the old
// one (the folder is read-only, but the file is writable).
enum class WriteFallback {
    None,    // fail; the old file stays as it is
    InPlace, // write into the old file itself, after a complete copy of its
             // bytes is safely on disk in the temporary folder; a failed
             // write puts the old bytes back from it (and keeps the copy,
             // "quorvin-backup-*", when even that fails)
};

// Replaces the file's content with the bytes, safely: they go to a new
// file beside it, which then takes the old one's place, so a failure at any
// step leaves the old file exactly as it was. Returns the count of bytes
// written, or -1 when the write failed or was refused. Refused are paths
// where something other than a regular file stands, and files the user may
// not write or whose permission bits grant no write access at all (even to
// root). A symbolic link is followed: the file it points to is written and
// the link stays. The old file's permissions are kept, and so are its owner
// and group as far as the user may set them (root always).
qint64 WriteFileBytes(const QString& path, const QByteArray& bytes,
                      WriteFallback fallback = WriteFallback::None);

// The text encoded in code page 932 (a character the code page lacks
// becomes "?") and written with WriteFileBytes. Returns the count of bytes
// written, or -1.
qint64 WriteFileText(const QString& path, const QString& text);

// True when a regular file stands at the path (a link to one counts).
bool IsFile(const QString& path);

// ---- Numbers --------------------------------------------------------------

// The text as a 16-bit integer, read in the user's locale: blanks around it
// are allowed and a fraction is rounded to the nearest integer, halves to
// even. Nothing when the text is empty, not a number or out of range.
std::optional<std::int16_t> ToInt16(const QString& text);

// True when the text reads as a 16-bit integer (ToInt16) within min..max.
bool CheckRange(const QString& text, std::int16_t min, std::int16_t max);

} // namespace modStdLib
