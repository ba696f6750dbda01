#pragma once
// What a person would find wrong with a form on the terminal: a control outside its parent's
// frame or off the screen, a caption that does not show whole, two controls on one cell, and a
// focusable control that Tab never reaches. The form must be showing and active; the screen is
// painted as the terminal paints it, at `gridSize` cells. Each fault is one line that names the
// controls and their cells.
//
// Two controls may share cells only where one rests on a backdrop painted below it (a panel
// without caption, a group box, a bevel or a shape) inside that backdrop's frame, or where a
// frame stands on the very cells of the frame below it, which shows as one. A control is judged
// by the cells it is painted into (a caption that runs on or wraps, a fill that grows with it).

#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/classes/TextWrap.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/FormLayout.h"
#include "platform/terminal/PaintContext.h"
#include "platform/terminal/ScreenPainter.h"

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace layout_faults {

inline std::string Describe(const TRect& cells) {
    std::ostringstream text;
    text << "(" << cells.Left << "," << cells.Top << ")-(" << cells.Right << "," << cells.Bottom
         << ")";
    return text.str();
}

inline std::string NameOf(const TControl& control) {
    return control.Name().empty() ? std::string(control.ClassName()) : control.Name();
}

// A control as painted: the cells it is drawn into, and those of them its parents let show.
struct TPlaced {
    TControl* Control;
    TRect Painted;
    TRect Visible;
};

inline void CollectPlaced(const TPaintContext& context, TWinControl& container, const TRect& room,
                          std::vector<TPlaced>& placed) {
    for (TControl* control : PaintingOrder(container)) {
        const TRect painted = context.PaintedCellsOf(*control);
        const TRect visible = Intersect(painted, room);
        placed.push_back({control, painted, visible});
        if (auto* inner = dynamic_cast<TWinControl*>(control))
            CollectPlaced(context, *inner, visible, placed);
    }
}

inline bool IsBackdrop(const TControl& control) {
    if (const auto* panel = dynamic_cast<const TPanel*>(&control))
        return panel->Caption().empty();
    return dynamic_cast<const TGroupBox*>(&control) || dynamic_cast<const TBevel*>(&control) ||
           dynamic_cast<const TShape*>(&control);
}

inline bool IsAncestor(const TControl& ancestor, const TControl& control) {
    for (const TControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (parent == &ancestor)
            return true;
    return false;
}

inline std::string ShownText(const TCellGrid& grid, const TRect& cells, int row) {
    std::string text;
    for (int x = std::max(0, cells.Left); x < std::min(grid.Width(), cells.Right); ++x)
        text += Utf8Of(grid.At(x, row).Character);
    return text;
}

// The cells a control's caption needs on its row, and the row; 0 for a control that shows no
// caption of its own there.
struct TCaptionNeed {
    std::string Caption;
    int Width = 0;
    int Row = 0;
};

inline TCaptionNeed CaptionNeedOf(const TControl& control, const TRect& cells) {
    const int middle = cells.Top + (cells.Height() - 1) / 2;
    auto textOf = [](const std::string& caption, bool accelerator = true) {
        return ParseCaption(caption, accelerator).Text;
    };
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        if (label->WordWrap)
            return {};
        const std::string text = textOf(label->Caption(), label->ShowAccelChar);
        return {text, static_cast<int>(text.size()), cells.Top};
    }
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control)) {
        const std::string text = textOf(box->Caption());
        return {text, static_cast<int>(text.size()) + 4, middle};
    }
    if (const auto* button = dynamic_cast<const TButton*>(&control)) {
        // A push button is whole with its brackets.
        const std::string text = textOf(button->Caption());
        return {text, static_cast<int>(text.size()) + 2, middle};
    }
    if (const auto* speed = dynamic_cast<const TSpeedButton*>(&control)) {
        const std::string text = textOf(speed->Caption());
        return {text, static_cast<int>(text.size()), middle};
    }
    if (const auto* group = dynamic_cast<const TGroupBox*>(&control)) {
        const std::string text = textOf(group->Caption());
        return {text, text.empty() ? 0 : static_cast<int>(text.size()) + 4, cells.Top};
    }
    return {};
}

// A word-wrapped label: its lines at its width must fit its rows, and no word may be cut.
inline std::string WrappedLabelFault(const TLabel& label, const TRect& cells) {
    const std::string text = ParseCaption(label.Caption(), label.ShowAccelChar).Text;
    const std::vector<std::string_view> lines = WrapLine(text, cells.Width());
    for (const std::string_view line : lines)
        for (size_t start = 0; start < line.size();) {
            size_t end = line.find(' ', start);
            if (end == std::string_view::npos)
                end = line.size();
            if (static_cast<int>(end - start) >= cells.Width() && end < line.size())
                return "its word \"" + std::string(line.substr(start, end - start)) +
                       "\" is cut at " + std::to_string(cells.Width()) + " cells";
            start = end + 1;
        }
    if (static_cast<int>(lines.size()) > cells.Height())
        return "its " + std::to_string(lines.size()) + " lines at " +
               std::to_string(cells.Width()) + " cells need more than its " +
               std::to_string(cells.Height()) + " rows";
    return {};
}

