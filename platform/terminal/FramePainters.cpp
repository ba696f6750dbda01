// Containers and decorations: group boxes, panels, bevels, shapes, images and plain areas.
// Which of them draw a frame is DrawsFrame's to say, as the layout keeps what they hold off
// it; a box bevel too thin for a frame shows its two ends.
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"
#include "platform/terminal/FormLayout.h"

#include <algorithm>

void PaintArea(TPaintContext& context, TWinControl& control, const TRect& cells) {
    context.Grid.Fill(cells, TextStyle(control));
}

// The fill, the frame and then the caption go down in that order, as each overwrites part of the
// one before. The caption thus sits in the top border with a blank on either side.
void PaintGroupBox(TPaintContext& context, TGroupBox& group, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(group);
    grid.Fill(cells, style);
    grid.Frame(cells, style);
    const TCaptionText caption = ParseCaption(group.Caption());
    // The two corners and the two blanks take four columns. A narrower box keeps its plain border,
    // since the blanks would otherwise overwrite a corner.
    if (caption.Text.empty() || cells.Width() < 4)
        return;
    grid.Put(cells.Left + 1, cells.Top, U' ', style);
    // In a box 10 columns wide, a caption of 9 characters is cut to 6: it fills columns 2 to 7,
    // the closing blank takes column 8 and the corner keeps column 9.
    int width = std::min(static_cast<int>(caption.Text.size()), cells.Width() - 4);
    WriteCaption(grid, cells.Left + 2, cells.Top, width, caption, style, group.IsEnabled());
    grid.Put(cells.Left + 2 + width, cells.Top, U' ', style);
}

void PaintPanel(TPaintContext& context, TPanel& panel, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(panel);
    grid.Fill(cells, style);
    const bool framed = DrawsFrame(panel, cells);
    if (framed) {
        // The outer bevel decides, and the inner one counts only when there is no outer one. A
        // raised outer bevel around a lowered inner one is therefore drawn in the highlight
        // colour.
        bool lowered = panel.BevelOuter == bvLowered ||
                       (panel.BevelOuter == bvNone && panel.BevelInner == bvLowered);
        grid.Frame(cells, {ColorToRgb(lowered ? clBtnShadow : clBtnHighlight), style.Back, 0});
    }
    const TCaptionText caption = ParseCaption(panel.Caption());
    if (caption.Text.empty())
        return;
    const int inner = framed ? 1 : 0;
    const int left = cells.Left + inner, right = cells.Right - inner;
    // The length is cut to the inside before the caption is aligned, so a long caption starts at
    // the left edge for each alignment. A caption of 4 in 11 columns is centred 3 columns in, with
    // the odd column left over on its right.
    const int length = std::min(static_cast<int>(caption.Text.size()), right - left);
    int x = left;
    if (panel.Alignment == taCenter)
        x = left + (right - left - length) / 2;
    else if (panel.Alignment == taRightJustify)
        x = right - length;
    // An even height has no middle row, so the upper of the two is taken: row 1 of 4.
    WriteCaption(grid, x, cells.Top + (cells.Height() - 1) / 2, length, caption, style,
                 panel.IsEnabled());
}

void PaintBevel(TPaintContext& context, TBevel& bevel, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TColor fore = ColorToRgb(bevel.Style == bsLowered ? clBtnShadow : clBtnHighlight);
    switch (bevel.Shape) {
    case bsBox:
    case bsFrame:
        if (DrawsFrame(bevel, cells)) {
            grid.OverlayFrame(cells, fore);
            break;
        }
        // Right and Bottom lie just outside the area, hence the -1 for the last column. In a bevel
        // one column wide both ends fall on the same cell.
        for (int y = cells.Top; y < cells.Bottom; ++y) {
            grid.Overlay(cells.Left, y, U'│', fore, 0);
            grid.Overlay(cells.Right - 1, y, U'│', fore, 0);
        }
        break;
    case bsTopLine:
        // The single lines reuse the frame drawing with an area one row high, or one column wide
        // for the left and right lines.
        grid.OverlayFrame({cells.Left, cells.Top, cells.Right, cells.Top + 1}, fore);
        break;
    case bsBottomLine:
        grid.OverlayFrame({cells.Left, cells.Bottom - 1, cells.Right, cells.Bottom}, fore);
        break;
    case bsLeftLine:
        grid.OverlayFrame({cells.Left, cells.Top, cells.Left + 1, cells.Bottom}, fore);
        break;
    case bsRightLine:
        grid.OverlayFrame({cells.Right - 1, cells.Top, cells.Right, cells.Bottom}, fore);
        break;
    case bsSpacer:
        break;
    }
}

void PaintShape(TPaintContext& context, TShape& shape, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TColor fill = ColorToRgb(shape.Brush().Color());
    // A clear brush leaves what was painted underneath in place. The fill comes before the
    // outline, which would otherwise be painted over.
    if (shape.Brush().Style() != bsClear)
        grid.Fill(cells, {fill, fill, 0});
    if (DrawsFrame(shape, cells))
        grid.OverlayFrame(cells, ColorToRgb(shape.Pen().Color()));
}

void PaintImage(TPaintContext& context, TImage&, const TRect& cells) {
    // No pictures on a terminal: a shaded box holds the image's place.
    TCellGrid& grid = context.Grid;
    for (int y = cells.Top; y < cells.Bottom; ++y)
        for (int x = cells.Left; x < cells.Right; ++x)
            grid.Overlay(x, y, U'░', ColorToRgb(clGray), 0);
}
