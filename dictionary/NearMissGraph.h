#pragma once
// A word graph held in memory for the near-miss search, which visits far more nodes than a lookup
// and in no order a 512-byte block cache could serve: the graph of a .DCT file, or the graph of
// the same words spelled backwards (Reversed), which lets a search begin at the end of a word.
//
// Each node keeps, beside its own letter, flags and child, the letters of its child run and the
// lengths of the words below it, which let the search go straight to the few letters that can
// follow a prefix and leave subtrees whose words are all too long or too short: 9 bytes a node.
// The graph of a file also numbers its words in stored order (a word before its own extensions,
// siblings in stored order): beside each node it keeps how many words the nodes before it in its
// run spell, and the word number is where the word's level stands in the levels file. Runs lie in
// the order a breadth-first walk meets them, so the runs a search reads for every word (the first
// letters and the few after them) lie together.
//
// For English: 75,713 nodes of 11 bytes with the word counts, and 97,509 of 9 bytes spelled
// backwards, 1.7 MB between them, built in some tens of milliseconds; so the programs read both
// from the index stored beside the dictionary (NearMissIndex.h), which lays them out as they lie
// here, and a graph reads its arrays where they lie: in memory it built, or in the mapped file.

#include "dictionary/DCTFile.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TNearMissGraph {
public:
    using TLetters = std::uint32_t;
    // The apostrophe, a to z and one bit for every other letter.
    static constexpr int LetterBitCount = 28;

    // 9 bytes: the node's value as in the file (letter, flags, child), the letters of its child
    // run and the lengths of the words below it.
    class TNode {
    public:
        TDCTNode Value() const {
            TDCTNode value;
            std::memcpy(&value, FBytes.data(), sizeof value);
            return value;
        }
        // Bit r set when a word ends r letters below the node (bit 0: the node ends a word);
        // bits LongEnd and up all set when a word ends LongEnd or more letters below.
        std::uint64_t EndLengths() const {
            const std::uint64_t lengths = Rest() >> LetterBitCount;
            return (lengths & LongEndBit) != 0 ? lengths | ~std::uint64_t{0} << LongEnd : lengths;
        }
        // The letters of the child run, as LetterBit gives them.
        TLetters ChildLetters() const {
            return static_cast<TLetters>(Rest() & ((std::uint64_t{1} << LetterBitCount) - 1));
        }

    private:
        friend class TNearMissGraph;
        static constexpr int LongEnd = 11;
        static constexpr std::uint64_t LongEndBit = std::uint64_t{1} << LongEnd;
        std::uint64_t Rest() const {
            std::uint32_t low;
            std::memcpy(&low, FBytes.data() + 4, sizeof low);
            return low | static_cast<std::uint64_t>(FBytes[8]) << 32;
        }
        void Set(TDCTNode value, TLetters letters, std::uint32_t endLengths);
        std::array<std::uint8_t, 9> FBytes{};
    };
    static_assert(sizeof(TNode) == 9 && alignof(TNode) == 1 && std::is_trivially_copyable_v<TNode>,
                  "nodes are read where a stored index lies, at any address");

    // What a stored index keeps of a graph (NearMissIndex.h): its arrays, and the few facts
    // beside them.
    struct TStored {
        // For the graph of a file, the file's; for a backward graph, its own nodes and words.
        TDCTIdentity Identity;
        bool Numbered = false;
        bool RunsInOrder = true;
        TLetters RootLetters = 0;
        // The letters the nodes hold, a bit a byte value; none without letter sets.
        std::bitset<256> Letters;
        // Entry 0 unused.
        std::span<const TNode> Nodes;
        // The word counts of a graph that numbers its words: those of the root run (entry 0 and
        // one for each of its nodes) and all of them in 16 bits, or all of them in full in
        // WideWordsBefore (and the others empty).
        std::span<const std::uint32_t> RootWordsBefore;
        std::span<const std::uint16_t> WordsBefore;
        std::span<const std::uint32_t> WideWordsBefore;
    };
    TStored Stored() const;
    // The graph whose arrays `storage` holds. They are taken as they are: a stored index is
    // checked whole before its graphs are made.
    TNearMissGraph(const TStored& stored, std::shared_ptr<const void> storage);

    // Reads every node of `file`. Raises TEDictionaryCorrupt when the part of the graph that the
    // root reaches is damaged: a run without its last-sibling flag, a child index past the last
    // node, a cycle, or a path longer than MaxWordLength letters. A failed read raises
    // EInOutError.
    explicit TNearMissGraph(TDCTFile& file);

    // The graph of every word of this one spelled backwards, without word numbers; none when it
    // would hold more words or nodes than a .DCT file can.
    std::optional<TNearMissGraph> Reversed() const;

    // 1 <= index <= NodeCount().
    TDCTNode Node(std::int32_t index) const { return FNodes[Slot(index)].Value(); }
    // Every node by index (entry 0 unused), for walks that read many.
    const TNode* Nodes() const { return FNodes.data(); }
    std::int32_t NodeCount() const { return static_cast<std::int32_t>(FNodes.size()) - 1; }
    // The graph of a file: its own node count, word count and checksum.
    const TDCTIdentity& Identity() const { return FIdentity; }

    // Each of the first LetterBitCount - 1 letters, in byte order, has a bit; the letters after
    // them share the last. A node knows the letters of its child run, and since runs list their
    // letters in ascending byte order (as dctbuild writes them; without that no letter has a bit
    // and HasLetterSets is false) a letter's node in a run is found without a scan.
    bool HasLetterSets() const { return FRunsInOrder; }
    TLetters LetterBit(char letter) const {
        return FLetterBits[static_cast<unsigned char>(letter)];
    }
    // The letter bits as classes for TEditRows: without letter sets every letter is of class 1.
    const std::array<std::uint64_t, 256>& LetterClasses() const { return FLetterClasses; }
    TLetters RootLetters() const { return FRootLetters; }
    // std::popcount, which without a processor option is a library call on every x86-64.
    static std::int32_t CountBits(TLetters bits) {
        bits -= bits >> 1 & 0x55555555u;
        bits = (bits & 0x33333333u) + (bits >> 2 & 0x33333333u);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
        return static_cast<std::int32_t>((bits * 0x01010101u) >> 24);
    }
    // The node of `letter` in the run at `start`, whose letters are `letters`; 0 when the run
    // lacks it.
    std::int32_t NodeOfLetter(std::int32_t start, TLetters letters, char letter) const {
        const TLetters bit = LetterBit(letter);
        if ((letters & bit) == 0)
            return 0;
        // Letters that share the last bit lie together at the end of the run.
        for (std::int32_t index = start + CountBits(letters & (bit - 1));; ++index) {
            const TDCTNode node = Node(index);
            if (TDCTFile::NodeLetter(node) == letter)
                return index;
            if (TDCTFile::IsLastSibling(node))
                return 0;
        }
    }

    // Whether the graph numbers its words (the graph of a file does).
    bool HasWordNumbers() const { return FNumbered; }
    // Words spelled through the nodes of the run before this one.
    std::uint32_t WordsBefore(std::int32_t index) const {
        if (!FWideWordsBefore.empty())
            return FWideWordsBefore[Slot(index)];
        return index <= FRootRunSize ? FRootWordsBefore[Slot(index)] : FWordsBefore[Slot(index)];
    }
    // The number of an already normalised word, none when the graph lacks it (or numbers no
    // words).
    std::optional<std::uint32_t> WordNumber(std::string_view word) const;

    // Calls visit(length) for each length at which a beginning of `word` is a word.
    template <typename TVisit> void ForEachPrefixWord(std::string_view word, TVisit&& visit) const {
        std::int32_t start = NodeCount() > 0 ? 1 : 0;
        for (std::size_t length = 1; start != 0 && length <= word.size(); ++length) {
            std::int32_t index = start;
            while (TDCTFile::NodeLetter(Node(index)) != word[length - 1]) {
                if (TDCTFile::IsLastSibling(Node(index)))
                    return;
                ++index;
            }
            if (TDCTFile::IsWordEnd(Node(index)))
                visit(length);
            start = TDCTFile::ChildIndex(Node(index));
        }
    }

    // Calls visit(word) for every word, in stored order.
    template <typename TVisit> void ForEachWord(TVisit&& visit) const {
        std::string word;
        if (NodeCount() > 0)
            VisitWords(1, word, visit);
    }

