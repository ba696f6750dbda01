#pragma once
// Room for captions. A terminal cell is as wide as a letter of the widest font the forms were
// drawn for, so a caption often needs more cells than its control's pixels map to. Once the
// frames hold what they hold (FormLayout), the controls of one container make room, each within
// the frame that holds it and keeping its pixels:
// - A button too narrow for its caption between brackets widens into the free cells beside it
//   (as much on each side as it can), then into the spare cells of a button it touches, which
//   moves into the free cells on its far side for that. (A frame too narrow for a row of the
//   buttons it holds has widened into the free columns beside it before, FormLayout.)
// - A field (an edit, a list, an editor or entry field) that stands where the caption of a label
//   on its left runs on gives way, by at most half its columns, so that the caption ends a blank
//   before it.
// - A one-line caption of a label or check box that needs more cells than the control has runs
//   on along its row over cells that no other control covers and stops a blank short of the next
//   control (controls behind it, such as a shape, are no neighbours). A label's caption still
//   cut there wraps at blanks onto the free rows below it, when all of it then shows; in a box
//   bevel that draws only its ends, the rows below the bevel count, and the bevel grows down
//   with the caption.
// - A fill (a shape without a frame) grows with the captions of the labels that stand on it.

#include "platform/classes/Control.h"

#include <vector>

struct TSiblingCells {
    static constexpr size_t NoHolder = static_cast<size_t>(-1);
    std::vector<TControl*> Controls; // in painting order
    std::vector<TRect> Cells;
    std::vector<TRect> Room;    // each one's bounds: inside the frame that holds it
    std::vector<size_t> Holder; // the sibling whose frame holds it, if one does
};

class TButton;

// The cells a button needs for its caption between brackets.
int ButtonCellsNeeded(const TButton& button);

// How `lack` columns are taken from the `left` and `right` ones there are to take: as evenly as
// they allow, the odd one on the right.
struct TGrowth {
    int Left = 0;
    int Right = 0;
};
TGrowth SplitGrowth(int lack, int left, int right);
// Widens buttons and moves fields aside, as above.
void MakeCaptionRoom(TSiblingCells& siblings);
// The cells each control is painted into, in the same order.
std::vector<TRect> PaintedCells(const TSiblingCells& siblings);
