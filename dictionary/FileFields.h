#pragma once
// Fields of the dictionary's files: signatures, notices padded with zero bytes, and numbers,
// little-endian whatever the machine.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t Size> constexpr std::array<char, Size> SignatureOf(std::string_view notice) {
    std::array<char, Size> signature{};
    std::copy(notice.begin(), notice.end(), signature.begin());
    return signature;
}

// Appends the low `size` bytes of `value`.
inline void PutNumber(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// The `size` bytes at `offset`, which the caller has found inside `bytes`.
inline std::uint64_t GetNumber(std::string_view bytes, std::size_t offset, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value =
            value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return value;
}
