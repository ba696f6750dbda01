/*
 * Turns control bounds from pixels into cells for painting, and clicked cells back into screen
 * pixels. A TPaintContext makes one TFormLayout for its form and shares it with its copies, so
 * painting and the click mappings that AddHit stores agree on where a control lies. Hits are added
 * in painting order and searched from the back, so what was painted last is found first. The other
 * functions parse captions and put text, colours and scroll bars into the grid, whose clip also
 * bounds what the hit map records.
 */
#include "platform/terminal/PaintContext.h"

#include "platform/classes/Graphics.h"
#include "platform/controls/ScrollBar.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/FormLayout.h"

#include <algorithm>

int RoundDiv(int value, int unit) {
    // Division in C++ cuts towards zero, so a negative sum with a remainder comes out one too high
    // and is lowered. With unit 8, -12 gives -8 / 8 = -1 exactly, while -13 gives -9 / 8 = -1 with
    // a remainder, so -2. `unit` must be positive.
    int shifted = value + unit / 2;
    int quotient = shifted / unit;
    return (shifted % unit != 0 && shifted < 0) ? quotient - 1 : quotient;
}

const THit* THitMap::Find(TPoint cell) const {
    for (auto it = FHits.rbegin(); it != FHits.rend(); ++it)
        if (it->Cells.Contains(cell))
            return &*it;
    return nullptr;
}

// A control recorded more than once is found by its last entry.
const THit* THitMap::FindControl(const TControl* control) const {
    for (auto it = FHits.rbegin(); it != FHits.rend(); ++it)
        if (it->Control == control)
            return &*it;
    return nullptr;
}

TCaptionText ParseCaption(std::string_view caption, bool showAccelerator) {
    TCaptionText result;
    if (!showAccelerator) {
        result.Text = caption;
        return result;
    }
    for (size_t i = 0; i < caption.size(); ++i) {
        // A doubled mark leaves one '&' in the text, and a mark at the very end stays as it is.
        // Only the first single mark sets the accelerator: "&Save && E&xit" becomes "Save & Exit"
        // with accelerator 0.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != '&' && result.Accelerator < 0)
                result.Accelerator = static_cast<int>(result.Text.size());
        }
        result.Text += caption[i];
    }
    return result;
}

TRect CellsOfPixels(const TRect& pixels, int rows) {
    TRect cells{RoundDiv(pixels.Left, CellWidthPixels), 0, RoundDiv(pixels.Right, CellWidthPixels),
                0};
    // Both edges of a narrow control can round to the same border: pixels 9 to 11 give 1 and 1,
    // widened here to 1 and 2 so that it stays visible.
    if (pixels.Width() > 0 && cells.Right <= cells.Left)
        cells.Right = cells.Left + 1;
    const int height = pixels.Height();
    // Without height there are no rows: the result is empty and skips the minimum of one row
    // below.
    if (height <= 0) {
        cells.Top = cells.Bottom = RoundDiv(pixels.Top, CellHeightPixels);
        return cells;
    }
    // Top 10 and height 40 give 40 / 16 = 2 rows. The sum below is then 20 + 40 - 32 = 28, and 28
    // / 32 rounds to 1, so the control takes rows 1 and 2.
    if (rows <= 0)
        rows = std::max(1, height / CellHeightPixels);
    // The first row is (centre - rows / 2) rounded, in half pixels to stay exact; for one row
    // that is the row holding the centre.
    cells.Top = RoundDiv(2 * pixels.Top + height - rows * CellHeightPixels, 2 * CellHeightPixels);
    cells.Bottom = cells.Top + rows;
    return cells;
}

TRect TPaintContext::CellsOf(const TControl& control) const {
    return Moved(Layout->CellsOf(control), ClientCell);
}

TRect TPaintContext::PaintedCellsOf(const TControl& control) const {
    return Moved(Layout->PaintedCellsOf(control), ClientCell);
}

TPaintContext::TPaintContext(TCellGrid& grid, THitMap& hits, TCustomForm& form, TPoint clientCell,
                             bool formActive)
    : Grid(grid), Hits(hits), Form(form), ClientCell(clientCell), FormActive(formActive),
      Layout(std::make_shared<const TFormLayout>(form)) {}

