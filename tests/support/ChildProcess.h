#pragma once

#include <functional>
#include <optional>

// Runs a piece of a test in a forked child process, so that it can work
// under conditions the test process itself must not take on: as an
// unprivileged user (root, as which CI runs, passes every permission
// check), or with a limit on the size of files it may write (a write that
// fails half way). The child reports through its exit status, so `work`
// returns a small number, 0 to 254.
struct ChildConditions {
    // Drop to the user and group nobody (65534) when running as root.
    // As any other user the child already lacks root's privileges.
    bool unprivileged = false;
    // Files may grow to at most this many bytes; a write beyond fails.
    std::optional<long> fileSizeLimit;
    // With a file-size limit: whether the child ignores SIGXFSZ, so that a
    // write past the limit fails instead of ending the child. Off, the
    // child keeps the default action and `work` must deal with the signal.
    bool fileSizeSignalIgnored = true;

    static ChildConditions asNobody() { return {true, std::nullopt}; }
    static ChildConditions withFileSizeLimit(long bytes) { return {false, bytes}; }
    static ChildConditions withFileSizeLimitAndItsSignal(long bytes)
    {
        return {false, bytes, false};
    }
};

// The child's result, or -1 when it could not be started, could not take
// on the conditions, or died.
int RunInChild(const ChildConditions& conditions, const std::function<int()>& work);
