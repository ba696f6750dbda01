#pragma once
// Sets of single-byte characters, and the two sets the word scanners share.

#include <array>
#include <cstdint>

// A set of byte values, like a set of characters of the original language. Membership is by the
// unsigned byte value, so characters above 127 are members like any other.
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

// The characters of a word as it starts out: the apostrophe, digits, ASCII letters, and the bytes
// 128 to 165, the accented letters of the OEM code page in which working copies are held.
inline constexpr TCharSet DefaultWordChars = TCharSet::Range('\'', '\'') + DigitChars +
                                             TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z') +
                                             TCharSet::Range(128, 165);

// The one process-wide set of word characters. A buffer class may change it for as long as it
// needs (the Pascal-aware buffer swaps the apostrophe for the ampersand) and puts it back after;
// every scanner sees a change at once.
extern TCharSet WordChars;
