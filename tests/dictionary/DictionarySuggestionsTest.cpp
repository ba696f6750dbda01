#include "dictionary/Dictionary.h"

#include "SuggestTestFiles.h"
#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dicttest;

namespace {

std::vector<std::string> Entries(const std::unique_ptr<TStringList>& list) {
    return {list->begin(), list->end()};
}

using Words = std::vector<std::string>;

class DictionarySuggestionsTest : public ::testing::Test {
protected:
    void Open(std::initializer_list<std::string> words) {
        ASSERT_TRUE(Dictionary.OpenDictionary(WriteDCT(Folder, "SUGGEST.DCT", words)));
    }

    TempFolder Folder;
    TDictionary Dictionary;
};

// thecat splits three ways; its sound-alikes (T230, 4 to 8 letters) are theca, thec and thicket.
TEST_F(DictionarySuggestionsTest, SplitPairsComeFirstAndTheTotalIsAtMostCount) {
    Open({"the", "cat", "thec", "theca", "t", "at", "thicket", "tea"});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 10)),
              (Words{"the cat", "thec at", "theca t", "theca", "thec", "thicket"}));
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 4)),
              (Words{"the cat", "thec at", "theca t", "theca"}));
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 2)), (Words{"the cat", "thec at"}));
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("THECAT", 2)), (Words{"THE CAT", "THEC AT"}));
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 0)), Words{});
}

TEST_F(DictionarySuggestionsTest, ASplitPairOfTheLongestWordKeepsEveryLetter) {
    const std::string left = "abcdefghijklmnopqrstuvwxy", right = "zyxwvutsrqponmlkjihgfedcb";
    Open({left, right});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions(left + right, 1)), (Words{left + " " + right}));
    // Split as its first 50 letters, as every word is.
    EXPECT_EQ(Entries(Dictionary.SplitSuggestions(left + right + "zzz", 1)),
              (Words{left + " " + right}));
}

TEST_F(DictionarySuggestionsTest, UserWordsJoinTheRankingOnceAndNeverEmpty) {
    Open({"the", "cat", "theca", "thicket"});
    Dictionary.UserWords.Add("Theca");     // the same word as a dictionary one, ignoring case
    Dictionary.UserWords.Add("thicketed"); // longer than a dictionary candidate may be
    Dictionary.UserWords.Add("thecal");    // T240
    Dictionary.UserWords.Add("");          // an empty line of the user dictionary file
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 10)),
              (Words{"the cat", "theca", "thicketed", "thicket"}));
}

TEST_F(DictionarySuggestionsTest, WithoutAFileOnlyUserWordPairsAreOffered) {
    Dictionary.UserWords.Add("the");
    Dictionary.UserWords.Add("cat");
    Dictionary.UserWords.Add("thecats");
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("thecat", 10)), (Words{"the cat"}));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("the", 10)), Words{});
}

TEST_F(DictionarySuggestionsTest, AFirstLetterOutsideAToZGetsNoSoundAlikes) {
    Open({"été", "étés", "etta"});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("\xE9te", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("ete", 10)), (Words{"etta"}));
}

// The ranked list counts in 8 bits; a larger request must not wrap around to a few.
TEST_F(DictionarySuggestionsTest, ALargeCountKeepsAsManyAsTheRankingHolds) {
    const std::string vowels = "aeiouwy";
    std::string list;
    for (char a : vowels)
        for (char b : vowels)
            for (char c : vowels)
                list += std::string("t") + a + b + c + "\n";
    TWordListCounts counts;
    TempFolder::WriteFile(Folder / "T.DCT", WriteWordGraph(NormaliseWordList(list, counts)));
    ASSERT_TRUE(Dictionary.OpenDictionary(Folder / "T.DCT"));
    EXPECT_EQ(Dictionary.GetSuggestions("taaa", 300)->Count(), 255);
}

TEST_F(DictionarySuggestionsTest, CompletionsAreTheLongerWordsInStoredOrder) {
    Open({"cat", "cats", "catalog", "catalogue", "cut", "dog"});
    EXPECT_EQ(Entries(Dictionary.GetCompletions("cat", 10)),
              (Words{"catalog", "catalogue", "cats"}));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("cat", 2)), (Words{"catalog", "catalogue"}));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("Cata", 10)), (Words{"Catalog", "Catalogue"}));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("CAT", 1)), (Words{"CATALOG"}));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("cut", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetCompletions("cax", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetCompletions("catalogues", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetCompletions("cat", 0)), Words{});
}

