#pragma once
// The best candidates of one near-miss search: at most Capacity, cheapest first; on equal cost
// the more common word (lower level) first, then the one offered first. A word offered again
// keeps its cheaper cost.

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
        std::uint32_t Order;
    };

    explicit TRankedCandidates(std::size_t capacity) : FCapacity(capacity) {}

    // Whether a new word of this cost and level would get a place.
    bool WouldTake(int cost, int level) const;
    // Adds or improves `word`; false when it got no place.
    bool Offer(std::string_view word, int cost, int level);

    // The cost a candidate must not exceed to get a place; unlimited while there is room.
    int Bar() const {
        return FEntries.size() < FCapacity ? std::numeric_limits<int>::max()
                                           : FEntries.back().Cost;
    }
    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::size_t FCapacity;
    std::uint32_t FOffers = 0;
    std::vector<TEntry> FEntries;
};
