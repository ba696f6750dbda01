/*
 * Checks case folding and letter tests for single-byte text in code pages 1252 and 437. Samples
 * are written in UTF-8, converted to the code page, folded byte by byte and converted back for
 * comparison.
 */
#include "platform/LatinLetters.h"
#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each character of a UTF-8 text through `fold`, in code page 1252 or, with `oem`, in 437.
template <typename TFold> std::string Folded(std::string_view utf8, TFold fold, bool oem) {
    // The result is dereferenced unchecked, so samples must be representable in code page 1252.
    std::string text = *Utf8ToAnsi(utf8);
    if (oem)
        text = AnsiToOem(text);
    for (char& c : text)
        c = fold(c);
    return AnsiToUtf8(oem ? OemToAnsi(text) : text);
}

} // namespace

TEST(LatinLetters, FoldTheLettersOfBothCodePages) {
    struct Case {
        const char* capitals;
        const char* smalls;
    };
    // ã, õ, œ, Œ and Â are not in code page 437: their OEM twins fold all the same.
    const Case cases[] = {
        {"INFORMAÇÃO", "informação"}, {"ÜBER", "über"}, {"CŒUR", "cœur"},
        {"ÂGE ÕES", "âge ões"},       {"ŠŽŸ", "šžÿ"},   {"ÀÉÎØÞ", "àéîøþ"},
    };
    for (const Case& c : cases)
        for (const bool oem : {false, true}) {
            const char* page = oem ? " (437)" : " (1252)";
            EXPECT_EQ(Folded(c.capitals, oem ? LatinLowCaseOem : LatinLowCase, oem), c.smalls)
                << c.capitals << page;
            EXPECT_EQ(Folded(c.smalls, oem ? LatinUpCaseOem : LatinUpCase, oem), c.capitals)
                << c.smalls << page;
        }
    // The sharp s stays as it is while its neighbours change.
    EXPECT_EQ(Folded("Straße", LatinUpCase, false), "STRAßE") << "ß has no capital here";
    EXPECT_EQ(Folded("×÷€1'", LatinLowCase, false), "×÷€1'");
}

TEST(LatinLetters, ALetterIsOneInEitherCodePage) {
    for (int byte = 0; byte < 256; ++byte) {
        const char ansi = static_cast<char>(byte);
        // Setting bit 0x20 turns capitals into small letters: 'A' 0x41 becomes 0x61. The
        // neighbours stay outside the range: '@' gives 0x60, '[' gives 0x7B.
        const bool asciiLetter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
        if (byte < 0x80) {
            EXPECT_EQ(IsLatinLetter(ansi), asciiLetter) << byte;
        }
        // Converting a byte to the OEM page must not change whether it counts as a letter.
        EXPECT_EQ(IsLatinLetterOem(AnsiToOemChar(ansi)), IsLatinLetter(ansi)) << byte;
    }
    const std::string letters = *Utf8ToAnsi("ßƒµªºÿçÃõœŒŸÞð");
    const std::string others = *Utf8ToAnsi("×÷€…¢£§ ");
    // The cast through unsigned char makes a failure print 128 to 255, not a negative number.
    for (const char c : letters)
        EXPECT_TRUE(IsLatinLetter(c)) << static_cast<int>(static_cast<unsigned char>(c));
    for (const char c : others)
        EXPECT_FALSE(IsLatinLetter(c)) << static_cast<int>(static_cast<unsigned char>(c));
}
