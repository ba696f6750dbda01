/*
 * Takes an exclusive flock in the constructor and gives it up in the destructor by closing the
 * descriptor; the lock file itself stays on disk.
 */
#include "platform/FileLock.h"

#include "platform/Exceptions.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <thread>

TFileLock::TFileLock(const std::string& lockFileName, std::chrono::milliseconds patience)
    : FFd(open(lockFileName.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (FFd < 0)
        throw EFCreateError("Cannot create file " + lockFileName);
    // Polled rather than blocked on, so that the wait has an end.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Tries at least once, even with no patience. A call interrupted by a signal is repeated at
    // once, without a look at the deadline.
    while (flock(FFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR)
            continue;
        if (error != EWOULDBLOCK) {
            // The destructor does not run for an object whose constructor throws, so the
            // descriptor is closed here.
            close(FFd);
            throw EInOutError("Cannot lock file " + lockFileName, error);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            close(FFd);
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g",
                          std::chrono::duration<double>(patience).count());
            throw ELockTimeout("another program has held the lock " + lockFileName + " for " +
                               seconds + " seconds");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TFileLock::~TFileLock() {
    close(FFd);
}
