#include "system/desktopOpener.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace desktopOpener {

namespace {

// Exit statuses of the go-between below.
constexpr int OpenerNotStarted = 127;
constexpr int OpenerDied = 126;
constexpr int PollInterval = 20; // ms

// Runs in the forked go-between: starts the opener, waits for it at most
// `waitMs` and ends with its status, or with 0 when it is still running
// (it then belongs to init, and nobody waits for it). Only functions that
// are safe after fork() are called here.
[[noreturn]] void runGoBetween(const char* path, char* const* argv, long waitMs)
{
    const pid_t opener = fork();
    if (opener < 0)
        _exit(OpenerNotStarted);
    if (opener == 0) {
        execve(path, argv, environ);
        _exit(OpenerNotStarted);
    }
    for (long waited = 0; waited < waitMs; waited += PollInterval) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener)
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : OpenerDied);
        if (ended < 0 && errno != EINTR)
            _exit(OpenerDied);
        poll(nullptr, 0, PollInterval);
    }
    _exit(0);
}

} // namespace

bool Open(const QString& program, const QStringList& arguments, std::chrono::milliseconds wait)
{
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;

    // Everything the child needs is prepared before fork().
    const QByteArray encodedPath = QFile::encodeName(path);
    std::vector<QByteArray> encoded;
    encoded.push_back(encodedPath);
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // A go-between process waits for the opener, so that an opener still
    // running when the time is up is not our child: no zombie is left.
    const pid_t goBetween = fork();
    if (goBetween < 0)
        return false;
    if (goBetween == 0)
        runGoBetween(encodedPath.constData(), argv.data(), static_cast<long>(wait.count()));

    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(goBetween, &status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended == goBetween && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace desktopOpener
