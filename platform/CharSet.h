#pragma once
// TCharSet: a set of single-byte characters, like a set of characters of the original language.
// The word scanners, the lexer and every other user of character sets share this one type.

#include <array>
#include <cstdint>
#include <string_view>

// Membership is by the unsigned byte value, so characters above 127 are members like any other.
class TCharSet {
public:
    constexpr TCharSet() = default;

    // The bytes first to last, both included; empty when last < first.
    static constexpr TCharSet Range(unsigned char first, unsigned char last) {
        TCharSet set;
        for (unsigned c = first; c <= last; ++c) {
            set.Include(static_cast<char>(c));
        }
        return set;
    }
    // Every byte of `members`.
    static constexpr TCharSet Of(std::string_view members) {
        TCharSet set;
        for (char c : members) {
            set.Include(c);
        }
        return set;
    }

    constexpr bool Contains(char c) const {
        const auto byte = static_cast<unsigned char>(c);
        return (FBits[byte / 64] >> (byte % 64)) & 1u;
    }
    constexpr void Include(char c) {
        const auto byte = static_cast<unsigned char>(c);
        FBits[byte / 64] |= std::uint64_t{1} << (byte % 64);
    }
    constexpr void Exclude(char c) {
        const auto byte = static_cast<unsigned char>(c);
        FBits[byte / 64] &= ~(std::uint64_t{1} << (byte % 64));
    }

    constexpr TCharSet operator+(const TCharSet& other) const {
        TCharSet set;
        for (unsigned i = 0; i < FBits.size(); ++i) {
            set.FBits[i] = FBits[i] | other.FBits[i];
        }
        return set;
    }
    constexpr bool operator==(const TCharSet&) const = default;

private:
    std::array<std::uint64_t, 4> FBits{};
};

// "0" to "9".
inline constexpr TCharSet DigitChars = TCharSet::Range('0', '9');
