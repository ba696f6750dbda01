// The checker's fixed-size memory of answers: it forgets, but never answers wrong.

#include "tools/morvanel/AnswerMemory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes n in base 26, lowest digit first, with 'a' for 0: 0 gives "a", 26 gives "ab", 27 gives
// "bb". No two numbers share a word, so no word is added with two answers.
std::string WordNumber(std::size_t n) {
    std::string word;
    for (; n > 0 || word.empty(); n /= 26)
        word.push_back(static_cast<char>('a' + n % 26));
    return word;
}

TEST(AnswerMemoryTest, ForgetsOldWordsButNeverGivesAWrongAnswer) {
    TAnswerMemory memory;
    // Many more words than it holds; every answer it still gives is the one it was told.
    const std::size_t count = 8 * TAnswerMemory::SetCount * TAnswerMemory::Ways;
    for (std::size_t n = 0; n < count; ++n)
        memory.Add(WordNumber(n), n % 3 == 0);
    std::size_t remembered = 0;
    for (std::size_t n = 0; n < count; ++n) {
        // A forgotten word gives no answer and is passed over; only a wrong answer fails.
        if (const std::optional<bool> answer = memory.Find(WordNumber(n))) {
            ASSERT_EQ(*answer, n % 3 == 0) << WordNumber(n);
            ++remembered;
        }
    }
    // Without this, a memory that kept nothing would pass the loop above.
    EXPECT_GT(remembered, 0u);
    EXPECT_LE(remembered, TAnswerMemory::SetCount * TAnswerMemory::Ways);
}

TEST(AnswerMemoryTest, AWordUsedOftenOutlivesNewOnes) {
    TAnswerMemory memory;
    memory.Add("often", true);
    for (std::size_t n = 0; n < 4 * TAnswerMemory::SetCount * TAnswerMemory::Ways; ++n) {
        // No word ending in "x" can be "often", so its answer is never overwritten; the lookup
        // below is the use that keeps it.
        memory.Add(WordNumber(n) + "x", false);
        ASSERT_EQ(memory.Find("often"), std::optional<bool>(true)) << "after " << n << " words";
    }
    memory.Clear();
    EXPECT_EQ(memory.Find("often"), std::nullopt);
}

TEST(AnswerMemoryTest, LongWordsAreNotRemembered) {
    TAnswerMemory memory;
    const std::string longest(TAnswerMemory::LongestRemembered, 'q');
    memory.Add(longest, true);
    memory.Add(longest + "q", true);
    EXPECT_EQ(memory.Find(longest), std::optional<bool>(true));
    EXPECT_EQ(memory.Find(longest + "q"), std::nullopt);
    // Never added, but one letter short of a remembered word of the same letters.
    EXPECT_EQ(memory.Find(longest.substr(1)), std::nullopt);
}

} // namespace
