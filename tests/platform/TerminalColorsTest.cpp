#include "platform/terminal/CellGrid.h"
#include "platform/terminal/Colors.h"

#include <gtest/gtest.h>

TEST(TerminalColorsTest, SystemColoursResolveToTheScheme) {
    const struct {
        TColor Color;
        TColor Rgb;
    } cases[] = {
        {clBtnFace, clSilver},        {clWindow, clWhite},
        {clWindowText, clBlack},      {clHighlight, clNavy},
        {clHighlightText, clWhite},   {clGrayText, clGray},
        {clActiveCaption, clNavy},    {clRed, clRed},
        {0x12345678, 0x345678},       {static_cast<TColor>(0x80000050), clBlack},
        {DefaultColor, DefaultColor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRgb(c.Color), c.Rgb) << std::hex << c.Color;
}

TEST(TerminalColorsTest, EachDepthTakesItsNearestColour) {
    const struct {
        TColor Color;
        int Direct, Palette, Basic;
    } cases[] = {
        {clBlack, 0x000000, 16, 0},
        {clWhite, 0xFFFFFF, 231, 7},
        {clRed, 0xFF0000, 196, 1},
        {clNavy, 0x000080, 18, 4},
        {clTeal, 0x008080, 30, 6},
        {clYellow, 0xFFFF00, 226, 3},
        // Greys go to the palette's grey ramp, and to black or white among the basic colours.
        {clSilver, 0xC0C0C0, 250, 7},
        {clGray, 0x808080, 244, 7},
        {0x303030, 0x303030, 236, 0},
        {clBtnFace, 0xC0C0C0, 250, 7},
        {DefaultColor, -1, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TerminalColor(c.Color, cdDirect), c.Direct) << std::hex << c.Color;
        EXPECT_EQ(TerminalColor(c.Color, cdPalette256), c.Palette) << std::hex << c.Color;
        EXPECT_EQ(TerminalColor(c.Color, cdBasic8), c.Basic) << std::hex << c.Color;
    }
}

TEST(TerminalColorsTest, TextThatWouldVanishOnItsBackgroundTakesBlackOrWhite) {
    // Grey text on a silver button face is one colour among the basic eight.
    EXPECT_EQ(TerminalColors(clGrayText, clBtnFace, cdBasic8), std::make_pair(0, 7));
    EXPECT_EQ(TerminalColors(clNavy, clBlue, cdBasic8), std::make_pair(7, 4));
    // Where the terminal tells them apart, or where they are the same colour, nothing changes.
    EXPECT_EQ(TerminalColors(clGrayText, clBtnFace, cdPalette256), std::make_pair(244, 250));
    EXPECT_EQ(TerminalColors(clWhite, clWhite, cdBasic8), std::make_pair(7, 7));
    EXPECT_EQ(TerminalColors(DefaultColor, DefaultColor, cdBasic8), std::make_pair(-1, -1));
}
