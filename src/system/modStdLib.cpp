#include "system/modStdLib.h"

#include "kanji/cp932.h"
#include "system/twips.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include <algorithm>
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

// The file that the path finally names when symbolic links are followed;
// the path itself when it is no link. A link to nothing gives the path it
// points to, so writing there creates the file and keeps the link.
// (QSaveFile of Qt 6.4 follows links by itself too, but its documentation
// does not promise it.)
QString finalTarget(const QString& path)
{
    constexpr int MaxLinks = 40;
    QFileInfo info(path);
    for (int step = 0; step < MaxLinks && info.isSymbolicLink(); ++step)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

bool grantsWrite(const QFileInfo& file)
{
    constexpr QFileDevice::Permissions anyWriteBit =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return file.isWritable() && (file.permissions() & anyWriteBit);
}

// Gives the new file (still under its temporary name) the old file's owner
// and group, as far as the user may: root always, others only a group
// they belong to. Otherwise the new file keeps the user's own.
void keepOwner([[maybe_unused]] const QSaveFile& file, [[maybe_unused]] const QFileInfo& old)
{
#ifdef Q_OS_UNIX
    if (::fchown(file.handle(), old.ownerId(), old.groupId()) != 0 &&
        ::fchown(file.handle(), static_cast<uid_t>(-1), old.groupId()) != 0) {
        // Not allowed: the new file stays the user's.
    }
#endif
}

// Writes what the device buffers and waits until the file system has it on
// the disk.
bool syncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

// Copies the first `size` bytes of one file over the start of another and
// cuts the other to that size.
bool copyBytes(QFileDevice& from, QFileDevice& to, qint64 size)
{
    constexpr qint64 ChunkBytes = 1 << 20;
    if (!from.seek(0) || !to.seek(0))
        return false;
    for (qint64 copied = 0; copied < size;) {
        const QByteArray chunk = from.read(std::min(ChunkBytes, size - copied));
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
        copied += chunk.size();
    }
    return to.resize(size);
}

// Writes the bytes into the file itself, where no new file can be made
// beside it. First a whole copy of its old bytes goes to the temporary
// folder and onto the disk; a write that fails half way puts them back.
qint64 writeInPlace(const QString& target, const QByteArray& bytes)
{
    // Unbuffered: a failed write shows at once and leaves nothing behind
    // in a buffer to be written later.
    constexpr QIODevice::OpenMode Mode = QIODevice::ReadWrite | QIODevice::Unbuffered;
    QFile file(target);
    if (!file.open(Mode))
        return -1;
    const qint64 oldSize = file.size();
    QTemporaryFile backup(QDir(QDir::tempPath()).filePath(QStringLiteral("quorvin-backup-XXXXXX")));
    if (!backup.open() || !copyBytes(file, backup, oldSize) || !syncToDisk(backup))
        return -1;
    if (file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) &&
        syncToDisk(file))
        return bytes.size();
    file.close();
    QFile again(target);
    const bool restored =
        again.open(Mode) && copyBytes(backup, again, oldSize) && syncToDisk(again);
    // Should even that fail, the copy stays where it is for the user.
    backup.setAutoRemove(restored);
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
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return ReadStatus::Missing;
    if (!info.isFile())
        return ReadStatus::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadStatus::Unreadable;
    QByteArray buffer(std::max<qsizetype>(chunkBytes, 1), Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return ReadStatus::Unreadable;
        const bool last = got < buffer.size() || file.atEnd();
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
    const QString target = finalTarget(path);
    const QFileInfo existing(target);
    if (existing.exists() && !(existing.isFile() && grantsWrite(existing)))
        return -1;
    // The new content goes to a temporary file in the same folder that
    // replaces the old file only once it is complete. Qt's own fallback of
    // writing straight into the old file could leave it half written; ours
    // keeps a copy of the old bytes first.
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        // No new file beside the old one (a read-only folder).
        const bool inPlace = fallback == WriteFallback::InPlace && existing.exists();
        return inPlace ? writeInPlace(target, bytes) : -1;
    }
    if (existing.exists())
        keepOwner(file, existing);
    // commit() does not report a failure of the final flush of the write
    // buffer (it then renames a truncated file into place), so flush and
    // check first.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return -1;
    }
    if (!file.commit())
        return -1;
    return bytes.size();
}

qint64 WriteFileText(const QString& path, const QString& text)
{
    return WriteFileBytes(path, cp932::encode(text));
}

bool IsFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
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
