/*
 * Picks the painter for one control and makes sure that a click on it can be traced back.
 * PaintControl asks the added painters from the newest back, then goes down a fixed chain of
 * kinds, and the search ends at the first painter that takes the control. If the hit map has not
 * grown by then, PaintControl records the control's whole cells itself, provided it accepts
 * clicks. Added painters stay for the rest of the program.
 */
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
#include "platform/terminal/HelpViewer.h"

namespace {

// The list is built on the first call, so painters can be added even while another file's globals
// are being initialised.
std::vector<TControlPainter>& AddedPainters() {
    static std::vector<TControlPainter> painters;
    return painters;
}

// Calls `paint` when `control` is a T; answers whether it was.
template <class T, class TPaint>
bool Try(TPaintContext& context, TControl& control, const TRect& cells, TPaint paint) {
    // The cast also succeeds for classes derived from T, so a base kind placed earlier in the
    // chain would take the controls of its derived kinds.
    T* typed = dynamic_cast<T*>(&control);
    if (!typed)
        return false;
    paint(context, *typed, cells);
    return true;
}

} // namespace

void AddControlPainter(TControlPainter painter) {
    // Appending may move the list's storage, so a painter must not add another while PaintControl
    // is walking the list.
    AddedPainters().push_back(std::move(painter));
}

void PaintControl(TPaintContext& context, TControl& control, const TRect& cells) {
    const size_t hits = context.Hits.Size();
    const auto& added = AddedPainters();
    // With no added painters this is false and the chain below decides alone.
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
