#pragma once
// The cells of every visible control of a form, worked out once for each painting by the
// geometry described in PaintContext.h, container by container from the form down
// (ChildLayout.h).

#include "platform/classes/Form.h"

#include <unordered_map>
#include <vector>

// The visible controls of `container` in the order they are painted: those without a window
// below the windowed ones, as the old platform drew them, each kind in the order of its list.
std::vector<TControl*> PaintingOrder(const TWinControl& container);

// What a control, painted into `cells`, draws on its outermost cells: a frame all round (a group
// box always; a panel with a bevel or border, a box or frame bevel and a shape with a pen once
// they are three cells high and wide, as a thinner one would lose what it holds to its frame),
// or only its two ends (a box bevel three cells wide but thinner than three rows).
enum TFrameKind { fkNone, fkAround, fkEnds };
TFrameKind FrameKindOf(const TControl& control, const TRect& cells);
inline bool DrawsFrame(const TControl& control, const TRect& cells) {
    return FrameKindOf(control, cells) == fkAround;
}
// The cells within what `control` draws on its outer cells.
TRect InsideFrame(const TControl& control, const TRect& cells);

// The control's bounds in pixels relative to its form's client area (the form's own: the
// client area).
TRect PixelBoundsInForm(const TControl& control, const TCustomForm& form);

// The columns and rows of a form's client area: its client size rounded to whole cells, at
// least one each way.
TPoint ClientCellsOf(const TCustomForm& form);

// The cells of a control by its pixels alone (a label of one line by its line of text).
TRect PixelCellsOf(const TControl& control, const TCustomForm& form);

class TFormLayout {
public:
    explicit TFormLayout(const TCustomForm& form);
    // The cells of a control of the form, relative to the first cell of its client area.
    TRect CellsOf(const TControl& control) const;
    // The cells it is painted into: its own, or more for a caption that runs on or wraps and
    // for a fill that grows with the caption on it. Its pixels do not change.
    TRect PaintedCellsOf(const TControl& control) const;

private:
    // Lays out the children of `container`, whose cells are known and which has moved by
    // `shift` from its pixels' cells, then their children.
    void LayChildren(const TWinControl& container, TPoint shift);

    const TCustomForm& FForm;
    std::unordered_map<const TControl*, TRect> FCells;
    std::unordered_map<const TControl*, TRect> FPainted; // where they differ from FCells
};
