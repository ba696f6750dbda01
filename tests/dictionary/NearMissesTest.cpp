// The near-miss ranking: what comes first for typical slips on the English dictionary, that the
// search misses no word within two edits (nor within three when none is within two, or when a long
// word keeps its first letters), and how user
// words, excluded words, split pairs, the levels file and damaged files are handled.

#include "SuggestTestFiles.h"

#include "dictionary/DictionaryErrors.h"
#include "dictionary/NearMissGraph.h"
#include "dictionary/NearMisses.h"
#include "platform/CharCase.h"
#include "platform/Files.h"
#include "tools/dctbuild/LevelList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <sstream>

using namespace dicttest;

namespace {

std::vector<std::string> Entries(const TStringList& list) {
    return {list.begin(), list.end()};
}

// Insertions, deletions, substitutions and swaps of neighbouring letters, one edit each.
int EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        for (std::size_t j = 0; j <= b.size(); ++j) {
            if (i == 0 || j == 0) {
                d[i][j] = static_cast<int>(i + j);
                continue;
            }
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

class NearMissesEnglishTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dictionary.OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
    }
    struct TSlip {
        const char* Typed;
        const char* Intended;
    };
    // The intended word of each slip comes first among ten suggestions.
    void ExpectFirst(std::span<const TSlip> slips) {
        for (const TSlip& slip : slips) {
            const auto suggestions = NearMisses.GetSuggestions(slip.Typed, 10);
            ASSERT_GT(suggestions->Count(), 0) << slip.Typed;
            EXPECT_EQ((*suggestions)[0], slip.Intended) << slip.Typed;
        }
    }
    // The intended word of each slip is among ten suggestions.
    void ExpectAmong(std::span<const TSlip> slips) {
        for (const TSlip& slip : slips) {
            const std::vector<std::string> suggestions =
                Entries(*NearMisses.GetSuggestions(slip.Typed, 10));
            EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), slip.Intended),
                      suggestions.end())
                << slip.Typed;
        }
    }

    TDictionary Dictionary;
    TNearMisses NearMisses{Dictionary};
};

TEST_F(NearMissesEnglishTest, TypicalSlipsGetTheIntendedWordFirst) {
    const TSlip slips[] = {
        {"wprd", "word"},         // a neighbouring key
        {"seperate", "separate"}, // another vowel
        {"enhace", "enhance"},    // a letter left out
        {"speling", "spelling"},  // a double letter typed once
        {"untill", "until"},      // a letter typed twice
        {"mailk", "mail"},        // an extra key next to the last
        {"recieve", "receive"},   // two letters swapped
        {"unitl", "until"},       {"mial", "mail"},
        {"teh", "the"},           {"xat", "cat"},     // a wrong first letter
        {"vlock", "block"},       {"Helo", "Hello"},  // capitalised like the typed word
        {"HELO", "HELLO"},        {"teh's", "the's"}, // the stem is mended, the 's kept
        {"thecat", "the cat"},                        // two common words run together
    };
    ExpectFirst(slips);
}

TEST_F(NearMissesEnglishTest, IntendedWordsAreAmongTheSuggestions) {
    const TSlip slips[] = {
        {"definatly", "definitely"},
        {"recievd", "received"},
        {"embarased", "embarrassed"},
        {"neccesary", "necessary"},
        {"tommorow", "tomorrow"},
        {"alot", "a lot"},
        // Garbled: three edits off, and nothing within two.
        {"algorthin", "algorithm"},
        {"accidetly", "accidentally"},
        {"architure", "architecture"},
    };
    ExpectAmong(slips);
    EXPECT_EQ(NearMisses.LevelsProblem(MORVANEL_BIN_DIR "/ENGLISH.DCT"), "");
}

// Real slips (of the tuning half of bench/data's list) that the ranking once put second or did
// not find: a split pair no longer beats a word one slip away, a long word garbled three edits
// keeps its first letters, and a first letter slips to a neighbouring key or a like vowel.
TEST_F(NearMissesEnglishTest, RealSlipsThatComeFirstNow) {
    const TSlip slips[] = {
        {"downlad", "download"},    {"endpints", "endpoints"},  {"configureable", "configurable"},
        {"yieldin", "yielding"},    {"dissaper", "disappear"},  {"asynchron", "asynchronous"},
        {"accurring", "occurring"}, {"axpressed", "expressed"}, {"emproved", "improved"},
        {"ather", "other"},
    };
    ExpectFirst(slips);
}

