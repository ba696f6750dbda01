/*
 * Paints the visible forms into the grid and rebuilds the hit map in the same pass, so that
 * whatever is drawn on top is also found first by a click. FormCells gives a form's place in
 * unscrolled screen cells; ViewOffset picks the scroll from it, and PaintForm subtracts that
 * offset before it draws the frame, the client area and, recursively, the controls. The grid's
 * clip is shared by all these steps, so each one that narrows it must put it back.
 */
#include "platform/terminal/ScreenPainter.h"

#include "platform/app/Screen.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ControlPainters.h"
#include "platform/terminal/FormLayout.h"

#include <algorithm>

namespace {

bool Framed(const TCustomForm& form) {
    return form.BorderStyle() != bsNone;
}

// Each container is painted before its children, so they lie above it, and the clip narrows at
// each level.
void PaintChildren(TPaintContext& context, TWinControl& container) {
    TCellGrid& grid = context.Grid;
    for (TControl* control : PaintingOrder(container)) {
        TRect cells = context.PaintedCellsOf(*control);
        TRect saved = grid.NarrowClip(cells);
        // A control with nothing in view is skipped with all it contains, as its children could
        // only draw inside its clip.
        if (!IsEmpty(grid.Clip())) {
            PaintControl(context, *control, cells);
            if (auto* inner = dynamic_cast<TWinControl*>(control))
                PaintChildren(context, *inner);
        }
        grid.SetClip(saved);
    }
}

void PaintFrame(TCellGrid& grid, THitMap& hits, TCustomForm& form, const TRect& outer,
                bool active) {
    const TCellStyle frameStyle{ColorToRgb(clBtnText), ColorToRgb(clBtnFace), 0};
    grid.Frame(outer, frameStyle, active ? flDouble : flSingle);
    const TCellStyle captionStyle =
        active ? TCellStyle{ColorToRgb(clCaptionText), ColorToRgb(clActiveCaption), caBold}
               : TCellStyle{ColorToRgb(clInactiveCaptionText), ColorToRgb(clInactiveCaption), 0};
    const bool closeBox = form.HasCloseBox() && outer.Width() >= 8;
    // Two cells at each end stay frame, and the close box takes four more. A width of 20 with a
    // close box leaves 12: a blank, at most 10 characters of caption and a blank.
    const int room = outer.Width() - 4 - (closeBox ? 4 : 0);
    const std::string caption = form.Caption();
    if (room > 0 && !caption.empty()) {
        std::string shown =
            " " + caption.substr(0, static_cast<size_t>(std::max(0, room - 2))) + " ";
        grid.Write(outer.Left + 2, outer.Top, shown, captionStyle);
    }
    // What a press on the frame takes hold of, topmost last.
    auto add = [&](const TRect& cells, TFramePart part) {
        // Frame entries have neither a control nor a mapping, so whoever finds one must go by its
        // part and not call ToScreen.
        hits.Add({&form, nullptr, Intersect(cells, grid.Clip()), {}, part});
    };
    add({outer.Left, outer.Top, outer.Right, outer.Top + 1}, fpCaption);
    if (form.IsSizeable()) {
        // The sides and the bottom share the corner cells. The corners are added after them, or a
        // press there would size the form in one direction only.
        add({outer.Left, outer.Top + 1, outer.Left + 1, outer.Bottom}, fpLeft);
        add({outer.Right - 1, outer.Top + 1, outer.Right, outer.Bottom}, fpRight);
        add({outer.Left, outer.Bottom - 1, outer.Right, outer.Bottom}, fpBottom);
        add({outer.Left, outer.Bottom - 1, outer.Left + 1, outer.Bottom}, fpBottomLeft);
        add({outer.Right - 1, outer.Bottom - 1, outer.Right, outer.Bottom}, fpBottomRight);
    }
    if (!closeBox)
        return;
    // With the right edge at 20 the box takes columns 16 to 18 and leaves the corner at 19. Its
    // entry comes after the caption's, which covers the same cells.
    const int x = outer.Right - 4;
    grid.WriteSymbols(x, outer.Top, "[×]", frameStyle);
    add({x, outer.Top, x + 3, outer.Top + 1}, fpCloseBox);
}

void PaintForm(TCellGrid& grid, THitMap& hits, TCustomForm& form, TPoint offset) {
    const TFormCells place = FormCells(form);
    const TRect outer{place.Outer.Left - offset.X, place.Outer.Top - offset.Y,
                      place.Outer.Right - offset.X, place.Outer.Bottom - offset.Y};
    const TPoint client{place.Client.X - offset.X, place.Client.Y - offset.Y};
    const TRect clientCells{client.X, client.Y, client.X + place.ClientSize.X,
                            client.Y + place.ClientSize.Y};
    // A disabled form is drawn as inactive, and shows no focus, even while it is the active one.
    const bool active = form.Active() && form.Enabled();
    TPaintContext context(grid, hits, form, client, active);
    // A click on the frame brings the form forward (and may take hold of it, PaintFrame); one
    // on the client area reaches it.
    hits.Add({&form, nullptr, Intersect(outer, grid.Clip()), {}, fpNone});
    if (Framed(form))
        PaintFrame(grid, hits, form, outer, active);
    // Recorded before the controls, so the form gets only the clicks that no control above it
    // takes.
    context.AddHit(form, clientCells);
    TRect saved = grid.NarrowClip(clientCells);
    grid.Fill(clientCells, TextStyle(form));
    PaintChildren(context, form);
    grid.SetClip(saved);
}

void PaintBusy(TCellGrid& grid) {
    const std::string_view text = " ⧗ Working... ";
    // Counted in cells: the hourglass sign is several bytes in UTF-8, so the length of `text`
    // would be too large.
    const int width = 14;
    const int y = grid.Height() - 1;
    const int x = std::max(0, grid.Width() - width);
    grid.WriteSymbols(x, y, text, {ColorToRgb(clHighlightText), ColorToRgb(clHighlight), caBold});
}

} // namespace

