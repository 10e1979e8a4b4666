/*
 * Wraps the POSIX calls the program makes on files: the status of a path, sorted folder listings,
 * making folders, resolving links and paths, error texts, and two descriptor owners. FileHandle
 * reads from or writes to an open descriptor, and it closes that descriptor when it goes unless it
 * only borrows it, as with standard input. NewFile builds a replacement file. open() makes it in
 * the target's folder, unnamed where the file system allows. write(), keepAttributes() and
 * syncToDisk() fill it. commit() gives it a name when needed and renames it over the target, and
 * discard(), which the destructor also runs, removes whatever is left. Every path goes to the
 * system as bytes through systemPath.
 */
#include "system/systemFile.h"

#include "system/systemPath.h"

#include <QByteArray>
#include <QDir>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace systemFile {
namespace {

// Sockets, pipes and devices all become Other; a Link can only come from lstat or a lookup that
// does not follow links.
Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISLNK(mode))
        return Kind::Link;
    return Kind::Other;
}

// Reads errno, so it must run right after the stat-family call that gave result. ENOENT becomes
// Missing and any other failure Unknown, with the errno kept in error.
Status statusFrom(int result, const struct stat& info)
{
    Status status;
    if (result != 0) {
        status.kind = errno == ENOENT ? Kind::Missing : Kind::Unknown;
        status.error = errno;
        return status;
    }
    status.kind = kindOf(info.st_mode);
    status.device = info.st_dev;
    status.inode = info.st_ino;
    status.mode = info.st_mode;
    status.owner = info.st_uid;
    status.group = info.st_gid;
    status.size = info.st_size;
    return status;
}

// The folder part of a path's bytes: "." for a bare name.
QByteArray folderOf(const QByteArray& path)
{
    // Examples: "/a/b" gives "/a", "/x" gives "/" and "a.txt" gives ".".
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

// A name no file is likely to have: six letters and digits at random.
QByteArray randomTag()
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray tag(6, Qt::Uninitialized);
    for (char& c : tag)
        c = Letters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof Letters - 1))];
    return tag;
}

bool writeWhole(int descriptor, QByteArrayView bytes, int& error)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    // Loops because write may take only part of the bytes; an interrupted call is retried, and any
    // other failure leaves its errno in error.
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

// followLinks chooses stat, which describes what a link points to, or lstat, which describes the
// link itself.
Status statusOf(const QString& path, bool followLinks)
{
    const QByteArray bytes = systemPath::toBytes(path);
    struct stat info { };
    const int result =
        followLinks ? ::stat(bytes.constData(), &info) : ::lstat(bytes.constData(), &info);
    return statusFrom(result, info);
}

Listing listFolder(const QString& path)
{
    Listing listing;
    const QByteArray bytes = systemPath::toBytes(path);
    DIR* folder = ::opendir(bytes.constData());
    if (!folder) {
        listing.error = errno;
        return listing;
    }
    QList<QByteArray> names;
    // A null readdir result means either the end of the folder or an error, and only errno tells
    // them apart, so errno is cleared before each call; after a complete read listing.error stays
    // 0.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
        errno = 0;
    }
    listing.error = errno;
    // Sorted by raw bytes before conversion, so the order does not depend on the file system's own
    // order.
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        struct stat info { };
        // Looked up relative to the open folder without following links, so a link is listed as
        // Link and each entry's own failure goes into its Status, not into listing.error.
        const int result = ::fstatat(::dirfd(folder), name.constData(), &info, AT_SYMLINK_NOFOLLOW);
        listing.entries.append({systemPath::fromBytes(name), statusFrom(result, info)});
    }
    ::closedir(folder);
    return listing;
}

// Makes the folder and its missing parents, parents first, and returns 0 or the errno that stopped
// it. An existing folder, or a link to one, counts as success; an existing non-folder gives
// ENOTDIR. Example: "a/b/c/" is trimmed to "a/b/c", and the recursion stops at "a", whose parent
// is "."; then "a", "a/b" and "a/b/c" are made in turn.
int makeFolders(const QString& path)
{
    QByteArray bytes = systemPath::toBytes(path);
    // Trailing slashes go so that folderOf finds the real parent; a lone "/" is kept.
    while (bytes.size() > 1 && bytes.endsWith('/'))
        bytes.chop(1);
    struct stat info { };
    if (::stat(bytes.constData(), &info) == 0)
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const QByteArray parent = folderOf(bytes);
    if (parent != bytes && parent != "." && parent != "/") {
        if (const int error = makeFolders(systemPath::fromBytes(parent)))
            return error;
    }
    // EEXIST counts as success, as when the folder appears between the stat and this call; the
    // umask narrows 0777.
    if (::mkdir(bytes.constData(), 0777) != 0 && errno != EEXIST)
        return errno;
    return 0;
}

