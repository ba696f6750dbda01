#include "dictionary/NearMissGraph.h"

#include "dictionary/DictionaryErrors.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint64_t FnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t FnvPrime = 0x100000001B3ull;

enum TRunState : std::uint8_t { rsNew, rsCounting, rsCounted };

std::uint32_t SaturatingAdd(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

TNearMissGraph::TNearMissGraph(TDCTFile& file) {
    const std::int32_t count = file.NodeCount();
    FNodes.resize(static_cast<std::size_t>(count) + 1);
    std::uint64_t checksum = FnvOffset;
    for (std::int32_t index = 1; index <= count; ++index) {
        const TDCTNode node = file.GetNode(index);
        FNodes[static_cast<std::size_t>(index)].Value = node;
        for (int shift = 0; shift < 32; shift += 8)
            checksum = (checksum ^ (node >> shift & 0xFF)) * FnvPrime;
    }
    FWordsBefore.assign(FNodes.size(), 0);
    FChildLetters.assign(FNodes.size(), 0);
    AssignLetterBits();
    FRunState.assign(FNodes.size(), rsNew);
    FRunTotals.assign(FNodes.size(), {});
    TRunTotal root;
    if (count > 0)
        root = CountRun(1, 0);
    FRootLetters = root.Letters;
    FRunState = {};
    FRunTotals = {};
    if (!FLetterSets)
        FLetterBits = {};
    FIdentity = {static_cast<std::uint32_t>(count), root.Words, checksum};
}

// Bits in byte order of the letters, so that a run in byte order is a run in bit order.
void TNearMissGraph::AssignLetterBits() {
    std::array<bool, 256> present{};
    for (std::size_t index = 1; index < FNodes.size(); ++index)
        present[static_cast<unsigned char>(TDCTFile::NodeLetter(FNodes[index].Value))] = true;
    int count = 0;
    for (int letter = 0; letter < 256; ++letter) {
        if (!present[letter])
            continue;
        if (count < 64)
            FLetterBits[letter] = TLetters{1} << count;
        ++count;
    }
    FLetterSets = count <= 64;
}

// Counts the words through each node of the run at `start`, `depth` letters below the root, and
// notes the letters of each node's child run. Each run is counted once however many nodes share
// it.
TNearMissGraph::TRunTotal TNearMissGraph::CountRun(std::int32_t start, std::size_t depth) {
    const auto at = static_cast<std::size_t>(start);
    if (FRunState[at] == rsCounted)
        return FRunTotals[at];
    // A run met again while it is being counted lies on a cycle; a run deeper than a word can
    // be spells words no .DCT file may hold.
    if (FRunState[at] == rsCounting || depth >= MaxWordLength)
        throw TEDictionaryCorrupt();
    FRunState[at] = rsCounting;
    TRunTotal total;
    for (std::int32_t index = start;; ++index) {
        if (index > NodeCount())
            throw TEDictionaryCorrupt();
        TNode& node = FNodes[static_cast<std::size_t>(index)];
        const TLetters bit = LetterBit(TDCTFile::NodeLetter(node.Value));
        // Letter sets need each letter above every letter before it in the run.
        if (bit <= total.Letters)
            FLetterSets = false;
        total.Letters |= bit;
        FWordsBefore[Slot(index)] = total.Words;
        std::uint32_t words = TDCTFile::IsWordEnd(node.Value) ? 1 : 0;
        node.EndLengths = words;
        if (const std::int32_t child = TDCTFile::ChildIndex(node.Value); child != 0) {
            if (child > NodeCount())
                throw TEDictionaryCorrupt();
            const TRunTotal below = CountRun(child, depth + 1);
            words = SaturatingAdd(words, below.Words);
            FChildLetters[Slot(index)] = below.Letters;
            // One letter further down; 31 letters or more fold into bit 31.
            const std::uint32_t saturated = below.EndLengths & 0xC0000000u ? 0x80000000u : 0;
            node.EndLengths |= below.EndLengths << 1 | saturated;
        }
        total.Words = SaturatingAdd(total.Words, words);
        total.EndLengths |= node.EndLengths;
        if (TDCTFile::IsLastSibling(node.Value))
            break;
    }
    FRunState[at] = rsCounted;
    FRunTotals[at] = total;
    return total;
}

std::optional<std::uint32_t> TNearMissGraph::WordNumber(std::string_view word) const {
    if (word.empty() || NodeCount() == 0)
        return std::nullopt;
    std::uint32_t number = 0;
    std::int32_t start = 1;
    for (std::size_t i = 0;; ++i) {
        std::int32_t index = start;
        while (TDCTFile::NodeLetter(Node(index)) != word[i]) {
            if (TDCTFile::IsLastSibling(Node(index)))
                return std::nullopt;
            ++index;
        }
        const TDCTNode node = Node(index);
        number += WordsBefore(index);
        if (i + 1 == word.size()) {
            if (!TDCTFile::IsWordEnd(node))
                return std::nullopt;
            return number;
        }
        if (TDCTFile::IsWordEnd(node))
            ++number;
        start = TDCTFile::ChildIndex(node);
        if (start == 0)
            return std::nullopt;
    }
}