namespace {

// The first cell of a form along one axis: its pixel place rounded, moved back as far as needed
// for a form that lies within the screen's pixels to lie within its cells, as its frame of a
// whole cell is wider than the frame in pixels.
int FirstCell(int place, int size, int cells, int screenPixels, int unit) {
    int first = RoundDiv(place, unit);
    const int screenCells = screenPixels / unit;
    // On a screen of 640 pixels (80 cells), a form at 440 that is 200 wide and takes 26 cells
    // starts at 55 and would end at 81, so it moves to 54. A form partly off the screen is not
    // moved.
    if (place >= 0 && place + size <= screenPixels && first + cells > screenCells)
        first = std::max(0, screenCells - cells);
    return first;
}

} // namespace

TFormCells FormCells(const TCustomForm& form) {
    const int frame = Framed(form) ? 1 : 0;
    // The size is rounded by itself, not from the two edges, so a form keeps its number of cells
    // wherever it is moved.
    const TPoint size{std::max(1, RoundDiv(form.ClientWidth(), CellWidthPixels)),
                      std::max(1, RoundDiv(form.ClientHeight(), CellHeightPixels))};
    const int left =
        FirstCell(form.Left(), form.Width(), size.X + 2 * frame, Screen->Width(), CellWidthPixels);
    const int top = FirstCell(form.Top(), form.Height(), size.Y + 2 * frame, Screen->Height(),
                              CellHeightPixels);
    return {{left, top, left + size.X + 2 * frame, top + size.Y + 2 * frame},
            {left + frame, top + frame},
            size};
}

TPoint ViewOffset(TPoint gridSize) {
    TCustomForm* form = Screen->ActiveForm();
    if (!form || !form->Visible())
        return {0, 0};
    const TFormCells place = FormCells(*form);
    // Scrolls along one axis so that [first, last) is in view, its start first.
    auto scroll = [](int offset, int size, int first, int last) {
        // The end is checked first so that the start wins when both do not fit: for 10 to 100 in a
        // view of 80 the offset becomes 20, then 10.
        if (last > offset + size)
            offset = last - size;
        if (first < offset)
            offset = first;
        return offset;
    };
    TPoint offset{scroll(0, gridSize.X, place.Outer.Left, place.Outer.Right),
                  scroll(0, gridSize.Y, place.Outer.Top, place.Outer.Bottom)};
    // The focused control comes second and so has the last word, even if part of the form scrolls
    // out of view.
    if (TWinControl* focused = form->FocusedControl()) {
        const TRect cells = Moved(TFormLayout(*form).CellsOf(*focused), place.Client);
        offset = {scroll(offset.X, gridSize.X, cells.Left, cells.Right),
                  scroll(offset.Y, gridSize.Y, cells.Top, cells.Bottom)};
    }
    return offset;
}

void PaintScreen(TCellGrid& grid, THitMap& hits, TPoint offset) {
    // The old entries refer to controls as they were at the last painting, so they go before
    // anything is added.
    hits.Clear();
    grid.SetClip(grid.Bounds());
    grid.HideCaret();
    grid.Fill(grid.Bounds(), {});
    std::vector<TCustomForm*> forms = Screen->VisibleForms();
    // Walked in reverse, so that the first form in the list is painted last and lies on top.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        PaintForm(grid, hits, **it, offset);
    // Painted over the forms but not recorded, so a click on it reaches what lies beneath.
    if (Screen->Cursor() == crHourGlass)
        PaintBusy(grid);
}
