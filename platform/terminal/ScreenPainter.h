#pragma once
// Painting the whole screen: every visible form from the back to the front, each with its
// frame, its caption on the frame's top edge (and a close box when it has a system menu), its
// client area and its controls. The active form has a double frame and the active caption
// colours; the others a single frame in the inactive colours. While Screen->Cursor is the
// hourglass, the bottom row says so.
//
// A form's client area takes the cells its client size rounds to, inside a frame of one cell
// (none for a form without border), from the cell its top left corner rounds to; a form that
// lies within the screen is moved back by the cell its wider frame would stick out.
//
// When the terminal is smaller than the forms, the view scrolls so that the active form, and
// within it the focused control, is in sight; the rest is clipped.

#include "platform/classes/Form.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/PaintContext.h"

// A form's place in screen cells, before the view scrolls.
struct TFormCells {
    TRect Outer;
    TPoint Client; // first cell of the client area
    TPoint ClientSize;
};
TFormCells FormCells(const TCustomForm& form);

// The cell of the screen shown at the grid's top left corner.
TPoint ViewOffset(TPoint gridSize);

// Paints the screen into `grid`, scrolled by `offset`, and rebuilds `hits` to match.
void PaintScreen(TCellGrid& grid, THitMap& hits, TPoint offset);
