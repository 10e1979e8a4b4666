/*
 * Runs the built program through fork and execve so that argument bytes, environment, file-size
 * limit and output file reach the child exactly. The parent feeds standard input and drains both
 * outputs in one poll loop, then waits for the exit status. It also copies the program into a test
 * folder and converts text through the iconv command.
 */
#include "support/programProcess.h"

#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtGlobal>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace {

// The child's environment: the test's own without a display, in C.
std::vector<QByteArray> childEnvironment(const QString& home)
{
    std::vector<QByteArray> variables;
    // Drops the display variables, XDG_CONFIG_HOME, and the HOME and LC_ALL set again below, so
    // each appears once.
    for (char** variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        const QByteArray name = entry.left(entry.indexOf('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
            name == "XDG_CONFIG_HOME" || name == "HOME" || name == "LC_ALL")
            continue;
        variables.push_back(entry);
    }
    variables.push_back("HOME=" + QFile::encodeName(home));
    variables.push_back("LC_ALL=C");
    return variables;
}

void readInto(int descriptor, QByteArray& bytes, bool& open)
{
    char buffer[65536];
    // A read of 0 is end of file; any failure but EINTR also closes the stream, while EINTR leaves
    // it for the next poll.
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0)
        bytes.append(buffer, got);
    else if (got == 0 || errno != EINTR)
        open = false;
}

} // namespace

ProgramResult runProgram(const ProgramRun& run)
{
    int in[2];
    int out[2];
    int err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    // argv[0] is also the path execve runs, which does not search PATH, so the program must be a
    // path.
    std::vector<QByteArray> argumentBytes{QFile::encodeName(run.program)};
    for (const QByteArray& argument : run.arguments)
        argumentBytes.push_back(argument);
    std::vector<char*> argv;
    // These pointers stay valid in the child because fork copies the address space, argumentBytes
    // included.
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> environment = childEnvironment(run.home);
    std::vector<char*> envp;
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(run.workingFolder);
    const QByteArray outputFile = QFile::encodeName(run.outputFile);

    const pid_t child = ::fork();
    // The pipe ends become the child's standard streams, then all six descriptors close so only
    // the parent holds the other ends.
    if (child == 0) {
        ::dup2(in[0], STDIN_FILENO);
        if (outputFile.isEmpty()) {
            ::dup2(out[1], STDOUT_FILENO);
        } else {
            const int file = ::open(outputFile.constData(), O_WRONLY);
            ::dup2(file, STDOUT_FILENO);
        }
        ::dup2(err[1], STDERR_FILENO);
        for (const int descriptor : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(descriptor);
        if (run.fileSizeLimit) {
            // Soft and hard limit alike, in bytes, so the child cannot raise it.
            const rlimit limit{static_cast<rlim_t>(*run.fileSizeLimit),
                               static_cast<rlim_t>(*run.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Exit status 127 marks a child that could not enter the folder or run the program.
        if (::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0)
        return {};

    // The input is written beside the reading, so neither side waits for the other.
    ProgramResult result;
    qsizetype written = 0;
    bool inputOpen = true;
    bool outOpen = true;
    bool errOpen = true;
    ::signal(SIGPIPE, SIG_IGN);
    ::fcntl(in[1], F_SETFL, O_NONBLOCK);
    while (outOpen || errOpen) {
        // Closing stdin once all input is written lets a child that reads to end of file finish;
        // empty input closes it on the first pass.
        if (inputOpen && written == run.input.size()) {
            ::close(in[1]);
            inputOpen = false;
        }
        pollfd watched[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        const nfds_t count = inputOpen ? 3 : 2;
        // A minute without events, or a poll error, ends the loop; waitpid below still waits for
        // the child.
        if (::poll(watched, count, 60000) <= 0)
            break;
        // POLLHUP also reads, so the read returns 0 and closes that stream.
        if (outOpen && (watched[0].revents & (POLLIN | POLLHUP)))
            readInto(out[0], result.out, outOpen);
        if (errOpen && (watched[1].revents & (POLLIN | POLLHUP)))
            readInto(err[0], result.err, errOpen);
        if (inputOpen && (watched[2].revents & (POLLOUT | POLLERR))) {
            const ssize_t n = ::write(in[1], run.input.constData() + written,
                                      static_cast<size_t>(run.input.size() - written));
            // EAGAIN means the pipe is full for now; another failure, such as EPIPE with SIGPIPE
            // ignored, counts the input as written.
            if (n > 0)
                written += n;
            else if (errno != EAGAIN)
                written = run.input.size();
        }
    }
    if (inputOpen)
        ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    // Only a normal exit sets status; a child ended by a signal leaves -1.
    if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    return result;
}

QByteArray iconvBytes(const QByteArray& utf8, const char* encoding)
{
    // A failure or a run over 30 s ends the test process.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                          QStringLiteral("-t"), QString::fromLatin1(encoding)});
    iconv.write(utf8);
    iconv.closeWriteChannel();
    if (!iconv.waitForFinished(30000) || iconv.exitCode() != 0)
        qFatal("iconv could not write the text in %s", encoding);
    return iconv.readAllStandardOutput();
}

ProgramCopy copyProgram(const TestFolder& folder, const QString& built)
{
    ProgramCopy copy{folder.path(QStringLiteral("quorvin")), folder.path(QStringLiteral("home"))};
    // The home folder is made empty, so any file later found in it was written by the program.
    if (!QFile::copy(built, copy.program) ||
        !QFile::setPermissions(copy.program, QFile::ReadOwner | QFile::WriteOwner |
                                                 QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther) ||
        !QDir().mkpath(copy.home))
        qFatal("cannot copy the program into the test's folder");
    return copy;
}
