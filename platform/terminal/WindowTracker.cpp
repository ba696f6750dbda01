/*
 * Holds one form at a time and turns arrow keys or mouse motion into new bounds for it. OpenMenu
 * and StartDrag begin a hold, and Choose can turn the menu's hold into one for moving or sizing;
 * keys and drags then end up in Track, which works in whole cells from the bounds saved in FStart.
 * Reset ends every mode. Paint also matters to input: it records where the menu was drawn, and
 * Press finds the clicked item from that, so the menu has to be painted before a click can choose
 * from it.
 */
#include "platform/terminal/WindowTracker.h"

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/terminal/Colors.h"
#include "platform/terminal/ScreenPainter.h"

#include <algorithm>

namespace {

const char* ItemCaption(int item) {
    // Indexed by TItem, so the order here must stay that of the enum.
    static const char* const captions[] = {"&Move", "&Size", "&Close"};
    return captions[item];
}

TRect BoundsOf(const TCustomForm& form) {
    return {form.Left(), form.Top(), form.Left() + form.Width(), form.Top() + form.Height()};
}

bool HasLeft(TFramePart part) {
    return part == fpLeft || part == fpBottomLeft;
}

bool HasRight(TFramePart part) {
    return part == fpRight || part == fpBottomRight;
}

bool HasBottom(TFramePart part) {
    return part == fpBottom || part == fpBottomLeft || part == fpBottomRight;
}

// A place along one axis that keeps [place, place + size) on a screen of `screen` pixels when
// it fits there.
int KeepOnScreen(int place, int size, int screen) {
    // A form 640 pixels wide on a screen of 800 is kept between 0 and 160. A larger form keeps its
    // place, because the upper bound would be negative and clamp needs its bounds in order.
    return size <= screen ? std::clamp(place, 0, screen - size) : place;
}

} // namespace

// Answers null as soon as the form is gone, hidden or disabled, so Active and Dragging turn false
// even while FMode is still set. The life is tested before the pointer is followed, since FForm
// may point to a form already destroyed.
TCustomForm* TWindowTracker::Form() const {
    if (FMode == wmNone || !FForm || !FFormLife.Alive() || !FForm->Visible() || !FForm->Enabled())
        return nullptr;
    return FForm;
}

void TWindowTracker::Reset() {
    FMode = wmNone;
    FForm = nullptr;
    FFormLife = {};
    FItems.clear();
    FMenuCells = {};
}

// FOriginal and FStart begin equal but part ways later: Step renews FStart at each arrow key,
// while FOriginal stays for Esc.
void TWindowTracker::Hold(TCustomForm& form, TMode mode, TFramePart part) {
    FMode = mode;
    FForm = &form;
    FFormLife = form.Life();
    FPart = part;
    FOriginal = FStart = BoundsOf(form);
    FStartCells = FormCells(form).Outer;
}

bool TWindowTracker::OpenMenu(TCustomForm& form) {
    Reset();
    std::vector<TItem> items;
    if (form.BorderStyle() != bsNone)
        items.push_back(miMove);
    if (form.IsSizeable())
        items.push_back(miSize);
    if (form.HasCloseBox())
        items.push_back(miClose);
    // Nothing is held yet at this point, so a form without items leaves the tracker idle.
    if (items.empty())
        return false;
    Hold(form, wmMenu, fpNone);
    FItems = std::move(items);
    FSelected = 0;
    return true;
}

void TWindowTracker::StartDrag(TCustomForm& form, TFramePart part, TPoint cell) {
    Reset();
    // A press on the edge of a form that can't be sized holds nothing, so the motion that follows
    // is ignored by DragTo.
    if (part != fpCaption && !form.IsSizeable())
        return;
    Hold(form, wmDrag, part);
    FStartCell = cell;
}

// The distance is counted from the press, not from the last motion: pressed at column 10 and now
// at 13, the form stands 3 cells from FStart. A form stopped at a limit therefore meets the mouse
// again when it comes back.
void TWindowTracker::DragTo(TPoint cell) {
    if (Dragging())
        Track({cell.X - FStartCell.X, cell.Y - FStartCell.Y});
}

