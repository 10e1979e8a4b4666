#pragma once

#include <QLatin1String>
#include <QString>

#include <cstdint>

class Platform;
class QFont;
class QWidget;

// Handing a document to the desktop, and the Help command that opens the
// read-me "Quorvin.txt" beside the program.
namespace modShellEx {

// How a program started for a document should show its window. The values
// are the desktop's show commands as the callers know them.
enum class ShowCommand : std::int32_t {
    ShowNormal = 1,
    ShowMinimized = 2,
    ShowMaximized = 3,
    ShowNoActivate = 4,
    ShowMinNoActive = 7,
    ShowDefault = 10,
};

// The show command for a window style: 0 normal, 1 the desktop's default,
// 2 minimised, 3 maximised, 4 without activation, 6 minimised without
// activation; any other style (5, negative, above 6) the desktop's default.
ShowCommand ShowCommandForStyle(std::int32_t style);

// What ShellOpen returns when the desktop took the document.
inline constexpr std::int32_t ShellOpenSucceeded = 33;

// Opens the document at path with the program the desktop associates with
// it. A relative path is taken from the current folder. The document goes
// to the desktop as a file URL: no shell runs and no command line is built
// from the path. Qt's desktop services take no show command (the desktop's
// handler places its own window), so style, whose meaning
// ShowCommandForStyle gives, cannot be passed on and is not used.
// Returns ShellOpenSucceeded (above 32) on success, 0 when the path names
// nothing or the desktop could not open it.
std::int32_t ShellOpen(Platform& platform, const QString& path, std::int32_t style);

// The read-me's file name, and its path beside the program.
inline constexpr QLatin1String ReadmeName("Quorvin.txt");
QString ReadmePath(const QString& folder);

// The Help command: opens the read-me beside the program when it is there
// as a regular file. When the desktop cannot open it (no desktop, no
// program for text files), the program's own ReadmeWindow shows it, in the
// face of textFont. When it is not there, or cannot be read, an
// information box tells the user to read it.
void OpenReadme(Platform& platform, QWidget* owner, const QFont& textFont);

} // namespace modShellEx
