#include "dictionary/SuggestList.h"

#include "SuggestTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace dicttest;

namespace {

std::vector<std::string> Ranked(const TSuggestList& list) {
    std::vector<std::string> words;
    for (const TLinkedListNode* node = list.Head; node; node = node->Next)
        words.push_back(static_cast<const TSuggestion*>(node)->Word);
    return words;
}

// A null `b` asks for the padded sound code of `a`, anything else for the similarity of a and b.
TEST(SuggestListTest, SoundCodesAndSimilarityScores) {
    const std::string longA = std::string(MaxWordLength, 'x') + "ab";
    const std::string longB = std::string(MaxWordLength, 'x') + "cd";
    const struct {
        const char* a;
        const char* b;
        const char* expected;
    } cases[] = {
        {"robert", nullptr, "R163"},
        {"rupert", nullptr, "R163"},
        {"pfister", nullptr, "P123"},  // F is not merged into the first letter
        {"tham", nullptr, "T250"},     // H is a 2
        {"honeyman", nullptr, "H500"}, // fives separated by dropped letters merge
        {"tymczak", nullptr, "T520"},
        {"o'neil", nullptr, "O=54"},
        {"a", nullptr, "A000"},
        {"gar\x87on", nullptr, "G625"}, // OEM c cedilla is looked up in its ANSI form, a 2
        {"helo", "hello", "66"},        // the last o is a one-character region
        {"teh", "the", "66"},
        {"cat", "cut", "66"},
        {"wrod", "word", "50"},
        {"thier", "their", "60"},
        {"acress", "actress", "92"},
        {"speling", "spelling", "93"},
        {"abc", "abc", "100"},
        {"a", "a", "0"},
        {longA.c_str(), longB.c_str(), "100"}, // both cut to their first 50 letters
    };
    for (const auto& c : cases) {
        const std::string actual = c.b ? std::to_string(TSuggestList::Similarity(c.a, c.b))
                                       : TSuggestList::SoundCode(c.a, true);
        EXPECT_EQ(actual, c.expected) << c.a << (c.b ? std::string(" / ") + c.b : "");
    }
    EXPECT_EQ(TSuggestList::SoundCode("a", false), "A");
    EXPECT_EQ(TSuggestList::SoundCode("tham", false), "T25");
}

TEST(SuggestListTest, RankingKeepsDiscoveryOrderAmongEqualScores) {
    TSuggestList list;
    list.MaxCount = 3;
    for (const char* candidate : {"cut", "cot", "cats", "dog", "cab"})
        list.AddSuggestion("cat", candidate);
    // cut, cot and cab all score 66: cab came last and finds the list full.
    EXPECT_EQ(Ranked(list), (std::vector<std::string>{"cats", "cut", "cot"}));
    list.AddSuggestion("cat", "cat");
    EXPECT_EQ(Ranked(list), (std::vector<std::string>{"cat", "cats", "cut"}));
    const auto* head = static_cast<const TSuggestion*>(list.Head);
    EXPECT_EQ(head->Score, 100);
}

TEST(SuggestListTest, AnEmptyListTakesItsFirstCandidateWhateverItsCapacity) {
    TSuggestList list;
    list.AddSuggestion("cat", "dog");
    list.AddSuggestion("cat", "cut");
    EXPECT_EQ(Ranked(list), (std::vector<std::string>{"cut"}));
    list.AddSuggestion("", "");
    EXPECT_EQ(Ranked(list), (std::vector<std::string>{"cut"}));
}

class GenerateTest : public ::testing::Test {
protected:
    std::vector<std::string> Generate(const std::string& word, std::uint8_t max = 10) {
        TDCTFile file(FileName);
        TSuggestList list;
        list.Generate(file, max, word);
        return Ranked(list);
    }

