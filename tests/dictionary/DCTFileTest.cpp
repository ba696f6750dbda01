/*
 * Checks how a dictionary file is decoded, searched and walked, and how it fails on damaged or
 * unreadable data. The tests open either dictionaries built beforehand or small images assembled
 * from node specifications and served from memory. Nodes are numbered from 1 and read in blocks of
 * 128, a run of siblings ends at a flagged node, and child index 0 means no children. The file
 * keeps one block at a time, so several tests read CurrentBlock after a lookup to see which block
 * was loaded last.
 */
#include "dictionary/DCTFile.h"

#include "DictionaryTestFiles.h"
#include "dictionary/DictionaryErrors.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace dicttest;

namespace {

// The child index 0x2ABCDE needs 22 bits, which with 8 for the letter and one for each flag fills
// the four bytes. The second node has both flags reversed, so swapped flags or a constant answer
// would fail.
TEST(DCTFileTest, NodeAccessorsSplitTheFourBytes) {
    const TDCTNode node = MakeNode({'\x82', true, false, 0x2ABCDE});
    EXPECT_EQ(TDCTFile::NodeLetter(node), '\x82');
    EXPECT_TRUE(TDCTFile::IsWordEnd(node));
    EXPECT_FALSE(TDCTFile::IsLastSibling(node));
    EXPECT_EQ(TDCTFile::ChildIndex(node), 0x2ABCDE);
    const TDCTNode last = MakeNode({'z', false, true, 0});
    EXPECT_FALSE(TDCTFile::IsWordEnd(last));
    EXPECT_TRUE(TDCTFile::IsLastSibling(last));
    EXPECT_EQ(TDCTFile::ChildIndex(last), 0);
}

TEST(DCTFileTest, MissingFileIsAFileOpenError) {
    try {
        TDCTFile file("/nonexistent/folder/NOPE.DCT");
        FAIL() << "opened a missing file";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(e.Message(), "Dictionary not found : /nonexistent/folder/NOPE.DCT");
    }
}

// The word whose last letter is node `target`, found by walking the graph with indices.
bool FindWordEndingAt(TDCTFile& file, std::int32_t index, std::int32_t target, std::string& word) {
    // The loop steps through the siblings and the recursion goes down to the children. `word`
    // holds the path to the current node: a letter is taken off again when its branch fails, so on
    // success the whole word is left. Nothing here guards against cycles, so the graph must have
    // none.
    for (;; ++index) {
        const TDCTNode node = file.GetNode(index);
        word.push_back(TDCTFile::NodeLetter(node));
        if (index == target && TDCTFile::IsWordEnd(node))
            return true;
        if (TDCTFile::ChildIndex(node) != 0 &&
            FindWordEndingAt(file, TDCTFile::ChildIndex(node), target, word))
            return true;
        word.pop_back();
        if (TDCTFile::IsLastSibling(node))
            return false;
    }
}

// boundary.txt holds 377 nodes: three blocks, the last one short.
TEST(DCTFileTest, LookupsAlternatingBetweenNodes128And129ReloadTheCache) {
    TDCTFile file(TestDCT("boundary"));
    ASSERT_EQ(file.NodeCount(), 377);
    std::string atEnd, atStart;
    ASSERT_TRUE(FindWordEndingAt(file, 1, 128, atEnd));
    ASSERT_TRUE(FindWordEndingAt(file, 1, 129, atStart));
    // Node 128 is the last of block 0 and node 129 the first of block 1. Each lookup starts at
    // node 1, so after `atStart` has left block 1 loaded, the next round must fetch block 0 again.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(file.Contains(atEnd)) << atEnd;
        EXPECT_EQ(file.CurrentBlock, 0);
        EXPECT_TRUE(file.Contains(atStart)) << atStart;
        EXPECT_EQ(file.CurrentBlock, 1);
    }
    std::string last;
    // Node 377 lies in block (377 - 1) / 128 = 2.
    ASSERT_TRUE(FindWordEndingAt(file, 1, file.NodeCount(), last));
    EXPECT_TRUE(file.Contains(last)) << last;
    EXPECT_EQ(file.CurrentBlock, 2);
    EXPECT_EQ(AllWords(file).size(), 364u);
    EXPECT_TRUE(file.Contains("zz"));
    EXPECT_FALSE(file.Contains("ab")); // "a" is followed by "a" only
    EXPECT_FALSE(file.Contains("b"));  // odd letters are no words of their own
    EXPECT_TRUE(file.Contains("c"));
}

