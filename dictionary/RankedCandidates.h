#pragma once
// The best candidates of one near-miss search: at most Capacity, cheapest first; on equal cost
// the more common word (lower level) first, then the word first in byte order, so that the order
// does not hang on the order of the search. A word offered again keeps its cheaper cost. A
// ceiling, when given, keeps out every word that costs more.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class TRankedCandidates {
public:
    struct TEntry {
        std::string Word;
        int Cost;
        int Level;
    };

    explicit TRankedCandidates(std::size_t capacity, int ceiling = std::numeric_limits<int>::max())
        : FCapacity(capacity), FCeiling(ceiling) {}

    // Whether a new word of this cost and level would get a place.
    bool WouldTake(std::string_view word, int cost, int level) const;
    // Adds or improves `word`; false when it got no place.
    bool Offer(std::string_view word, int cost, int level);

    // The cost a candidate must not exceed to get a place; the ceiling while there is room.
    int Bar() const { return FEntries.size() < FCapacity ? FCeiling : FEntries.back().Cost; }
    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::size_t FCapacity;
    int FCeiling;
    std::vector<TEntry> FEntries;
};