    TempFolder Folder;
    std::string FileName =
        WriteDCT(Folder, "SUGGEST.DCT",
                 {"spelling", "spline", "spelled", "spelunking", "peeling", "splines", "t", "tea",
                  "ta", "cat", "cot", "cut", "cats", "été", "étés"});
};

TEST_F(GenerateTest, CandidatesShareTheFirstLetterTheCodeAndALengthWithinTwo) {
    // speling is S145, 7 letters: spelled is S143, spelunking has 10 letters, peeling another
    // first letter.
    EXPECT_EQ(Generate("speling"), (std::vector<std::string>{"spelling", "spline", "splines"}));
    EXPECT_EQ(Generate("speling", 1), (std::vector<std::string>{"spelling"}));
}

TEST_F(GenerateTest, EqualScoresComeInWalkOrderAndOneLetterWordsNever) {
    EXPECT_EQ(Generate("cat"), (std::vector<std::string>{"cat", "cot", "cut"}));
    // t would sound right but is a single letter; ta and tea do.
    EXPECT_EQ(Generate("ta"), (std::vector<std::string>{"ta", "tea"}));
}

TEST_F(GenerateTest, AFirstLetterOutsideAToZFindsNothing) {
    // The code begins with the OEM byte of e acute, every candidate's with its ANSI byte.
    EXPECT_EQ(Generate("\x82t\x82"), std::vector<std::string>{});
    TSuggestList list;
    list.Code = "\x82"
                "300";
    EXPECT_FALSE(list.CodeMatches("\x82t\x82"));
}

TEST_F(GenerateTest, CodeMatchesOnlyPrefixesOfTheTargetCode) {
    TDCTFile file(FileName);
    TSuggestList list;
    EXPECT_FALSE(list.CodeMatches("spelling")) << "no code before Generate";
    EXPECT_EQ(list.RootChild('s'), 0) << "no file before Generate";
    list.Generate(file, 10, "speling");
    EXPECT_EQ(list.Code, "S145");
    EXPECT_EQ(list.MaxLength, 9);
    EXPECT_EQ(list.MinLength, 5);
    EXPECT_TRUE(list.CodeMatches("s"));
    EXPECT_TRUE(list.CodeMatches("spel"));
    EXPECT_TRUE(list.CodeMatches("spelunking"));
    EXPECT_FALSE(list.CodeMatches("sped"));
    EXPECT_EQ(list.RootChild('x'), 0);
    EXPECT_NE(list.RootChild('s'), 0);
}

} // namespace

// The walk carries the sound code down the graph and skips scores that cannot rank; a literal
// walk (CodeMatches on every prefix, every candidate scored) must rank exactly the same.
TEST(SuggestListEnglishTest, GenerateRanksAsALiteralWalkDoes) {
    TDCTFile file(std::string(MORVANEL_BIN_DIR) + "/ENGLISH.DCT");
    const std::vector<std::string> words = AllWords(file);
    for (std::size_t k = 0; k < words.size(); k += 101) {
        std::string word = words[k];
        if (word.size() > 3)
            std::swap(word[1], word[word.size() - 2]);
        TSuggestList fast;
        fast.Generate(file, 10, word);

        TSuggestList literal;
        literal.Generate(file, 0, word);
        literal.Clear();
        std::vector<std::pair<std::string, std::int16_t>> candidates;
        const std::int32_t child = literal.RootChild(word[0]);
        if (child != 0)
            file.WalkWords(child, word.substr(0, 1), [&](std::string_view q, TDCTNode node) {
                if (!literal.CodeMatches(q) ||
                    q.size() > static_cast<std::size_t>(literal.MaxLength))
                    return waSkipChildren;
                if (TDCTFile::IsWordEnd(node) && static_cast<int>(q.size()) >= literal.MinLength)
                    candidates.emplace_back(q, TSuggestList::Similarity(word, q));
                return q.size() < MaxWordLength ? waDescend : waSkipChildren;
            });
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < std::min<std::size_t>(10, candidates.size()); ++i)
            expected.push_back(candidates[i].first);
        EXPECT_EQ(Ranked(fast), expected) << word;
    }
}
