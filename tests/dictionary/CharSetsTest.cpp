/*
 * Checks which characters count as part of a word for the Latin and English letter sets, and that
 * switching a set from one to the other replaces its letters but keeps single characters added or
 * removed beforehand.
 */
#include "dictionary/CharSets.h"
#include "platform/CodePages.h"

#include <gtest/gtest.h>

namespace {

// The sets are tested with OEM characters, so the text goes from UTF-8 through ANSI to OEM first.
// An empty text gives true.
bool AllWordChars(const TCharSet& chars, std::string_view utf8) {
    for (const char c : AnsiToOem(*Utf8ToAnsi(utf8)))
        if (!chars.Contains(c))
            return false;
    return true;
}

} // namespace

TEST(CharSets, LatinLettersWidenTheWordCharactersOfOtherLanguagesOnly) {
    const struct {
        const char* Word;
        bool English; // whole in the engine's own letters too
    } cases[] = {{"informação", false}, {"Straße", false}, {"über", true},
                 {"Über", true},        {"cœur", false},   {"ÂGE", false}};
    for (const auto& c : cases) {
        EXPECT_TRUE(AllWordChars(WordCharsOf(wlLatin), c.Word)) << c.Word;
        EXPECT_EQ(AllWordChars(WordCharsOf(wlEnglish), c.Word), c.English) << c.Word;
    }
    EXPECT_EQ(WordCharsOf(wlEnglish), DefaultWordChars);
    EXPECT_FALSE(AllWordChars(WordCharsOf(wlLatin), "a×b")) << "signs stay out";
}

TEST(CharSets, SwitchingLettersKeepsWhatABufferSwapped) {
    TCharSet chars = DefaultWordChars;
    chars.Exclude('\'');
    chars.Include('&');
    UseWordLetters(chars, wlLatin);
    TCharSet expected = WordCharsOf(wlLatin);
    expected.Exclude('\'');
    expected.Include('&');
    EXPECT_EQ(chars, expected);
    // Going back must also drop the letters that Latin added, or the set would not equal the
    // default with its two swaps.
    UseWordLetters(chars, wlEnglish);
    expected = DefaultWordChars;
    expected.Exclude('\'');
    expected.Include('&');
    EXPECT_EQ(chars, expected);
}
