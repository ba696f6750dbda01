// The near-miss index stored beside a dictionary: its graphs read back as they were written, the
// index dctindex wrote for the English dictionary gives the suggestions of the graphs built in
// memory, and an index that is missing, damaged, cut short or made for another dictionary is
// refused, told once, and the search answers as without it.

#include "SuggestTestFiles.h"

#include "dictionary/Checksum.h"
#include "dictionary/FileFields.h"
#include "dictionary/NearMissIndex.h"
#include "dictionary/NearMisses.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace dicttest;

namespace {

// Copies the list into a vector, which compares with == and which gtest prints when a test fails.
std::vector<std::string> Entries(const TStringList& list) {
    return {list.begin(), list.end()};
}

// std::span has no ==, so the items are copied into a vector to compare their values.
template <typename T> std::vector<T> Items(std::span<const T> items) {
    return {items.begin(), items.end()};
}

// The nodes as raw bytes, so that they compare without an == of their own.
std::string NodeBytes(std::span<const TNearMissGraph::TNode> nodes) {
    return {reinterpret_cast<const char*>(nodes.data()), nodes.size_bytes()};
}

// Compares part by part, without stopping at the first difference, so a failure shows all the
// parts that were read back wrongly.
void ExpectSameGraph(const TNearMissGraph& read, const TNearMissGraph& written,
                     const std::string& what) {
    const TNearMissGraph::TStored a = read.Stored();
    const TNearMissGraph::TStored b = written.Stored();
    EXPECT_EQ(a.Identity, b.Identity) << what;
    EXPECT_EQ(a.Numbered, b.Numbered) << what;
    EXPECT_EQ(a.RunsInOrder, b.RunsInOrder) << what;
    EXPECT_EQ(a.RootLetters, b.RootLetters) << what;
    EXPECT_EQ(a.Letters, b.Letters) << what;
    EXPECT_EQ(NodeBytes(a.Nodes), NodeBytes(b.Nodes)) << what;
    EXPECT_EQ(Items(a.RootWordsBefore), Items(b.RootWordsBefore)) << what;
    EXPECT_EQ(Items(a.WordsBefore), Items(b.WordsBefore)) << what;
    EXPECT_EQ(Items(a.WideWordsBefore), Items(b.WideWordsBefore)) << what;
}

// `count` words of the form q a x x x x: the run below "q" then holds "b" after more words than
// 16 bits count, so the graph keeps its word counts in 32 bits.
std::vector<std::string> ManyWordsBelowOneLetter(std::size_t count) {
    // The four letters are the digits of n in base 26, lowest first: 0 gives qaaaaa, 1 gives
    // qabaaa and 27 gives qabbaa. They stay distinct up to 26^4 = 456976 words, far above the
    // 70000 used here.
    std::vector<std::string> words;
    for (std::size_t n = 0; words.size() < count; ++n) {
        std::string word = "qa";
        for (std::size_t rest = n, i = 0; i < 4; ++i, rest /= 26)
            word += static_cast<char>('a' + rest % 26);
        words.push_back(word);
    }
    // Comes on top of `count`, and sorts after every word that begins with qa, so exactly `count`
    // words stand before it.
    words.push_back("qb");
    return words;
}

TEST(NearMissIndexTest, GraphsReadBackAsTheyWereWritten) {
    TempFolder folder;
    std::string manyWords;
    for (const std::string& word : ManyWordsBelowOneLetter(70000))
        manyWords += word + "\n";
    TWordListCounts counts;
    TempFolder::WriteFile(folder / "WIDE.DCT",
                          WriteWordGraph(NormaliseWordList(manyWords, counts)));
    // Runs that are not in byte order: no letter sets.
    TempFolder::WriteFile(
        folder / "UNORDERED.DCT",
        DCTImage({{'b', true, false, 0}, {'a', true, true, 3}, {'t', true, true, 0}}));
    WriteDCT(folder, "SMALL.DCT", {"word", "world", "sword", "café"});
    // The shapes an index has to carry: letter sets and narrow counts, 32-bit counts, runs out of
    // order, and a forward graph stored without its backward one.
    const struct {
        const char* name;
        bool backward;
    } cases[] = {{"SMALL", true}, {"WIDE", true}, {"UNORDERED", true}, {"SMALL", false}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.name) + (c.backward ? "" : " without backward");
        TDCTFile file(folder / (std::string(c.name) + ".DCT"));
        TNearMissGraph forward(file);
        // Has to be derived before `forward` is moved into `written` below.
        std::optional<TNearMissGraph> backward;
        if (c.backward)
            backward = forward.Reversed();
        const TNearMissGraphs written{std::move(forward), std::move(backward)};
        TempFolder::WriteFile(folder / (std::string(c.name) + ".NMI"), WriteNearMissIndex(written));

        std::string problem;
        // Looks for the index by the dictionary's own name with .NMI, which is why the file was
        // written under that name.
        const std::optional<TNearMissGraphs> read = OpenNearMissIndex(file, problem);
        ASSERT_TRUE(read) << what << ": " << problem;
        ExpectSameGraph(read->Forward, written.Forward, what);
        ASSERT_EQ(read->Backward.has_value(), c.backward) << what;
        if (c.backward)
            ExpectSameGraph(*read->Backward, *written.Backward, what);
        EXPECT_TRUE(HasIndexMadeForIt(file)) << what;
    }
    // The shapes are what their names say, and read back as such.
    std::string problem;
    TDCTFile wide(folder / "WIDE.DCT");
    const std::optional<TNearMissGraphs> wideRead = OpenNearMissIndex(wide, problem);
    ASSERT_TRUE(wideRead);
    EXPECT_FALSE(wideRead->Forward.Stored().WideWordsBefore.empty());
    // Words are numbered from 0, so qb, with 70000 words before it, has the number 70000. That is
    // above 65535, the most that 16 bits hold, hence the wide counts.
    EXPECT_EQ(wideRead->Forward.WordNumber("qb"), 70000u);
    TDCTFile unordered(folder / "UNORDERED.DCT");
    const std::optional<TNearMissGraphs> unorderedRead = OpenNearMissIndex(unordered, problem);
    ASSERT_TRUE(unorderedRead);
    EXPECT_FALSE(unorderedRead->Forward.HasLetterSets());
    // Numbers follow the stored order, not the alphabet: b is 0, a is 1, and at, reached through
    // the child of a, is 2.
    EXPECT_EQ(unorderedRead->Forward.WordNumber("at"), 2u);
}

