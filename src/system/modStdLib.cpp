#include "system/modStdLib.h"

#include "kanji/cp932.h"
#include "system/systemFile.h"
#include "system/systemPath.h"
#include "system/twips.h"

#include <QDir>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>

namespace modStdLib {
namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

qsizetype firstSeparator(const QString& text, qsizetype from = 0)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (isSeparator(text.at(i)))
            return i;
    }
    return -1;
}

qsizetype lastSeparator(const QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (isSeparator(text.at(i)))
            return i;
    }
    return -1;
}

// "\\server\share" from "\\server\share\dir\a.txt"; empty without a share.
QString networkShareRoot(const QString& path)
{
    const qsizetype serverEnd = firstSeparator(path, 2);
    if (serverEnd < 0)
        return {};
    const qsizetype shareEnd = firstSeparator(path, serverEnd + 1);
    return shareEnd < 0 ? path : path.left(shareEnd);
}

// "C:" from "C:\dir\a.txt": up to a colon in the path's first part.
QString driveRoot(const QString& path)
{
    const qsizetype colon = path.indexOf(u':');
    if (colon < 0)
        return {};
    const qsizetype separator = firstSeparator(path);
    if (separator >= 0 && separator < colon)
        return {};
    return path.left(colon + 1);
}

// A file opened for reading and writing by its path's bytes, closed when
// it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

bool writeAllAt(int descriptor, QByteArrayView bytes, qint64 offset)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::pwrite(descriptor, bytes.data() + done,
                                         static_cast<size_t>(bytes.size() - done), offset + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Copies the first `size` bytes of one file over the start of another,
// cuts the other to that size and waits until the disk has them.
bool copyBytes(int from, int to, qint64 size)
{
    constexpr qint64 ChunkBytes = 1 << 20;
    QByteArray chunk(static_cast<qsizetype>(std::min(ChunkBytes, std::max<qint64>(size, 1))),
                     Qt::Uninitialized);
    for (qint64 copied = 0; copied < size;) {
        const qint64 want = std::min<qint64>(chunk.size(), size - copied);
        const ssize_t got = ::pread(from, chunk.data(), static_cast<size_t>(want), copied);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !writeAllAt(to, QByteArrayView(chunk.constData(), got), copied))
            return false;
        copied += got;
    }
    return ::ftruncate(to, size) == 0 && ::fsync(to) == 0;
}

// Writes the bytes into the file itself, where no new file can be made
// beside it. First a whole copy of its old bytes goes to the temporary
// folder and onto the disk; a write that fails half way puts them back.
qint64 writeInPlace(const QString& target, const QByteArray& bytes)
{
    const Descriptor file(::open(systemPath::toBytes(target).constData(), O_RDWR | O_CLOEXEC));
    struct stat old { };
    if (!file.isOpen() || ::fstat(file.get(), &old) != 0)
        return -1;
    const qint64 oldSize = old.st_size;
    QByteArray backupName = systemPath::toBytes(QDir::tempPath()) + "/quorvin-backup-XXXXXX";
    const Descriptor backup(::mkstemp(backupName.data()));
    if (!backup.isOpen())
        return -1;
    if (!copyBytes(file.get(), backup.get(), oldSize)) {
        ::unlink(backupName.constData());
        return -1;
    }
    if (writeAllAt(file.get(), bytes, 0) && ::ftruncate(file.get(), bytes.size()) == 0 &&
        ::fsync(file.get()) == 0) {
        ::unlink(backupName.constData());
        return bytes.size();
    }
    // Should even the way back fail, the copy stays where it is for the user.
    if (copyBytes(backup.get(), file.get(), oldSize))
        ::unlink(backupName.constData());
    return -1;
}

} // namespace

QString PathRoot(const QString& path)
{
    if (path.startsWith(QLatin1String("\\\\")))
        return networkShareRoot(path);
    if (path.startsWith(u'/'))
        return QStringLiteral("/");
    return driveRoot(path);
}

