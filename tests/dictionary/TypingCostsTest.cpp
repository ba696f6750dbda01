// The bound the near-miss search takes from the typing costs: no slip of any letter, wherever it
// stands, costs more than an ordinary edit.

#include "dictionary/TypingCosts.h"

#include <gtest/gtest.h>

TEST(TypingCostsTest, NoSlipCostsMoreThanAnOrdinaryEdit) {
    EXPECT_LE(TranspositionCost, EditCost);
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const char typed = static_cast<char>(a);
            const char other = static_cast<char>(b);
            ASSERT_LE(SubstitutionCost(typed, other), EditCost) << a << " " << b;
            ASSERT_LE(DeletionCost(typed, other), EditCost) << a << " " << b;
            ASSERT_LE(InsertionCost(typed, other, 'a'), EditCost) << a << " " << b;
            ASSERT_LE(InsertionCost(typed, 'a', other), EditCost) << a << " " << b;
        }
}
