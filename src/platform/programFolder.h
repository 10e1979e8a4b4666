#pragma once

#include <QString>

// Files that live beside the program: the read-me and the settings file.
namespace programFolder {

// The folder, exactly one separator, then the file name. A folder that
// already ends in a separator ("/", or a drive root such as "C:\") gets
// none added.
QString fileBeside(const QString& folder, const QString& fileName);

} // namespace programFolder
