/*
 * Tests drawing into a grid of character cells, each with a character and a style, read back as
 * text or cell by cell. Drawing is cut to a clip rectangle that can be narrowed, and the caret
 * obeys it too.
 */
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/Colors.h"

#include <gtest/gtest.h>

TEST(TerminalCellGridTest, TextIsCodePage1252AndControlCharactersNeverReachTheTerminal) {
    TCellGrid grid(8, 1);
    // Euro sign, e acute, an undefined byte, a tab, an escape.
    grid.Write(0, 0, "\x80\xE9\x81\t\x1b!", {});
    // Six bytes fill six cells and the last two stay blank. The undefined byte and the escape turn
    // into "?", the tab into a space.
    EXPECT_EQ(grid.RowText(0), "€é? ?!  ");
    EXPECT_EQ(grid.At(1, 0).Character, U'é');
}

TEST(TerminalCellGridTest, DrawingOutsideTheClipOrTheGridIsDropped) {
    TCellGrid grid(6, 3);
    TCellStyle red{clRed, clWhite, 0};
    // Right and bottom are exclusive, so this leaves columns 1 to 3 of row 1, where the fill then
    // covers the text.
    grid.NarrowClip({1, 1, 4, 2});
    grid.Write(-2, 1, "abcdefgh", red);
    grid.Fill({0, 0, 6, 3}, red, U'#');
    grid.Put(100, -5, U'x', red);
    EXPECT_EQ(grid.Text(), "      \n ###  \n      ");
    EXPECT_EQ(grid.At(0, 1).Style, TCellStyle{});
    EXPECT_THROW(grid.At(6, 0), std::out_of_range);
}

TEST(TerminalCellGridTest, FramesBoxesAndLines) {
    TCellGrid grid(6, 5);
    grid.Frame({0, 0, 4, 3}, {}, flDouble);
    // A rectangle one cell high becomes a horizontal line, and one cell wide, as below, a vertical
    // one.
    grid.Frame({0, 4, 6, 5}, {});
    grid.Frame({5, 0, 6, 3}, {});
    EXPECT_EQ(grid.Text(), "╔══╗ │\n"
                           "║  ║ │\n"
                           "╚══╝ │\n"
                           "      \n"
                           "──────");
}

TEST(TerminalCellGridTest, OverlayKeepsTheBackgroundUnderTheText) {
    TCellGrid grid(3, 1);
    grid.Fill(grid.Bounds(), {clBlack, clNavy, 0});
    grid.Overlay(1, 0, U'a', clWhite, caBold);
    EXPECT_EQ(grid.At(1, 0), (TCell{U'a', {clWhite, clNavy, caBold}}));
}

TEST(TerminalCellGridTest, TheCaretOutsideTheClipIsHidden) {
    TCellGrid grid(4, 2);
    grid.SetCaret({1, 1}, ckBlock);
    ASSERT_TRUE(grid.Caret());
    EXPECT_EQ(*grid.Caret(), (TCaret{{1, 1}, ckBlock}));
    // Leaves row 0, while the caret is set on row 1.
    grid.NarrowClip({0, 0, 4, 1});
    grid.SetCaret({1, 1});
    EXPECT_FALSE(grid.Caret());
}