// The index dctindex wrote beside ENGLISH.DCT against a copy of the dictionary without one.
TEST(NearMissIndexTest, TheStoredIndexSuggestsAsTheGraphsBuiltInMemory) {
    // The copy gets the levels file too, since levels affect the ranking, but no ENGLISH.NMI. The
    // index is then the only thing in which the two dictionaries differ.
    TempFolder folder;
    const std::string english = MORVANEL_BIN_DIR "/ENGLISH.DCT";
    std::filesystem::copy_file(english, folder / "ENGLISH.DCT");
    std::filesystem::copy_file(MORVANEL_BIN_DIR "/ENGLISH.LVL", folder / "ENGLISH.LVL");
    // Slips at the start, the middle and the end, split pairs, capitals, an 's, words with
    // nothing near, a known word, words past the engine's length.
    const std::vector<std::string> words = {"teh",
                                            "recieve",
                                            "seperate",
                                            "wrold",
                                            "Helo",
                                            "HELO",
                                            "xat",
                                            "vlock",
                                            "thecat",
                                            "alot",
                                            "teh's",
                                            "speling",
                                            "untill",
                                            "enhace",
                                            "mial",
                                            "qqqqzx",
                                            "zzyzva",
                                            "the",
                                            "acommodation",
                                            "definately",
                                            "occurence",
                                            "goverment",
                                            "wierd",
                                            "beleive",
                                            "ths",
                                            "a",
                                            "rythm",
                                            "publically",
                                            "accidentaly",
                                            "tommorow",
                                            "existance",
                                            "indispensible",
                                            "supercalifragilisticexpialidociousnessesly"};
    // One dictionary to a process: the two are opened in turn.
    TDictionary dictionary;
    // Bound to the one dictionary object and kept across its closing and reopening, so it must
    // notice that other files are open and drop the graphs of the earlier ones.
    TNearMisses nearMisses(dictionary);
    // Opens a dictionary and makes one line of text for each word: its suggestions in order, then
    // the nearest word with its edits and level, if there is one. Comparing the lines thus
    // compares the ranking as well as the words found.
    const auto answers = [&](const std::string& dictionaryFile) {
        dictionary.Close();
        EXPECT_TRUE(dictionary.OpenDictionary(dictionaryFile));
        std::vector<std::string> all;
        for (const std::string& word : words) {
            std::string answer = word + ":";
            // Entries returns its own copy, which the loop keeps alive to its end, whatever
            // becomes of the list that GetSuggestions gave.
            for (const std::string& suggestion : Entries(*nearMisses.GetSuggestions(word, 10)))
                answer += " " + suggestion + ",";
            if (const auto nearest = nearMisses.Nearest(word))
                answer += " / " + nearest->Word + " " + std::to_string(nearest->Edits) + " " +
                          std::to_string(nearest->Level);
            all.push_back(answer);
        }
        EXPECT_EQ(nearMisses.LevelsProblem(dictionaryFile), "") << dictionaryFile;
        return all;
    };
    const std::vector<std::string> fromIndex = answers(english);
    EXPECT_EQ(nearMisses.IndexProblem(english), "");
    const std::vector<std::string> inMemory = answers(folder / "ENGLISH.DCT");
    // Proves that the second round really ran without an index, as the check before it proves that
    // the first had a usable one. Without both, equal answers could come from the same graphs
    // twice.
    EXPECT_EQ(nearMisses.IndexProblem(folder / "ENGLISH.DCT"), folder / "ENGLISH.NMI: not found");
    EXPECT_EQ(fromIndex, inMemory);
    // Answers, not two empty lists.
    EXPECT_TRUE(fromIndex[0].starts_with("teh: the,")) << fromIndex[0];
}