void TWindowTracker::Track(TPoint delta) {
    TCustomForm* form = Form();
    if (!form)
        return;
    const int dx = delta.X * CellWidthPixels, dy = delta.Y * CellHeightPixels;
    const int screenWidth = Screen->Width(), screenHeight = Screen->Height();
    const TRect start = FStart;
    if (FPart == fpCaption) {
        form->SetBounds(KeepOnScreen(start.Left + dx, start.Width(), screenWidth),
                        KeepOnScreen(start.Top + dy, start.Height(), screenHeight), start.Width(),
                        start.Height());
        return;
    }
    const int minWidth = MinimumCells.X * CellWidthPixels;
    const int minHeight = MinimumCells.Y * CellHeightPixels;
    TRect bounds = start;
    // The left edge may go to 0, or stay where it began if that was already off the screen. With
    // edges at 80 and 400 and a minimum of 96 pixels, it ranges from 0 to 304.
    if (HasLeft(FPart))
        bounds.Left = std::clamp(start.Left + dx, std::min(0, start.Left), start.Right - minWidth);
    // The far limit is the screen's edge or the form's own starting edge, whichever is further, so
    // a form that already reaches past the screen isn't pulled in by the first motion.
    if (HasRight(FPart))
        bounds.Right =
            std::clamp(start.Right + dx, start.Left + minWidth, std::max(start.Right, screenWidth));
    if (HasBottom(FPart))
        bounds.Bottom = std::clamp(start.Bottom + dy, start.Top + minHeight,
                                   std::max(start.Bottom, screenHeight));
    form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    // The form's own limits may have kept another width: the right edge stays where it was.
    if (HasLeft(FPart) && form->Width() != bounds.Width())
        form->SetBounds(start.Right - form->Width(), bounds.Top, form->Width(), form->Height());
    // The terminal's frame is wider than the frame in pixels: a form that grows to the edge of
    // the screen in pixels may still reach past its cells (or be moved back to fit them), and
    // then gives back a cell, so that its other edges stay where they were.
    const TPoint screenCells{screenWidth / CellWidthPixels, screenHeight / CellHeightPixels};
    auto beyond = [&](bool vertical) {
        const TRect cells = FormCells(*form).Outer;
        return vertical ? cells.Bottom > screenCells.Y || cells.Top != FStartCells.Top
                        : cells.Right > screenCells.X || cells.Left != FStartCells.Left;
    };
    // Gives back a row at a time until the cells fit or the starting height is reached. The break
    // is needed because the form's own limits may refuse to shrink it, and the loop would then
    // never end.
    while (HasBottom(FPart) && form->Height() > start.Height() && beyond(true)) {
        const int height = form->Height();
        form->SetBounds(form->Left(), form->Top(), form->Width(), height - CellHeightPixels);
        if (form->Height() >= height)
            break;
    }
    while (HasRight(FPart) && form->Width() > start.Width() && beyond(false)) {
        const int width = form->Width();
        form->SetBounds(form->Left(), form->Top(), width - CellWidthPixels, form->Height());
        if (form->Width() >= width)
            break;
    }
}

// Each arrow key counts from the bounds the form has now, unlike a drag, so the saved start must
// be renewed before Track adds the single cell.
void TWindowTracker::Step(TPoint delta) {
    if (TCustomForm* form = Form()) {
        FStart = BoundsOf(*form);
        FStartCells = FormCells(*form).Outer;
        Track(delta);
    }
}

void TWindowTracker::Choose(TItem item) {
    TCustomForm* form = Form();
    if (!form)
        return;
    switch (item) {
    case miMove:
        Hold(*form, wmMoveKeys, fpCaption);
        break;
    case miSize:
        Hold(*form, wmSizeKeys, fpBottomRight);
        break;
    case miClose:
        // The hold is dropped before the event goes out, so the tracker is already idle while the
        // close is handled; the local pointer still names the form.
        Reset();
        DispatchInput(TInputEvent::CloseOf(form));
        break;
    }
}

