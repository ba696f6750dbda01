#include "platform/terminal/FrameFitting.h"

#include "platform/terminal/CellGrid.h"

#include <algorithm>
#include <climits>

namespace {

TRect Transposed(const TRect& rect) {
    return {rect.Top, rect.Left, rect.Bottom, rect.Right};
}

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

} // namespace

void FitInside(THeld& held, const TRect& frame, TFrameKind kind) {
    if (kind == fkAround)
        FitRows(held, frame);
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
    FitRows(held, Transposed(frame));
    for (TRect& cells : held.Cells)
        cells = Transposed(cells);
}
