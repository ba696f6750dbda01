/*
 * Turns a chain of calls into steps queued on a headless driver, to be carried out while Run
 * executes the program under test. Each step looks up its form and control when it runs, not when
 * it is queued, so a script can name windows that do not exist yet. Mouse steps then check that
 * the target can be reached and send input events to a screen point. Failures go through
 * FDriver.Fail, and the code after such a call relies on it not returning. A condition given to
 * When is held until the next step is added.
 */
#include "platform/app/ScriptedUser.h"

#include "platform/CharCase.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/TabSet.h"

// FDriver is declared before FPrevious, so it is fully built by the time it is installed here.
TScriptedUser::TScriptedUser() : FPrevious(SetDisplayDriver(&FDriver)) {}

// Members are destroyed after this body, so the earlier driver is back in place before FDriver
// goes away.
TScriptedUser::~TScriptedUser() {
    SetDisplayDriver(FPrevious);
}

// Holds one condition only: a second call before the next step replaces the first.
TScriptedUser& TScriptedUser::When(const std::string& description,
                                   std::function<bool()> condition) {
    FConditionDescription = description;
    FCondition = std::move(condition);
    return *this;
}

// Every step passes through here, so a pending condition applies to whichever kind of step comes
// next.
TScriptedUser& TScriptedUser::Add(const std::string& description, std::function<void()> action) {
    THeadlessDriver::TStep step;
    // Must come before the condition is moved out below, since it tests FCondition. The result
    // reads like "the box shows, then answer 'Yes'".
    step.Description = FCondition ? FConditionDescription + ", then " + description : description;
    step.Condition = std::move(FCondition);
    step.Action = [this, description, action = std::move(action)] {
        try {
            action();
        } catch (const Exception& error) {
            // An Exception raised by the action becomes a script failure that names the step.
            FDriver.Fail("step '" + description + "': " + error.Message());
        }
    };
    // A moved-from std::function may still hold something; the explicit reset keeps the condition
    // from applying to later steps too.
    FCondition = nullptr;
    FDriver.AddStep(std::move(step));
    return *this;
}

// Only TScriptFailure is caught; other exceptions of the program reach the caller. The final check
// also reports a failure that was recorded without its exception arriving here.
bool TScriptedUser::Run(const std::function<void()>& action) {
    try {
        action();
    } catch (const TScriptFailure&) {
        return false;
    }
    return !FDriver.Failed();
}

TCustomForm& TScriptedUser::FindForm(const std::string& name) {
    std::vector<TCustomForm*> forms = Screen->VisibleForms();
    // One pass over all visible forms per kind of match: Name, then class name, then caption. A
    // form at the back with the right Name therefore wins over a front one with that caption;
    // within a pass the frontmost wins. The unary plus turns the lambdas into function pointers of
    // one type, which the list needs.
    for (auto matches :
         {+[](TCustomForm*f, const std::string&n) { return SameText(f->Name(), n); },
          +[](TCustomForm*f, const std::string&n) { return SameText(f->ClassName(), n); },
          +[](TCustomForm*f, const std::string&n) {
              return SameText(StripHotkey(f->Caption()), n);
          }})
        for (TCustomForm* form : forms)
            if (matches(form, name))
                return *form;
    FDriver.Fail("no form " + name + " is showing");
}

namespace {

// Searches the whole ownership tree, but a component's direct entries come before anything nested
// deeper, so a name used at both levels finds the outer one.
TComponent* FindOwned(const TComponent& owner, const std::string& name) {
    if (TComponent* found = owner.FindComponent(name))
        return found;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (TComponent* found = FindOwned(*owner.Components(i), name))
            return found;
    return nullptr;
}

// Walks the parent tree depth first and returns the first match in child order. A hidden control
// is skipped with everything inside it.
TControl* FindByCaption(TWinControl& container, const std::string& caption) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        TControl* control = container.Controls(i);
        if (!control->Visible())
            continue;
        // A form placed inside the container is not a match itself, but its controls are still
        // searched below.
        if (SameText(StripHotkey(control->Caption()), caption) &&
            !dynamic_cast<TCustomForm*>(control))
            return control;
        if (auto* inner = dynamic_cast<TWinControl*>(control))
            if (TControl* found = FindByCaption(*inner, caption))
                return found;
    }
    return nullptr;
}

std::string NameOf(const TControl& control) {
    return control.Name().empty() ? std::string(control.ClassName()) : control.Name();
}

} // namespace

