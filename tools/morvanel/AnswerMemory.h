#pragma once
// The checker's memory of answers: whether a word (in its lookup form) was accepted. Natural text
// repeats its words, so most words are answered from here without a dictionary lookup.
//
// Its size is fixed, whatever the input: a table of sets of four slots, one cache line a set,
// with the key bytes in the slot. A set keeps its words from the one used last to the one used
// longest ago: a word found moves to the front, a new word goes in front and the last one is
// dropped. So the words used most stay, and endless distinct tokens only replace one another.
// Words longer than LongestRemembered are not remembered; they are rare, and looked up each
// time.
//
// The table costs nothing until a word is added: its pages come from the system zeroed (a free
// slot is all zero bytes) as the words reach them, so a check of a few words touches a few pages
// of it, and one of many words no more than the whole table.

#include <cstdint>
#include <optional>
#include <string_view>

class TAnswerMemory {
public:
    static constexpr std::size_t LongestRemembered = 14;
    static constexpr std::size_t SetCount = 1 << 16;
    static constexpr std::size_t Ways = 4;

    TAnswerMemory() = default;
    ~TAnswerMemory();
    TAnswerMemory(const TAnswerMemory&) = delete;
    TAnswerMemory& operator=(const TAnswerMemory&) = delete;

    // Moves a word found to the front of its set.
    std::optional<bool> Find(std::string_view word);
    // `word` was not found.
    void Add(std::string_view word, bool accepted);
    void Clear();

    // What the table takes at most, which never changes.
    static constexpr std::size_t Bytes() { return SetCount * sizeof(TSet); }

private:
    struct TSlot {
        std::uint8_t Length; // 0: free
        bool Accepted;
        char Key[LongestRemembered];
    };
    struct alignas(64) TSet {
        TSlot Slots[Ways];
    };
    static_assert(sizeof(TSet) == 64, "a set fills one cache line");

    TSet& SetOf(std::string_view word) const;
    void Release();

    // Null until a word is added.
    TSet* FSets = nullptr;
};
