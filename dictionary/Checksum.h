#pragma once
// The checksum that ties the files beside a dictionary to it (its levels and near-miss index) and
// finds an index that was damaged: 64 bits over the bytes, taken 8 at a time in four lanes, so
// that the few megabytes of an index cost a fraction of a millisecond where a byte at a time
// would cost ten times as much. It finds damage and files of another dictionary; it is no defence
// against a file made to collide.

#include <array>
#include <cstddef>
#include <cstdint>

class TChecksum {
public:
    // Any split of the same bytes into calls gives the same checksum.
    void Add(const std::uint8_t* bytes, std::size_t size);
    std::uint64_t Value() const;

private:
    static constexpr std::size_t BlockSize = 32;
    void AddBlock(const std::uint8_t* block);

    std::array<std::uint64_t, 4> FLanes{0x243F6A8885A308D3ull, 0x13198A2E03707344ull,
                                        0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
    std::array<std::uint8_t, BlockSize> FPending{};
    std::size_t FPendingSize = 0;
    std::uint64_t FTotal = 0;
};
