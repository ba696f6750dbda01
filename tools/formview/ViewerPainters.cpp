// The viewer's controls on the terminal: a combo box as its text with an arrow, a radio button
// or item as "(•)", a tree or list view as a framed box of its items (a list view's column
// captions on its first row), a track bar as a line with its knob, the main menu as a bar of
// captions, and a class the viewer does not know as a frame with its class name on the top
// border and its caption inside.

#include "ViewerPainters.h"

#include "ViewerControls.h"

#include "platform/classes/Form.h"
#include "platform/terminal/ControlPainters.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>

namespace {

constexpr int PixelsPerRow = 16;

// Calls `paint` when `control` is a T; answers whether it was.
template <class T, class TPaint>
bool Try(TPaintContext& context, TControl& control, const TRect& cells, TPaint paint) {
    // The cast accepts descendants too, so one TItemView painter serves both tree and list views.
    T* typed = dynamic_cast<T*>(&control);
    if (!typed)
        return false;
    paint(context, *typed, cells);
    return true;
}

// The middle row, or the upper of the two middle ones: from Top 4, a height of 3 gives row 5 and a
// height of 2 gives row 4.
int Row(const TRect& cells) {
    return cells.Top + (cells.Height() - 1) / 2;
}

// "(•) caption" from (x, y), at most `width` cells; the caption highlighted for the focus.
void DrawRadio(TPaintContext& context, const TControl& control, int x, int y, int width,
               bool chosen, const std::string& caption, bool focused) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(control);
    // The mark alone takes 3 cells, so in less than that nothing is drawn, caption included.
    if (width < 3)
        return;
    grid.WriteSymbols(x, y, chosen ? "(\xE2\x80\xA2)" : "( )", style);
    TCellStyle captionStyle = focused ? HighlightStyle() : style;
    // The focus changes the colours only; the attributes of the control's own style stay.
    captionStyle.Attributes = style.Attributes;
    // The caption starts after the mark and one blank, hence 4. At a width of 3 the subtraction
    // would give -1, which is held at 0.
    WriteCaption(grid, x + 4, y, std::max(0, width - 4), ParseCaption(caption), captionStyle,
                 control.IsEnabled());
}

void PaintComboBox(TPaintContext& context, TComboBox& box, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(box);
    const int y = Row(cells);
    // Only the text row is filled, so a combo box taller than one row still looks like a single
    // line.
    grid.Fill({cells.Left, y, cells.Right, y + 1}, style);
    const bool focused = context.HasFocus(box);
    // The last two cells are kept for a blank and the arrow: in 10 cells the text gets at most 8.
    const int width = std::max(0, cells.Width() - 2);
    grid.Write(cells.Left, y, box.Caption().substr(0, static_cast<std::size_t>(width)),
               focused ? HighlightStyle() : style);
    grid.WriteSymbols(cells.Right - 1, y, "\xE2\x96\xBC", style);
    if (focused)
        grid.SetCaret({cells.Left, y});
}

void PaintRadioButton(TPaintContext& context, TRadioButton& button, const TRect& cells) {
    context.Grid.Fill(cells, TextStyle(button));
    const int y = Row(cells);
    const bool focused = context.HasFocus(button);
    DrawRadio(context, button, cells.Left, y, cells.Width(), button.Checked(), button.Caption(),
              focused);
    // The caret sits between the brackets, on the mark itself.
    if (focused)
        context.Grid.SetCaret({cells.Left + 1, y});
}

void PaintRadioGroup(TPaintContext& context, TRadioGroup& group, const TRect& cells) {
    // The frame and caption come first, as the items are then written over the inside, one cell in
    // from each edge.
    PaintGroupBox(context, group, cells);
    const TRect inside{cells.Left + 1, cells.Top + 1, cells.Right - 1, cells.Bottom - 1};
    const int count = group.Items().Count();
    if (count == 0 || inside.Width() <= 0 || inside.Height() <= 0)
        return;
    const int columns = group.Columns();
    // The same rounding up as in TRadioGroup::ItemAt, which has to find the item drawn under a
    // click.
    const int rows = (count + columns - 1) / columns;
    const int columnWidth = inside.Width() / columns;
    const bool focused = context.HasFocus(group);
    for (int index = 0; index < count; ++index) {
        // Items fill a column before the next begins: with 3 rows, item 4 is in row 1 of column 1.
        // When there is height to spare the rows are spread out, so 4 rows in a height of 8 fall
        // on offsets 0, 2, 4 and 6.
        const int row = index % rows, column = index / rows;
        // Rows spread over the inside as the items spread over the group's height.
        const int y = inside.Top + (rows <= inside.Height() ? row * inside.Height() / rows : row);
        // With nothing chosen the focus highlight falls on item 0, the one the first arrow key
        // chooses.
        DrawRadio(context, group, inside.Left + column * columnWidth, y, columnWidth,
                  index == group.ItemIndex(), group.Items().Get(index),
                  focused && index == std::max(0, group.ItemIndex()));
    }
}

