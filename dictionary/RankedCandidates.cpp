/*
 * Keeps the list sorted through each change, so its last entry is both the one a new word must
 * beat and the one dropped on overflow.
 */
#include "dictionary/RankedCandidates.h"

#include <algorithm>
#include <tuple>

namespace {

// Cheaper first, then more common, then first in byte order.
auto OrderOf(std::string_view word, int cost, int level) {
    return std::tuple(cost, level, word);
}

bool Before(const TRankedCandidates::TEntry& a, const TRankedCandidates::TEntry& b) {
    return OrderOf(a.Word, a.Cost, a.Level) < OrderOf(b.Word, b.Cost, b.Level);
}

} // namespace

bool TRankedCandidates::WouldTake(std::string_view word, int cost, int level) const {
    // A capacity of 0 is refused here, since the empty list would otherwise reach back() below.
    if (FCapacity == 0 || cost > FCeiling)
        return false;
    if (FEntries.size() < FCapacity)
        return true;
    const TEntry& last = FEntries.back();
    return OrderOf(word, cost, level) < OrderOf(last.Word, last.Cost, last.Level);
}

bool TRankedCandidates::Offer(std::string_view word, int cost, int level) {
    const TEntry entry{std::string(word), cost, level};
    const auto same = std::find_if(FEntries.begin(), FEntries.end(),
                                   [&](const TEntry& e) { return e.Word == word; });
    if (same != FEntries.end()) {
        if (!Before(entry, *same))
            return false;
        // The ceiling needs no check here: the better entry costs no more than the one it
        // replaces, which passed it.
        FEntries.erase(same);
    } else if (!WouldTake(word, cost, level)) {
        return false;
    }
    // With capacity 2 and costs 3 and 5, a new word of cost 4 gives 3, 4, 5, then 5 goes.
    FEntries.insert(std::upper_bound(FEntries.begin(), FEntries.end(), entry, Before), entry);
    if (FEntries.size() > FCapacity)
        FEntries.pop_back();
    return true;
}
