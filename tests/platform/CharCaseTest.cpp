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

TEST(CharCase, AnsiCasePairsEveryLetterOfCodePage1252WithItsOtherForm) {
    int pairs = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<char>(byte);
        SCOPED_TRACE(byte);
        const char upper = AnsiUpCase(c);
        const char lower = AnsiLowCase(c);
        EXPECT_TRUE(upper == c || lower == c) << "no byte has both a capital and a small form";
        if (upper != c) {
            EXPECT_EQ(AnsiLowCase(upper), c);
            ++pairs;
        }
        if (lower != c) {
            EXPECT_EQ(AnsiUpCase(lower), c);
        }
        if (byte < 0x80) {
            EXPECT_EQ(upper, UpCase(c));
            EXPECT_EQ(lower, LowCase(c));
        }
    }
    // a..z, the 30 small accented letters of 0xE0..0xFE (but the division sign), and š œ ž ÿ.
    EXPECT_EQ(pairs, 26 + 30 + 4);
    EXPECT_EQ(AnsiUpperCase("stra\337e \367"), "STRA\337E \367") << "ß and the sign stay";
    EXPECT_EQ(AnsiLowerCase("\304PFEL \327"), "\344pfel \327");
}

TEST(CharCase, CollationIsAStrictWeakOrderThatIgnoresAsciiCase) {
    EXPECT_EQ(lstrcmpi("Colour", "colour"), 0);
    EXPECT_LT(lstrcmpi("cat", "Cats"), 0) << "a prefix sorts first";
    EXPECT_GT(lstrcmpi("dog", "Cat"), 0);
    EXPECT_LT(lstrcmpi("Zebra", "\xE9t\xE9"), 0) << "bytes above 127 sort after ASCII";
    EXPECT_NE(lstrcmpi("\xC9", "\xE9"), 0) << "accented letters keep their case";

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