QString PathDirectory(const QString& path)
{
    QString directory = PathRoot(path);
    if (directory.isEmpty())
        return {};
    QString rest = path.mid(directory.size());
    if (!rest.isEmpty() && isSeparator(rest.front())) {
        directory += rest.front();
        rest.remove(0, 1);
    }
    const qsizetype last = lastSeparator(rest);
    return last < 0 ? directory : directory + rest.left(last);
}

QString PathFileName(const QString& path)
{
    QString name = path.mid(PathDirectory(path).size());
    if (!name.isEmpty() && isSeparator(name.front()))
        name.remove(0, 1);
    return name;
}

QString PathJoin(const QString& folder, const QString& fileName)
{
    const bool endsInSeparator = folder.endsWith(u'/') || folder.endsWith(u'\\');
    return endsInSeparator ? folder + fileName : folder + QDir::separator() + fileName;
}

ReadStatus ReadFileChunks(const QString& path, qsizetype chunkBytes,
                          const std::function<bool(QByteArrayView piece, bool last)>& take)
{
    if (path.isEmpty())
        return ReadStatus::Missing;
    const systemFile::Status status = systemFile::statusOf(path);
    if (status.kind == systemFile::Kind::Missing)
        return ReadStatus::Missing;
    if (status.kind != systemFile::Kind::File)
        return ReadStatus::Unreadable;
    systemFile::FileHandle file = systemFile::FileHandle::openForReading(path);
    if (!file.isOpen())
        return ReadStatus::Unreadable;
    QByteArray buffer(std::max<qsizetype>(chunkBytes, 1), Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return ReadStatus::Unreadable;
        offset += got;
        // The last piece is the one that reaches the size the file had, or
        // a short one (a file that shrank while it was read).
        const bool last = got < buffer.size() || offset >= status.size;
        if (!take(QByteArrayView(buffer.constData(), got), last) || last)
            return ReadStatus::Read;
    }
}

QString ReadFileText(const QString& path, const QString& fallback, ReadStatus* status)
{
    constexpr qsizetype ChunkBytes = 1 << 20;
    cp932::Decoder decoder;
    const ReadStatus read = ReadFileChunks(path, ChunkBytes, [&](QByteArrayView piece, bool last) {
        return decoder.decode(piece, last);
    });
    if (status)
        *status = read;
    return read == ReadStatus::Read ? decoder.text() : fallback;
}

qint64 WriteFileBytes(const QString& path, const QByteArray& bytes, WriteFallback fallback)
{
    if (path.isEmpty())
        return -1;
    const QString target = systemFile::finalTarget(path);
    const systemFile::Status existing = systemFile::statusOf(target);
    const bool exists = existing.kind != systemFile::Kind::Missing;
    if (exists &&
        !(existing.kind == systemFile::Kind::File && systemFile::grantsWrite(target, existing)))
        return -1;
    // The new content goes to a temporary file in the same folder that
    // replaces the old file only once it is complete and on the disk.
    systemFile::NewFile file(target);
    if (!file.open()) {
        // No new file beside the old one (a read-only folder).
        const bool inPlace = fallback == WriteFallback::InPlace && exists;
        return inPlace ? writeInPlace(target, bytes) : -1;
    }
    if (exists)
        file.keepAttributes(existing);
    if (!file.write(bytes) || !file.syncToDisk() || !file.commit())
        return -1;
    return bytes.size();
}

qint64 WriteFileText(const QString& path, const QString& text)
{
    return WriteFileBytes(path, cp932::encode(text));
}

bool IsFile(const QString& path)
{
    return !path.isEmpty() && systemFile::statusOf(path).kind == systemFile::Kind::File;
}

std::optional<std::int16_t> ToInt16(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale().toDouble(trimmed, &ok);
    // Far outside the range: refuse before rounding, which works in a long.
    if (!ok || !std::isfinite(value) || std::fabs(value) > 1e6)
        return std::nullopt;
    const double rounded = static_cast<double>(twips::roundHalfEven(value));
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

bool CheckRange(const QString& text, std::int16_t min, std::int16_t max)
{
    const std::optional<std::int16_t> value = ToInt16(text);
    return value && *value >= min && *value <= max;
}

} // namespace modStdLib