// Resolves links, "." and ".." through realpath, so the path must exist. On failure it returns
// empty text and, when error is given, stores the errno there. The buffer that realpath allocates
// is freed once converted.
QString realPath(const QString& path, int* error)
{
    const QByteArray bytes = systemPath::toBytes(path);
    char* resolved = ::realpath(bytes.constData(), nullptr);
    if (!resolved) {
        if (error)
            *error = errno;
        return {};
    }
    const QString real = systemPath::fromBytes(QByteArrayView(resolved));
    std::free(resolved);
    return real;
}

// Follows a chain of links to the path the last one names. It stops at a path that is not a link,
// is missing or cannot be read, or after 40 links, and returns the path reached so far. Example:
// link "dir/l" pointing to "x.txt" gives "dir/x.txt", and a bare "l" gives "./x.txt".
QString finalTarget(const QString& path)
{
    constexpr int MaxLinks = 40;
    QByteArray bytes = systemPath::toBytes(path);
    for (int step = 0; step < MaxLinks; ++step) {
        struct stat info { };
        if (::lstat(bytes.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            break;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(bytes.constData(), target.data(), target.size());
        // A target that fills the whole buffer may have been cut off, so the chain stops rather
        // than use it.
        if (length < 0 || length >= target.size())
            break;
        target.truncate(length);
        // A relative target is relative to the folder that holds the link.
        bytes = target.startsWith('/') ? target : folderOf(bytes) + '/' + target;
    }
    return systemPath::fromBytes(bytes);
}

// Puts the working folder before a relative path, dropping empty and "." parts but keeping "..".
// With "/home/u" as the working folder, "./dir//a.txt" becomes "/home/u/dir/a.txt". An empty or
// absolute path comes back unchanged, and so does any path when the working folder cannot be read.
QString absolutePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(u'/'))
        return path;
    QByteArray folder(PATH_MAX, Qt::Uninitialized);
    if (!::getcwd(folder.data(), static_cast<size_t>(folder.size())))
        return path;
    folder.truncate(static_cast<qsizetype>(std::strlen(folder.constData())));
    QStringList parts;
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part != QLatin1String("."))
            parts.append(part);
    }
    QString absolute = systemPath::fromBytes(folder);
    if (!absolute.endsWith(u'/'))
        absolute += u'/';
    return absolute + parts.join(u'/');
}

// access() alone passes for root whatever the mode, so a file with no write bit at all is refused
// first; access() then checks this user's actual right, including a read-only mount.
bool grantsWrite(const QString& path, const Status& status)
{
    constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
    return (status.mode & AnyWriteBit) != 0 &&
           ::access(systemPath::toBytes(path).constData(), W_OK) == 0;
}

// ---- FileHandle -----------------------------------------------------------

FileHandle::FileHandle(int descriptor, bool owned, int error)
    : m_descriptor(descriptor)
    , m_owned(owned)
    , m_error(error)
{
}

FileHandle::~FileHandle()
{
    if (m_descriptor >= 0 && m_owned)
        ::close(m_descriptor);
}

// The moved-from handle gets -1, so its destructor closes nothing.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_owned(other.m_owned)
    , m_error(other.m_error)
{
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0 && m_owned)
            ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_owned = other.m_owned;
        m_error = other.m_error;
    }
    return *this;
}

FileHandle FileHandle::openForReading(const QString& path)
{
    const QByteArray bytes = systemPath::toBytes(path);
    const int descriptor = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
    return {descriptor, true, descriptor < 0 ? errno : 0};
}

// Not owned: standard input stays open when the handle goes.
FileHandle FileHandle::standardInput()
{
    return {STDIN_FILENO, false, 0};
}

// Gives a read-write file in the temporary folder with no name to find it by; the system removes
// it when its last descriptor closes.
FileHandle FileHandle::temporary()
{
    const QByteArray folder = systemPath::toBytes(QDir::tempPath());
    // With O_TMPFILE the path is a folder, and the file is made inside it, unnamed and readable
    // only by the user.
    int descriptor = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // A file system without unnamed files: a named one, unlinked at once.
        QByteArray name = folder + "/quorvin-XXXXXX";
        descriptor = ::mkstemp(name.data());
        if (descriptor >= 0)
            ::unlink(name.constData());
    }
    return {descriptor, true, descriptor < 0 ? errno : 0};
}

Kind FileHandle::kind() const
{
    struct stat info { };
    if (m_descriptor < 0 || ::fstat(m_descriptor, &info) != 0)
        return Kind::Unknown;
    return kindOf(info.st_mode);
}

