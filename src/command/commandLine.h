#pragma once

#include <QString>

#include <functional>

// What the program's first argument asks for, and the modes that run
// without a window: `--help`, `--version`, `--check` and `--convert` make
// only a QCoreApplication, so they need no display, read and write no
// settings file, and print to standard output; every other command line
// opens the editor. main() asks modeOf() before anything else is made.
namespace commandLine {

enum class Mode { Editor, Help, Version, Check, Convert };

Mode modeOf(int argc, const char* const* argv);

// Runs a mode other than Editor with the process's arguments and
// standard streams; `version` gives the version line. Returns the exit
// status: 0 for help and version, 2 when they cannot be written, and
// what the check or the conversion returns.
int run(Mode mode, int argc, char** argv, const std::function<QString()>& version);

// The text of `quorvin --help`: every mode and option, the formats of the
// reports and the exit statuses.
QString helpText();

} // namespace commandLine
