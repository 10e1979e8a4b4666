/*
 * Manages a QTemporaryDir for one test. The constructor opens the folder to every user, and the
 * helpers write, read and chmod files either by name or by raw path bytes. The destructor narrows
 * the folder back to its owner and deletes the whole tree with nftw.
 */
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

TestFolder::TestFolder()
{
    if (!m_dir.isValid())
        qFatal("cannot create a temporary folder");
    setMode(m_dir.path(), 0777);
}

TestFolder::~TestFolder()
{
    // Gives the owner read, write and search permission on the folder, which removing its entries
    // needs. With FTW_DEPTH, a folder's contents are removed before the folder itself, and
    // FTW_PHYS removes symbolic links instead of following them.
    setMode(m_dir.path(), 0700);
    // Qt cannot name files whose names are not UTF-8, so it would leave
    // them (and their folders) behind: the folder is removed by its bytes.
    ::nftw(
        QFile::encodeName(m_dir.path()).constData(),
        [](const char* path, const struct stat*, int, FTW*) {
            ::remove(path);
            return 0; // on to the next, whatever became of this one
        },
        16, FTW_DEPTH | FTW_PHYS);
}

QString TestFolder::file(const QString& name, const QByteArray& bytes, mode_t mode) const
{
    const QString filePath = path(name);
    QFile file(filePath);
    // A short write is as fatal as a failed open, so a returned path always holds all of the
    // bytes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    file.close();
    // The mode is set after closing, so a read-only mode cannot stop the write.
    setMode(filePath, mode);
    return filePath;
}

QStringList TestFolder::entries() const
{
    return QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

void TestFolder::setMode(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

mode_t TestFolder::modeOf(const QString& path)
{
    struct stat info { };
    ::stat(QFile::encodeName(path).constData(), &info);
    // Keeps the permission bits together with setuid, setgid and sticky, and drops the file-type
    // bits. If stat fails, the zeroed info gives 0.
    return info.st_mode & 07777;
}

QByteArray TestFolder::contentOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

void TestFolder::writeAt(const QByteArray& path, const QByteArray& bytes)
{
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0)
        qFatal("cannot write %s", path.constData());
    const ssize_t written =
        ::write(descriptor, bytes.constData(), static_cast<size_t>(bytes.size()));
    ::close(descriptor);
    if (written != bytes.size())
        qFatal("cannot write %s whole", path.constData());
}

QByteArray TestFolder::contentAt(const QByteArray& path)
{
    const int descriptor = ::open(path.constData(), O_RDONLY);
    if (descriptor < 0)
        return "(unreadable)";
    QByteArray all;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0)
        all.append(buffer, got);
    ::close(descriptor);
    // A read of 0 means end of file. A read error gives the marker even after part of the file has
    // been read.
    return got < 0 ? QByteArray("(unreadable)") : all;
}
