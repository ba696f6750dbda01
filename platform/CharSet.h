#pragma once
// TCharSet: a set of single-byte characters, like a set of characters of the original language.
// The word scanners, the lexer and every other user of character sets share this one type.

#include <array>
#include <string_view>

// Membership is by the unsigned byte value, so characters above 127 are members like any other.
// The set is a table of one flag per byte, so that a membership test, which the scanners make
// for every character, is a single load.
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

    constexpr bool Contains(char c) const { return FMembers[static_cast<unsigned char>(c)]; }
    constexpr void Include(char c) { FMembers[static_cast<unsigned char>(c)] = true; }
    constexpr void Exclude(char c) { FMembers[static_cast<unsigned char>(c)] = false; }

    constexpr TCharSet operator+(const TCharSet& other) const {
        TCharSet set;
        for (unsigned i = 0; i < FMembers.size(); ++i) {
            set.FMembers[i] = FMembers[i] || other.FMembers[i];
        }
        return set;
    }
    constexpr bool operator==(const TCharSet&) const = default;

private:
    std::array<bool, 256> FMembers{};
};

// "0" to "9".
inline constexpr TCharSet DigitChars = TCharSet::Range('0', '9');
