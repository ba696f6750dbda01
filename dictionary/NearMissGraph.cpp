/*
 * Turns the nodes of a dictionary, or of its words spelled backwards, into arrays a search can
 * read in place. Index gives the letters their bits, CountRun walks down from the root to total
 * words, letters and word lengths, and LayOut renumbers the nodes breadth-first and packs those
 * totals beside them. The counting vectors are needed only while Index runs. Adopt points the
 * graph at the finished arrays, whether built here or lying in a stored index, and holds on to
 * their owner.
 */
#include "dictionary/NearMissGraph.h"

#include "dictionary/DictionaryErrors.h"
#include "dictionary/WordGraphBuilder.h"

#include <algorithm>
#include <limits>

namespace {

constexpr TDCTNode ChildIndexMask = 0x003FFFFF;
// More words than this are not spelled backwards: the words would not fit in memory.
constexpr std::uint32_t MaxReversedWords = 1u << 21;

enum TRunState : std::uint8_t { rsNew, rsCounting, rsCounted };

// Frees what a vector holds (assigning {} would keep its room).
template <typename T> void Release(std::vector<T>& items) {
    std::vector<T>().swap(items);
}

// The arrays of a graph built in memory.
struct TBuiltArrays {
    std::vector<TNearMissGraph::TNode> Nodes;
    std::vector<std::uint32_t> RootWordsBefore;
    std::vector<std::uint16_t> WordsBefore;
    std::vector<std::uint32_t> WideWordsBefore;
};

// Runs are shared, so a small graph can spell more words than 32 bits can count. The sum stops at
// 4,294,967,295 instead of wrapping to a small number, which lets Reversed refuse such a graph by
// its size.
std::uint32_t SaturatingAdd(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t sum = static_cast<std::uint64_t>(a) + b;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

} // namespace

// `endLengths` as CountRun counts them: bit 31 for 31 letters or more.
void TNearMissGraph::TNode::Set(TDCTNode value, TLetters letters, std::uint32_t endLengths) {
    // Bits 0 to 10 are kept and bits 11 to 31 fold into bit 11: a word ending 14 letters below
    // sets bit 14 here and bit 11 in the node. The 28 letter bits and these 12 make 40, the five
    // bytes after the value.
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
    for (std::int32_t index = 1; index <= count; ++index)
        nodes[Slot(index)] = file.GetNode(index);
    // Index counts the words into FIdentity.Words. The node count and checksum are the file's own,
    // not those of the laid-out arrays, so a graph that leaves out unreachable nodes still
    // identifies its file.
    Index(nodes, true);
    FIdentity.Nodes = static_cast<std::uint32_t>(count);
    FIdentity.Checksum = file.NodeChecksum();
}

TNearMissGraph::TNearMissGraph(const TStored& stored, std::shared_ptr<const void> storage) {
    FIdentity = stored.Identity;
    FNumbered = stored.Numbered;
    FRunsInOrder = stored.RunsInOrder;
    FRootLetters = stored.RootLetters;
    // Only which letters occur is stored, not their bits: handing the bits out again in byte order
    // gives the same ones the letter sets in the nodes were made with.
    if (FRunsInOrder)
        AssignLetterBits(stored.Letters);
    else
        FLetterClasses.fill(1);
    Adopt(stored, std::move(storage));
}

void TNearMissGraph::Adopt(const TStored& stored, std::shared_ptr<const void> storage) {
    // Spans own nothing, so the graph keeps the owner of its arrays alive; copies of the graph
    // share it.
    FStorage = std::move(storage);
    FNodes = stored.Nodes;
    FRootWordsBefore = stored.RootWordsBefore;
    FWordsBefore = stored.WordsBefore;
    FWideWordsBefore = stored.WideWordsBefore;
    FRootRunSize =
        FRootWordsBefore.empty() ? 0 : static_cast<std::int32_t>(FRootWordsBefore.size()) - 1;
}

TNearMissGraph::TStored TNearMissGraph::Stored() const {
    TStored stored;
    stored.Identity = FIdentity;
    stored.Numbered = FNumbered;
    stored.RunsInOrder = FRunsInOrder;
    stored.RootLetters = FRootLetters;
    for (std::size_t letter = 0; letter < FLetterBits.size(); ++letter)
        stored.Letters[letter] = FLetterBits[letter] != 0;
    stored.Nodes = FNodes;
    stored.RootWordsBefore = FRootWordsBefore;
    stored.WordsBefore = FWordsBefore;
    stored.WideWordsBefore = FWideWordsBefore;
    return stored;
}

TNearMissGraph::TNearMissGraph(const std::vector<TDCTNode>& nodes) {
    const auto count = static_cast<std::uint32_t>(nodes.size() - 1);
    Index(nodes, false);
    FIdentity.Nodes = count;
}

void TNearMissGraph::Index(const std::vector<TDCTNode>& nodes, bool numbered) {
    std::bitset<256> letters;
    for (std::size_t index = 1; index < nodes.size(); ++index)
        letters[static_cast<unsigned char>(TDCTFile::NodeLetter(nodes[index]))] = true;
    // CountRun needs the letter bits, and LayOut needs what CountRun leaves in FBelow and
    // FCountedWordsBefore, so those two are released only after it.
    AssignLetterBits(letters);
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
    // CountRun clears FRunsInOrder when it meets a run out of byte order. A letter's place in a
    // run can then not be worked out from letter bits, so they are dropped.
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
    // Reversing breaks the order: the words ab and ba come out as ba and ab. Sorting also brings
    // equal words together, which unique needs.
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
void TNearMissGraph::AssignLetterBits(const std::bitset<256>& letters) {
    int count = 0;
    for (std::size_t letter = 0; letter < letters.size(); ++letter)
        if (letters[letter]) {
            // With 30 different letters the first 27 get bits 0 to 26 and the last three share bit
            // 27, among which NodeOfLetter has to scan.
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
        // Taken before this node's own words are added, so the first node of a run gets 0. With
        // nodes spelling 2, 5 and 1 words the entries are 0, 2 and 7, and the run totals 8.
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
            // A child run whose words end 0 and 2 letters below its nodes has 101 in binary; seen
            // from this node they end 1 and 3 below, 1010. Bit 31 would be shifted out, so it is
            // put back.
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
                // Minus one marks a run as queued but not yet placed, so a run that several nodes
                // share is queued once. Its turn in the queue replaces the mark with its new first
                // index.
                moved[Slot(child)] = -1;
                runs.push_back(child);
            }
            if (TDCTFile::IsLastSibling(nodes[Slot(index)]))
                break;
        }
    }
    auto arrays = std::make_shared<TBuiltArrays>();
    std::vector<TNode>& laidOut = arrays->Nodes;
    laidOut.assign(static_cast<std::size_t>(next), {});
    FNumbered = numbered;
    std::vector<std::uint32_t> wordsBefore(numbered ? laidOut.size() : 0);
    for (const std::int32_t run : runs)
        for (std::int32_t index = run, to = moved[Slot(run)];; ++index, ++to) {
            TDCTNode value = nodes[Slot(index)];
            // The letter and flags above the mask stay and only the child index changes. The
            // queued runs all have their places by now, so a child that lies further on resolves
            // too; that is why copying is a second pass.
            if (const std::int32_t child = TDCTFile::ChildIndex(value); child != 0)
                value = (value & ~ChildIndexMask) | static_cast<TDCTNode>(moved[Slot(child)]);
            const TRunTotal& below = FBelow[Slot(index)];
            laidOut[Slot(to)].Set(value, below.Letters, below.EndLengths);
            if (numbered)
                wordsBefore[Slot(to)] = FCountedWordsBefore[Slot(index)];
            if (TDCTFile::IsLastSibling(value))
                break;
        }
    TStored stored;
    stored.Nodes = laidOut;
    if (numbered) {
        // The root run lies first.
        std::size_t rootRunSize = 1;
        while (!TDCTFile::IsLastSibling(laidOut[rootRunSize].Value()))
            ++rootRunSize;
        const auto rootRunEnd = wordsBefore.begin() + static_cast<std::ptrdiff_t>(rootRunSize) + 1;
        // The root run is left out of this test because its counts are kept in 32 bits anyway. A
        // single larger count elsewhere, such as 70,000, puts all the counts into the wide array.
        if (std::any_of(rootRunEnd, wordsBefore.end(),
                        [](std::uint32_t words) { return words > 0xFFFF; })) {
            arrays->WideWordsBefore = std::move(wordsBefore);
            stored.WideWordsBefore = arrays->WideWordsBefore;
        } else {
            arrays->RootWordsBefore.assign(wordsBefore.begin(), rootRunEnd);
            // Root counts above 65,535 lose their upper bits in this copy, but WordsBefore takes
            // the root run's counts from FRootWordsBefore and does not read them here.
            arrays->WordsBefore.assign(wordsBefore.begin(), wordsBefore.end());
            stored.RootWordsBefore = arrays->RootWordsBefore;
            stored.WordsBefore = arrays->WordsBefore;
        }
    }
    // Moving the shared pointer leaves the vectors where they are, so the spans in `stored` stay
    // valid.
    Adopt(stored, std::move(arrays));
}

// A word's number, from 0, is the sum of WordsBefore along its path plus one for each shorter word
// it passes. With the words a, ab and b, ab gets 0 at its first node, 1 for passing a and 0 at its
// second node, so 1; b gets 2 for the words before it.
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
