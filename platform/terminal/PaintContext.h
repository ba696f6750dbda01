#pragma once
// What the painters of the terminal driver share: the grid they draw into, the form being
// drawn, where its client area lies on the grid, and the hit map that mouse clicks are resolved
// with.
//
// Geometry: a cell is 8 x 16 pixels, and one mapping (`CellsOfPixels`, then the frame rule
// below, in FormLayout, then room for the captions, in CaptionRoom) turns a control's pixel
// bounds within its form's client area into cells, for painting and for clicks alike. The
// controls keep their pixels; only their cells follow these rules.
// - Columns: each edge is rounded to the nearest cell border, so controls that touch in pixels
//   touch on the grid and never overlap.
// - Rows: a control gets as many whole rows as its height holds, and they are centred on its
//   vertical centre. A control less than two rows high (a label, an edit, a check box, a button)
//   is drawn on the row that holds its vertical centre, so a label shares the row of the edit
//   beside it (label top 8 height 13 and edit top 4 height 20 both land on row 0), and a column
//   of equal controls at equal distances comes out evenly spaced whatever its first top. A
//   label of one line counts by its line of text (at its top unless its layout says otherwise),
//   so a tall label beside an edit still shares the edit's row.
//   Controls that touch never overlap, except ones less than a row high. Whole rows are fewer
//   than the pixels, so a control that spans its container's height takes all the container's
//   rows, and a panel (a strip of its window) takes the row its pixels reach into where that
//   row is free.
// - Frames: a row of 16 pixels is coarse, so a control near its container's edge can map onto
//   the row or column where the container draws its frame (FrameKindOf: group boxes, and
//   panels with a bevel or border, box bevels and shapes with a pen once three cells each
//   way; a box bevel thinner than three rows draws only its ends, a frame of columns). Such a
//   frame holds its children and the controls painted above it that lie within its pixels (a
//   caption's control: whose text starts within them); a control is held by the smallest frame
//   that holds it, and a frame it holds that has nearly its pixels takes its cells, so that
//   the two show as one. A frame too narrow for a row of the buttons it holds, with their
//   captions between brackets, first widens into the free columns beside it and the spare ones
//   of the buttons there. What a frame holds moves with the frame and is then brought inside
//   it, rows first, then columns the same way:
//   - together, when all of it fits inside: everything moves by the same fewest rows, so a
//     column of equally spaced controls stays evenly spaced;
//   - else one by one in painting order: a control on the frame moves inside by as little as
//     it can, and one taller than the inside is cut to it (a button keeps its caption's row),
//     but only where it then covers no other held control it did not cover already.
//   Where the container is too small for that, the frame yields: the control keeps its cells
//   and is painted over the frame; a frame too tall for its own holder is not cut, so that it
//   keeps its frame. A control that lies wholly off its frame is left as it is (it is clipped).
// - Captions: buttons widen, fields give way and captions run on or wrap as CaptionRoom.h says,
//   each within the frame that holds it.
// A control of any size but zero keeps at least one cell each way.
//
// The hit map records, for every control drawn, the cells it covers and how a click on one of
// them becomes a point on the screen that reaches the same control and, for lists and texts,
// the same item or character that is shown there (a control moved off its frame is reached
// from where it is drawn). Controls painted later lie above.

#include "platform/classes/Form.h"
#include "platform/terminal/CellGrid.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int CellWidthPixels = 8;
inline constexpr int CellHeightPixels = 16;

// `value` / `unit` rounded to the nearest whole number (halves upward), also for negatives.
int RoundDiv(int value, int unit);

// The cells of a rectangle of pixels (relative to a client area; the cells are relative to its
// first cell), in `rows` rows centred on its centre (0: as many as its height holds).
TRect CellsOfPixels(const TRect& pixels, int rows = 0);

// Turns a cell of the grid into a screen point (pixels) for a click.
using TCellToScreen = std::function<TPoint(TPoint cell)>;

// What a press on a form's frame takes hold of: the caption moves the form, the sides and the
// bottom of a sizeable frame size it.
enum TFramePart {
    fpNone,
    fpCaption,
    fpCloseBox,
    fpLeft,
    fpRight,
    fpBottom,
    fpBottomLeft,
    fpBottomRight
};

struct THit {
    TCustomForm* Form = nullptr;
    TControl* Control = nullptr; // null: the form's frame
    TRect Cells;
    TCellToScreen ToScreen;
    TFramePart Part = fpNone; // on the frame
};

class THitMap {
public:
    void Clear() { FHits.clear(); }
    void Add(THit hit) { FHits.push_back(std::move(hit)); }
    size_t Size() const { return FHits.size(); }
    // The topmost entry that holds `cell`, or null.
    const THit* Find(TPoint cell) const;
    // The topmost entry of `control`, or null when it was not drawn.
    const THit* FindControl(const TControl* control) const;

private:
    std::vector<THit> FHits;
};

// A caption without its '&' marks, and where its accelerator stands (-1 for none).
struct TCaptionText {
    std::string Text;
    int Accelerator = -1;
};
TCaptionText ParseCaption(std::string_view caption, bool showAccelerator = true);

class TFormLayout;

// A context is copied into the hit map's mappings, which outlive the painting (they hold the
// grid, the map and the form, which last until the next painting).
class TPaintContext {
public:
    TPaintContext(TCellGrid& grid, THitMap& hits, TCustomForm& form, TPoint clientCell,
                  bool formActive);

    TCellGrid& Grid;
    THitMap& Hits;
    TCustomForm& Form;
    // The grid cell where the form's client area starts.
    TPoint ClientCell;
    // The form is the active one: its focused control shows the focus and the caret.
    bool FormActive;
    // The cells of the form's controls, shared by the copies.
    std::shared_ptr<const TFormLayout> Layout;

    // The cells of a control of the form.
    TRect CellsOf(const TControl& control) const;
    // The cells it is painted into: more than its own for a caption that needs them
    // (CaptionRoom.h).
    TRect PaintedCellsOf(const TControl& control) const;
    // The screen pixel at the middle of `cell`, clamped into the control's bounds so that a
    // click there reaches it.
    TPoint ScreenPointIn(const TControl& control, TPoint cell) const;
    bool HasFocus(const TControl& control) const;
    // Records `control` in the hit map; without a mapping a click lands at ScreenPointIn.
    void AddHit(TControl& control, const TRect& cells, TCellToScreen toScreen = {});
};

// The colours and style of a control's text on its own background; a disabled control's text
// is grey and dim.
TCellStyle TextStyle(const TControl& control);
// Dims what is drawn in `cells` as a disabled control's text is, for painters that draw in
// colours of their own.
void DimCells(TCellGrid& grid, const TRect& cells);
// The attributes of a font's style.
unsigned FontAttributes(unsigned fontStyle);
// The selection's colours.
TCellStyle HighlightStyle();
// The colours of scroll bars.
TCellStyle ScrollBarStyle();
// A vertical scroll bar in column `x` from `top` to `bottom` (exclusive): arrows at the ends and
// a thumb at `position` within 0..`range`.
void DrawVerticalBar(TCellGrid& grid, int x, int top, int bottom, int position, int range);

// Writes a caption from (x, y), at most `width` cells, its accelerator underlined unless
// `showAccelerator` is false (disabled controls do not show it).
void WriteCaption(TCellGrid& grid, int x, int y, int width, const TCaptionText& caption,
                  const TCellStyle& style, bool showAccelerator = true);