void PaintItemView(TPaintContext& context, TItemView& view, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(view);
    grid.Fill(cells, style);
    // A frame needs a cell on each side and one within. A smaller view goes without, and its items
    // use the whole area.
    const bool framed = cells.Width() >= 3 && cells.Height() >= 3;
    if (framed)
        grid.Frame(cells, style);
    const int inset = framed ? 1 : 0;
    const int left = cells.Left + inset, right = cells.Right - inset;
    int y = cells.Top + inset;
    const int bottom = cells.Bottom - inset;
    if (!view.ColumnCaptions().empty() && y < bottom) {
        int x = left;
        for (const std::string& caption : view.ColumnCaptions()) {
            // Leaving here keeps `right - x` above 0; a negative value cast to size_t would be
            // huge and the caption would not be cut.
            if (x >= right)
                break;
            x = grid.Write(x, y, caption.substr(0, static_cast<std::size_t>(right - x)),
                           {style.Fore, style.Back, caBold}) +
                2;
        }
        // The captions take one row however many of them fit, and the items start below.
        ++y;
    }
    for (const std::string& item : view.Items()) {
        if (y >= bottom)
            break;
        // Cut to the inner width, so a long item does not run over the right border.
        grid.Write(left, y++, item.substr(0, static_cast<std::size_t>(std::max(0, right - left))),
                   style);
    }
    if (context.HasFocus(view))
        grid.SetCaret({left, cells.Top + inset});
}

void PaintTrackBar(TPaintContext& context, TTrackBar& bar, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(bar);
    grid.Fill(cells, style);
    // Min and Max may stand in either order, and Position may lie outside them, since the form's
    // values are stored unchecked.
    const int low = std::min(bar.Min, bar.Max), high = std::max(bar.Min, bar.Max);
    // When Min equals Max the range counts as 1, which avoids dividing by zero and puts the knob
    // at the start.
    const int range = std::max(1, high - low);
    const int offset = std::clamp(bar.Position, low, high) - low;
    const int length = bar.Vertical ? cells.Height() : cells.Width();
    // Scaled to the last cell rather than the length, so the highest position is still on the
    // line. In 21 cells from 0 to 10, position 5 gives 20 * 5 / 10 = 10, the middle cell.
    const int knob = (length - 1) * offset / range;
    for (int i = 0; i < length; ++i) {
        const char* symbol = i == knob      ? "\xE2\x97\x8F"
                             : bar.Vertical ? "\xE2\x94\x82"
                                            : "\xE2\x94\x80";
        if (bar.Vertical)
            grid.WriteSymbols(cells.Left + (cells.Width() - 1) / 2, cells.Top + i, symbol, style);
        else
            grid.WriteSymbols(cells.Left + i, Row(cells), symbol, style);
    }
    // The caret follows the knob, using the same middle column or row as the line.
    if (context.HasFocus(bar))
        grid.SetCaret(bar.Vertical ? TPoint{cells.Left + (cells.Width() - 1) / 2, cells.Top + knob}
                                   : TPoint{cells.Left + knob, Row(cells)});
}

void PaintMainMenu(TPaintContext& context, TMainMenu& menu, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(menu);
    grid.Fill(cells, style);
    int x = cells.Left + 1;
    for (const TMenuItem* item : menu.Items()) {
        const TCaptionText caption = ParseCaption(item->Caption);
        // An item without a caption takes no room, not even the gap. The test against the right
        // edge also keeps the width below above 0.
        if (caption.Text.empty() || x >= cells.Right)
            continue;
        const int width = std::min(static_cast<int>(caption.Text.size()), cells.Right - x);
        WriteCaption(grid, x, cells.Top, width, caption, style);
        // Two blank cells part one caption from the next.
        x += width + 2;
    }
}

void PaintStandIn(TPaintContext& context, TStandInControl& control, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(control);
    grid.Fill(cells, style);
    const std::string name(control.ClassName());
    const TCaptionText caption = ParseCaption(control.Caption());
    // Past this test the width is at least 4, so `Width() - 2` below stays positive when it is
    // cast for substr.
    if (cells.Height() < 2 || cells.Width() < 4) {
        // No room for a frame: the class name and caption in brackets on one row.
        grid.Write(cells.Left, cells.Top,
                   ("[" + name + (caption.Text.empty() ? "" : " " + caption.Text) + "]")
                       .substr(0, static_cast<std::size_t>(std::max(0, cells.Width()))),
                   style);
        return;
    }
    grid.Frame(cells, style);
    // Written after the frame, because it replaces part of the top border.
    grid.Write(cells.Left + 1, cells.Top,
               name.substr(0, static_cast<std::size_t>(cells.Width() - 2)),
               {style.Fore, style.Back, caDim});
    // With a height of 2 the frame's two borders take both rows, so the caption is left out.
    if (!caption.Text.empty() && cells.Height() >= 3)
        WriteCaption(grid, cells.Left + 1, cells.Top + 1,
                     std::min(static_cast<int>(caption.Text.size()), cells.Width() - 2), caption,
                     style, control.IsEnabled());
}

} // namespace

// ItemAt measures clicks in this area. A client area of 185 by 105 from (0, 0) gives 8, 16, 177,
// 89: one text row off the top and bottom, 8 pixels off each side. In a very low group the bottom
// is held at the top edge, so the height is 0 and not negative.
TRect RadioGroupItemArea(const TRadioGroup& group) {
    const TRect client = group.ClientRect();
    return {client.Left + 8, client.Top + PixelsPerRow, client.Right - 8,
            std::max(client.Top + PixelsPerRow, client.Bottom - PixelsPerRow)};
}

void AddViewerPainters() {
    // The first type that fits paints and ends the chain; false means the control is none of
    // these. Scroll boxes, page controls and tab sheets have no entry here.
    AddControlPainter([](TPaintContext& context, TControl& control, const TRect& cells) {
        return Try<TComboBox>(context, control, cells, PaintComboBox) ||
               Try<TRadioButton>(context, control, cells, PaintRadioButton) ||
               Try<TRadioGroup>(context, control, cells, PaintRadioGroup) ||
               Try<TItemView>(context, control, cells, PaintItemView) ||
               Try<TTrackBar>(context, control, cells, PaintTrackBar) ||
               Try<TMainMenu>(context, control, cells, PaintMainMenu) ||
               Try<TStandInControl>(context, control, cells, PaintStandIn);
    });
}
