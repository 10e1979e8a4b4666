#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The built program run as scripts run it: a child process without a
// display (no DISPLAY, no WAYLAND_DISPLAY, QT_QPA_PLATFORM unset), in the
// C locale, its arguments handed over as bytes (a name that is not UTF-8
// stays as it is), with the bytes given on its standard input.
struct ProgramRun {
    QString program;
    QList<QByteArray> arguments;
    QString workingFolder;
    QString home;       // HOME for the child
    QByteArray input;   // its standard input
    QString outputFile; // when set, standard output goes to this file (such as /dev/full)
    std::optional<long> fileSizeLimit; // ulimit -f, in bytes
};

struct ProgramResult {
    int status = -1; // the exit status; -1 when it did not end normally
    QByteArray out;
    QByteArray err;
};

ProgramResult runProgram(const ProgramRun& run);

class TestFolder;

// The built program copied into the test's folder, as an installed one
// stands alone, and a home folder of its own for it (empty, so a test sees
// whether the program wrote settings there).
struct ProgramCopy {
    QString program;
    QString home;
};
ProgramCopy copyProgram(const TestFolder& folder, const QString& built);

// Text in an encoding as iconv writes it ("CP932", "EUC-JP",
// "ISO-2022-JP", "UTF-16LE"…), from its UTF-8.
QByteArray iconvBytes(const QByteArray& utf8, const char* encoding);