// Keeps reading until size bytes are in or the file ends, retrying interrupted calls, so a count
// below size means the end; ReadFileChunks relies on that for its last piece.
qint64 FileHandle::read(char* data, qint64 size)
{
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::read(m_descriptor, data + got, static_cast<size_t>(size - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            m_error = errno;
            return -1;
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool FileHandle::writeAll(QByteArrayView bytes)
{
    return writeWhole(m_descriptor, bytes, m_error);
}

bool FileHandle::rewind()
{
    if (::lseek(m_descriptor, 0, SEEK_SET) == 0)
        return true;
    m_error = errno;
    return false;
}

// ---- NewFile --------------------------------------------------------------

NewFile::NewFile(QString path)
    : m_path(std::move(path))
{
}

NewFile::~NewFile()
{
    discard();
}

bool NewFile::open()
{
    const QByteArray folder = folderOf(systemPath::toBytes(m_path));
    // A file without a name, where the file system has them: should the
    // program end before the commit, nothing is left behind.
    m_descriptor = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_descriptor >= 0)
        return true;
    // Only these errors say that the folder or file system lacks unnamed files. Any other error,
    // such as a folder the user may not write, fails here, and O_EXCL keeps the named fallback
    // from opening an existing file.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        m_error = errno;
        return false;
    }
    if (!openNamed(folder, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC))
        return false;
    return true;
}

// Makes a new file of a name of its own in the folder (".quorvin-….tmp")
// and keeps its name; with the flags of a new file the file is opened,
// without them (a file without a name to link) it is only named.
bool NewFile::openNamed(const QByteArray& folder, int flags)
{
    // Only EEXIST, a name already taken, leads to another try.
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        QByteArray name = folder + "/.quorvin-" + randomTag() + ".tmp";
        int result = 0;
        if (flags != 0) {
            result = ::open(name.constData(), flags, 0666);
            if (result >= 0)
                m_descriptor = result;
        } else {
            // Names the unnamed file by linking its descriptor's /proc entry into the folder;
            // AT_SYMLINK_FOLLOW links the file behind the entry.
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
            result =
                ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
        }
        if (result >= 0) {
            // A set m_temporary marks a name that commit renames and discard unlinks.
            m_temporary = std::move(name);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    m_error = errno;
    return false;
}

// Nothing happens before open. The mode is masked to 07777, so only the permission, set-ID and
// sticky bits carry over.
void NewFile::keepAttributes(const Status& old)
{
    if (m_descriptor < 0)
        return;
    // Tries the old owner and group, then the group alone, since uid -1 leaves the owner
    // unchanged.
    if (::fchown(m_descriptor, old.owner, old.group) != 0 &&
        ::fchown(m_descriptor, static_cast<uid_t>(-1), old.group) != 0) {
        // Not allowed: the new file stays the user's.
    }
    // After the owner: a change of owner may clear the set-ID bits.
    if (::fchmod(m_descriptor, old.mode & 07777) != 0) {
        // The permissions of a new file stay.
    }
}

// Puts the data on disk before commit, so the rename never puts a file with unwritten content in
// the old one's place.
bool NewFile::syncToDisk()
{
    if (m_descriptor >= 0 && ::fsync(m_descriptor) == 0)
        return true;
    m_error = errno;
    return false;
}

bool NewFile::write(QByteArrayView bytes)
{
    return m_descriptor >= 0 && writeWhole(m_descriptor, bytes, m_error);
}

// Names an unnamed file, closes it, then renames it over m_path. The result of close is checked
// because close can report a failed write, and each failing step discards the new file, so the
// target stays untouched.
bool NewFile::commit()
{
    if (m_descriptor < 0)
        return false;
    // A file without a name gets one in the folder first; rename() then
    // puts it in the file's place in one step.
    if (m_temporary.isEmpty() && !openNamed(folderOf(systemPath::toBytes(m_path)), 0)) {
        discard();
        return false;
    }
    // Set to -1 before close, so discard never closes the descriptor a second time.
    const int descriptor = std::exchange(m_descriptor, -1);
    if (::close(descriptor) != 0) {
        m_error = errno;
        discard();
        return false;
    }
    const QByteArray target = systemPath::toBytes(m_path);
    if (::rename(m_temporary.constData(), target.constData()) != 0) {
        m_error = errno;
        discard();
        return false;
    }
    // Cleared so that the destructor's discard does not unlink the file now standing at the
    // target.
    m_temporary.clear();
    return true;
}

// Each step checks what is left, so repeated calls do nothing more. An unnamed file vanishes with
// its descriptor.
void NewFile::discard()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

// Own Japanese texts for the errno values listed here; any other errno gets the system's message.
QString errorText(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("見つかりません");
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスが許可されていません");
    case EISDIR:
        return QStringLiteral("フォルダです");
    case ENOTDIR:
        return QStringLiteral("フォルダではありません");
    case ENOSPC:
        return QStringLiteral("ディスクに空きがありません");
    case EDQUOT:
        return QStringLiteral("ディスクの使用量の上限を超えました");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます");
    case EROFS:
        return QStringLiteral("読み取り専用のファイルシステムです");
    case EIO:
        return QStringLiteral("入出力エラーです");
    case ENAMETOOLONG:
        return QStringLiteral("名前が長すぎます");
    case ELOOP:
        return QStringLiteral("シンボリックリンクが循環しています");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます");
    default:
        break;
    }
    char buffer[256] = {};
    // The GNU strerror_r gives its text, which may or may not be in the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

} // namespace systemFile
