// Lists and strips: list boxes, tab sets, the tabs of a tabbed notebook and scroll bars. A list
// shows one item a row whatever its item height, with a scroll bar in its last column when it
// holds more items than rows; its selected item in the highlight colours, and while it has the
// focus with nothing selected, its first item underlined.
#include "platform/controls/ListBox.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/TabSet.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"

#include <algorithm>
#include <vector>

namespace {

void DrawHorizontalBar(TCellGrid& grid, int y, int left, int right, int position, int range) {
    const TCellStyle style = ScrollBarStyle();
    const int width = right - left;
    if (width <= 0)
        return;
    if (width < 3) {
        grid.Put(left, y, U'◄', style);
        if (width == 2)
            grid.Put(left + 1, y, U'►', style);
        return;
    }
    grid.Put(left, y, U'◄', style);
    grid.Put(right - 1, y, U'►', style);
    const int track = width - 2;
    for (int x = left + 1; x < right - 1; ++x)
        grid.Put(x, y, U'░', style);
    grid.Put(left + 1 + ScrollThumbOffset(position, range, track), y, U'█', style);
}

// One tab of a strip: its caption between blanks, the selected one brighter and bold.
void DrawTab(TPaintContext& context, const TControl& owner, int left, int right, int y,
             const std::string& caption, bool selected) {
    // This style already carries the grey look of a disabled owner; selection replaces only the
    // background and adds bold.
    TCellStyle style = TextStyle(owner);
    if (selected) {
        style.Back = ColorToRgb(clWindow);
        style.Attributes |= caBold;
    }
    context.Grid.Fill({left, y, right, y + 1}, style);
    TCaptionText text = ParseCaption(caption);
    // The caption gets every cell after the leading blank, so a long one also covers the trailing
    // blank. A tab without cells gives a width of 0 instead of a negative one.
    WriteCaption(context.Grid, left + 1, y, std::max(0, right - left - 1), text, style,
                 owner.IsEnabled());
    if (selected && context.HasFocus(owner))
        context.Grid.SetCaret({left + 1, y});
}

// Pairs the cells where a tab was drawn with the pixels where the control itself places it.
// Rounding makes the two differ, so a click has to be translated from one to the other.
struct TTabCells {
    TRect Cells;
    TRect Pixels; // the tab in the control's client coordinates
};

// Maps a click on a tab to the middle of that tab.
TCellToScreen TabMapper(TPaintContext& context, TControl& control, std::vector<TTabCells> tabs) {
    // The mapper runs after the painting is over, so it holds its own copies of the context and
    // the tabs. The control is held by reference and must still exist when a click is mapped.
    return [context, &control, tabs = std::move(tabs)](TPoint cell) {
        for (const TTabCells& tab : tabs)
            if (tab.Cells.Contains(cell))
                return control.ClientToScreen({(tab.Pixels.Left + tab.Pixels.Right) / 2,
                                               (tab.Pixels.Top + tab.Pixels.Bottom) / 2});
        // A cell beside the tabs maps to the matching point of the control.
        return context.ScreenPointIn(control, cell);
    };
}

} // namespace

