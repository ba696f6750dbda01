#include "dictionary/NearMissGraph.h"

#include "dictionary/DictionaryErrors.h"
#include "dictionary/WordGraphBuilder.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::uint64_t FnvOffset = 0xCBF29CE484222325ull;
constexpr std::uint64_t FnvPrime = 0x100000001B3ull;

constexpr TDCTNode ChildIndexMask = 0x003FFFFF;
// More words than this are not spelled backwards: the words would not fit in memory.
constexpr std::uint32_t MaxReversedWords = 1u << 21;

enum TRunState : std::uint8_t { rsNew, rsCounting, rsCounted };

// Frees what a vector holds (assigning {} would keep its room).
template <typename T> void Release(std::vector<T>& items) {
    std::vector<T>().swap(items);
}

std::uint32_t SaturatingAdd(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

// `endLengths` as CountRun counts them: bit 31 for 31 letters or more.
void TNearMissGraph::TNode::Set(TDCTNode value, TLetters letters, std::uint32_t endLengths) {
    const std::uint64_t lengths =
        (endLengths & (LongEndBit - 1)) | (endLengths >> LongEnd != 0 ? LongEndBit : 0);
    const std::uint64_t rest = letters | lengths << LetterBitCount;
    std::memcpy(FBytes.data(), &value, sizeof value);
    const auto low = static_cast<std::uint32_t>(rest);
    std::memcpy(FBytes.data() + 4, &low, sizeof low);
    FBytes[8] = static_cast<std::uint8_t>(rest >> 32);
}

TNearMissGraph::TNearMissGraph(TDCTFile& file) {
    const std::int32_t count = file.NodeCount();
    std::vector<TDCTNode> nodes(static_cast<std::size_t>(count) + 1);
    std::uint64_t checksum = FnvOffset;
    for (std::int32_t index = 1; index <= count; ++index) {
        const TDCTNode node = file.GetNode(index);
        nodes[Slot(index)] = node;
        for (int shift = 0; shift < 32; shift += 8)
            checksum = (checksum ^ (node >> shift & 0xFF)) * FnvPrime;
    }
    Index(nodes, true);
    FIdentity.Nodes = static_cast<std::uint32_t>(count);
    FIdentity.Checksum = checksum;
}

TNearMissGraph::TNearMissGraph(const std::vector<TDCTNode>& nodes) {
    const auto count = static_cast<std::uint32_t>(nodes.size() - 1);
    Index(nodes, false);
    FIdentity.Nodes = count;
}

void TNearMissGraph::Index(const std::vector<TDCTNode>& nodes, bool numbered) {
    AssignLetterBits(nodes);
    FCountedWordsBefore.assign(nodes.size(), 0);
    FBelow.assign(nodes.size(), {});
    FRunState.assign(nodes.size(), rsNew);
    FRunTotals.assign(nodes.size(), {});
    TRunTotal root;
    if (nodes.size() > 1)
        root = CountRun(nodes, 1, 0);
    Release(FRunState);
    Release(FRunTotals);
    FIdentity.Words = root.Words;
    FRootLetters = FRunsInOrder ? root.Letters : 0;
    LayOut(nodes, numbered);
    Release(FCountedWordsBefore);
    Release(FBelow);
    if (!FRunsInOrder) {
        FLetterBits = {};
        FLetterClasses.fill(1);
    }
}

std::optional<TNearMissGraph> TNearMissGraph::Reversed() const {
    if (FIdentity.Words > MaxReversedWords)
        return std::nullopt;
    std::vector<std::string> words;
    words.reserve(FIdentity.Words);
    ForEachWord([&](std::string_view word) { words.emplace_back(word.rbegin(), word.rend()); });
    std::sort(words.begin(), words.end());
    // A damaged file may spell a word twice.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    if (words.empty())
        return std::nullopt;
    TWordGraphBuilder builder;
    for (const std::string& word : words)
        builder.Add(word);
    Release(words);
    builder.Finish();
    std::vector<TDCTNode> nodes = builder.Nodes();
    if (nodes.size() > static_cast<std::size_t>(MaxNodeCount) + 1)
        return std::nullopt;
    return TNearMissGraph(nodes);
}

// Bits in byte order of the letters, so that a run in byte order is a run in bit order.
void TNearMissGraph::AssignLetterBits(const std::vector<TDCTNode>& nodes) {
    std::array<bool, 256> present{};
    for (std::size_t index = 1; index < nodes.size(); ++index)
        present[static_cast<unsigned char>(TDCTFile::NodeLetter(nodes[index]))] = true;
    int count = 0;
    for (std::size_t letter = 0; letter < present.size(); ++letter)
        if (present[letter]) {
            FLetterBits[letter] = TLetters{1} << std::min(count++, LetterBitCount - 1);
            FLetterClasses[letter] = FLetterBits[letter];
        }
}

// Counts the words through each node of the run at `start`, `depth` letters below the root, and
// notes the letters of each node's child run and the lengths of the words below it. Each run is
// counted once however many nodes share it.
TNearMissGraph::TRunTotal TNearMissGraph::CountRun(const std::vector<TDCTNode>& nodes,
                                                   std::int32_t start, std::size_t depth) {
    const auto at = Slot(start);
    if (FRunState[at] == rsCounted)
        return FRunTotals[at];
    // A run met again while it is being counted lies on a cycle; a run deeper than a word can
    // be spells words no .DCT file may hold.
    if (FRunState[at] == rsCounting || depth >= MaxWordLength)
        throw TEDictionaryCorrupt();
    FRunState[at] = rsCounting;
    TRunTotal total;
    const auto last = static_cast<std::int32_t>(nodes.size()) - 1;
    for (std::int32_t index = start;; ++index) {
        if (index > last)
            throw TEDictionaryCorrupt();
        const TDCTNode node = nodes[Slot(index)];
        const char letter = TDCTFile::NodeLetter(node);
        // Letter sets need the letters of a run in ascending byte order.
        if (index > start &&
            static_cast<unsigned char>(letter) <=
                static_cast<unsigned char>(TDCTFile::NodeLetter(nodes[Slot(index - 1)])))
            FRunsInOrder = false;
        total.Letters |= LetterBit(letter);
        FCountedWordsBefore[Slot(index)] = total.Words;
        std::uint32_t words = TDCTFile::IsWordEnd(node) ? 1 : 0;
        TRunTotal& below = FBelow[Slot(index)];
        below.EndLengths = words;
        if (const std::int32_t child = TDCTFile::ChildIndex(node); child != 0) {
            if (child > last)
                throw TEDictionaryCorrupt();
            const TRunTotal run = CountRun(nodes, child, depth + 1);
            words = SaturatingAdd(words, run.Words);
            below.Letters = run.Letters;
            // One letter further down; 31 letters or more fold into bit 31.
            const std::uint32_t saturated = run.EndLengths & 0xC0000000u ? 0x80000000u : 0;
            below.EndLengths |= run.EndLengths << 1 | saturated;
        }
        total.Words = SaturatingAdd(total.Words, words);
        total.EndLengths |= below.EndLengths;
        if (TDCTFile::IsLastSibling(node))
            break;
    }
    FRunState[at] = rsCounted;
    FRunTotals[at] = total;
    return total;
}

// Runs in the order a breadth-first walk meets them. Nodes no run of the root reaches are left
// out.
void TNearMissGraph::LayOut(const std::vector<TDCTNode>& nodes, bool numbered) {
    if (nodes.size() < 2)
        return;
    std::vector<std::int32_t> runs = {1};
    std::vector<std::int32_t> moved(nodes.size(), 0);
    std::int32_t next = 1;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        moved[Slot(runs[i])] = next;
        for (std::int32_t index = runs[i];; ++index) {
            ++next;
            const std::int32_t child = TDCTFile::ChildIndex(nodes[Slot(index)]);
            if (child != 0 && moved[Slot(child)] == 0) {
                moved[Slot(child)] = -1;
                runs.push_back(child);
            }
            if (TDCTFile::IsLastSibling(nodes[Slot(index)]))
                break;
        }
    }
    FNodes.assign(static_cast<std::size_t>(next), {});
    FNumbered = numbered;
    std::vector<std::uint32_t> wordsBefore(numbered ? FNodes.size() : 0);
    for (const std::int32_t run : runs)
        for (std::int32_t index = run, to = moved[Slot(run)];; ++index, ++to) {
            TDCTNode value = nodes[Slot(index)];
            if (const std::int32_t child = TDCTFile::ChildIndex(value); child != 0)
                value = (value & ~ChildIndexMask) | static_cast<TDCTNode>(moved[Slot(child)]);
            const TRunTotal& below = FBelow[Slot(index)];
            FNodes[Slot(to)].Set(value, below.Letters, below.EndLengths);
            if (numbered)
                wordsBefore[Slot(to)] = FCountedWordsBefore[Slot(index)];
            if (TDCTFile::IsLastSibling(value))
                break;
        }
    if (!numbered)
        return;
    // The root run lies first.
    while (!TDCTFile::IsLastSibling(Node(++FRootRunSize)))
        ;
    FRootWordsBefore.assign(wordsBefore.begin(), wordsBefore.begin() + FRootRunSize + 1);
    if (std::any_of(wordsBefore.begin() + FRootRunSize + 1, wordsBefore.end(),
                    [](std::uint32_t words) { return words > 0xFFFF; })) {
        FWideWordsBefore = std::move(wordsBefore);
        return;
    }
    FWordsBefore.assign(wordsBefore.begin(), wordsBefore.end());
}

std::optional<std::uint32_t> TNearMissGraph::WordNumber(std::string_view word) const {
    if (word.empty() || NodeCount() == 0 || !HasWordNumbers())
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
