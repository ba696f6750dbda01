// Advisory locks on lock files: a second taker waits for the first, gives up after its patience,
// and a process that dies holding a lock leaves it free.

#include "platform/FileLock.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(FileLockTest, ASecondTakerWaitsForTheFirstAndGivesUpAfterItsPatience) {
    TempFolder folder;
    const std::string lockFile = folder / ".data.lock";
    std::optional<TFileLock> first(std::in_place, lockFile, 1s);
    try {
        TFileLock second(lockFile, 50ms);
        ADD_FAILURE() << "two holders";
    } catch (const ELockTimeout& e) {
        EXPECT_EQ(e.Message(),
                  "another program has held the lock " + lockFile + " for 0.05 seconds");
    }
    const TFileLock other(folder / ".other.lock", 50ms); // another file's lock is free
    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        first.reset();
    });
    const TFileLock second(lockFile, 5s);
    release.join();

    EXPECT_THROW(TFileLock(folder / "no such folder/.data.lock", 50ms), EFCreateError);
}

TEST(FileLockTest, AProcessKilledWhileHoldingALockLeavesItFree) {
    TempFolder folder;
    const std::string lockFile = folder / ".data.lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const TFileLock held(lockFile, 1s);
        (void)write(ready[1], "x", 1);
        pause();
        _exit(0);
    }
    char got;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_THROW(TFileLock(lockFile, 50ms), ELockTimeout);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_NO_THROW(TFileLock(lockFile, 50ms));
    close(ready[0]);
    close(ready[1]);
}
