#pragma once
// The word graph of one .DCT file held in memory for the near-miss search, which visits far more
// nodes than a lookup and in no order a 512-byte block cache could serve. Beside each node it
// keeps how many words its subtree spells, which numbers the words in stored order (a word before
// its own extensions, siblings in stored order): the word number is where the word's level
// stands in the levels file.
//
// It also keeps, per node, the letters of its child run and the lengths of the words below it,
// which let the search go straight to the few letters that can follow a prefix and leave
// subtrees whose words are all too long or too short. For English this is 20 bytes a node (about
// 1.5 MB), built in a few milliseconds.

#include "dictionary/DCTFile.h"
#include "dictionary/WordLevels.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class TNearMissGraph {
public:
    using TLetters = std::uint64_t;

    // Reads every node of `file`. Raises TEDictionaryCorrupt when the part of the graph that the
    // root reaches is damaged: a run without its last-sibling flag, a child index past the last
    // node, a cycle, or a path longer than MaxWordLength letters. A failed read raises
    // EInOutError.
    explicit TNearMissGraph(TDCTFile& file);

    // 1 <= index <= NodeCount(), as the file's own child indexes are.
    TDCTNode Node(std::int32_t index) const { return At(index).Value; }
    // Words spelled through the nodes of the run before this one.
    std::uint32_t WordsBefore(std::int32_t index) const { return FWordsBefore[Slot(index)]; }
    // Bit r set when a word ends r letters below the node (bit 0: the node ends a word); bit 31
    // stands for 31 letters or more.
    std::uint32_t EndLengths(std::int32_t index) const { return At(index).EndLengths; }
    std::int32_t NodeCount() const { return static_cast<std::int32_t>(FNodes.size()) - 1; }
    const TDCTIdentity& Identity() const { return FIdentity; }

    // Where the graph holds at most 64 different letters and every run lists its letters in
    // ascending byte order (as dctbuild writes them), each letter has a bit, and a node knows
    // the letters of its child run: a letter's node in a run is then found without a scan.
    bool HasLetterSets() const { return FLetterSets; }
    // The bit of a letter, 0 for a letter the graph lacks (or without letter sets).
    TLetters LetterBit(char letter) const { return FLetterBits[static_cast<unsigned char>(letter)]; }
    // The letters of the child run of a node, and of the root run.
    TLetters ChildLetters(std::int32_t index) const { return FChildLetters[Slot(index)]; }
    TLetters RootLetters() const { return FRootLetters; }
    // The node of the letter with `bit` (one of `letters`) in the run at `start`, whose letters
    // are `letters`.
    static std::int32_t NodeOfLetter(std::int32_t start, TLetters letters, TLetters bit) {
        return start + std::popcount(letters & (bit - 1));
    }

    // The number of an already normalised word, none when the graph lacks it.
    std::optional<std::uint32_t> WordNumber(std::string_view word) const;

private:
    // What every visit of a node reads; the rest is read only on the way down, and kept apart
    // so that more nodes share a cache line.
    struct TNode {
        TDCTNode Value = 0;
        std::uint32_t EndLengths = 0;
    };
    struct TRunTotal {
        std::uint32_t Words = 0;
        TLetters Letters = 0;
        std::uint32_t EndLengths = 0;
    };

    static std::size_t Slot(std::int32_t index) { return static_cast<std::size_t>(index); }
    const TNode& At(std::int32_t index) const { return FNodes[Slot(index)]; }
    void AssignLetterBits();
    TRunTotal CountRun(std::int32_t start, std::size_t depth);

    std::vector<TNode> FNodes;
    std::vector<std::uint32_t> FWordsBefore;
    std::vector<TLetters> FChildLetters;
    std::array<TLetters, 256> FLetterBits{};
    TLetters FRootLetters = 0;
    bool FLetterSets = false;
    // While counting, per node that starts a run: 0 not counted yet, 1 being counted, 2 counted
    // (with its total in FRunTotals).
    std::vector<std::uint8_t> FRunState;
    std::vector<TRunTotal> FRunTotals;
    TDCTIdentity FIdentity;
};