TEST_F(NearMissesEnglishTest, LongWordsGarbledThreeEditsAreAmongTheSuggestions) {
    const TSlip slips[] = {
        {"administor", "administrator"},  {"alternavtely", "alternatively"},
        {"arranent", "arrangement"},      {"consequentually", "consequently"},
        {"dependencied", "dependency"},   {"direcctorys", "directories"},
        {"dissambling", "disassembling"},
    };
    ExpectAmong(slips);
}

TEST_F(NearMissesEnglishTest, CountsAndEmptyWords) {
    EXPECT_EQ(NearMisses.GetSuggestions("", 10)->Count(), 0);
    EXPECT_EQ(NearMisses.GetSuggestions("wprd", 0)->Count(), 0);
    EXPECT_EQ(NearMisses.GetSuggestions("wprd", -1)->Count(), 0);
    EXPECT_EQ(NearMisses.GetSuggestions("wprd", 3)->Count(), 3);
    const std::vector<std::string> many = Entries(*NearMisses.GetSuggestions("wprd", 300));
    EXPECT_EQ(std::set<std::string>(many.begin(), many.end()).size(), many.size());
}

// Misspellings of `words` made at random by 1 to `slips` edits with `letters`; only those with no
// word within two edits when `far`.
std::vector<std::string> Misspellings(const std::vector<std::string>& words,
                                      std::string_view letters, int count, unsigned slips,
                                      bool far) {
    std::mt19937 random(1234);
    std::vector<std::string> made;
    while (made.size() < static_cast<std::size_t>(count)) {
        std::string typed = words[random() % words.size()];
        for (unsigned edits = 1 + random() % slips; edits > 0 && !typed.empty(); --edits) {
            const std::size_t at = random() % typed.size();
            const char letter = letters[random() % letters.size()];
            switch (random() % 4) {
            case 0:
                typed.insert(at, 1, letter);
                break;
            case 1:
                typed.erase(at, 1);
                break;
            case 2:
                typed[at] = letter;
                break;
            default:
                if (at + 1 < typed.size())
                    std::swap(typed[at], typed[at + 1]);
            }
        }
        // A final 's is searched apart from its stem.
        if (typed.size() < 2 || typed.ends_with("'s"))
            continue;
        if (far && (typed.size() < 6 || std::any_of(words.begin(), words.end(), [&](const auto& w) {
                        return EditDistance(typed, w) <= 2;
                    })))
            continue;
        made.push_back(typed);
    }
    return made;
}

// Each typed word gets every word of `words` within two edits, and with seven letters or more
// those within three that begin with its first three letters, and nothing further off; or, when
// none is within two and it has at least six letters, every word within three.
void ExpectEveryNearWordFound(const std::vector<std::string>& words,
                              const std::vector<std::string>& typedWords) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "WORDS.DCT", WriteWordGraph(words));
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(folder / "WORDS.DCT"));
    TNearMisses nearMisses(dictionary);
    for (const std::string& typed : typedWords) {
        std::set<std::string> expected;
        for (const std::string& word : words)
            if (word != typed && EditDistance(typed, word) <= 2)
                expected.insert(word);
        const bool far = typed.size() >= 6 && expected.empty();
        const std::string_view front = std::string_view(typed).substr(0, 3);
        for (const std::string& word : words)
            if (word != typed && EditDistance(typed, word) == 3 &&
                (far || (typed.size() >= 7 && word.starts_with(front))))
                expected.insert(word);
        // Compared in small letters: a typed word that begins with an apostrophe capitalises
        // its suggestions, as the fixed ranking's case matching does.
        std::set<std::string> found;
        for (const std::string& entry : Entries(*nearMisses.GetSuggestions(typed, 100000)))
            if (entry.find(' ') == std::string::npos)
                found.insert(LowerCase(entry));
        ASSERT_EQ(found, expected) << typed;
    }
}

