/*
 * Pins down the byte-level rules for case folding, caseless comparison and integer parsing.
 * Folding and comparison act on ASCII letters alone, so bytes above 127 pass through unchanged and
 * compare by value. The parsing cases share one table, where an empty optional means the text is
 * refused.
 */
#include "platform/CharCase.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(CharCase, FoldsAsciiLettersOnly) {
    EXPECT_EQ(UpperCase("abc xyz-09 \xE9"), "ABC XYZ-09 \xE9");
    EXPECT_EQ(LowerCase("ABC[]@ \xC9"), "abc[]@ \xC9");
    EXPECT_EQ(UpCase('{'), '{');
    EXPECT_EQ(LowCase('@'), '@');
}

TEST(CharCase, CollationIsAStrictWeakOrderThatIgnoresAsciiCase) {
    EXPECT_EQ(lstrcmpi("Colour", "colour"), 0);
    EXPECT_LT(lstrcmpi("cat", "Cats"), 0) << "a prefix sorts first";
    EXPECT_GT(lstrcmpi("dog", "Cat"), 0);
    EXPECT_LT(lstrcmpi("Zebra", "\xE9t\xE9"), 0) << "bytes above 127 sort after ASCII";
    EXPECT_NE(lstrcmpi("\xC9", "\xE9"), 0) << "accented letters keep their case";

    // The expected order shows that letters compare in lower case: '[' ($5B) and '_' ($5F) come
    // before 'a' ($61), but would follow 'A' ($41). Words equal but for case keep their input
    // order because the sort is stable.
    std::vector<std::string> words = {"b", "A", "a", "B", "ab", "Ab", "_", "[", "\x82"};
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& x, const std::string& y) { return lstrcmpi(x, y) < 0; });
    const std::vector<std::string> expected = {"[", "_", "A", "a", "ab", "Ab", "b", "B", "\x82"};
    EXPECT_EQ(words, expected);
}

TEST(Conversions, IntegersInDecimalAndHexadecimal) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Hexadecimal may fill all 32 bits, so $FFFFFFFF wraps to -1, while decimal 2147483648 is one
    // past the largest int and is refused.
    const Case cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"$FF", 255},
        {"0x10", 16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_THROW(StrToInt("x"), EConvertError);
    EXPECT_EQ(StrToIntDef("x", 9), 9);
}
