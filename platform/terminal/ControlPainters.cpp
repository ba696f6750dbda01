#include "platform/terminal/ControlPainters.h"

#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/terminal/FormLayout.h"
#include "platform/terminal/HelpViewer.h"

#include <algorithm>
#include <optional>

namespace {

// A caption that may run on: the row it stands on, the cells it needs and where it stands
// within the control's cells.
struct TRunOn {
    int Row = 0;
    int Width = 0;
    TAlignment Alignment = taLeftJustify;
};

std::optional<TRunOn> RunOnOf(const TControl& control, const TRect& cells) {
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        if (label->WordWrap)
            return std::nullopt;
        int row = cells.Top;
        if (label->Layout == tlCenter)
            row += (cells.Height() - 1) / 2;
        else if (label->Layout == tlBottom)
            row = cells.Bottom - 1;
        const int width =
            static_cast<int>(ParseCaption(label->Caption(), label->ShowAccelChar).Text.size());
        return TRunOn{row, width, label->Alignment};
    }
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        // The box and a blank beside the caption; it runs on to the right either way.
        const int width = static_cast<int>(ParseCaption(box->Caption()).Text.size()) + 4;
        return TRunOn{cells.Top + (cells.Height() - 1) / 2, width, taLeftJustify};
    }
    return std::nullopt;
}

std::vector<TControlPainter>& AddedPainters() {
    static std::vector<TControlPainter> painters;
    return painters;
}

// Calls `paint` when `control` is a T; answers whether it was.
template <class T, class TPaint>
bool Try(TPaintContext& context, TControl& control, const TRect& cells, TPaint paint) {
    T* typed = dynamic_cast<T*>(&control);
    if (!typed)
        return false;
    paint(context, *typed, cells);
    return true;
}

} // namespace

TRect PaintedCells(const TPaintContext& context, const TControl& control, const TRect& room) {
    const TRect cells = context.CellsOf(control);
    const std::optional<TRunOn> runOn = RunOnOf(control, cells);
    if (!runOn || runOn->Width <= cells.Width() || !control.Parent())
        return cells;
    // The free cells of the caption's row: up to the nearest control on either side. Controls
    // that overlap the control itself (a shape or bevel behind it) are no neighbours. The
    // caption stays inside its parent's frame.
    int left = room.Left, right = room.Right;
    const TWinControl& parent = *control.Parent();
    if (const TRect frame = context.CellsOf(parent); DrawsFrame(parent, frame)) {
        left = std::max(left, frame.Left + 1);
        right = std::min(right, frame.Right - 1);
    }
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl* other = parent.Controls(i);
        if (other == &control || !other->Visible())
            continue;
        const TRect theirs = context.CellsOf(*other);
        if (runOn->Row < theirs.Top || runOn->Row >= theirs.Bottom || Overlap(theirs, cells))
            continue;
        if (theirs.Right <= cells.Left)
            left = std::max(left, theirs.Right);
        else if (theirs.Left >= cells.Right)
            right = std::min(right, theirs.Left);
    }
    const int width = runOn->Width;
    int start = cells.Left;
    if (runOn->Alignment == taRightJustify)
        start = cells.Right - width;
    else if (runOn->Alignment == taCenter)
        start = cells.Left + (cells.Width() - width) / 2;
    // Where the caption does not fit, it keeps as much of its start as it can; cut at a
    // control on its right, it keeps a blank before it, so that it does not read as one word
    // with that control's text.
    start = right - left >= width ? std::clamp(start, left, right - width) : std::max(left, start);
    if (start + width > right && right < room.Right)
        right = std::max(cells.Right, right - 1);
    return {std::min(cells.Left, start), cells.Top,
            std::max(cells.Right, std::min(right, start + width)), cells.Bottom};
}

void AddControlPainter(TControlPainter painter) {
    AddedPainters().push_back(std::move(painter));
}

void PaintControl(TPaintContext& context, TControl& control, const TRect& cells) {
    const size_t hits = context.Hits.Size();
    const auto& added = AddedPainters();
    const bool painted =
        std::any_of(added.rbegin(), added.rend(),
                    [&](const TControlPainter& paint) { return paint(context, control, cells); });
    // Most derived kinds first.
    painted || Try<THelpText>(context, control, cells, PaintHelpText) ||
        Try<TOvcCustomEditor>(context, control, cells, PaintEditor) ||
        Try<TOvcBaseEntryField>(context, control, cells, PaintEntryField) ||
        Try<TSpinEdit>(context, control, cells, PaintSpinEdit) ||
        Try<TCustomEdit>(context, control, cells, PaintEdit) ||
        Try<TListBox>(context, control, cells, PaintListBox) ||
        Try<TTabSet>(context, control, cells, PaintTabSet) ||
        Try<TTabbedNotebook>(context, control, cells, PaintTabbedNotebook) ||
        Try<TScrollBar>(context, control, cells, PaintScrollBar) ||
        Try<TButton>(context, control, cells, PaintButton) ||
        Try<TSpeedButton>(context, control, cells, PaintSpeedButton) ||
        Try<TCheckBox>(context, control, cells, PaintCheckBox) ||
        Try<TGroupBox>(context, control, cells, PaintGroupBox) ||
        Try<TPanel>(context, control, cells, PaintPanel) ||
        Try<TLabel>(context, control, cells, PaintLabel) ||
        Try<TBevel>(context, control, cells, PaintBevel) ||
        Try<TShape>(context, control, cells, PaintShape) ||
        Try<TImage>(context, control, cells, PaintImage) ||
        Try<TWinControl>(context, control, cells, PaintArea);
    // Painters of lists and texts record their own hits, which tell the item or character.
    if (control.AcceptsClicks() && context.Hits.Size() == hits)
        context.AddHit(control, cells);
}
