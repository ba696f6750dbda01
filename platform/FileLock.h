#pragma once
// An advisory lock (flock) on a lock file, held for the life of the object, so that programs which
// read, change and replace one file take turns. It binds only those that take the same lock.

#include "platform/Exceptions.h"

#include <chrono>
#include <string>

// Another process held the lock for all of the wait. The message says so in words that go on
// from a file's name ("FILE: another program has held the lock ...").
class ELockTimeout : public Exception {
public:
    using Exception::Exception;
};

class TFileLock {
public:
    // Creates `lockFileName` if it is missing and takes its lock, waiting up to `patience` while
    // another process holds it. Raises EFCreateError naming `lockFileName` when the file cannot be
    // opened, ELockTimeout when the wait runs out, and EInOutError when the system cannot lock it.
    TFileLock(const std::string& lockFileName, std::chrono::milliseconds patience);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int FFd;
};
