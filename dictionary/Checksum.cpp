/*
 * Hashes a byte stream in 32-byte blocks, each spread over four lanes of 8 bytes. Add fills
 * FPending until a block is complete and passes full blocks to AddBlock. Value then folds the
 * total length, the lanes and the unfinished rest into one number without changing the object, so
 * more bytes may still be added afterwards.
 */
#include "dictionary/Checksum.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t Scrambler = 0xC2B2AE3D27D4EB4Full;

// `bits` must be 1 to 63, as a shift by 64 is undefined; the callers use 27 and 31.
std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return value << bits | value >> (64 - bits);
}

// Little-endian on every machine, so that a file checks the same wherever it was written.
std::uint64_t Word(const std::uint8_t* bytes) {
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big)
        value = __builtin_bswap64(value);
    return value;
}

// Each step can be undone (both multipliers are odd), so two different values never mix to the
// same one.
std::uint64_t Mixed(std::uint64_t value) {
    value ^= value >> 33;
    value *= Scrambler;
    value ^= value >> 29;
    value *= Multiplier;
    return value ^ (value >> 32);
}

} // namespace

void TChecksum::AddBlock(const std::uint8_t* block) {
    for (std::size_t lane = 0; lane < FLanes.size(); ++lane)
        FLanes[lane] =
            RotateLeft(FLanes[lane] + Word(block + 8 * lane) * Scrambler, 31) * Multiplier;
}

void TChecksum::Add(const std::uint8_t* bytes, std::size_t size) {
    FTotal += size;
    // With 20 bytes pending, 50 new ones give 12 to complete that block, then one whole block of
    // 32, and leave 6 pending.
    if (FPendingSize > 0) {
        const std::size_t taken = std::min(size, BlockSize - FPendingSize);
        std::memcpy(FPending.data() + FPendingSize, bytes, taken);
        FPendingSize += taken;
        bytes += taken;
        size -= taken;
        if (FPendingSize < BlockSize)
            return;
        AddBlock(FPending.data());
        FPendingSize = 0;
    }
    for (; size >= BlockSize; bytes += BlockSize, size -= BlockSize)
        AddBlock(bytes);
    std::memcpy(FPending.data(), bytes, size);
    FPendingSize = size;
}

std::uint64_t TChecksum::Value() const {
    std::uint64_t value = FTotal * Multiplier;
    for (std::size_t lane = 0; lane < FLanes.size(); ++lane)
        value = RotateLeft(value ^ Mixed(FLanes[lane]), 27) * Multiplier;
    // The bytes of an unfinished block, zero-padded, and their count (in FTotal) tell them apart.
    std::array<std::uint8_t, BlockSize> tail{};
    std::copy(FPending.begin(), FPending.begin() + static_cast<std::ptrdiff_t>(FPendingSize),
              tail.begin());
    for (std::size_t i = 0; i < BlockSize; i += 8)
        value = RotateLeft(value ^ Mixed(Word(tail.data() + i)), 27) * Multiplier;
    return Mixed(value);
}