// The controls that Tab should reach: windowed, shown, enabled and tab stops.
inline void CollectFocusable(TWinControl& container, std::vector<TWinControl*>& focusable) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(container.Controls(i));
        if (!control || !control->Visible())
            continue;
        if (control->TabStop() && control->CanFocus())
            focusable.push_back(control);
        CollectFocusable(*control, focusable);
    }
}

// Presses Tab as often as there are focusable controls (and once more), noting where the focus
// goes.
inline std::set<TWinControl*> ReachedByTab(TCustomForm& form, size_t count) {
    std::set<TWinControl*> reached;
    if (form.FocusedControl())
        reached.insert(form.FocusedControl());
    for (size_t i = 0; i <= count; ++i) {
        DispatchInput(TInputEvent::Stroke(VK_TAB, 0, '\t'));
        if (Screen->ActiveForm() != &form)
            break;
        if (form.FocusedControl())
            reached.insert(form.FocusedControl());
    }
    return reached;
}

} // namespace layout_faults

// The faults of `form`, which must be the active form, on a screen of `gridSize` cells.
inline std::vector<std::string> TerminalLayoutFaults(TCustomForm& form, TPoint gridSize) {
    using namespace layout_faults;
    std::vector<std::string> faults;
    const std::string formName = std::string(form.ClassName()) + " at " +
                                 std::to_string(gridSize.X) + " x " + std::to_string(gridSize.Y);
    auto fault = [&](const std::string& what) { faults.push_back(formName + ": " + what); };

    TCellGrid grid(gridSize.X, gridSize.Y);
    THitMap hits;
    const TPoint offset = ViewOffset(gridSize);
    PaintScreen(grid, hits, offset);
    const TFormCells place = FormCells(form);
    const TRect outer = Moved(place.Outer, {-offset.X, -offset.Y});
    if (!Holds(grid.Bounds(), outer))
        fault("the window " + Describe(outer) + " reaches off the screen " +
              Describe(grid.Bounds()));
    if (form.BorderStyle() != bsNone) {
        const int room = outer.Width() - 4 - (form.HasCloseBox() && outer.Width() >= 8 ? 4 : 0);
        if (static_cast<int>(form.Caption().size()) > room - 2)
            fault("the caption \"" + form.Caption() + "\" is cut to " +
                  std::to_string(std::max(0, room - 2)) + " cells");
    }
    const TPoint client{place.Client.X - offset.X, place.Client.Y - offset.Y};
    const TRect clientCells{client.X, client.Y, client.X + place.ClientSize.X,
                            client.Y + place.ClientSize.Y};
    TPaintContext context(grid, hits, form, client, true);
    std::vector<TPlaced> placed;
    CollectPlaced(context, form, Intersect(clientCells, grid.Bounds()), placed);

    for (const TPlaced& item : placed) {
        TControl& control = *item.Control;
        const std::string name = NameOf(control) + " " + Describe(item.Painted);
        const TWinControl* parent = control.Parent();
        const TRect inside =
            parent == &form ? clientCells : InsideFrame(*parent, context.CellsOf(*parent));
        if (!Holds(inside, item.Painted))
            fault(name + " lies outside its parent " + NameOf(*parent) + "'s inside " +
                  Describe(inside));
        else if (!Holds(grid.Bounds(), item.Painted))
            fault(name + " lies off the screen");
        const auto* label = dynamic_cast<const TLabel*>(&control);
        const bool wraps =
            label &&
            (label->WordWrap ||
             (item.Visible.Height() > 1 &&
              static_cast<int>(ParseCaption(label->Caption(), label->ShowAccelChar).Text.size()) >
                  item.Visible.Width()));
        if (wraps) {
            if (const std::string wrapped = WrappedLabelFault(*label, item.Visible);
                !wrapped.empty())
                fault(name + ": " + wrapped);
        } else if (const TCaptionNeed need = CaptionNeedOf(control, item.Painted);
                   need.Width > item.Visible.Width())
            fault(name + ": the caption \"" + need.Caption + "\" shows as \"" +
                  ShownText(grid, item.Visible, need.Row) + "\"");
    }

    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const TPlaced& below = placed[i];
            const TPlaced& above = placed[j];
            if (!Overlap(below.Visible, above.Visible) ||
                IsAncestor(*below.Control, *above.Control))
                continue;
            // On a backdrop, inside its frame; or a frame drawn on the very cells of the frame
            // below it, which shows as one.
            if (IsBackdrop(*below.Control) &&
                (Holds(InsideFrame(*below.Control, below.Painted), above.Painted) ||
                 (below.Painted == above.Painted && DrawsFrame(*below.Control, below.Painted) &&
                  DrawsFrame(*above.Control, above.Painted))))
                continue;
            fault(NameOf(*below.Control) + " " + Describe(below.Visible) + " and " +
                  NameOf(*above.Control) + " " + Describe(above.Visible) + " share cells");
        }

    std::vector<TWinControl*> focusable;
    CollectFocusable(form, focusable);
    const std::set<TWinControl*> reached = ReachedByTab(form, focusable.size());
    for (TWinControl* control : focusable)
        if (!reached.count(control))
            fault(NameOf(*control) + " takes the focus, but Tab never reaches it");
    return faults;
}
