/*
 * Runs a test's work in a forked child that first drops to the user Nobody or caps file sizes, or
 * both, then exits with the work's result. The parent waits and returns that result, or -1 for a
 * failed fork, a failed setup or a death by signal.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int CouldNotSetUp = 255;
constexpr uid_t Nobody = 65534;

bool dropPrivileges()
{
    if (geteuid() != 0)
        return true;
    // The supplementary groups and the group id change before the user id, because a process that
    // is no longer root could not change them. The final check confirms the switch took.
    return setgroups(0, nullptr) == 0 && setgid(Nobody) == 0 && setuid(Nobody) == 0 &&
           geteuid() == Nobody;
}

bool limitFileSize(long bytes, bool ignoreSignal)
{
    // Past the limit the write fails with EFBIG instead of killing the child.
    if (ignoreSignal)
        std::signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both set to bytes, so the work cannot raise the limit again.
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace

int RunInChild(const ChildConditions& conditions, const std::function<int()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (conditions.unprivileged && !dropPrivileges())
            _exit(CouldNotSetUp);
        if (conditions.fileSizeLimit &&
            !limitFileSize(*conditions.fileSizeLimit, conditions.fileSizeSignalIgnored))
            _exit(CouldNotSetUp);
        _exit(work());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    // For example, work returning 3 gives 3, while a setup failure exits with 255 and becomes -1.
    const int result = WEXITSTATUS(status);
    return result == CouldNotSetUp ? -1 : result;
}
