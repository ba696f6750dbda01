#pragma once
// One container's step of the form layout (PaintContext.h): the cells of its visible children,
// mapped from their pixels (a control that spans the container's height takes all its rows, a
// panel the free row its pixels reach into), what each frame holds brought inside it (a frame
// nearly the same as the one holding it taking that one's cells, a frame too narrow for its row
// of buttons widened first), then room made for the captions (CaptionRoom.h).

#include "platform/classes/Form.h"

#include <vector>

struct TChildCells {
    std::vector<TControl*> Controls; // in painting order
    std::vector<TRect> Cells;
    std::vector<TRect> Painted;
};

// The children of `container`, whose cells in `form`'s client area are `around` and which has
// moved by `shift` from where its pixels put it.
TChildCells LayOutChildren(const TCustomForm& form, const TWinControl& container,
                           const TRect& around, TPoint shift);
