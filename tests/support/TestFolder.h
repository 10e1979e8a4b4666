#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

// A temporary folder of files for one test, removed with it. It is open to
// every user (0777), since some tests read and write it as another user
// (ChildProcess.h); its files get the permission bits the test asks for.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Writes a file of the bytes and returns its path.
    QString file(const QString& name, const QByteArray& bytes, mode_t mode = 0644) const;
    // The names in the folder, hidden ones included.
    QStringList entries() const;

    static void setMode(const QString& path, mode_t mode);
    static mode_t modeOf(const QString& path);
    static QByteArray contentOf(const QString& path);
    // A file by the bytes of its path, which need not be UTF-8 (a name Qt
    // cannot open): written whole, and read ("(unreadable)" when it
    // cannot be).
    static void writeAt(const QByteArray& path, const QByteArray& bytes);
    static QByteArray contentAt(const QByteArray& path);

private:
    QTemporaryDir m_dir;
};
