#pragma once
// Runs a check in a child process without the rights of root, so tests of read-only folders mean
// the same whether the suite runs as a user or as root (as CI does). Root gives up its rights by
// entering a new user namespace with no mapping, where it counts as an unprivileged user.

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

enum class UnprivilegedResult { Passed, Failed, Unavailable };

inline UnprivilegedResult RunUnprivileged(const std::function<bool()>& check) {
    pid_t child = fork();
    if (child < 0)
        return UnprivilegedResult::Unavailable;
    if (child == 0) {
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0)
            _exit(77);
        bool passed = false;
        try {
            passed = check();
        } catch (...) {
        }
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return UnprivilegedResult::Failed;
    if (WEXITSTATUS(status) == 77)
        return UnprivilegedResult::Unavailable;
    return WEXITSTATUS(status) == 0 ? UnprivilegedResult::Passed : UnprivilegedResult::Failed;
}

// In a test: EXPECT_UNPRIVILEGED([&] { ...; return ok; });
#define EXPECT_UNPRIVILEGED(check)                                                                 \
    do {                                                                                           \
        UnprivilegedResult result_ = RunUnprivileged(check);                                       \
        if (result_ == UnprivilegedResult::Unavailable)                                            \
            GTEST_SKIP() << "cannot drop the rights of root here";                                 \
        EXPECT_EQ(result_, UnprivilegedResult::Passed);                                            \
    } while (false)