TPoint TPaintContext::ScreenPointIn(const TControl& control, TPoint cell) const {
    TPoint origin = Form.ClientOrigin();
    TPoint point{origin.X + (cell.X - ClientCell.X) * CellWidthPixels,
                 origin.Y + (cell.Y - ClientCell.Y) * CellHeightPixels};
    TRect pixels = PixelBoundsInForm(control, Form);
    int left = origin.X + pixels.Left, top = origin.Y + pixels.Top;
    // The last pixel inside is one before the exclusive edge. For a control without width or
    // height that would lie before the first one, and std::clamp needs its bounds in order, hence
    // the max.
    point.X = std::clamp(point.X, left, std::max(left, left + pixels.Width() - 1));
    point.Y = std::clamp(point.Y, top, std::max(top, top + pixels.Height() - 1));
    return point;
}

bool TPaintContext::HasFocus(const TControl& control) const {
    return FormActive && Form.FocusedControl() == &control;
}

void TPaintContext::AddHit(TControl& control, const TRect& cells, TCellToScreen toScreen) {
    // Only the part in view can be clicked. A control clipped away entirely gets no entry, so
    // FindControl returns null for it.
    TRect visible = Intersect(cells, Grid.Clip());
    if (IsEmpty(visible))
        return;
    // The default mapping keeps a copy of the context, as it is called after painting is over. The
    // control is held by reference, so the mapping must not be called once the control is gone.
    if (!toScreen)
        toScreen = [geometry = *this, &control](TPoint cell) {
            return geometry.ScreenPointIn(control, cell);
        };
    Hits.Add({&Form, &control, visible, std::move(toScreen)});
}

unsigned FontAttributes(unsigned fontStyle) {
    unsigned attributes = 0;
    if (fontStyle & fsBold)
        attributes |= caBold;
    if (fontStyle & fsItalic)
        attributes |= caItalic;
    if (fontStyle & fsUnderline)
        attributes |= caUnderline;
    return attributes;
}

TCellStyle TextStyle(const TControl& control) {
    TCellStyle style{ColorToRgb(control.Font().Color()), ColorToRgb(control.Color()),
                     FontAttributes(control.Font().Style())};
    if (!control.IsEnabled()) {
        style.Fore = ColorToRgb(clGrayText);
        style.Attributes |= caDim;
    }
    return style;
}

void DimCells(TCellGrid& grid, const TRect& cells) {
    const TRect area = Intersect(cells, grid.Clip());
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            // The character, the background and the other attributes are kept; only the text
            // colour changes and dim is added.
            TCell cell = grid.At(x, y);
            cell.Style.Fore = ColorToRgb(clGrayText);
            cell.Style.Attributes |= caDim;
            grid.Put(x, y, cell.Character, cell.Style);
        }
    }
}

TCellStyle HighlightStyle() {
    return {ColorToRgb(clHighlightText), ColorToRgb(clHighlight), 0};
}

TCellStyle ScrollBarStyle() {
    return {ColorToRgb(clBtnText), ColorToRgb(clBtnFace), 0};
}

void DrawVerticalBar(TCellGrid& grid, int x, int top, int bottom, int position, int range) {
    const TCellStyle style = ScrollBarStyle();
    const int height = bottom - top;
    if (height <= 0)
        return;
    grid.Put(x, top, U'▲', style);
    if (height == 1)
        return;
    grid.Put(x, bottom - 1, U'▼', style);
    // The arrows take the first and last row. From 3 to 9 they stand on rows 3 and 8, the track
    // has 4 rows and the thumb's offset counts from row 4. With two rows there is no track and no
    // thumb.
    const int track = height - 2;
    for (int y = top + 1; y < bottom - 1; ++y)
        grid.Put(x, y, U'░', style);
    if (track > 0)
        grid.Put(x, top + 1 + ScrollThumbOffset(position, range, track), U'█', style);
}

void WriteCaption(TCellGrid& grid, int x, int y, int width, const TCaptionText& caption,
                  const TCellStyle& style, bool showAccelerator) {
    // The text is ANSI, so one byte is one cell. A width of zero or less writes nothing, and an
    // accelerator beyond the cut is not shown.
    int count = std::min(width, static_cast<int>(caption.Text.size()));
    for (int i = 0; i < count; ++i) {
        TCellStyle cellStyle = style;
        if (showAccelerator && i == caption.Accelerator)
            cellStyle.Attributes |= caUnderline;
        grid.Put(x + i, y, CharacterOfAnsi(caption.Text[static_cast<size_t>(i)]), cellStyle);
    }
}
