#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Hands a document to the desktop's opener (xdg-open) and tells whether it
// took it. The opener is a script that finds the program associated with
// the document and often runs it in its own place: it ends at once with a
// status when it cannot open the document (no desktop, no associated
// program), and may run on for as long as the document is shown when it
// can. So the opener is given a short time: ended with status 0, or still
// running when the time is up, means the document is shown; ended with
// another status, or not started at all, means it is not. An opener still
// running is left to run on its own and outlives the program.
namespace desktopOpener {

// How long the opener is waited for.
inline constexpr std::chrono::milliseconds DefaultWait{2000};

// Runs the program (a name looked up in PATH, or a path) with the
// arguments, directly (no shell), and judges it as above.
bool Open(const QString& program, const QStringList& arguments,
          std::chrono::milliseconds wait = DefaultWait);

} // namespace desktopOpener