TEST(DCTFileTest, ARunMayCrossBlocks) {
    std::vector<TNodeSpec> root;
    // The letters run from 2 to 250, then 1, then 2 again from node 251. Node 150 holds letter 151
    // and ends a word; node 151 holds letter 152 and does not. Both letters occur once and lie in
    // block 1, while \xFF occurs nowhere.
    for (int k = 1; k <= 300; ++k)
        root.push_back({static_cast<char>(k % 250 + 1), k % 2 == 0, k == 300, 0});
    TDCTFile file("wide", DCTDataFromBytes(DCTImage(root)));
    EXPECT_TRUE(file.Contains(std::string(1, static_cast<char>(150 % 250 + 1))));
    EXPECT_FALSE(file.Contains(std::string(1, static_cast<char>(151 % 250 + 1))));
    EXPECT_EQ(file.CurrentBlock, 1);
    // A letter the run lacks is looked for through all three blocks.
    EXPECT_FALSE(file.Contains(std::string(1, '\xFF')));
    EXPECT_EQ(file.CurrentBlock, 2);
}

TEST(DCTFileTest, ContainsNeedsTheWordEndOfTheLastLetter) {
    // The unknown words fail in different ways: "ca" stops on a node that ends no word,
    // "catalogues" goes on past a stored word, and "balking" shares its ending with "talking" but
    // has no first letter in the root run.
    const struct {
        const char* word;
        bool known;
    } cases[] = {
        {"cat", true},
        {"catalog", true},
        {"catalogue", true},
        {"cats", true},
        {"ca", false},
        {"catal", false},
        {"cata", false},
        {"catalogues", false},
        {"", false},
        {"CAT", false}, // no case folding at this level
        {"caf\x82", true},
        {"\x90"
         "clair",
         true},
        {"\x82"
         "clair",
         false},
        {"it", true},
        {"it's", false},
        {"o'clock", true},
        {"x", true},
        {"talking", true},
        {"walking", true},
        {"balking", false},
    };
    TDCTFile file(TestDCT("small"));
    for (const auto& c : cases)
        EXPECT_EQ(file.Contains(c.word), c.known) << c.word;
}

TEST(DCTFileTest, WalkVisitsWordsInStoredOrderAndCanPruneOrStop) {
    TDCTFile file(TestDCT("small"));
    std::vector<std::string> below;
    // The walk starts in the run below "c", so the prefix "c" is passed in to make the reported
    // words whole. The callback gets every node, not just word ends. Skipping the children of
    // "cata" drops "catalog" and "catalogue", but its sibling branch "cats" is still visited.
    file.WalkWords(file.ChildIndex(file.FindLetter(1, 'c')), "c",
                   [&](std::string_view word, TDCTNode node) {
                       if (TDCTFile::IsWordEnd(node))
                           below.emplace_back(word);
                       // Nothing below "cata" is wanted.
                       return word == "cata" ? waSkipChildren : waDescend;
                   });
    EXPECT_EQ(below, (std::vector<std::string>{"caf\x82", "cat", "cats", "colour"}));

    // The third call asks to stop, so a count above 3 would mean that some level of the walk
    // carried on.
    int visited = 0;
    file.WalkWords(1, "",
                   [&](std::string_view, TDCTNode) { return ++visited == 3 ? waStop : waDescend; });
    EXPECT_EQ(visited, 3);
}

// Reads from an image in memory and can be told to fail.
class TFailingData : public TDCTData {
public:
    explicit TFailingData(std::string bytes) : FBytes(DCTDataFromBytes(std::move(bytes))) {}
    std::int64_t Size() const override { return FBytes->Size(); }
    std::size_t ReadAt(std::int64_t offset, std::uint8_t* buffer, std::size_t length) override {
        // Failed attempts are counted as well, and the throw comes before the buffer is touched.
        ++Reads;
        if (Fail)
            throw EInOutError("Read fault", 30);
        return FBytes->ReadAt(offset, buffer, length);
    }
    bool Fail = false;
    int Reads = 0;

private:
    std::unique_ptr<TDCTData> FBytes;
};

