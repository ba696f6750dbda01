/*
 * Checks the conversions between the ANSI code page, the OEM code page and UTF-8. The two
 * single-byte mappings must be inverses over all 256 values, so text can go either way without
 * loss. A letter found in both pages lands on its real OEM position, and the other bytes are
 * merely paired with some free one. UTF-8 conversion back to ANSI can fail, and its result then
 * tests false.
 */
#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <set>

TEST(CodePages, EveryByteRoundTripsBothWays) {
    // The set proves that no two ANSI bytes share an OEM image: 256 distinct results from 256
    // inputs.
    std::set<unsigned char> oemImages;
    for (int b = 0; b < 256; ++b) {
        char c = static_cast<char>(b);
        EXPECT_EQ(OemToAnsiChar(AnsiToOemChar(c)), c) << "ANSI byte " << b;
        EXPECT_EQ(AnsiToOemChar(OemToAnsiChar(c)), c) << "OEM byte " << b;
        oemImages.insert(static_cast<unsigned char>(AnsiToOemChar(c)));
    }
    EXPECT_EQ(oemImages.size(), 256u);
}

TEST(CodePages, SharedLettersLandOnTheirOemPositions) {
    struct Case {
        unsigned char ansi, oem;
        const char* name;
    };
    const Case cases[] = {
        {0xE9, 0x82, "e acute"},   {0xF1, 0xA4, "n tilde"},  {0xD1, 0xA5, "N tilde"},
        {0xC7, 0x80, "C cedilla"}, {0xFC, 0x81, "u umlaut"}, {0xC9, 0x90, "E acute"},
        {0xE2, 0x83, "a circ"},    {0xDF, 0xE1, "sharp s"},  {0xE1, 0xA0, "a acute"},
        {0xC4, 0x8E, "A umlaut"},  {0xBF, 0xA8, "inv. ?"},   {0xA3, 0x9C, "pound"},
        {0xFF, 0x98, "y umlaut"},  {0xB0, 0xF8, "degree"},   {0xA0, 0xFF, "no-break space"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<unsigned char>(AnsiToOemChar(static_cast<char>(c.ansi))), c.oem)
            << c.name;
    }
    for (int b = 0; b < 128; ++b)
        EXPECT_EQ(AnsiToOemChar(static_cast<char>(b)), static_cast<char>(b));

    int shared = 0;
    for (int b = 0; b < 256; ++b)
        shared += IsSharedAnsiChar(static_cast<char>(b));
    // The 128 ASCII bytes count as shared, plus 54 in the upper half.
    EXPECT_EQ(shared, 128 + 54);
    EXPECT_TRUE(IsSharedAnsiChar('\xE9'));
    EXPECT_FALSE(IsSharedAnsiChar('\x80')) << "the euro sign is only paired";
    EXPECT_FALSE(IsSharedAnsiChar('\xC0')) << "A grave is only paired";
}

TEST(CodePages, StringsAndBuffersConvertAlike) {
    std::string ansi = "Se\xF1or caf\xE9";
    std::string oem = AnsiToOem(ansi);
    EXPECT_EQ(oem, "Se\xA4or caf\x82");
    EXPECT_EQ(OemToAnsi(oem), ansi);

    // The buffer versions work in place on an explicit length, which here takes in the added zero
    // byte. It maps to itself.
    std::string buffer = ansi + '\0';
    AnsiToOemBuff(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, oem + '\0');
    OemToAnsiBuff(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, ansi + '\0');
}

TEST(CodePages, Utf8ForDisplayAndBack) {
    EXPECT_EQ(AnsiToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    // Every byte, undefined ones included, survives the trip through UTF-8.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);

    EXPECT_EQ(Utf8ToAnsi("na\xC3\xAFve"), "na\xEFve");
    EXPECT_FALSE(Utf8ToAnsi("\xE4\xB8\xAD")) << "a character code page 1252 lacks";
    EXPECT_FALSE(Utf8ToAnsi("caf\xE9")) << "not UTF-8";
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("caf\xC3\xA9"));
    EXPECT_FALSE(IsValidUtf8("caf\xE9"));
    EXPECT_FALSE(IsValidUtf8("\xC3")) << "truncated sequence";
    // $C0 $AF would spell '/' in two bytes where one is enough, so it is refused.
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF")) << "overlong form";
}
