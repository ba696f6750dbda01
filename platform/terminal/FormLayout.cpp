/*
 * Turns the pixel bounds of a form's controls into terminal cells and keeps them for one painting.
 * The constructor gives the form its cells, then LayChildren stores what LayOutChildren returns
 * for a container and descends into each windowed child with that child's own displacement.
 * CellsOf and PaintedCellsOf answer from these stored cells, so controls moved afterwards need a
 * new layout. The free functions supply the order, frames and pixel bounds of single controls.
 */
#include "platform/terminal/FormLayout.h"

#include "platform/classes/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/ChildLayout.h"
#include "platform/terminal/PaintContext.h"

#include <algorithm>

std::vector<TControl*> PaintingOrder(const TWinControl& container) {
    std::vector<TControl*> order;
    // Two passes keep the list's order within each kind: window A, label B, window C come out as
    // B, A, C.
    for (bool windowed : {false, true})
        for (int i = 0; i < container.ControlCount(); ++i) {
            TControl* control = container.Controls(i);
            if ((dynamic_cast<TWinControl*>(control) != nullptr) == windowed && control->Visible())
                order.push_back(control);
        }
    return order;
}

TFrameKind FrameKindOf(const TControl& control, const TRect& cells) {
    // Tested before the size checks, so even a group box two rows high counts as framed;
    // InsideFrame then returns no rows for it (4..6 becomes 5..5).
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
    // Both origins are on the screen, so their difference places the parent within the form
    // however deeply it is nested: origins 130 and 100 with Left 8 give 38.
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
    // With Top 100, height 21 and a line of 13, a centred label starts at 104 and a bottom one at
    // 108; both end 13 pixels further down.
    if (label->Layout == tlCenter)
        pixels.Top += (pixels.Height() - line) / 2;
    else if (label->Layout == tlBottom)
        pixels.Top = pixels.Bottom - line;
    pixels.Bottom = pixels.Top + line;
    return pixels;
}

} // namespace

TRect PixelCellsOf(const TControl& control, const TCustomForm& form) {
    return CellsOfPixels(TextLineOf(control, PixelBoundsInForm(control, form)));
}

TFormLayout::TFormLayout(const TCustomForm& form) : FForm(form) {
    const TPoint client = ClientCellsOf(form);
    // Must be stored before LayChildren runs, which reads its container's cells with at() and
    // would throw without them.
    FCells[&form] = {0, 0, client.X, client.Y};
    LayChildren(form, {0, 0});
}

TRect TFormLayout::CellsOf(const TControl& control) const {
    auto it = FCells.find(&control);
    // A control that was not laid out, such as a hidden one, gets the cells of its pixels, without
    // any displacement of its container.
    return it != FCells.end() ? it->second : PixelCellsOf(control, FForm);
}

TRect TFormLayout::PaintedCellsOf(const TControl& control) const {
    auto it = FPainted.find(&control);
    return it != FPainted.end() ? it->second : CellsOf(control);
}

void TFormLayout::LayChildren(const TWinControl& container, TPoint shift) {
    const TChildCells children = LayOutChildren(FForm, container, FCells.at(&container), shift);
    for (size_t i = 0; i < children.Controls.size(); ++i) {
        FCells[children.Controls[i]] = children.Cells[i];
        if (children.Painted[i] != children.Cells[i])
            FPainted[children.Controls[i]] = children.Painted[i];
    }
    // Then what each windowed child holds, moved as the child moved.
    for (size_t i = 0; i < children.Controls.size(); ++i)
        if (auto* inner = dynamic_cast<const TWinControl*>(children.Controls[i])) {
            // The shift is measured afresh from the child's own pixels, so it already contains the
            // container's shift and must not be added to it: a child mapped to column 10, row 5
            // but laid at 12, 4 passes on {2, -1}.
            const TRect mapped = PixelCellsOf(*inner, FForm), cells = children.Cells[i];
            LayChildren(*inner, {cells.Left - mapped.Left, cells.Top - mapped.Top});
        }
}
