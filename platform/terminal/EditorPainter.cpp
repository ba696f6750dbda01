// The editor pack's editor paints itself through a canvas (with its line painter, OnDrawLine,
// when one is set); the terminal hands it a canvas whose operations land on the grid. Canvas
// pixels map to cells of 8 pixels by one editor row, so the editor's rows are the grid's rows
// whatever its font. Its vertical scroll bar takes its last column.
#include "platform/classes/Canvas.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>

namespace {

// Division in C++ rounds toward zero, which would put pixel -3 into column 0 with a unit of 8.
// This gives -1, so what lies left of or above the origin stays outside. The unit must be
// positive.
int FloorDiv(int value, int unit) {
    int quotient = value / unit;
    return (value % unit != 0 && value < 0) ? quotient - 1 : quotient;
}

// Rounds up by flooring the negated value: 17 by 8 becomes -17, floored to -3, so 3.
int CeilDiv(int value, int unit) {
    return -FloorDiv(-value, unit);
}

// Translates pixel operations into cell operations, counted from FOrigin. It keeps only a
// reference to the grid, so it must not outlive it.
class TGridCanvasSink : public TCanvasSink {
public:
    // A row height of zero would divide by zero in the conversions, hence the minimum of 1.
    TGridCanvasSink(TCellGrid& grid, TPoint origin, int rowHeight)
        : FGrid(grid), FOrigin(origin), FRowHeight(std::max(1, rowHeight)) {}

    void FillRect(const TCanvas& canvas, const TRect& rect) override {
        if (canvas.Brush().Style() == bsClear)
            return;
        TColor back = ColorToRgb(canvas.Brush().Color());
        // Fill also blanks the characters, so text has to be drawn after the rectangle behind it.
        FGrid.Fill(Cells(rect), {ColorToRgb(canvas.Font().Color()), back, 0});
    }

    void TextOut(const TCanvas& canvas, int x, int y, std::string_view text) override {
        const TColor fore = ColorToRgb(canvas.Font().Color());
        const unsigned attributes = FontAttributes(canvas.Font().Style());
        const bool clear = canvas.Brush().Style() == bsClear;
        const TCellStyle style{fore, ColorToRgb(canvas.Brush().Color()), attributes};
        // Only the starting pixel is converted; from there each byte takes one column, whatever
        // width the font would give it.
        int column = FOrigin.X + FloorDiv(x, CharWidthPixels);
        const int row = FOrigin.Y + FloorDiv(y, FRowHeight);
        for (char c : text) {
            if (clear)
                FGrid.Overlay(column++, row, CharacterOfAnsi(c), fore, attributes);
            else
                FGrid.Put(column++, row, CharacterOfAnsi(c), style);
        }
    }

    void FrameRect(const TCanvas& canvas, const TRect& rect) override {
        FGrid.OverlayFrame(Cells(rect), ColorToRgb(canvas.Pen().Color()));
    }

private:
    // Rounds outward, so a partly covered cell counts as covered: with cells 8 pixels wide, pixels
    // 4 to 12 become columns 0 and 1.
    TRect Cells(const TRect& rect) const {
        return {FOrigin.X + FloorDiv(rect.Left, CharWidthPixels),
                FOrigin.Y + FloorDiv(rect.Top, FRowHeight),
                FOrigin.X + CeilDiv(rect.Right, CharWidthPixels),
                FOrigin.Y + CeilDiv(rect.Bottom, FRowHeight)};
    }

    TCellGrid& FGrid;
    TPoint FOrigin;
    int FRowHeight;
};

} // namespace

void PaintEditor(TPaintContext& context, TOvcCustomEditor& editor, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    grid.Fill(cells, TextStyle(editor));
    const int rowHeight = editor.RowHeight();
    TRect text = cells;
    if (editor.HasVerticalBar() && cells.Width() > 1) {
        --text.Right;
        DrawVerticalBar(grid, text.Right, cells.Top, cells.Bottom, editor.TopLine() - 1,
                        std::max(1, editor.LineCount() - editor.Rows()));
    }
    TRect saved = grid.NarrowClip(text);
    TGridCanvasSink sink(grid, {cells.Left, cells.Top}, rowHeight);
    TCanvas canvas;
    canvas.SetSink(&sink);
    editor.Paint(canvas);
    grid.SetClip(saved);
    if (!editor.IsEnabled())
        DimCells(grid, cells);
    if (context.HasFocus(editor)) {
        EditorPoint caret = editor.CaretPosition();
        TCaretShape shape = editor.InsertMode() ? editor.InsertCaret : editor.OverwriteCaret;
        grid.SetCaret({cells.Left + caret.Column - editor.LeftColumn(),
                       cells.Top + caret.Line - editor.TopLine()},
                      shape == caretBlock ? ckBlock : ckBar);
    }
    // A click lands on the character shown under it, or on the scroll bar.
    context.AddHit(editor, cells, [&editor, cells, text, rowHeight](TPoint cell) {
        int x = (cell.X - cells.Left) * CharWidthPixels + CharWidthPixels / 2;
        int y = (cell.Y - cells.Top) * rowHeight + rowHeight / 2;
        if (cell.X < text.Right)
            x = std::min(x, std::max(0, editor.ClientWidth() - 1));
        else
            x = editor.ClientWidth() + CharWidthPixels / 2;
        y = std::clamp(y, 0, std::max(0, editor.Height() - 1));
        return editor.ClientToScreen({x, y});
    });
}
