/*
 * Opens a file once and serves it two ways from the same descriptor: in place through a shared
 * mapping, or copied by positioned reads that leave the descriptor's own offset alone. The
 * descriptor stays open until destruction because ReadAt needs it, mapped or not.
 */
#include "dictionary/MappedFile.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

TMappedFile::TMappedFile(std::string_view fileName)
    // A pipe or a device named as a dictionary is refused as by any other reader.
    : FDescriptor(OpenFileForReading(fileName, slNone)) {
    struct stat status {};
    if (fstat(FDescriptor, &status) != 0) {
        const int error = errno;
        // A constructor that throws runs no destructor, so the descriptor is closed here, after
        // errno is saved from being overwritten by close.
        close(FDescriptor);
        throw EInOutError(std::strerror(error), error);
    }
    FSize = status.st_size;
    if (FSize == 0)
        return;
    void* mapping =
        mmap(nullptr, static_cast<std::size_t>(FSize), PROT_READ, MAP_SHARED, FDescriptor, 0);
    // A failed mapping is no error: FBytes stays null and ReadAt still works.
    if (mapping != MAP_FAILED)
        FBytes = static_cast<const std::uint8_t*>(mapping);
}

TMappedFile::~TMappedFile() {
    if (FBytes)
        munmap(const_cast<std::uint8_t*>(FBytes), static_cast<std::size_t>(FSize));
    close(FDescriptor);
}

std::size_t TMappedFile::ReadAt(std::int64_t offset, std::uint8_t* buffer,
                                std::size_t length) const {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got =
            pread(FDescriptor, buffer + done, length - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EInOutError(std::strerror(errno), errno);
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}
