#include "platform/terminal/FormLayout.h"

#include "platform/classes/Canvas.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/CaptionRoom.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

std::vector<TControl*> PaintingOrder(const TWinControl& container) {
    std::vector<TControl*> order;
    for (bool windowed : {false, true})
        for (int i = 0; i < container.ControlCount(); ++i) {
            TControl* control = container.Controls(i);
            if ((dynamic_cast<TWinControl*>(control) != nullptr) == windowed && control->Visible())
                order.push_back(control);
        }
    return order;
}

TFrameKind FrameKindOf(const TControl& control, const TRect& cells) {
    if (dynamic_cast<const TGroupBox*>(&control))
        return fkAround;
    const auto* bevel = dynamic_cast<const TBevel*>(&control);
    const bool box = bevel && (bevel->Shape == bsBox || bevel->Shape == bsFrame);
    if (cells.Width() < 3)
        return fkNone;
    if (cells.Height() < 3)
        return box ? fkEnds : fkNone;
    if (const auto* panel = dynamic_cast<const TPanel*>(&control))
        return panel->BevelOuter != bvNone || panel->BevelInner != bvNone ||
                       panel->BorderStyle == bsSingleBorder
                   ? fkAround
                   : fkNone;
    if (const auto* shape = dynamic_cast<const TShape*>(&control))
        return shape->Pen().Style() != psClear ? fkAround : fkNone;
    return box ? fkAround : fkNone;
}

TRect InsideFrame(const TControl& control, const TRect& cells) {
    switch (FrameKindOf(control, cells)) {
    case fkAround:
        return {cells.Left + 1, cells.Top + 1, cells.Right - 1, cells.Bottom - 1};
    case fkEnds:
        return {cells.Left + 1, cells.Top, cells.Right - 1, cells.Bottom};
    case fkNone:
        break;
    }
    return cells;
}

TRect PixelBoundsInForm(const TControl& control, const TCustomForm& form) {
    if (&control == &form)
        return {0, 0, form.ClientWidth(), form.ClientHeight()};
    TPoint formOrigin = form.ClientOrigin();
    TPoint parentOrigin = control.Parent() ? control.Parent()->ClientOrigin() : formOrigin;
    int left = parentOrigin.X - formOrigin.X + control.Left();
    int top = parentOrigin.Y - formOrigin.Y + control.Top();
    return {left, top, left + control.Width(), top + control.Height()};
}

TPoint ClientCellsOf(const TCustomForm& form) {
    return {std::max(1, RoundDiv(form.ClientWidth(), CellWidthPixels)),
            std::max(1, RoundDiv(form.ClientHeight(), CellHeightPixels))};
}