TEST(NearMissesSearchTest, EveryWordWithinReachOfAMisspellingIsFound) {
    // The most common English words.
    std::string list;
    std::istringstream lines(ReadFileBytes(MORVANEL_ENGLISH_LEVELS));
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with("\t10"))
            list += line.substr(0, line.size() - 3) + "\n";
    TWordListCounts counts;
    const std::vector<std::string> common = NormaliseWordList(list, counts);
    const std::string_view english = "abcdefghijklmnopqrstuvwxyz'";
    ExpectEveryNearWordFound(common, Misspellings(common, english, 150, 2, false));

    // Every word of up to six letters over three letters: swaps, repeats and dead ends
    // everywhere.
    std::vector<std::string> dense = {""};
    for (std::size_t from = 0; dense.back().size() < 6; ++from)
        for (const char letter : std::string_view("abc"))
            dense.push_back(dense[from] + letter);
    dense.erase(dense.begin());
    std::sort(dense.begin(), dense.end());
    ExpectEveryNearWordFound(dense, Misspellings(dense, "abcd", 400, 2, false));

    // Three slips, so that long words have words three edits off with their first letters.
    ExpectEveryNearWordFound(common, Misspellings(common, english, 150, 3, false));
    ExpectEveryNearWordFound(dense, Misspellings(dense, "abcd", 150, 4, false));

    // Garbled words, with nothing within two edits: every word within three.
    ExpectEveryNearWordFound(common, Misspellings(common, english, 40, 3, true));
    ExpectEveryNearWordFound(dense, Misspellings(dense, "abcd", 40, 5, true));
}

// A limit spares the search but never changes what a question within it is told: the nearest
// word, when it is within the limit, and none within it otherwise.
TEST(NearMissesSearchTest, ALimitedNearestTellsWhatTheWholeSearchTells) {
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
    TNearMisses nearMisses(dictionary);
    std::vector<std::string> words;
    std::istringstream lines(ReadFileBytes(MORVANEL_ENGLISH_LEVELS));
    for (std::string line; std::getline(lines, line);)
        if (words.size() < 20000 && line.find('\'') == std::string::npos)
            words.push_back(LowerCase(line.substr(0, line.find('\t'))));
    std::vector<std::string> typedWords =
        Misspellings(words, "abcdefghijklmnopqrstuvwxyz", 300, 3, false);
    typedWords.insert(typedWords.end(), {"teh", "fle", "evnet", "wrold", "mispelled", "qzx"});
    const TNearMisses::TNearestLimit limits[] = {{1, 20}, {1, 50}, {2, 50}, {2, 10}};
    const auto within = [](const auto& nearest, TNearMisses::TNearestLimit limit) {
        return nearest && nearest->Edits <= limit.Edits && nearest->Level <= limit.Level;
    };
    int told = 0;
    for (const std::string& typed : typedWords) {
        const auto whole = nearMisses.Nearest(typed);
        for (const TNearMisses::TNearestLimit limit : limits) {
            const auto limited = nearMisses.Nearest(typed, limit);
            ASSERT_EQ(within(limited, limit), within(whole, limit)) << typed << " " << limit.Edits;
            if (within(whole, limit)) {
                EXPECT_EQ(limited->Word, whole->Word) << typed;
                ++told;
            }
        }
    }
    // Enough of them are within a limit for the comparison to tell.
    EXPECT_GT(told, 100);
}

// The search leaves a prefix once no word below it can get a place, forwards and backwards: the
// first few suggestions are the first few of all the candidates.
TEST(NearMissesSearchTest, AFewSuggestionsAreTheFirstOfAllTheCandidates) {
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
    TNearMisses nearMisses(dictionary);
    std::vector<std::string> words;
    std::istringstream lines(ReadFileBytes(MORVANEL_ENGLISH_LEVELS));
    for (std::string line; std::getline(lines, line);)
        if (line.find('\'') == std::string::npos && line.size() > 8)
            words.push_back(LowerCase(line.substr(0, line.find('\t'))));
    for (const std::string& typed :
         Misspellings(words, "abcdefghijklmnopqrstuvwxyz", 1000, 4, false)) {
        const std::vector<std::string> all = Entries(*nearMisses.GetSuggestions(typed, 100000));
        for (const int count : {1, 3}) {
            const std::vector<std::string> first(
                all.begin(), all.begin() + std::min<std::ptrdiff_t>(count, std::ssize(all)));
            ASSERT_EQ(Entries(*nearMisses.GetSuggestions(typed, count)), first) << typed;
        }
    }
}

class NearMissesSmallTest : public ::testing::Test {
protected:
    TempFolder Folder;
    TDictionary Dictionary;
    TNearMisses NearMisses{Dictionary};
};