TEST(DCTFileTest, AFailedBlockReadLeavesTheCacheEmpty) {
    // 200 one-node runs: "a" at node 1, then a chain of "b"s, so node 150 lies in block 1.
    std::vector<TNodeSpec> nodes;
    for (int k = 1; k <= 200; ++k)
        nodes.push_back({k == 1 ? 'a' : 'b', true, true, k < 200 ? k + 1 : 0});
    auto data = std::make_unique<TFailingData>(DCTImage(nodes));
    // The file takes ownership of the data, so this pointer is kept to switch the failure on and
    // off; it is valid only while `file` lives.
    TFailingData* source = data.get();
    TDCTFile file("chain", std::move(data));
    ASSERT_EQ(file.CurrentBlock, 0);

    source->Fail = true;
    EXPECT_THROW(file.GetNode(150), EInOutError);
    EXPECT_EQ(file.CurrentBlock, -1);
    // Block 0 too must now be read again rather than taken from the stale buffer.
    EXPECT_THROW(file.GetNode(1), EInOutError);
    source->Fail = false;
    const int reads = source->Reads;
    EXPECT_EQ(TDCTFile::NodeLetter(file.GetNode(150)), 'b');
    EXPECT_EQ(file.CurrentBlock, 1);
    // Fetching node 150 by its index takes a single read of block 1, without following the chain
    // from node 1.
    EXPECT_EQ(source->Reads, reads + 1);
    EXPECT_EQ(TDCTFile::NodeLetter(file.GetNode(1)), 'a');
}

enum TOutcome { Fine, Corrupt, InOut };

// Turns the way an action ends into a value the table below can hold. Exceptions of other types
// pass through and fail the test.
TOutcome OutcomeOf(const std::function<void()>& action) {
    try {
        action();
        return Fine;
    } catch (const TEDictionaryCorrupt& e) {
        EXPECT_EQ(e.Message(), "Dictionary Corrupt.");
        return Corrupt;
    } catch (const EInOutError&) {
        return InOut;
    }
}

TEST(DCTFileTest, DamagedFilesRaiseInsteadOfLoopingOrReadingOutside) {
    const std::string good = TempFolder::Read(TestDCT("small"));
    const std::string fifty(50, 'a');
    std::string badSignature = good;
    badSignature[1 + 17] ^= 0x01;
    // Where opening is expected to fail, the lookup and walk columns are only fillers, as the loop
    // skips those checks when there is no file.
    const struct {
        const char* name;
        std::string image;
        TOutcome open, lookup, walk; // lookups of "a...a" (50 letters), "walking" and "x"
    } cases[] = {
        {"header cut short", good.substr(0, 60), InOut, Fine, Fine},
        {"one wrong signature byte", badSignature, Corrupt, Fine, Fine},
        {"no nodes", good.substr(0, DCTHeaderSize), Fine, Corrupt, Corrupt},
        {"cut inside the node array", good.substr(0, DCTHeaderSize + 4 * 5 + 2), Fine, Corrupt,
         Corrupt},
        // "a" leads back to the root run: every string of a's is a path.
        {"cyclic child run", DCTImage({{'a', false, true, 1}}), Fine, Fine, Corrupt},
        {"run without its last-sibling flag",
         DCTImage({{'a', true, false, 0}, {'w', true, false, 0}}), Fine, Corrupt, Corrupt},
        {"child index past the end", DCTImage({{'a', false, false, 9}, {'w', false, true, 3}}),
         Fine, Corrupt, Corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TDCTFile> file;
        EXPECT_EQ(OutcomeOf([&] {
                      file = std::make_unique<TDCTFile>(c.name, DCTDataFromBytes(c.image));
                  }),
                  c.open);
        if (!file)
            continue;
        // The first exception ends the three lookups, so one failing word is enough for Corrupt.
        // In the run without its last flag it is "x" that matches neither node and runs past node
        // 2. The cyclic run is Fine here because a lookup goes no deeper than its 50 letters,
        // whereas the walk below has no such limit and must raise.
        EXPECT_EQ(OutcomeOf([&] {
                      file->Contains(fifty);
                      file->Contains("walking");
                      file->Contains("x");
                  }),
                  c.lookup);
        EXPECT_EQ(OutcomeOf([&] { AllWords(*file); }), c.walk);
    }
}

} // namespace