TControl& TScriptedUser::FindControl(TCustomForm& form, const std::string& name) {
    // The cast of a null pointer is null, so a missing name and a component that is not a control
    // fail alike.
    auto* control = dynamic_cast<TControl*>(FindOwned(form, name));
    if (!control)
        FDriver.Fail("form " + NameOf(form) + " has no control " + name);
    return *control;
}

// The checks run from the specific to the general, so the failure names the nearest cause: a
// disabled form is reported as such before the hit test has its say.
void TScriptedUser::CheckReachable(TControl& control, TPoint point) {
    TCustomForm* form = GetParentForm(&control);
    if (!control.Showing())
        FDriver.Fail(NameOf(control) + " is not visible");
    if (form && !form->Enabled())
        FDriver.Fail("form " + NameOf(*form) + " is disabled, behind a modal window");
    if (!control.IsEnabled())
        FDriver.Fail(NameOf(control) + " is disabled");
    THitTest hit = HitTest(point);
    if (hit.Form != form)
        FDriver.Fail(NameOf(control) + " is covered by the form " +
                     (hit.Form ? NameOf(*hit.Form) : std::string("(none)")));
    // The hit must be this very control. A child lying over the point counts as covering it, so
    // clicking the centre of a panel fails when a button sits there.
    if (hit.Control != &control)
        FDriver.Fail(NameOf(control) + " is covered by " +
                     (hit.Control ? NameOf(*hit.Control) : std::string("nothing")));
}

void TScriptedUser::ClickAt(TControl& control, TPoint point, bool doubleClick) {
    CheckReachable(control, point);
    DispatchInput(TInputEvent::ClickAt(point, doubleClick));
}

// Gives the centre of an item in screen coordinates; indexes start at 0. An item rectangle from
// (10, 20) to (50, 36) gives the client point (30, 28).
TPoint TScriptedUser::ItemPoint(TControl& control, int index) {
    TRect rect;
    if (auto* list = dynamic_cast<TListBox*>(&control)) {
        if (index < 0 || index >= list->Items().Count())
            FDriver.Fail(NameOf(control) + " has no item " + std::to_string(index));
        // Scrolling moves the items, so the rectangle is read only afterwards.
        list->MakeVisible(index);
        rect = list->ItemRect(index);
    } else if (auto* tabs = dynamic_cast<TTabSet*>(&control)) {
        if (index < 0 || index >= tabs->Tabs().Count())
            FDriver.Fail(NameOf(control) + " has no tab " + std::to_string(index));
        rect = tabs->TabRect(index);
    } else if (auto* notebook = dynamic_cast<TTabbedNotebook*>(&control)) {
        if (index < 0 || index >= notebook->PageCount())
            FDriver.Fail(NameOf(control) + " has no page " + std::to_string(index));
        rect = notebook->TabRect(index);
    } else {
        FDriver.Fail(NameOf(control) + " has no items to select");
    }
    return control.ClientToScreen({(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2});
}

TScriptedUser& TScriptedUser::Click(const std::string& form, const std::string& control) {
    return Add("click " + form + "." + control, [this, form, control] {
        TControl& target = FindControl(FindForm(form), control);
        // Aims at the centre in client coordinates, with integer division: a control of 75 by 25
        // is clicked at (37, 12).
        ClickAt(target, target.ClientToScreen({target.Width() / 2, target.Height() / 2}), false);
    });
}

TScriptedUser& TScriptedUser::DoubleClick(const std::string& form, const std::string& control) {
    return Add("double-click " + form + "." + control, [this, form, control] {
        TControl& target = FindControl(FindForm(form), control);
        ClickAt(target, target.ClientToScreen({target.Width() / 2, target.Height() / 2}), true);
    });
}

TScriptedUser& TScriptedUser::Drag(const std::string& form, const std::string& control, TPoint from,
                                   TPoint to) {
    return Add("drag over " + form + "." + control, [this, form, control, from, to] {
        TControl& target = FindControl(FindForm(form), control);
        const TPoint start = target.ClientToScreen(from);
        // Only the starting point must be reachable; the drag may end outside the control or over
        // another one.
        CheckReachable(target, start);
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseDown, start));
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseMove, target.ClientToScreen(to)));
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseUp, target.ClientToScreen(to)));
    });
}

TScriptedUser& TScriptedUser::ClickCaption(const std::string& caption) {
    return Add("click '" + caption + "'", [this, caption] {
        std::vector<TCustomForm*> forms = Screen->VisibleForms();
        // The active form is then usually in the list twice. The second search does no harm, as it
        // is reached only when the first found nothing.
        if (TCustomForm* active = Screen->ActiveForm())
            forms.insert(forms.begin(), active);
        for (TCustomForm* form : forms)
            if (TControl* target = FindByCaption(*form, caption)) {
                ClickAt(*target,
                        target->ClientToScreen({target->Width() / 2, target->Height() / 2}), false);
                return;
            }
        FDriver.Fail("no control shows the caption '" + caption + "'");
    });
}