namespace {

// A label of one line stands where its line of text stands within it (at its top, unless its
// layout says otherwise), so it shares the row of the edit whose text is beside its text.
TRect TextLineOf(const TControl& control, TRect pixels) {
    const auto* label = dynamic_cast<const TLabel*>(&control);
    if (!label || label->WordWrap || pixels.Height() >= 2 * CellHeightPixels)
        return pixels;
    const int line = std::min(pixels.Height(), FontLineHeight(label->Font()));
    if (label->Layout == tlCenter)
        pixels.Top += (pixels.Height() - line) / 2;
    else if (label->Layout == tlBottom)
        pixels.Top = pixels.Bottom - line;
    pixels.Bottom = pixels.Top + line;
    return pixels;
}

TRect Transposed(const TRect& rect) {
    return {rect.Top, rect.Left, rect.Bottom, rect.Right};
}

bool Holds(const TRect& outer, const TRect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// Two frames this close in pixels would be drawn as two frames side by side on the grid; they
// share one instead.
bool NearlySame(const TRect& a, const TRect& b) {
    return std::abs(a.Left - b.Left) < CellWidthPixels / 2 &&
           std::abs(a.Right - b.Right) < CellWidthPixels / 2 &&
           std::abs(a.Top - b.Top) < CellHeightPixels / 2 &&
           std::abs(a.Bottom - b.Bottom) < CellHeightPixels / 2;
}

// What a frame holds, in painting order, and whether each one is a frame itself.
struct THeld {
    std::vector<TRect> Cells;
    std::vector<bool> Frames;
};

// Brings what `frame` holds inside its top and bottom rows (columns go through Transposed).
void FitRows(THeld& held, const TRect& frame) {
    const int top = frame.Top + 1, bottom = frame.Bottom - 1;
    if (bottom <= top)
        return;
    // Only what lies at least partly on the frame's cells; a control beyond them is clipped.
    auto onFrame = [&frame](const TRect& cells) { return Overlap(cells, frame); };
    int first = INT_MAX, last = INT_MIN;
    for (const TRect& cells : held.Cells)
        if (onFrame(cells)) {
            first = std::min(first, cells.Top);
            last = std::max(last, cells.Bottom);
        }
    if (first > last)
        return;
    if (last - first <= bottom - top) {
        // All fit: they move together, keeping their distances.
        const int by = first < top ? top - first : last > bottom ? bottom - last : 0;
        for (TRect& cells : held.Cells)
            if (onFrame(cells))
                cells = Moved(cells, {0, by});
        return;
    }
    for (size_t i = 0; i < held.Cells.size(); ++i) {
        const TRect cells = held.Cells[i];
        if (!onFrame(cells) || (cells.Top >= top && cells.Bottom <= bottom))
            continue;
        TRect inside = cells;
        if (cells.Height() > bottom - top) {
            if (held.Frames[i])
                continue;
            inside.Top = top;
            inside.Bottom = bottom;
        } else {
            inside = Moved(cells, {0, cells.Top < top ? top - cells.Top : bottom - cells.Bottom});
        }
        // The earlier ones are at their new place by now, the later ones still at their old.
        bool free = true;
        for (size_t j = 0; j < held.Cells.size() && free; ++j)
            free = j == i || !onFrame(held.Cells[j]) || !Overlap(inside, held.Cells[j]) ||
                   Overlap(cells, held.Cells[j]);
        if (free)
            held.Cells[i] = inside;
    }
}

void FitInside(THeld& held, const TRect& frame, TFrameKind kind) {
    if (kind == fkAround)
        FitRows(held, frame);
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
    FitRows(held, Transposed(frame));
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
}

// The part of a control that tells which frame holds it: a caption's right edge is where this
// platform's text measure ends it, so a label or check box belongs to the frame its text starts
// in.
TRect HeldPart(const TControl& control, TRect pixels) {
    if (dynamic_cast<const TLabel*>(&control) || dynamic_cast<const TCheckBox*>(&control))
        pixels.Right = pixels.Left + 1;
    return pixels;
}

TPoint TopLeftShift(const TRect& from, const TRect& to) {
    return {to.Left - from.Left, to.Top - from.Top};
}

} // namespace

TFormLayout::TFormLayout(const TCustomForm& form) : FForm(form) {
    const TPoint client = ClientCellsOf(form);
    FCells[&form] = {0, 0, client.X, client.Y};
    LayChildren(form, {0, 0});
}

TRect TFormLayout::CellsOf(const TControl& control) const {
    auto it = FCells.find(&control);
    return it != FCells.end() ? it->second : PixelCells(control);
}

TRect TFormLayout::PaintedCellsOf(const TControl& control) const {
    auto it = FPainted.find(&control);
    return it != FPainted.end() ? it->second : CellsOf(control);
}

TRect TFormLayout::PixelCells(const TControl& control) const {
    return CellsOfPixels(TextLineOf(control, PixelBoundsInForm(control, FForm)));
}

TRect TFormLayout::MappedCells(const TControl& control, const TWinControl& container,
                               TPoint shift) const {
    TRect cells = Moved(PixelCells(control), shift);
    // Whole rows are fewer than the pixels: one that fills its container's height would
    // otherwise leave its container's last row empty.
    if (control.Top() == 0 && control.Height() > 0 &&
        control.Height() == container.ClientHeight()) {
        const TRect& around = FCells.at(&container);
        cells.Top = around.Top;
        cells.Bottom = around.Bottom;
    }
    return cells;
}

void TFormLayout::LayChildren(const TWinControl& container, TPoint shift) {
    const std::vector<TControl*> order = PaintingOrder(container);
    const size_t count = order.size();
    std::vector<TRect> cells(count), pixels(count);
    for (size_t i = 0; i < count; ++i) {
        cells[i] = MappedCells(*order[i], container, shift);
        pixels[i] = PixelBoundsInForm(*order[i], FForm);
    }
    const TRect around = FCells.at(&container);
    // A panel is a strip of the window: where the row its pixels reach into is free, it takes
    // that row too, rather than leave the row empty.
    for (size_t i = 0; i < count; ++i) {
        if (!dynamic_cast<const TPanel*>(order[i]) ||
            RoundDiv(pixels[i].Height(), CellHeightPixels) <= cells[i].Height())
            continue;
        const TRect taller =
            Moved(CellsOfPixels(pixels[i], RoundDiv(pixels[i].Height(), CellHeightPixels)), shift);
        bool free = Holds(around, taller);
        for (size_t j = 0; j < count && free; ++j)
            free = j == i || !Overlap(taller, cells[j]) || Overlap(cells[i], cells[j]);
        if (free)
            cells[i] = taller;
    }
    std::vector<TFrameKind> frames(count);
    for (size_t i = 0; i < count; ++i)
        frames[i] = FrameKindOf(*order[i], cells[i]);
    // Who holds each control: the smallest frame painted below it that holds its pixels, else
    // the container when it draws a frame (`none`: nothing holds it).
    const size_t self = count, none = count + 1;
    const TFrameKind framed = &container != &FForm ? FrameKindOf(container, around) : fkNone;
    std::vector<size_t> holder(count, framed != fkNone ? self : none);
    for (size_t i = 0; i < count; ++i) {
        long long smallest = LLONG_MAX;
        for (size_t k = 0; k < i; ++k) {
            const long long area = 1LL * pixels[k].Width() * pixels[k].Height();
            if (area < smallest && frames[k] != fkNone &&
                Holds(pixels[k], HeldPart(*order[i], pixels[i]))) {
                holder[i] = k;
                smallest = area;
            }
        }
    }
    // A frame is placed before what it holds (the container first), and what it holds moves
    // with it before it is brought inside. A frame it holds that has nearly its pixels takes
    // its cells.
    std::vector<TRect> placed = cells;
    // Frames that took the cells of the frame holding them (`none` for the others).
    std::vector<size_t> sharesWith(count, none);
    // A frame too narrow for a row of the buttons it holds, with their captions between
    // brackets, widens into the free columns beside it, with the frames it shares its cells
    // with.
    auto widenForButtons = [&](size_t h) {
        std::map<int, int> rowNeeds;
        for (size_t i = 0; i < count; ++i)
            if (const auto* button = dynamic_cast<const TButton*>(order[i]);
                button && holder[i] == h)
                rowNeeds[cells[i].Top] += ButtonCellsNeeded(*button);
        int lack = 0;
        for (const auto& [row, need] : rowNeeds)
            lack = std::max(lack, need - InsideFrame(*order[h], placed[h]).Width());
        if (lack <= 0)
            return;
        const TRect frame = placed[h];
        size_t outermost = h;
        while (sharesWith[outermost] != none)
            outermost = sharesWith[outermost];
        const size_t outer = holder[outermost];
        const TRect room = outer == self   ? InsideFrame(container, around)
                           : outer == none ? around
                                           : InsideFrame(*order[outer], placed[outer]);
        // The free columns on each side, and the buttons there, which give up their spare ones.
        int left = room.Left, right = room.Right;
        for (size_t j = 0; j < count; ++j) {
            const TRect& theirs = placed[j];
            if (j == h || holder[j] == h || Overlap(theirs, frame) || theirs.Bottom <= frame.Top ||
                theirs.Top >= frame.Bottom)
                continue;
            if (theirs.Right <= frame.Left)
                left = std::max(left, theirs.Right);
            else if (theirs.Left >= frame.Right)
                right = std::min(right, theirs.Left);
        }
        std::vector<size_t> leftButtons, rightButtons;
        int leftSpare = INT_MAX, rightSpare = INT_MAX;
        for (size_t j = 0; j < count; ++j) {
            const TRect& theirs = placed[j];
            if (j == h || theirs.Bottom <= frame.Top || theirs.Top >= frame.Bottom ||
                (theirs.Right != left && theirs.Left != right))
                continue;
            const auto* button = dynamic_cast<const TButton*>(order[j]);
            const int spare = button ? theirs.Width() - ButtonCellsNeeded(*button) : 0;
            if (theirs.Right == left) {
                leftButtons.push_back(j);
                leftSpare = std::min(leftSpare, std::max(0, spare));
            } else {
                rightButtons.push_back(j);
                rightSpare = std::min(rightSpare, std::max(0, spare));
            }
        }
        const int freeLeft = frame.Left - left, freeRight = right - frame.Right;
        const int byLeft = freeLeft + (leftButtons.empty() ? 0 : leftSpare);
        const int byRight = freeRight + (rightButtons.empty() ? 0 : rightSpare);
        int toRight = std::min(byRight, lack - lack / 2);
        const int toLeft = std::min(byLeft, lack - toRight);
        toRight = std::min(byRight, lack - toLeft);
        for (size_t j : leftButtons)
            placed[j].Right -= std::max(0, toLeft - freeLeft);
        for (size_t j : rightButtons)
            placed[j].Left += std::max(0, toRight - freeRight);
        for (size_t k = h; k != none; k = sharesWith[k]) {
            placed[k].Left -= toLeft;
            placed[k].Right += toRight;
        }
    };
    auto placeHeld = [&](size_t h) {
        if (h != self)
            widenForButtons(h);
        const TRect frame = h == self ? around : placed[h];
        const TRect framePixels = h == self ? PixelBoundsInForm(container, FForm) : pixels[h];
        const TPoint by = h == self ? TPoint{0, 0} : TopLeftShift(cells[h], placed[h]);
        THeld held;
        std::vector<size_t> which;
        for (size_t i = 0; i < count; ++i) {
            if (holder[i] != h)
                continue;
            if (frames[i] == fkAround && NearlySame(pixels[i], framePixels)) {
                placed[i] = frame;
                if (h != self)
                    sharesWith[i] = h;
                continue;
            }
            which.push_back(i);
            held.Cells.push_back(Moved(cells[i], by));
            held.Frames.push_back(frames[i] != fkNone);
        }
        // Only a frame holds anything: the container when it draws one, or a frame below.
        if (!which.empty())
            FitInside(held, frame, h == self ? framed : frames[h]);
        for (size_t n = 0; n < which.size(); ++n)
            placed[which[n]] = held.Cells[n];
    };
    placeHeld(self);
    for (size_t k = 0; k < count; ++k)
        placeHeld(k);

    TSiblingCells siblings{order, placed, std::vector<TRect>(count),
                           std::vector<size_t>(count, TSiblingCells::NoHolder)};
    for (size_t i = 0; i < count; ++i) {
        siblings.Room[i] = holder[i] == self   ? InsideFrame(container, around)
                           : holder[i] == none ? around
                                               : InsideFrame(*order[holder[i]], placed[holder[i]]);
        if (holder[i] < count)
            siblings.Holder[i] = holder[i];
    }
    MakeCaptionRoom(siblings);
    const std::vector<TRect> painted = PaintedCells(siblings);
    for (size_t i = 0; i < count; ++i) {
        FCells[order[i]] = siblings.Cells[i];
        if (painted[i] != siblings.Cells[i])
            FPainted[order[i]] = painted[i];
    }
    for (size_t i = 0; i < count; ++i)
        if (auto* inner = dynamic_cast<const TWinControl*>(order[i]))
            LayChildren(*inner, TopLeftShift(PixelCells(*inner), siblings.Cells[i]));
}
