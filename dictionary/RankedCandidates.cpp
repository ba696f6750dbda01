#include "dictionary/RankedCandidates.h"

#include <algorithm>

namespace {

bool Before(const TRankedCandidates::TEntry& a, const TRankedCandidates::TEntry& b) {
    if (a.Cost != b.Cost)
        return a.Cost < b.Cost;
    if (a.Level != b.Level)
        return a.Level < b.Level;
    return a.Order < b.Order;
}

} // namespace

bool TRankedCandidates::WouldTake(int cost, int level) const {
    if (FCapacity == 0)
        return false;
    if (FEntries.size() < FCapacity)
        return true;
    // A new entry comes after every entry offered before it on equal cost and level.
    const TEntry& last = FEntries.back();
    return cost < last.Cost || (cost == last.Cost && level < last.Level);
}

bool TRankedCandidates::Offer(std::string_view word, int cost, int level) {
    const TEntry entry{std::string(word), cost, level, FOffers++};
    const auto same = std::find_if(FEntries.begin(), FEntries.end(),
                                   [&](const TEntry& e) { return e.Word == word; });
    if (same != FEntries.end()) {
        if (!Before(entry, *same))
            return false;
        FEntries.erase(same);
    } else if (!WouldTake(cost, level)) {
        return false;
    }
    FEntries.insert(std::upper_bound(FEntries.begin(), FEntries.end(), entry, Before), entry);
    if (FEntries.size() > FCapacity)
        FEntries.pop_back();
    return true;
}
