#pragma once
// A fixed set of short words, looked up in any case (ASCII letters). Each word of up to 16 letters
// is packed into two integers, zero-padded, so that a lookup is a binary search over integer pairs
// rather than over strings: the lexers look up every identifier they meet.

#include "platform/CharCase.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

template <std::size_t N> class TPackedWords {
public:
    // `words` in small letters, none longer than 16.
    constexpr explicit TPackedWords(const std::array<std::string_view, N>& words) {
        for (std::size_t k = 0; k < N; ++k) {
            std::array<char, sizeof(TKey)> letters{};
            std::copy(words[k].begin(), words[k].end(), letters.begin());
            FKeys[k] = std::bit_cast<TKey>(letters);
            FLongest = std::max(FLongest, words[k].size());
        }
        std::sort(FKeys.begin(), FKeys.end());
    }

    bool Contains(std::string_view word) const {
        if (word.size() > FLongest)
            return false;
        std::array<char, sizeof(TKey)> letters{};
        for (std::size_t k = 0; k < word.size(); ++k)
            letters[k] = LowCase(word[k]);
        return std::binary_search(FKeys.begin(), FKeys.end(), std::bit_cast<TKey>(letters));
    }

private:
    using TKey = std::array<std::uint64_t, 2>;
    std::array<TKey, N> FKeys{};
    std::size_t FLongest = 0;
};
