/*
 * Stores yes/no answers for short words in a hash table of fixed size. The hash of a word picks
 * one set, and only the slots of that set are compared or changed, so the cost of a call does not
 * grow with the table. Find and Add both keep a set in order of last use, which lets Add drop the
 * last slot without any counters or times. The first Add maps the table, and after Clear the next
 * Add maps it anew; in between, Find has no answer.
 */
#include "tools/morvanel/AnswerMemory.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace {

// Eight bytes at a time, mixed by multiplication; words are short, so this is a handful of steps.
std::uint64_t HashOf(std::string_view word) {
    // The length is part of the seed because the tail below is padded with zeros, which would
    // otherwise hide trailing NULs.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ word.size();
    std::size_t i = 0;
    for (; i + 8 <= word.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, word.data() + i, 8);
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, word.data() + i, word.size() - i);
    hash = (hash ^ tail) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

// A free slot has length 0 and cannot match, since Find turns empty words away.
bool Holds(const auto& slot, std::string_view word) {
    return slot.Length == word.size() && std::memcmp(slot.Key, word.data(), word.size()) == 0;
}

} // namespace

TAnswerMemory::~TAnswerMemory() {
    Release();
}

void TAnswerMemory::Release() {
    if (FSets)
        munmap(FSets, Bytes());
    FSets = nullptr;
}

TAnswerMemory::TSet& TAnswerMemory::SetOf(std::string_view word) const {
    // The mask works as a remainder only because SetCount is a power of two: 65536 - 1 keeps the
    // low 16 bits.
    return FSets[HashOf(word) & (SetCount - 1)];
}

std::optional<bool> TAnswerMemory::Find(std::string_view word) {
    if (!FSets || word.empty() || word.size() > LongestRemembered)
        return std::nullopt;
    TSet& set = SetOf(word);
    for (std::size_t way = 0; way < Ways; ++way) {
        if (!Holds(set.Slots[way], word))
            continue;
        // With the word in way 2, the slots A B C D become C A B D; those behind it stay put.
        std::rotate(set.Slots, set.Slots + way, set.Slots + way + 1);
        return set.Slots[0].Accepted;
    }
    return std::nullopt;
}

void TAnswerMemory::Add(std::string_view word, bool accepted) {
    if (word.empty() || word.size() > LongestRemembered)
        return;
    if (!FSets) {
        // Page-aligned, so every set lies in one cache line.
        void* table =
            mmap(nullptr, Bytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (table == MAP_FAILED)
            throw std::bad_alloc();
        FSets = static_cast<TSet*>(table);
    }
    TSet& set = SetOf(word);
    // Moves slots 0 to 2 into 1 to 3, over the last one; it copies from the back because the
    // ranges overlap.
    std::copy_backward(set.Slots, set.Slots + Ways - 1, set.Slots + Ways);
    TSlot& slot = set.Slots[0];
    slot.Length = static_cast<std::uint8_t>(word.size());
    slot.Accepted = accepted;
    // Bytes of a longer, older key may remain behind the new one; Length keeps them out of
    // comparisons.
    std::memcpy(slot.Key, word.data(), word.size());
}

// A table of zero pages again, rather than a pass that would touch every page.
void TAnswerMemory::Clear() {
    Release();
}
