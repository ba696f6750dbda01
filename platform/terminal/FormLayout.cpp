#include "platform/terminal/FormLayout.h"

#include "platform/classes/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>
#include <climits>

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

bool DrawsFrame(const TControl& control, const TRect& cells) {
    if (dynamic_cast<const TGroupBox*>(&control))
        return true;
    if (cells.Width() < 3 || cells.Height() < 3)
        return false;
    if (const auto* panel = dynamic_cast<const TPanel*>(&control))
        return panel->BevelOuter != bvNone || panel->BevelInner != bvNone ||
               panel->BorderStyle == bsSingleBorder;
    if (const auto* bevel = dynamic_cast<const TBevel*>(&control))
        return bevel->Shape == bsBox || bevel->Shape == bsFrame;
    if (const auto* shape = dynamic_cast<const TShape*>(&control))
        return shape->Pen().Style() != psClear;
    return false;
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

void FitInside(THeld& held, const TRect& frame) {
    FitRows(held, frame);
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
    FitRows(held, Transposed(frame));
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
}

TPoint TopLeftShift(const TRect& from, const TRect& to) {
    return {to.Left - from.Left, to.Top - from.Top};
}

} // namespace

TFormLayout::TFormLayout(const TCustomForm& form) : FForm(form) {
    FCells[&form] = MappedCells(form);
    LayChildren(form, {0, 0});
}

TRect TFormLayout::CellsOf(const TControl& control) const {
    auto it = FCells.find(&control);
    return it != FCells.end() ? it->second : MappedCells(control);
}

TRect TFormLayout::MappedCells(const TControl& control) const {
    return CellsOfPixels(TextLineOf(control, PixelBoundsInForm(control, FForm)));
}

void TFormLayout::LayChildren(const TWinControl& container, TPoint shift) {
    const std::vector<TControl*> order = PaintingOrder(container);
    const size_t count = order.size();
    std::vector<TRect> cells(count), pixels(count);
    for (size_t i = 0; i < count; ++i) {
        cells[i] = Moved(MappedCells(*order[i]), shift);
        pixels[i] = PixelBoundsInForm(*order[i], FForm);
    }
    std::vector<bool> frames(count);
    for (size_t i = 0; i < count; ++i)
        frames[i] = DrawsFrame(*order[i], cells[i]);
    // Who holds each control: the smallest frame painted below it that holds its pixels, else
    // the container when it draws a frame (`none`: nothing holds it).
    const size_t self = count, none = count + 1;
    const bool framed = &container != &FForm && DrawsFrame(container, FCells.at(&container));
    std::vector<size_t> holder(count, framed ? self : none);
    for (size_t i = 0; i < count; ++i) {
        long long smallest = LLONG_MAX;
        for (size_t k = 0; k < i; ++k) {
            const long long area = 1LL * pixels[k].Width() * pixels[k].Height();
            if (area < smallest && frames[k] && Holds(pixels[k], pixels[i])) {
                holder[i] = k;
                smallest = area;
            }
        }
    }
    // A frame is placed before what it holds (the container first), and what it holds moves
    // with it before it is brought inside.
    std::vector<TRect> placed = cells;
    auto placeHeld = [&](size_t h) {
        const TRect frame = h == self ? FCells.at(&container) : placed[h];
        const TPoint by = h == self ? TPoint{0, 0} : TopLeftShift(cells[h], placed[h]);
        THeld held;
        std::vector<size_t> which;
        for (size_t i = 0; i < count; ++i)
            if (holder[i] == h) {
                which.push_back(i);
                held.Cells.push_back(Moved(cells[i], by));
                held.Frames.push_back(frames[i]);
            }
        // Only a frame holds anything: the container when it draws one, or a frame below.
        if (!which.empty())
            FitInside(held, frame);
        for (size_t n = 0; n < which.size(); ++n)
            placed[which[n]] = held.Cells[n];
    };
    placeHeld(self);
    for (size_t k = 0; k < count; ++k)
        placeHeld(k);
    for (size_t i = 0; i < count; ++i) {
        FCells[order[i]] = placed[i];
        if (auto* inner = dynamic_cast<const TWinControl*>(order[i]))
            LayChildren(*inner, TopLeftShift(MappedCells(*inner), placed[i]));
    }
}
