#pragma once
// The cells of every visible control of a form, worked out once for each painting by the
// geometry described in PaintContext.h: a control's pixels mapped to cells, then what a frame
// holds brought inside the frame.

#include "platform/classes/Form.h"

#include <unordered_map>
#include <vector>

// The visible controls of `container` in the order they are painted: those without a window
// below the windowed ones, as the old platform drew them, each kind in the order of its list.
std::vector<TControl*> PaintingOrder(const TWinControl& container);

// Whether `control`, painted into `cells`, draws a frame on its outermost cells: a group box
// always, a panel with a bevel or border, a box or frame bevel, and a shape with a pen, once
// they are three cells high and wide (a thinner one would lose what it holds to its frame).
bool DrawsFrame(const TControl& control, const TRect& cells);

// The control's bounds in pixels relative to its form's client area (the form's own: the
// client area).
TRect PixelBoundsInForm(const TControl& control, const TCustomForm& form);

class TFormLayout {
public:
    explicit TFormLayout(const TCustomForm& form);
    // The cells of a control of the form, relative to the first cell of its client area.
    TRect CellsOf(const TControl& control) const;

private:
    // The cells of a control by its pixels alone.
    TRect MappedCells(const TControl& control) const;
    // Lays out the children of `container`, whose cells are known, moved by `shift` with it.
    void LayChildren(const TWinControl& container, TPoint shift);

    const TCustomForm& FForm;
    std::unordered_map<const TControl*, TRect> FCells;
};