TScriptedUser& TScriptedUser::Select(const std::string& form, const std::string& control,
                                     int index) {
    return Add("select item " + std::to_string(index) + " of " + form + "." + control,
               [this, form, control, index] {
                   TControl& target = FindControl(FindForm(form), control);
                   ClickAt(target, ItemPoint(target, index), false);
               });
}

TScriptedUser& TScriptedUser::Select(const std::string& form, const std::string& control,
                                     const std::string& item) {
    return Add("select '" + item + "' of " + form + "." + control, [this, form, control, item] {
        TControl& target = FindControl(FindForm(form), control);
        auto* list = dynamic_cast<TListBox*>(&target);
        // Text is looked up in list boxes only; any other control gets -1 and fails the step.
        int index = list ? list->Items().IndexOf(item) : -1;
        if (index < 0)
            FDriver.Fail(NameOf(target) + " has no item '" + item + "'");
        ClickAt(target, ItemPoint(target, index), false);
    });
}

TScriptedUser& TScriptedUser::DoubleClickItem(const std::string& form, const std::string& control,
                                              int index) {
    return Add("double-click item " + std::to_string(index) + " of " + form + "." + control,
               [this, form, control, index] {
                   TControl& target = FindControl(FindForm(form), control);
                   ClickAt(target, ItemPoint(target, index), true);
               });
}

namespace {

// Shared by the keyboard steps, which have no target control of their own and so skip
// CheckReachable.
void RequireActiveForm(THeadlessDriver& driver) {
    TCustomForm* form = Screen->ActiveForm();
    if (!form)
        driver.Fail("no form is active to take the keys");
    if (!form->Enabled())
        driver.Fail("the active form " + NameOf(*form) + " is disabled");
}

} // namespace

TScriptedUser& TScriptedUser::Type(const std::string& text) {
    return Add("type '" + text + "'", [this, text] {
        // Checked once, before the first character. If a key moves the focus or opens a window,
        // the remaining characters go wherever input then leads.
        RequireActiveForm(FDriver);
        for (char c : text) {
            TKeyOfChar key = KeyOfChar(c);
            // A character without a key of its own has Key 0 and is sent as a bare typed character
            // instead of a key stroke.
            DispatchInput(key.Key ? TInputEvent::Stroke(key.Key, key.Shift, c)
                                  : TInputEvent::Typed(c));
        }
    });
}

TScriptedUser& TScriptedUser::Press(WORD key, TShiftState shift) {
    return Add("press key " + std::to_string(key), [this, key, shift] {
        RequireActiveForm(FDriver);
        DispatchInput(TInputEvent::Stroke(key, shift, CharOfKey(key, shift)));
    });
}

// There is no hit test here, so a form that is partly or wholly covered can still be closed,
// provided it is enabled.
TScriptedUser& TScriptedUser::Close(const std::string& form) {
    return Add("close " + form, [this, form] {
        TCustomForm& target = FindForm(form);
        if (!target.HasCloseBox())
            FDriver.Fail("form " + NameOf(target) +
                         " has no close box (no system menu), so a person cannot close it");
        if (!target.Enabled())
            FDriver.Fail("form " + NameOf(target) + " is disabled, behind a modal window");
        DispatchInput(TInputEvent::CloseOf(&target));
    });
}

TScriptedUser& TScriptedUser::Answer(const std::string& caption) {
    return Add("answer '" + caption + "'", [this, caption] {
        TCustomForm* box = Screen->ActiveForm();
        // The box must be the active form, not merely visible, and the class name is compared
        // exactly, case included.
        if (!box || box->ClassName() != "TMessageForm")
            FDriver.Fail("no message box is showing to answer '" + caption + "'");
        TControl* button = FindByCaption(*box, caption);
        if (!button)
            FDriver.Fail("the message box has no button '" + caption + "'");
        // Finding the button is not enough: ClickAt still fails the step when it is disabled or
        // covered.
        ClickAt(*button, button->ClientToScreen({button->Width() / 2, button->Height() / 2}),
                false);
    });
}

// The description appears in the failure text if the action raises an Exception, and a pending
// When applies here as well.
TScriptedUser& TScriptedUser::Do(const std::string& description, std::function<void()> action) {
    return Add(description, std::move(action));
}
