#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <sys/types.h>

// Files by the paths of systemPath, through the system's own calls, so a
// name whose bytes are not UTF-8 is opened, listed and written as it is
// (QFile would turn such a name into another). Failures are results: an
// error number (errno) that errorText() words for the user.
namespace systemFile {

enum class Kind {
    Missing, // nothing stands there
    File,    // a regular file
    Folder,
    Link,   // a symbolic link, when links are not followed
    Other,  // a device, a pipe, a socket
    Unknown // it could not be looked at (error tells why)
};

struct Status {
    Kind kind = Kind::Missing;
    int error = 0; // errno when kind is Unknown
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0; // the type and permission bits
    uid_t owner = 0;
    gid_t group = 0;
    qint64 size = 0;

    bool sameFile(const Status& other) const
    {
        return device == other.device && inode == other.inode;
    }
};

// What stands at the path; a symbolic link is followed unless told not to.
Status statusOf(const QString& path, bool followLinks = true);

// One entry of a folder.
struct Entry {
    QString name;  // a systemPath
    Status status; // of the entry itself: a link is not followed
};
struct Listing {
    QList<Entry> entries;
    int error = 0; // errno when the folder could not be read
};
// The entries of a folder but "." and "..", sorted by the bytes of their
// names (as `LC_ALL=C ls` sorts them), so every run lists them alike.
Listing listFolder(const QString& path);

// Makes the folder and every missing folder on its way; 0 when it stands
// there afterwards, else errno.
int makeFolders(const QString& path);

// The absolute path of what stands at the path, every link and "." or
// ".." resolved; empty when it cannot be had (error gets errno).
QString realPath(const QString& path, int* error = nullptr);

// The path that a path finally names when symbolic links are followed:
// the path itself when it is no link; for a link to nothing, the path it
// points to, so that writing there creates the file and keeps the link.
QString finalTarget(const QString& path);

// The path made absolute against the working folder (whose bytes are kept
// as systemPath keeps them); "." parts and doubled slashes are dropped,
// ".." is kept, since a link may stand before it. An absolute path and the
// empty path are returned as they are.
QString absolutePath(const QString& path);

// Whether the user may write the file at the path: the system allows it,
// and its permission bits grant some write access (a file without any
// counts as read-only even for root).
bool grantsWrite(const QString& path, const Status& status);

// An open file, read (and for a temporary file written) through its file
// descriptor, which it closes.
class FileHandle {
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    static FileHandle openForReading(const QString& path);
    // The process's standard input, left open when the handle goes.
    static FileHandle standardInput();
    // A file without a name in the temporary folder, for reading and
    // writing; it is gone once closed.
    static FileHandle temporary();

    bool isOpen() const { return m_descriptor >= 0; }
    // errno of the last call that failed.
    int error() const { return m_error; }
    // What the handle reads: a regular file can be read again from its
    // start, a pipe or a terminal cannot.
    Kind kind() const;
    // Up to `size` bytes, fewer only at the end of the file; 0 at its
    // end, -1 on an error.
    qint64 read(char* data, qint64 size);
    bool writeAll(QByteArrayView bytes);
    // Back to the file's first byte.
    bool rewind();

private:
    FileHandle(int descriptor, bool owned, int error);

    int m_descriptor = -1;
    bool m_owned = true;
    int m_error = 0;
};

// A new file written safely: the bytes go to a temporary file in the same
// folder, which takes the file's place only when commit() succeeds, so the
// file is either written whole or not at all; what stood at the path
// before is replaced then (a symbolic link itself, not the file it points
// to). Where the file system allows it the temporary file has no name
// until the commit, so not even a program that is killed leaves it behind;
// elsewhere it is named ".quorvin-XXXXXX.tmp" and removed when the object
// goes without a commit. New files get the usual permissions (0666 less
// the user's umask).
class NewFile {
public:
    explicit NewFile(QString path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool open();
    // Gives the new file the permissions of the file it is to replace, and
    // its owner and group as far as the user may set them (root always,
    // others only a group they belong to).
    void keepAttributes(const Status& old);
    bool write(QByteArrayView bytes);
    // Waits until the file system has the bytes on the disk.
    bool syncToDisk();
    bool commit();
    // Removes the temporary file; nothing is written.
    void discard();
    int error() const { return m_error; }

private:
    bool openNamed(const QByteArray& folder, int flags);

    QString m_path;
    QByteArray m_temporary; // the bytes of its path, once it has one
    int m_descriptor = -1;
    int m_error = 0;
};

// A system error in words for the user ("アクセスが許可されていません").
QString errorText(int error);

} // namespace systemFile