// The bytes of `index` with the number at `offset` replaced and the checksum made right again:
// a file that only its sizes tell wrong.
std::string WithNumber(std::string index, std::size_t offset, std::uint64_t value, int size) {
    std::string number;
    PutNumber(number, value, size);
    index.replace(offset, number.size(), number);
    TChecksum checksum;
    checksum.Add(reinterpret_cast<const std::uint8_t*>(index.data()) + 48, index.size() - 48);
    std::string sum;
    PutNumber(sum, checksum.Value(), 8);
    index.replace(40, sum.size(), sum);
    return index;
}

// Returns the index as bytes and leaves no file behind, so each case below decides what lies
// beside the dictionary.
std::string IndexOf(const std::string& dictionaryFile) {
    TDCTFile file(dictionaryFile);
    std::string problem;
    return WriteNearMissIndex(NearMissGraphsOf(file, problem));
}

TEST(NearMissIndexTest, AnIndexItCannotUseIsRefusedToldOnceAndTheSearchStillAnswers) {
    TempFolder folder;
    const std::string dictionary = WriteDCT(folder, "SMALL.DCT", {"cat", "cot", "world", "word"});
    // The same number of nodes and words, other letters: an older build of the dictionary.
    const std::string older = WriteDCT(folder, "OLDER.DCT", {"cat", "cut", "world", "word"});
    const std::string other = WriteDCT(folder, "OTHER.DCT", {"dog", "wold"});
    // Makes sure that the older build cannot be told apart by its number of nodes; only cut in
    // place of cot gives it away.
    ASSERT_EQ(TDCTFile(older).NodeCount(), TDCTFile(dictionary).NodeCount());
    const std::string good = IndexOf(dictionary);
    std::string flipped = good;
    // A byte near the end, inside the part that the checksum covers.
    flipped[flipped.size() - 20] ^= 0x10;
    std::string signature = good;
    // Byte 10 lies before the part under the checksum, so it is the check of the format that has
    // to catch this.
    signature[10] ^= 1;
    const std::string notFormat = "not a near-miss index of this format";
    const std::string damaged = "damaged (its checksum does not match)";
    const std::string sizes = "damaged (its sizes do not fit its graphs)";
    // The damage goes from coarse to fine. Where the bytes change but the checksum stays, the
    // checksum tells; where WithNumber has made it right again, only the sizes can. So one zero
    // byte appended is a checksum error, while eight appended with a new checksum are a size
    // error.
    const struct {
        const char* what;
        std::optional<std::string> bytes; // none: no index
        // The text expected after the file name; empty when the index is to be used.
        std::string problem;
    } cases[] = {
        {"no index", std::nullopt, "not found"},
        {"empty", "", notFormat},
        {"header cut short", good.substr(0, 60), notFormat},
        {"another format", signature, notFormat},
        {"another dictionary's", IndexOf(other), "made for another dictionary"},
        {"an older build's", IndexOf(older), "made for another dictionary"},
        {"cut short", good.substr(0, good.size() / 2), damaged},
        {"a byte changed", flipped, damaged},
        {"one byte more", good + '\0', damaged},
        {"no graph", WithNumber(good, 64, 0, 4), sizes},
        {"three graphs", WithNumber(good, 64, 3, 4), sizes},
        {"a node more than it holds", WithNumber(good, 72, 100, 4), sizes},
        {"an unknown flag", WithNumber(good, 80, 8, 4), sizes},
        {"the root run as long as the graph", WithNumber(good, 88, 1000, 4), sizes},
        {"bytes after its graphs", WithNumber(good + std::string(8, '\0'), 64, 2, 4), sizes},
        {"the right one", good, ""},
    };
    for (const auto& c : cases) {
        // Clears away the index of the case before; removing a file that is not there is no error.
        std::filesystem::remove(folder / "SMALL.NMI");
        if (c.bytes)
            TempFolder::WriteFile(folder / "SMALL.NMI", *c.bytes);
        // New for each case, as is the TNearMisses below, so that nothing read or told in an
        // earlier case carries over.
        TDictionary opened;
        ASSERT_TRUE(opened.OpenDictionary(dictionary));
        TNearMisses nearMisses(opened);
        std::vector<std::string> told;
        // Set before the first search, which is when the index is looked for and the message sent.
        nearMisses.OnIndexProblem = [&](const std::string& message) { told.push_back(message); };
        // Whatever the index is like, the answers must be the same: wrod becomes word by one swap,
        // while world is further off. The second search shows that the problem is told once and
        // not at every search.
        EXPECT_EQ(Entries(*nearMisses.GetSuggestions("wrod", 10)),
                  (std::vector<std::string>{"word", "world"}))
            << c.what;
        EXPECT_EQ(Entries(*nearMisses.GetSuggestions("czt", 10)),
                  (std::vector<std::string>{"cat", "cot"}))
            << c.what;
        // The / binds before the +, so the path is joined first and the problem's text is then
        // added to it.
        const std::string problem = c.problem.empty() ? "" : folder / "SMALL.NMI: " + c.problem;
        EXPECT_EQ(nearMisses.IndexProblem(dictionary), problem) << c.what;
        EXPECT_EQ(
            told,
            c.problem.empty()
                ? std::vector<std::string>{}
                : std::vector<std::string>{problem +
                                           "; the near-miss index is built in memory instead"})
            << c.what;
        TDCTFile file(dictionary);
        // Only the header tells whether an index was made for a dictionary.
        EXPECT_EQ(HasIndexMadeForIt(file), c.problem.empty() || c.problem.starts_with("damaged"))
            << c.what;
    }
}

} // namespace
