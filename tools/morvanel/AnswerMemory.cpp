/*
 * Keeps accepted-or-not answers in a hash table with linear probing, whose entries point by offset
 * and length into one string of key bytes. Add makes room first, by clearing or doubling, and Find
 * walks the same probe path until it meets the word or a free slot. Entries are not removed
 * singly, so a free slot proves that a word is absent.
 */
#include "tools/morvanel/AnswerMemory.h"

#include <cstring>

namespace {

// A power of two, since size minus one is the bit mask that wraps slot numbers; Grow keeps this by
// doubling.
constexpr std::size_t InitialSlots = 1 << 12;

} // namespace

TAnswerMemory::TAnswerMemory() : FEntries(InitialSlots) {}

// Eight bytes at a time, mixed by multiplication; words are short, so this is a handful of steps.
std::uint64_t TAnswerMemory::HashOf(std::string_view word) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ word.size();
    std::size_t i = 0;
    for (; i + 8 <= word.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, word.data() + i, 8);
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    // The last 0 to 7 bytes, padded with zeros; the length in the seed sets apart words that
    // differ only in trailing zero bytes.
    std::uint64_t tail = 0;
    std::memcpy(&tail, word.data() + i, word.size() - i);
    hash = (hash ^ tail) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

std::optional<bool> TAnswerMemory::Find(std::string_view word) const {
    const std::uint64_t hash = HashOf(word);
    const std::size_t mask = FEntries.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const TEntry& entry = FEntries[slot];
        if (!entry.Used)
            return std::nullopt;
        if (entry.Hash == hash && entry.Length == word.size() &&
            std::memcmp(FKeys.data() + entry.Offset, word.data(), word.size()) == 0)
            return entry.Accepted;
    }
}

// From 4096 slots, the 2049th word doubles the table, as 2 * 2049 exceeds 4096.
void TAnswerMemory::Add(std::string_view word, bool accepted) {
    if (FCount >= MaxEntries)
        Clear();
    // At most half full, so probes stay short and always end at a free slot.
    if (2 * (FCount + 1) > FEntries.size())
        Grow();
    const std::uint64_t hash = HashOf(word);
    const std::size_t mask = FEntries.size() - 1;
    std::size_t slot = hash & mask;
    while (FEntries[slot].Used)
        slot = (slot + 1) & mask;
    FEntries[slot] = TEntry{hash, static_cast<std::uint32_t>(FKeys.size()),
                            static_cast<std::uint16_t>(word.size()), true, accepted};
    FKeys.append(word);
    ++FCount;
}

void TAnswerMemory::Clear() {
    FEntries.assign(InitialSlots, TEntry{});
    FKeys.clear();
    FCount = 0;
}

void TAnswerMemory::Grow() {
    std::vector<TEntry> old(FEntries.size() * 2);
    old.swap(FEntries);
    const std::size_t mask = FEntries.size() - 1;
    // The stored hashes place the entries again without reading the keys, and the offsets stay
    // valid because FKeys is untouched.
    for (const TEntry& entry : old) {
        if (!entry.Used)
            continue;
        std::size_t slot = entry.Hash & mask;
        while (FEntries[slot].Used)
            slot = (slot + 1) & mask;
        FEntries[slot] = entry;
    }
}
