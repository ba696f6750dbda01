#pragma once
// A file mapped read-only: the page cache shares it between processes, and a process pays
// resident memory only for the pages it reads through the mapping. ReadAt reads through the
// descriptor instead, for a pass over the whole file (a checksum) that should leave none of its
// pages resident.

#include <cstddef>
#include <cstdint>
#include <string_view>

class TMappedFile {
public:
    // Opens a file (a name written the Windows way) read-only, without the size limit of whole
    // reads. Raises EFOpenError when there is no such file, EInOutError when it exists but cannot
    // be opened.
    explicit TMappedFile(std::string_view fileName);
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    // Size in bytes when the file was opened.
    std::int64_t Size() const { return FSize; }
    // The mapped bytes; null for an empty file or one that cannot be mapped.
    const std::uint8_t* Bytes() const { return FBytes; }
    // Copies up to `length` bytes from `offset` into `buffer` with positioned reads and returns
    // how many it copied (fewer at the end of the file). Raises EInOutError when a read fails.
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) const;

private:
    int FDescriptor;
    std::int64_t FSize = 0;
    const std::uint8_t* FBytes = nullptr;
};
