#pragma once

#include <QString>

namespace settingsFolder {

// Where the settings file lives. A program in a folder that its user may
// write (a private copy, a build) keeps its settings beside it. A program
// installed for everyone sits in a folder only the administrator may
// write; its settings then live in the user's own configuration folder,
// read from there at start and written there at close.
//
// Returns programFolder while that folder is writable; otherwise
// userFolder, which is made (with its parents) when it does not exist yet.
QString ChooseSettingsFolder(const QString& programFolder, const QString& userFolder);

} // namespace settingsFolder
