#pragma once

#include "system/systemFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The files that the command line's arguments name: a file as it is, a
// folder as every file in it and in the folders within, "-" as standard
// input. A folder's entries are taken in the order of their names' bytes,
// each folder where its name sorts, so every run takes them in the same
// order. Symbolic links, devices and pipes met in a folder are left out
// (a link may lead out of the folder, or round in it); named on the
// command line, they are read.
namespace commandFiles {

enum class What {
    Read,          // a file to read
    Missing,       // a named path where nothing stands
    Unreadable,    // a path that cannot be looked at, or a folder that cannot be listed
    SkippedLink,   // a symbolic link met in a folder
    SkippedOther,  // a device, a pipe or a socket met in a folder
    SkippedFolder, // the folder to leave out, met in a folder
};

struct Entry {
    What what = What::Read;
    QString path;     // a systemPath; "-" for standard input
    QString relative; // a found file's path within the folder named; a named file's own name
    bool named = true;
    bool standardInput = false;
    int error = 0; // errno, for Unreadable
};

struct Walk {
    bool standardInput = true;                  // "-" reads standard input
    std::optional<systemFile::Status> leaveOut; // a folder not to go into
};

QList<Entry> expand(const QStringList& arguments, const Walk& walk);

// The folder and a path within it, joined by one slash.
QString joined(const QString& folder, const QString& relative);

} // namespace commandFiles
