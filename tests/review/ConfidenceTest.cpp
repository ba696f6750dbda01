// How sure the code-aware rules are of a word no list knows: the kind of slip from its nearest
// word, and what each judgement asks of the slip, the word's length and the nearest word's level.

#include "review/code/Confidence.h"

#include "dictionary/Dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(ConfidenceTest, TellsTheSlipFromTheNearestWord) {
    const struct {
        const char* Word;
        const char* Nearest;
        TSlip Slip;
    } cases[] = {
        {"recieve", "receive", TSlip::Swapped},        {"usefull", "useful", TSlip::Doubled},
        {"commmand", "command", TSlip::Doubled},       {"acurate", "accurate", TSlip::Undoubled},
        {"separatly", "separately", TSlip::Missing},   {"anchestor", "ancestor", TSlip::Extra},
        {"Collition", "collision", TSlip::Changed},    {"Pointe", "pointer", TSlip::MissingAtEnd},
        {"packagea", "package", TSlip::AddedAtEnd},    {"valido", "valid", TSlip::AddedAtEnd},
        {"packagea", "packages", TSlip::ChangedAtEnd}, {"ecomment", "comment", TSlip::FirstLetter},
        {"omment", "comment", TSlip::FirstLetter},     {"Xomment", "comment", TSlip::FirstLetter},
        {"wrold", "would", TSlip::TwoEdits},           {"same", "same", TSlip::TwoEdits},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlipOf(c.Word, c.Nearest), c.Slip) << c.Word << " for " << c.Nearest;
    EXPECT_TRUE(IsTypingSlip(TSlip::Missing));
    EXPECT_FALSE(IsTypingSlip(TSlip::Changed));
}

// Each judgement of a word, as ENGLISH.DCT and its levels give them.
TEST(ConfidenceTest, JudgesBySlipLengthAndLevel) {
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
    TConfidenceJudge judge(dictionary);
    const struct {
        const char* Word;
        bool Reported;   // Of: LikelyMisspelling
        bool Convincing; // IsConvincing: told a likely misspelling
        bool Sure;       // IsSureSlip
        bool Strong;     // IsStrongSlip
    } cases[] = {
        {"recieve", true, true, true, true},          // a swap in a very common word
        {"wrold", true, true, true, true},            // five letters are enough for one
        {"shwn", true, false, true, false},           // four are not
        {"teh", true, false, false, false},           // a short word near a very common one
        {"registar", true, true, false, true},        // another slip of a long very common word
        {"validite", true, true, false, false},       // ... at its end
        {"recompule", true, false, false, true},      // ... of a word less common
        {"mediump", true, false, false, false},       // a letter added after a word
        {"shoucl", false, false, false, false},       // two edits from a short word
        {"xqzvbwkjhgfd", false, false, false, false}, // no word near
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(judge.Of(c.Word) == TConfidence::LikelyMisspelling, c.Reported);
        EXPECT_EQ(judge.IsConvincing(c.Word), c.Convincing);
        EXPECT_EQ(judge.IsSureSlip(c.Word), c.Sure);
        EXPECT_EQ(judge.IsStrongSlip(c.Word), c.Strong);
    }
}

} // namespace