void PaintListBox(TPaintContext& context, TListBox& list, const TRect& cells) {
    TCellGrid& grid = context.Grid;
    const TCellStyle style = TextStyle(list);
    grid.Fill(cells, style);
    const int rows = cells.Height();
    const int count = list.Items().Count();
    const int selected = list.ItemIndex();
    if (selected >= 0 && rows > 0) {
        if (selected < list.TopIndex())
            list.SetTopIndex(selected);
        else if (selected >= list.TopIndex() + rows)
            list.SetTopIndex(selected - rows + 1);
    }
    const int top = list.TopIndex();
    const bool scrolls = count > rows && cells.Width() > 1;
    const int textRight = scrolls ? cells.Right - 1 : cells.Right;
    const bool focused = context.HasFocus(list);
    // A focused list with nothing selected marks the item that the first arrow key selects, so
    // that the key is seen to select it rather than the one after it.
    const int marked = focused && selected < 0 && count > 0 ? 0 : -1;
    for (int row = 0; row < rows && top + row < count; ++row) {
        const int index = top + row;
        const int y = cells.Top + row;
        TCellStyle itemStyle = index == selected && list.IsEnabled() ? HighlightStyle() : style;
        if (index == marked)
            itemStyle.Attributes |= caUnderline;
        grid.Fill({cells.Left, y, textRight, y + 1}, itemStyle);
        const std::string item = list.Items().Get(index);
        for (int i = 0; i < static_cast<int>(item.size()) && cells.Left + i < textRight; ++i)
            grid.Put(cells.Left + i, y, CharacterOfAnsi(item[static_cast<size_t>(i)]), itemStyle);
    }
    if (scrolls)
        DrawVerticalBar(grid, cells.Right - 1, cells.Top, cells.Bottom, top,
                        std::max(1, count - rows));
    if (focused) {
        const int current = selected >= 0 ? selected : marked;
        const int row = current >= top && current < top + rows ? current - top : 0;
        grid.SetCaret({cells.Left, cells.Top + row});
    }
    // A click on a row reaches the item shown there.
    context.AddHit(list, cells, [context, &list, cells, top](TPoint cell) {
        int index = top + cell.Y - cells.Top;
        if (index >= list.Items().Count())
            return context.ScreenPointIn(list, cell);
        TRect item = list.ItemRect(index);
        int x = std::min(std::max(0, list.ClientWidth() - 1),
                         (cell.X - cells.Left) * CellWidthPixels + CellWidthPixels / 2);
        return list.ClientToScreen({x, (item.Top + item.Bottom) / 2});
    });
}

void PaintTabSet(TPaintContext& context, TTabSet& tabs, const TRect& cells) {
    context.Grid.Fill(cells, TextStyle(tabs));
    std::vector<TTabCells> drawn;
    for (int i = 0; i < tabs.Tabs().Count(); ++i) {
        TRect pixels = tabs.TabRect(i);
        // Each edge is rounded by itself, so tabs that share a pixel edge also share a cell edge,
        // without a gap or an overlap.
        TRect tab{cells.Left + RoundDiv(pixels.Left, CellWidthPixels), cells.Top,
                  cells.Left + RoundDiv(pixels.Right, CellWidthPixels), cells.Top + 1};
        DrawTab(context, tabs, tab.Left, tab.Right, cells.Top, tabs.Tabs().Get(i),
                i == tabs.TabIndex());
        drawn.push_back({tab, pixels});
    }
    context.AddHit(tabs, cells, TabMapper(context, tabs, std::move(drawn)));
}

void PaintTabbedNotebook(TPaintContext& context, TTabbedNotebook& notebook, const TRect& cells) {
    context.Grid.Fill(cells, TextStyle(notebook));
    std::vector<TTabCells> drawn;
    for (int i = 0; i < notebook.PageCount(); ++i) {
        TRect pixels = notebook.TabRect(i);
        // Tabs may stand in several rows; each full tab height above a tab moves it one cell row
        // down.
        int row = pixels.Top / TTabbedNotebook::TabHeight;
        TRect tab{cells.Left + RoundDiv(pixels.Left, CellWidthPixels), cells.Top + row,
                  cells.Left + RoundDiv(pixels.Right, CellWidthPixels), cells.Top + row + 1};
        DrawTab(context, notebook, tab.Left, tab.Right, tab.Top, notebook.Pages().Get(i),
                i == notebook.PageIndex());
        drawn.push_back({tab, pixels});
    }
    context.AddHit(notebook, cells, TabMapper(context, notebook, std::move(drawn)));
}

void PaintScrollBar(TPaintContext& context, TScrollBar& bar, const TRect& cells) {
    context.Grid.Fill(cells, ScrollBarStyle());
    const int range = bar.Max() - bar.Min();
    const int position = bar.Position() - bar.Min();
    if (bar.Kind == sbVertical)
        DrawVerticalBar(context.Grid, cells.Left, cells.Top, cells.Bottom, position, range);
    else
        DrawHorizontalBar(context.Grid, cells.Top, cells.Left, cells.Right, position, range);
    if (!bar.IsEnabled())
        DimCells(context.Grid, cells);
    if (context.HasFocus(bar))
        context.Grid.SetCaret({cells.Left, cells.Top});
}
