#pragma once
// The checker's memory of answers: whether a word (in its lookup form) was accepted. Natural text
// repeats its words, so most words are answered from here without a dictionary lookup.
//
// Its size is fixed, whatever the input: a table of 2-slot sets, one cache line each, that keeps
// the key bytes in the slot. A new word takes the first slot of its set and moves the word there
// to the second, dropping the one that was in the second; a word found in the second slot moves
// back to the first. So the words used most stay, and endless distinct tokens only replace one
// another. Words longer than LongestRemembered are not remembered; they are rare.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

class TAnswerMemory {
public:
    static constexpr std::size_t LongestRemembered = 30;
    static constexpr std::size_t SetCount = 1 << 16;

    TAnswerMemory();

    // Moves a word found in a set's second slot to its first.
    std::optional<bool> Find(std::string_view word);
    // `word` was not found.
    void Add(std::string_view word, bool accepted);
    void Clear();

    // What the table takes, which never changes.
    static constexpr std::size_t Bytes() { return SetCount * sizeof(TSet); }

private:
    struct TSlot {
        std::uint8_t Length = 0; // 0: free
        bool Accepted = false;
        char Key[LongestRemembered];
    };
    struct alignas(64) TSet {
        TSlot Slots[2];
    };
    static_assert(sizeof(TSet) == 64, "a set fills one cache line");

    TSet& SetOf(std::string_view word) const;

    std::unique_ptr<TSet[]> FSets;
};
