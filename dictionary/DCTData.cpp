#include "dictionary/DCTData.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::size_t CopyOut(const std::uint8_t* data, std::int64_t size, std::int64_t offset,
                    std::uint8_t* buffer, std::size_t length) {
    if (offset < 0 || offset >= size)
        return 0;
    const std::size_t count = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(length), size - offset));
    std::memcpy(buffer, data + offset, count);
    return count;
}

class TMemoryData : public TDCTData {
public:
    explicit TMemoryData(std::string bytes) : FBytes(std::move(bytes)) {}
    std::int64_t Size() const override { return static_cast<std::int64_t>(FBytes.size()); }
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) override {
        return CopyOut(reinterpret_cast<const std::uint8_t*>(FBytes.data()), Size(), offset, buffer,
                       length);
    }

private:
    std::string FBytes;
};

class TMappedFile : public TDCTData {
public:
    TMappedFile(int descriptor, void* mapping, std::int64_t size)
        : FDescriptor(descriptor), FMapping(mapping), FSize(size) {}
    ~TMappedFile() override {
        if (FMapping)
            munmap(FMapping, static_cast<std::size_t>(FSize));
        close(FDescriptor);
    }
    std::int64_t Size() const override { return FSize; }
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) override {
        if (FMapping)
            return CopyOut(static_cast<const std::uint8_t*>(FMapping), FSize, offset, buffer,
                           length);
        return ReadFromDescriptor(offset, buffer, length);
    }

private:
    std::size_t ReadFromDescriptor(std::int64_t offset, std::uint8_t* buffer, std::size_t length) {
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

    int FDescriptor;
    void* FMapping; // null when the file could not be mapped
    std::int64_t FSize;
};

} // namespace

std::unique_ptr<TDCTData> OpenDCTData(std::string_view fileName) {
    // A dictionary is mapped, not read whole: it keeps no size limit, but a pipe or a device
    // named as one is refused like any other reader refuses it.
    const int descriptor = OpenFileForReading(fileName, slNone);
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        const int error = errno;
        close(descriptor);
        throw EInOutError(std::strerror(error), error);
    }
    const std::int64_t size = status.st_size;
    void* mapping = nullptr;
    if (size > 0) {
        mapping =
            mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, descriptor, 0);
        if (mapping == MAP_FAILED)
            mapping = nullptr;
    }
    return std::make_unique<TMappedFile>(descriptor, mapping, size);
}

std::unique_ptr<TDCTData> DCTDataFromBytes(std::string bytes) {
    return std::make_unique<TMemoryData>(std::move(bytes));
}