// One node whose child run is itself: every string of a's is a word, forever.
TEST_F(DictionarySuggestionsTest, CompletionsOfACyclicFileStopAtTheLongestWord) {
    TempFolder::WriteFile(Folder / "CYCLE.DCT", DCTImage({{'a', true, true, 1}}));
    ASSERT_TRUE(Dictionary.OpenDictionary(Folder / "CYCLE.DCT"));
    const auto completions = Dictionary.GetCompletions("a", 100);
    ASSERT_EQ(completions->Count(), 49);
    EXPECT_EQ((*completions)[48], std::string(MaxWordLength, 'a'));
    EXPECT_EQ(Entries(Dictionary.GetCompletions(std::string(60, 'a'), 100)), Words{});
    // Three split pairs, then aa to aaaaaa by score.
    EXPECT_EQ(Entries(Dictionary.GetSuggestions("aaaa", 100)),
              (Words{"a aaa", "aa aa", "aaa a", "aaaa", "aaaaa", "aaa", "aaaaaa", "aa"}));
}

// Two letters, no word end, both leading back to themselves: 2^50 paths, none of them a word.
TEST_F(DictionarySuggestionsTest, SearchesOfAFileWhosePathsMultiplyEnd) {
    TempFolder::WriteFile(Folder / "PATHS.DCT",
                          DCTImage({{'a', false, false, 1}, {'e', false, true, 1}}));
    ASSERT_TRUE(Dictionary.OpenDictionary(Folder / "PATHS.DCT"));
    EXPECT_EQ(Entries(Dictionary.GetCompletions("a", 10)), Words{});
    EXPECT_EQ(Entries(Dictionary.GetSuggestions(std::string(48, 'a'), 10)), Words{});
}

// A dictionary of Latin letters folds and capitalises them all in its suggestions: the word's own
// letters lead to its completions and near misses, which keep their accents in capitals.
TEST_F(DictionarySuggestionsTest, LatinLettersKeepTheirCaseInSuggestions) {
    ASSERT_TRUE(Dictionary.OpenDictionary(
        WriteDCT(Folder, "LATIN.DCT", {"über", "übersee", "informação", "coeur"}, wlLatin)));
    const auto ansi = [](const char* utf8) { return *Utf8ToAnsi(utf8); };
    const auto utf8 = [](const std::unique_ptr<TStringList>& list) {
        Words words;
        for (const std::string& entry : *list)
            words.push_back(AnsiToUtf8(entry));
        return words;
    };
    EXPECT_EQ(utf8(Dictionary.GetCompletions(ansi("Üb"), 10)), (Words{"Über", "Übersee"}));
    EXPECT_EQ(utf8(Dictionary.GetNearMisses(ansi("INFORMAÇAO"), 1)), Words{"INFORMAÇÃO"});
    EXPECT_EQ(utf8(Dictionary.GetNearMisses(ansi("Cœurr"), 1)), Words{"Coeur"});
}

TEST(MatchCaseTest, TheModelsSecondCharacterDecides) {
    const struct {
        const char* model;
        const char* suggestion;
        const char* expected;
    } cases[] = {
        {"Helo", "hello", "Hello"},
        {"HELO", "hello", "HELLO"},
        {"hELO", "hello", "HELLO"},
        {"heLO", "hello", "hello"},
        {"helo", "Hello", "hello"},
        {"H", "hello", "HELLO"},
        {"h", "hello", "hello"},
        {"O'neil", "o'neill", "O'NEILL"}, // an apostrophe counts as a capital
        {"", "Hello", "Hello"},
        {"Helo", "", ""},
        {"HELO", "\xE2me", "AME"},          // a circumflex loses its accent
        {"HELO", "\xE9t\xE9", "\xC9T\xC9"}, // e acute keeps it
        {"Ete", "\xE9t\xE9", "\xC9t\xE9"},
        {"ETE", "\xF9", "\xF9"},           // u grave has no capital
        {"Ete", "\xC9T\xC9", "\xC9t\xC9"}, // lowering is ASCII-only
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDictionary::MatchCase(c.model, c.suggestion), c.expected)
            << c.model << " / " << c.suggestion;
}

TEST(MatchCaseTest, PrepareForDisplayConvertsToAnsiFirst) {
    TStringList list;
    list.Add("caf\x82");
    list.Add("na\x8b"
             "ve");
    TDictionary::PrepareForDisplay(list, "Cafe");
    EXPECT_EQ(list[0], "Caf\xE9");
    EXPECT_EQ(list[1], "Na\xEFve");
}

} // namespace