void TWindowTracker::MenuKey(const TInputEvent& key) {
    const int count = static_cast<int>(FItems.size());
    switch (key.Key) {
    case VK_UP:
        // Adding count - 1 steps back without going negative: from 0 of 3 items, 2 % 3 selects the
        // last. The count is never 0 here, since OpenMenu refuses an empty menu.
        FSelected = (FSelected + count - 1) % count;
        return;
    case VK_DOWN:
        FSelected = (FSelected + 1) % count;
        return;
    case VK_RETURN:
        Choose(FItems[static_cast<size_t>(FSelected)]);
        return;
    case VK_ESCAPE:
        Reset();
        return;
    default:
        break;
    }
    for (TItem item : FItems)
        if (key.Key == static_cast<WORD>(AcceleratorOf(ItemCaption(item)))) {
            Choose(item);
            // Choosing Close empties FItems through Reset, so the loop must not go on after
            // Choose.
            return;
        }
}

void TWindowTracker::Key(const TInputEvent& key) {
    if (!Active() || key.Kind != TInputEvent::KeyStroke)
        return;
    if (FMode == wmMenu) {
        MenuKey(key);
        return;
    }
    switch (key.Key) {
    case VK_LEFT:
        Step({-1, 0});
        break;
    case VK_RIGHT:
        Step({1, 0});
        break;
    case VK_UP:
        Step({0, -1});
        break;
    case VK_DOWN:
        Step({0, 1});
        break;
    case VK_RETURN:
        // Each step has already set the form's bounds, so keeping them only means letting go.
        Reset();
        break;
    case VK_ESCAPE:
        if (TCustomForm* form = Form())
            form->SetBounds(FOriginal.Left, FOriginal.Top, FOriginal.Width(), FOriginal.Height());
        Reset();
        break;
    default:
        break;
    }
}

bool TWindowTracker::Press(TPoint cell) {
    if (!Active())
        return false;
    if (FMode != wmMenu) {
        Reset();
        return false;
    }
    // The frame takes the menu's first row: with the top at row 4, a press on row 6 gives index 1,
    // the second item. A press on the top or bottom frame row chooses nothing and leaves the menu
    // open.
    const int index = cell.Y - FMenuCells.Top - 1;
    if (FMenuCells.Contains(cell) && index >= 0 && index < static_cast<int>(FItems.size()))
        Choose(FItems[static_cast<size_t>(index)]);
    else if (!FMenuCells.Contains(cell))
        Reset();
    return true;
}

void TWindowTracker::Paint(TCellGrid& grid, TPoint offset) {
    TCustomForm* form = Form();
    // A form that went away or was hidden or disabled meanwhile (behind a message box) is let go.
    if (!form)
        Reset();
    if (!form || FMode == wmDrag)
        return;
    // The menu and the hint may lie outside any form, so they need the whole grid to draw on.
    grid.SetClip(grid.Bounds());
    if (FMode != wmMenu) {
        const std::string hint = FMode == wmMoveKeys
                                     ? " Move: the arrow keys move the window; Enter keeps it "
                                       "there, Esc puts it back "
                                     : " Size: the arrow keys size the window; Enter keeps the "
                                       "size, Esc puts it back ";
        const int y = grid.Height() - 1;
        grid.Fill({0, y, grid.Width(), y + 1}, HighlightStyle());
        grid.Write(0, y, hint, HighlightStyle());
        return;
    }
    const TRect outer = FormCells(*form).Outer;
    const int width = 9, height = static_cast<int>(FItems.size()) + 2;
    // The offset is taken off to get from the form's cells to the grid's. On a grid of 80 columns
    // the menu starts at column 71 at most; the inner max keeps clamp's bounds in order when the
    // grid is smaller than the menu.
    const int left = std::clamp(outer.Left - offset.X + 1, 0, std::max(0, grid.Width() - width));
    const int top = std::clamp(outer.Top - offset.Y + 1, 0, std::max(0, grid.Height() - height));
    FMenuCells = {left, top, left + width, top + height};
    const TCellStyle style{ColorToRgb(clMenuText), ColorToRgb(clMenu), 0};
    grid.Fill(FMenuCells, style);
    grid.Frame(FMenuCells, style);
    for (int i = 0; i < static_cast<int>(FItems.size()); ++i) {
        const TCellStyle itemStyle = i == FSelected ? HighlightStyle() : style;
        const int y = top + 1 + i;
        grid.Fill({left + 1, y, left + width - 1, y + 1}, itemStyle);
        WriteCaption(grid, left + 2, y, width - 3,
                     ParseCaption(ItemCaption(FItems[static_cast<size_t>(i)])), itemStyle);
        if (i == FSelected)
            grid.SetCaret({left + 2, y});
    }
}