private:
    struct TRunTotal {
        std::uint32_t Words = 0;
        TLetters Letters = 0;
        std::uint32_t EndLengths = 0;
    };

    // `nodes` in .DCT layout, entry 0 unused, without word numbers (the backward graph).
    explicit TNearMissGraph(const std::vector<TDCTNode>& nodes);
    void Index(const std::vector<TDCTNode>& nodes, bool numbered);

    template <typename TVisit>
    void VisitWords(std::int32_t start, std::string& word, TVisit& visit) const {
        for (std::int32_t index = start;; ++index) {
            const TDCTNode node = Node(index);
            word.push_back(TDCTFile::NodeLetter(node));
            if (TDCTFile::IsWordEnd(node))
                visit(std::string_view(word));
            if (const std::int32_t child = TDCTFile::ChildIndex(node); child != 0)
                VisitWords(child, word, visit);
            word.pop_back();
            if (TDCTFile::IsLastSibling(node))
                return;
        }
    }

    static std::size_t Slot(std::int32_t index) { return static_cast<std::size_t>(index); }
    void AssignLetterBits(const std::bitset<256>& letters);
    TRunTotal CountRun(const std::vector<TDCTNode>& nodes, std::int32_t start, std::size_t depth);
    void LayOut(const std::vector<TDCTNode>& nodes, bool numbered);
    void Adopt(const TStored& stored, std::shared_ptr<const void> storage);

    // What the arrays lie in: memory the graph built, or a mapped index.
    std::shared_ptr<const void> FStorage;
    std::span<const TNode> FNodes;
    bool FNumbered = false;
    // Word counts: those of the root run in full, the others in 16 bits, or all in full when one
    // does not fit.
    std::int32_t FRootRunSize = 0;
    std::span<const std::uint32_t> FRootWordsBefore;
    std::span<const std::uint16_t> FWordsBefore;
    std::span<const std::uint32_t> FWideWordsBefore;
    std::array<TLetters, 256> FLetterBits{};
    std::array<std::uint64_t, 256> FLetterClasses{};
    TLetters FRootLetters = 0;
    bool FRunsInOrder = true;
    // While counting, per node of the file's layout: words before it in its run, the letters of
    // its child run and the lengths of the words below it; per run start whether it is counted.
    std::vector<std::uint32_t> FCountedWordsBefore;
    std::vector<TRunTotal> FBelow;
    std::vector<std::uint8_t> FRunState;
    std::vector<TRunTotal> FRunTotals;
    TDCTIdentity FIdentity;
};
