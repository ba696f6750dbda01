#pragma once
// The checker's memory of answers: whether a word (exactly as scanned) was accepted. Natural text
// repeats its words, so most words are answered from here without a dictionary lookup. An
// open-addressing table over one block of key bytes keeps a probe to one or two cache lines.
// Past MaxEntries it starts afresh, so endless distinct tokens cannot grow it without bound.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TAnswerMemory {
public:
    static constexpr std::size_t MaxEntries = 1 << 20;

    TAnswerMemory();

    std::optional<bool> Find(std::string_view word) const;
    // `word` is not in the memory yet.
    void Add(std::string_view word, bool accepted);
    void Clear();

private:
    struct TEntry {
        std::uint64_t Hash = 0;
        std::uint32_t Offset = 0;
        std::uint16_t Length = 0;
        bool Used = false;
        bool Accepted = false;
    };

    static std::uint64_t HashOf(std::string_view word);
    void Grow();

    std::vector<TEntry> FEntries;
    std::string FKeys;
    std::size_t FCount = 0;
};
