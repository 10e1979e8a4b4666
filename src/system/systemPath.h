#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// A path as the system gives it: bytes. A Linux file name may hold any
// byte but "/" and NUL; most names are UTF-8, but a name unpacked from a
// zip archive made on Windows is often Shift-JIS. Qt decodes such bytes
// to U+FFFD, after which the text names no file at all.
//
// Here a path is text that gives its bytes back exactly: the bytes are
// read as UTF-8, and each byte of a sequence that is not UTF-8 becomes a
// lone surrogate of its own, U+DC80–U+DCFF for the bytes 0x80–0xFF (the
// way some language runtimes escape names they cannot decode). No UTF-8
// text holds a lone surrogate, so the escaped bytes are told apart from
// characters, and a name that is UTF-8 stays its ordinary text. Files are
// opened by such a path through systemFile, which hands the bytes to the
// system; text for people comes from displayName() or quoted().
namespace systemPath {

// The path of the system's bytes.
QString fromBytes(QByteArrayView bytes);

// The bytes of a path made by fromBytes(): the UTF-8 of its characters,
// each escaped byte as itself. A lone surrogate that escapes no byte
// (U+D800–U+DC7F, U+DD00–U+DFFF, which fromBytes() never makes) becomes
// the UTF-8 of U+FFFD.
QByteArray toBytes(QStringView path);

// Whether the path holds bytes that are not UTF-8.
bool hasEscapedBytes(QStringView path);

// The program's arguments argv[first] … argv[argc - 1] as paths, their
// bytes kept.
QStringList arguments(int argc, const char* const* argv, int first = 1);

// The path for people to read: each part between slashes as UTF-8 where
// it is UTF-8, else as code page 932 where its bytes are code page 932
// throughout (a Shift-JIS name), else as UTF-8 with U+FFFD for the bytes
// that are not.
QString displayName(QStringView path);

// The path as a report line shows it, so that a script reads it back
// whole: as it is when it holds only printable characters, otherwise in
// double quotes with C escapes, as ls and git quote such names: \t \n \r
// \a \b \f \v, \" and \\, and every other control code and every byte
// that is not UTF-8 as three octal digits ("a\nb.txt", "\223\372.txt").
// A name that holds a double quote or a backslash is quoted too, so a
// name that begins with a double quote is never taken for a quoted one.
QString quoted(QStringView path);

} // namespace systemPath
