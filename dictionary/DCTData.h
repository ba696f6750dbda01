#pragma once
// Where the bytes of a .DCT file come from. A file is mapped read-only, so a block load is a copy
// out of the page cache and never a system call; the file is never read whole into the process's
// own memory. Tests and fuzzers hand in bytes that are already in memory.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TDCTData {
public:
    TDCTData() = default;
    virtual ~TDCTData() = default;
    TDCTData(const TDCTData&) = delete;
    TDCTData& operator=(const TDCTData&) = delete;

    // Size in bytes when the data was opened.
    virtual std::int64_t Size() const = 0;
    // Copies up to `length` bytes from `offset` into `buffer` and returns how many it copied
    // (fewer at the end of the data, none past it). Raises EInOutError when the read fails.
    virtual std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) = 0;
    // All Size() bytes where they lie (mapped, or held in memory), for a pass over the whole
    // file; null when they can only be read with ReadAt.
    virtual const std::uint8_t* Bytes() const { return nullptr; }
};

// Opens a file (a name written the Windows way) read-only. Raises EFOpenError when there is no
// such file, EInOutError when it exists but cannot be opened. A file that cannot be mapped is read
// with positioned reads instead.
std::unique_ptr<TDCTData> OpenDCTData(std::string_view fileName);

// Bytes held in memory (a copy of them), for tests and fuzzers.
std::unique_ptr<TDCTData> DCTDataFromBytes(std::string bytes);