TEST_F(NearMissesSmallTest, UserWordsAndExcludedWords) {
    ASSERT_TRUE(Dictionary.OpenDictionary(
        WriteDCT(Folder, "SMALL.DCT", {"world", "word", "wold", "sword"})));
    TempFolder::WriteFile(Folder / "user.dic", "wormd\r\n\r\n");
    Dictionary.OpenUserDictionary(Folder / "user.dic");
    TempFolder::WriteFile(Folder / "excluded.txt", "Word\r\n");
    ASSERT_TRUE(Dictionary.LoadExclusionList(Folder / "excluded.txt"));
    const std::vector<std::string> suggestions = Entries(*NearMisses.GetSuggestions("wrold", 10));
    EXPECT_EQ(suggestions, (std::vector<std::string>{"world", "wold", "wormd"}));
}

// Split pairs of words that are not common (no levels file here) are offered only when nothing
// is within two edits, and then first.
TEST_F(NearMissesSmallTest, SplitPairsAreAFallback) {
    ASSERT_TRUE(
        Dictionary.OpenDictionary(WriteDCT(Folder, "SMALL.DCT", {"the", "cat", "dog", "catdogs"})));
    EXPECT_EQ(Entries(*NearMisses.GetSuggestions("catdog", 10)),
              (std::vector<std::string>{"catdogs"}));
    // The words three edits off follow.
    EXPECT_EQ(Entries(*NearMisses.GetSuggestions("Thedog", 10)),
              (std::vector<std::string>{"The dog", "The", "Dog"}));
}

TEST_F(NearMissesSmallTest, ALevelsFileOfAnotherDictionaryIsRefused) {
    const std::string first = WriteDCT(Folder, "FIRST.DCT", {"word", "world"});
    const std::string second = WriteDCT(Folder, "SECOND.DCT", {"word", "worlds"});
    {
        TDCTFile file(first);
        const TNearMissGraph graph(file);
        TempFolder::WriteFile(Folder / "SECOND.LVL",
                              TWordLevels::Write(graph.Identity(), {10, 20}));
        TempFolder::WriteFile(Folder / "FIRST.LVL", TWordLevels::Write(graph.Identity(), {10, 20}));
    }
    ASSERT_TRUE(Dictionary.OpenDictionary(second));
    EXPECT_EQ(Entries(*NearMisses.GetSuggestions("wordl", 10)),
              (std::vector<std::string>{"word", "worlds"}));
    EXPECT_EQ(NearMisses.LevelsProblem(second),
              Folder / "SECOND.LVL" + ": made for another dictionary");

    // Files closed and others opened are read again.
    Dictionary.Close();
    ASSERT_TRUE(Dictionary.OpenDictionary(first));
    EXPECT_EQ(Entries(*NearMisses.GetSuggestions("wordl", 10)),
              (std::vector<std::string>{"world", "word"}));
    EXPECT_EQ(NearMisses.LevelsProblem(first), "");
}

TEST_F(NearMissesSmallTest, ADamagedFileIsReportedAsCorrupt) {
    // Node 2 leads back to node 1: a cycle.
    const std::vector<std::vector<TNodeSpec>> damaged = {
        {{'a', false, true, 2}, {'b', true, true, 1}},
        {{'a', false, false, 0}}, // a run without its last-sibling flag
        {{'a', true, true, 7}},   // a child past the last node
    };
    for (const auto& nodes : damaged) {
        Dictionary.Files.Clear();
        Dictionary.Files.Append(new TDCTFile("BAD.DCT", DCTDataFromBytes(DCTImage(nodes))));
        EXPECT_THROW(NearMisses.GetSuggestions("ab", 10), TEDictionaryCorrupt);
    }
}

TEST(LevelListTest, AWordKeepsItsLowestLevelAndIsANameOnlyWhenAlwaysCapitalised) {
    const TLevelList list = ReadLevelList("Hal\t50\nhal\t60\nNASA\t20\nNASA's\t35\ncat's\t10\n");
    EXPECT_EQ(list.Levels.at("hal"), 50);
    EXPECT_EQ(list.Levels.at("nasa"), 20 | NameOnlyFlag);
    EXPECT_EQ(list.Levels.at("cat"), 10);
    EXPECT_THROW(ReadLevelList("cat\t10\ndog\n"), EConvertError);
    EXPECT_THROW(ReadLevelList("cat\t0\n"), EConvertError);
}

} // namespace
