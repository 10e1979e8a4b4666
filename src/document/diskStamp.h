#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What tells whether a file is still the one the program read or wrote:
// which file stands at the path (device and inode: a file replaced by
// another one is another file), its size, and the times of its last change
// of content and of status, to the nanosecond as the file system keeps
// them. Two writes within one tick of the file system's clock can leave all
// of these alike, so whoever holds the bytes also compares them (holds()).
// The status time also moves when only the file's mode, owner or links
// change, which leaves its bytes alone; it alone tells of a write whose
// modification time was put back, so it decides only for whoever does not
// hold all the bytes.
namespace diskStamp {

struct Stamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const Stamp&) const = default;
};

// The stamp of the file at the path (a link is followed); nothing when no
// file stands there or it cannot be looked at.
std::optional<Stamp> stampOf(const QString& path);

// True when the stamps are of the same file (device and inode).
bool sameFile(const Stamp& a, const Stamp& b);

// True when the stamps are of the same file, of the same size and last
// written at the same time: all that a change of content shows, whatever
// changed of the file's status (its mode, owner or links) besides.
bool sameContentStamp(const Stamp& a, const Stamp& b);

// True when the file at the path holds exactly these bytes.
bool holds(const QString& path, const QByteArray& bytes);

} // namespace diskStamp
