/*
 * Reads a file's identity, size and times through stat() into a Stamp. Stamps are compared either
 * as the same file or as the same content, and holds() compares the file's bytes themselves.
 */
#include "document/diskStamp.h"

#include "system/systemFile.h"
#include "system/systemPath.h"

#include <sys/stat.h>

namespace diskStamp {
namespace {

qint64 nanoseconds(const timespec& time)
{
    // Example: 3 s and 250 ns give 3000000250.
    return qint64{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

} // namespace

std::optional<Stamp> stampOf(const QString& path)
{
    // An empty path gives no stamp without asking the file system.
    if (path.isEmpty())
        return std::nullopt;
    struct stat status { };
    if (::stat(systemPath::toBytes(path).constData(), &status) != 0)
        return std::nullopt;
    return Stamp{static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
                 static_cast<qint64>(status.st_size), nanoseconds(status.st_mtim),
                 nanoseconds(status.st_ctim)};
}

bool sameFile(const Stamp& a, const Stamp& b)
{
    return a.device == b.device && a.inode == b.inode;
}

bool sameContentStamp(const Stamp& a, const Stamp& b)
{
    return sameFile(a, b) && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

bool holds(const QString& path, const QByteArray& bytes)
{
    systemFile::FileHandle file = systemFile::FileHandle::openForReading(path);
    if (!file.isOpen())
        return false;
    // One byte more than expected shows a file that grew meanwhile.
    QByteArray read(bytes.size() + 1, Qt::Uninitialized);
    const qint64 got = file.read(read.data(), read.size());
    // Expecting 4 bytes reads up to 5. A file that grew returns 5 and one that shrank returns
    // fewer, so both fail before any byte is compared.
    return got == bytes.size() && QByteArrayView(read.constData(), got) == bytes;
}

} // namespace diskStamp
