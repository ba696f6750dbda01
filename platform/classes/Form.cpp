#include "platform/classes/Form.h"

#include "platform/CharCase.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/TaskWindows.h"
#include "platform/classes/Properties.h"

#include <algorithm>
#include <climits>

// Controls start out visible, so the form first hides itself. Virtual calls made here reach this
// class's own versions, not those of a derived form.
TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
    SetVisible(false);
    SetBoundsDirect(0, 0, 320, 240);
    Screen->AddForm(this);
}

// Destroying() comes first so that ShowingChanged, which returns early on csDestroying, fires no
// events and tells Screen nothing during teardown. The focus pointers are cleared before any
// control goes.
TCustomForm::~TCustomForm() {
    Destroying();
    FActiveControl = FFocusedControl = nullptr;
    // The form's own parts go first, while it is still a form, so that every control that
    // leaves can be forgotten by it.
    DestroyComponents();
    // Controls that sit on the form but belong to another owner are still here after
    // DestroyComponents. The loop relies on each deleted control taking itself off the list.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
    Screen->RemoveForm(this);
}

// Side applies to all four edges, Caption only to the top. A bsSizeable form of 320 x 240
// therefore has a client area of 314 x 216: 320 - 2*3 and 240 - 2*3 - 18.
TCustomForm::TFrame TCustomForm::FrameOf(TFormBorderStyle style) {
    switch (style) {
    case bsNone:
        return {0, 0};
    case bsSingle:
        return {1, 18};
    case bsSizeable:
        return {3, 18};
    case bsDialog:
        return {4, 18};
    case bsToolWindow:
        return {1, 14};
    case bsSizeToolWin:
        return {3, 14};
    }
    return {0, 0};
}

// Going from bsSizeable at 320 x 240 to bsDialog keeps the 314 x 216 client area and makes the
// outer size 322 x 242.
void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle)
        return;
    // The client area keeps its size; the outer size follows the new frame.
    int clientWidth = ClientWidth(), clientHeight = ClientHeight();
    // The style must change after the client size is read, since ClientRect depends on it, and
    // before SetBounds, where KeepSizeLimits checks the new style.
    FBorderStyle = style;
    TFrame frame = FrameOf(style);
    SetBounds(FLeft, FTop, clientWidth + 2 * frame.Side,
              clientHeight + 2 * frame.Side + frame.Caption);
}

// Each call resets the canvas font and brush colour to those of the form, so a caller's changes to
// them last only until the next call.
TCanvas& TCustomForm::Canvas() {
    FCanvas.Font().Assign(Font());
    FCanvas.Brush().SetColor(Color());
    return FCanvas;
}

// A form smaller than its frame has an empty client area, never a negative one.
TRect TCustomForm::ClientRect() const {
    TFrame frame = FrameOf(FBorderStyle);
    return {0, 0, std::max(0, FWidth - 2 * frame.Side),
            std::max(0, FHeight - 2 * frame.Side - frame.Caption)};
}

// A top-level bsSizeable form at (100, 50) has its client origin at (103, 71). Inside a parent the
// bounds are relative to the parent's client area, so that origin is added.
TPoint TCustomForm::ClientOrigin() const {
    TFrame frame = FrameOf(FBorderStyle);
    TPoint origin{FLeft + frame.Side, FTop + frame.Side + frame.Caption};
    if (Parent()) {
        TPoint parentOrigin = Parent()->ClientOrigin();
        origin.X += parentOrigin.X;
        origin.Y += parentOrigin.Y;
    }
    return origin;
}

void TCustomForm::KeepSizeLimits(int& width, int& height) {
    if (!IsSizeable())
        return;
    TMinMaxInfo info;
    info.ptMaxSize = {Screen->Width(), Screen->Height()};
    info.ptMinTrackSize = {0, 0};
    info.ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
    Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    width = std::clamp(width, info.ptMinTrackSize.X,
                       std::max(info.ptMinTrackSize.X, info.ptMaxTrackSize.X));
    height = std::clamp(height, info.ptMinTrackSize.Y,
                        std::max(info.ptMinTrackSize.Y, info.ptMaxTrackSize.Y));
}

// Sizes read while loading are taken as they come; CreateHandle applies the limits later.
void TCustomForm::SetBounds(int left, int top, int width, int height) {
    if (!(ComponentState() & csLoading))
        KeepSizeLimits(width, height);
    TWinControl::SetBounds(left, top, width, height);
}

void TCustomForm::CreateParams(TCreateParams& params) {
    params.WndParent = Parent() ? Parent()->Handle() : Application->Handle();
}

void TCustomForm::CreateHandle() {
    TWinControl::CreateHandle();
    // Making the window applies the size limits and tells the form its size, as the old
    // platform's window creation did.
    int width = FWidth, height = FHeight;
    KeepSizeLimits(width, height);
    // The limits have just been applied, so the inherited SetBounds is called directly; the form's
    // own version would send WM_GETMINMAXINFO again.
    if (width != FWidth || height != FHeight)
        TWinControl::SetBounds(FLeft, FTop, width, height);
    Realign();
    Resize();
}

// On a visible form this moves the focus at once. On a hidden or loading one it only remembers the
// control, without asking whether it can take the focus; Activated checks that when it uses it.
// Null on a visible form forgets the remembered control but leaves the current focus alone.
void TCustomForm::SetActiveControl(TWinControl* control) {
    // The form itself needs its own test, because GetParentForm returns a form for itself.
    if (control && (control == this || GetParentForm(control) != this))
        throw EInvalidOperation("Cannot focus a control of another form");
    if (!Visible() || (ComponentState() & csLoading)) {
        FActiveControl = control;
        return;
    }
    if (!control) {
        FActiveControl = nullptr;
        return;
    }
    if (!control->CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FocusControl(control);
}

// Exit events run from the old control outwards, enter events from the outside in to the new one,
// and containers holding both get neither. Moving from an edit in panel P to one in panel Q exits
// the edit, then P, and enters Q, then the other edit; within P only the two edits are told.
void TCustomForm::FocusControl(TWinControl* control) {
    if (control == FFocusedControl) {
        FActiveControl = control;
        return;
    }
    TWinControl* old = FFocusedControl;
    // Both pointers are set before any event fires, so handlers already see the new focus, and a
    // handler that moves it again can be noticed by comparing FFocusedControl with `control`.
    FActiveControl = control;
    FFocusedControl = control;
    // A handler may delete the form, so life is tested first and FFocusedControl is read only if
    // the form still exists.
    auto life = Life();
    for (TWinControl* c = old; c && c != this && !(control && c->ContainsControl(control));
         c = c->Parent()) {
        c->DoExit();
        // A handler that moved the focus elsewhere has finished the move itself.
        if (!life.Alive() || FFocusedControl != control)
            return;
    }
    std::vector<TWinControl*> entered;
    for (TWinControl* c = control; c && c != this && !(old && c->ContainsControl(old));
         c = c->Parent())
        entered.push_back(c);
    for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
        (*it)->DoEnter();
        if (!life.Alive() || FFocusedControl != control)
            return;
    }
}

// Forgets the focus when it lies in `control` or inside it. No exit events are fired, and the form
// stays without a focused control until something sets one.
void TCustomForm::DefocusControl(TWinControl* control, bool) {
    if (control == this)
        return;
    if (control->ContainsControl(FFocusedControl))
        FFocusedControl = nullptr;
    if (control->ContainsControl(FActiveControl))
        FActiveControl = nullptr;
}

// Drops pointers to a component that is going away, so that neither focus field is left dangling.
void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation != opRemove)
        return;
    if (component == FActiveControl)
        FActiveControl = nullptr;
    if (component == FFocusedControl)
        FFocusedControl = nullptr;
}

// Walks the tab order as a ring, starting beside `current`, and returns the first control that can
// take the focus. Null means a full round found none.
TWinControl* TCustomForm::FindNextControl(TWinControl* current, bool forward,
                                          bool checkTabStop) const {
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    int count = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // With `current` null or not in the list, the start is placed so that the first step lands on
    // an end: of four controls, forward goes from 3 to 0 and backward from 0 to 3.
    if (start == count)
        start = forward ? count - 1 : 0;
    int i = start;
    // The test comes after the step, so the starting control is tried last and may be returned
    // itself when it is the only candidate.
    do {
        i = forward ? (i + 1) % count : (i - 1 + count) % count;
        TWinControl* candidate = list[static_cast<size_t>(i)];
        if (candidate->CanFocus() && (!checkTabStop || candidate->TabStop()))
            return candidate;
    } while (i != start);
    return nullptr;
}

void TCustomForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    if (TWinControl* next = FindNextControl(current, forward, checkTabStop))
        next->SetFocus();
}

void TCustomForm::SelectFirst() {
    if (TWinControl* first = FindNextControl(nullptr, true, true))
        first->SetFocus();
}

bool TCustomForm::Active() const {
    return Screen->ActiveForm() == this;
}

void TCustomForm::SetVisible(bool visible) {
    if (visible == Visible())
        return;
    // Thrown before anything changes, so the form keeps the visibility it had. Asking for the
    // current state has already returned above and does no harm.
    if (FFormState & fsShowing)
        throw EInvalidOperation("Cannot change Visible in OnShow or OnHide");
    TWinControl::SetVisible(visible);
    ShowingChanged(visible);
}

void TCustomForm::BringToFront() {
    // A form behind a modal window stays behind it.
    if (!Visible() || !Enabled())
        return;
    Screen->SetActiveForm(this);
    Screen->BringToFront(this);
}

// While loading or being destroyed, the form changes visibility without events and without telling
// Screen.
void TCustomForm::ShowingChanged(bool visible) {
    if (ComponentState() & (csLoading | csDestroying))
        return;
    // Makes SetVisible refuse changes while the handlers run. The catch block clears it too, or a
    // throwing handler would lock the form's visibility for good.
    FFormState |= fsShowing;
    try {
        if (visible) {
            // The window has to exist before centring, because CreateHandle may change the size to
            // fit the limits. On an 800 x 600 screen a 320 x 240 form goes to (240, 180).
            HandleNeeded();
            if (Position == poScreenCenter)
                SetBounds((Screen->Width() - FWidth) / 2, (Screen->Height() - FHeight) / 2, FWidth,
                          FHeight);
            // OnShow runs after centring, so a position set by the handler stands.
            DoShow();
        } else {
            DoHide();
        }
    } catch (...) {
        FFormState &= ~fsShowing;
        throw;
    }
    FFormState &= ~fsShowing;
    // Screen is told once the flag is clear, so code reached from here may change Visible again.
    if (visible)
        Screen->FormShown(this);
    else
        Screen->FormHidden(this);
}

void TCustomForm::Activated() {
    if (OnActivate)
        OnActivate(this);
    // A form that still has a focused control keeps it. Otherwise the remembered active control is
    // used if it can take the focus, and failing that the first tab stop.
    if (FFocusedControl || !Visible())
        return;
    if (FActiveControl && FActiveControl->CanFocus())
        FocusControl(FActiveControl);
    else
        SelectFirst();
}

void TCustomForm::Deactivated() {
    if (OnDeactivate)
        OnDeactivate(this);
}

void TCustomForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide() {
    if (OnHide)
        OnHide(this);
}

void TCustomForm::DoClose(TCloseAction& action) {
    if (OnClose)
        OnClose(this, action);
}

void TCustomForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

bool TCustomForm::CloseQuery() {
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

// A modal form only records mrCancel here. The ShowModal loop then calls CloseModal, which asks
// CloseQuery and fires OnClose, so doing either here would run the handlers twice.
void TCustomForm::Close() {
    if (IsModal()) {
        FModalResult = mrCancel;
        return;
    }
    if (!CloseQuery())
        return;
    TCloseAction action = caHide;
    // OnClose may delete the form outright; nothing of it may be touched then, whatever the action
    // says.
    auto life = Life();
    DoClose(action);
    if (!life.Alive())
        return;
    switch (action) {
    case caNone:
        break;
    case caHide:
        Hide();
        break;
    case caMinimize:
        WindowState = wsMinimized;
        break;
    case caFree:
        Release();
        break;
    }
}

// Answers whether the modal loop may end. A refusal by OnCloseQuery, or caNone from OnClose,
// resets the result to mrNone so that the loop carries on; actions other than caNone and caFree
// end it and leave the hiding to ShowModal.
bool TCustomForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    switch (action) {
    case caNone:
        FModalResult = mrNone;
        return false;
    case caFree:
        Release();
        return true;
    default:
        return true;
    }
}

// Deletion is posted rather than done here, so the form outlives the current call, and ShowModal
// can still read its result after caFree. WndProc deletes it when CM_RELEASE arrives.
void TCustomForm::Release() {
    PostMessage(Handle(), CM_RELEASE, 0, 0);
}

// Blocks until the form is closed and returns its result, or mrCancel if the form was destroyed
// meanwhile. The form must be hidden, enabled and not already modal.
TModalResult TCustomForm::ShowModal() {
    if (Visible() || !Enabled() || IsModal())
        throw EInvalidOperation("Cannot make a visible window modal");
    TCustomForm* previous = Screen->ActiveForm();
    auto previousLife = previous ? previous->Life() : TComponent::TLife();
    auto life = Life();
    std::unique_ptr<TTaskWindowList> disabled = DisableTaskWindows(Handle());
    FFormState |= fsModal;
    // Clears the result of an earlier run, which would otherwise close the form on the first pass.
    FModalResult = mrNone;
    // Shared by the normal and the exception path, so the other windows are enabled again either
    // way. This form and the previously active one may both be gone by now, hence the two life
    // tests.
    auto finish = [&] {
        if (life.Alive()) {
            FFormState &= ~fsModal;
            if (Visible())
                Hide();
        }
        EnableTaskWindows(std::move(disabled));
        if (previous && previousLife.Alive() && previous->Visible())
            Screen->SetActiveForm(previous);
    };
    try {
        Show();
        while (true) {
            Application->ProcessMessages();
            if (!life.Alive())
                break;
            // Hiding the form by any route, such as a handler calling Hide(), counts as
            // cancelling.
            if (FModalResult == mrNone && !Visible())
                FModalResult = mrCancel;
            if (FModalResult != mrNone && CloseModal())
                break;
            // Waiting comes last, so a result set in OnShow or by a message just processed is
            // acted on at once instead of after the next message.
            Application->WaitMessage();
        }
    } catch (...) {
        finish();
        throw;
    }
    // Taken before finish(), whose Hide() runs OnHide; that handler could change the result or
    // delete the form.
    TModalResult result = life.Alive() ? FModalResult : mrCancel;
    finish();
    return result;
}

// Answers whether the key was used up. Tab visits tab stops only, while the arrows also reach
// controls without TabStop. Both count as handled even when the focus has nowhere to go.
bool TCustomForm::DialogKey(WORD key, TShiftState shift) {
    if (shift & (ssAlt | ssCtrl))
        return false;
    switch (key) {
    case VK_TAB:
        SelectNext(FFocusedControl, !(shift & ssShift), true);
        return true;
    case VK_LEFT:
    case VK_UP:
        SelectNext(FFocusedControl, false, false);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        SelectNext(FFocusedControl, true, false);
        return true;
    case VK_RETURN:
    case VK_ESCAPE: {
        std::vector<TWinControl*> list;
        GetTabOrderList(list);
        // Return and Escape are offered in tab order to each control that can take the focus,
        // until one acts on them.
        for (TWinControl* control : list)
            if (control->CanFocus() && control->HandleDialogKey(key, shift))
                return true;
        return false;
    }
    default:
        return false;
    }
}

namespace {

// The controls that the accelerator `key` moves the focus to, each once.
void CollectAcceleratorTargets(TWinControl* container, char key,
                               std::vector<TWinControl*>& targets) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        if (!control->Visible() || !control->IsEnabled())
            continue;
        if (TWinControl* target = control->AcceleratorTarget(key))
            if (std::find(targets.begin(), targets.end(), target) == targets.end())
                targets.push_back(target);
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            CollectAcceleratorTargets(windowed, key, targets);
    }
}

// Depth first: a container is asked before its children, and the first taker ends the search, so
// of two controls with the same accelerator the earlier one gets it.
bool AccelerateIn(TWinControl* container, char key) {
    for (int i = 0; i < container->ControlCount(); ++i) {
        TControl* control = container->Controls(i);
        // Skipping a hidden or disabled container skips everything inside it as well.
        if (!control->Visible() || !control->IsEnabled())
            continue;
        if (control->DialogChar(key))
            return true;
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            if (AccelerateIn(windowed, key))
                return true;
    }
    return false;
}

} // namespace

bool TCustomForm::Accelerate(char key) {
    if (!Enabled())
        return false;
    std::vector<TWinControl*> targets;
    CollectAcceleratorTargets(this, key, targets);
    if (targets.size() < 2)
        return AccelerateIn(this, key);
    // Controls that share the accelerator: it moves the focus to the next of them in tab order
    // after the focused control, and presses none.
    std::vector<TWinControl*> order;
    GetTabOrderList(order);
    const int count = static_cast<int>(order.size());
    auto place = [&](TWinControl* control) {
        return static_cast<int>(std::find(order.begin(), order.end(), control) - order.begin());
    };
    const int focused = FFocusedControl ? place(FFocusedControl) : count;
    auto distance = [&](TWinControl* control) {
        return (place(control) - focused - 1 + 2 * (count + 1)) % (count + 1);
    };
    TWinControl* next =
        *std::min_element(targets.begin(), targets.end(), [&](TWinControl* a, TWinControl* b) {
            return distance(a) < distance(b);
        });
    next->SetFocus();
    return true;
}

void TCustomForm::DefinePublished(TPublished&) {}

void TCustomForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case WM_NEXTDLGCTL:
        // With LParam set, WParam is the window handle to focus, and handles outside this form are
        // ignored. Otherwise WParam 0 means the next tab stop and any other value the previous
        // one.
        if (message.LParam) {
            if (TWinControl* control = FindControl(static_cast<HWND>(message.WParam)))
                if (GetParentForm(control) == this && control->CanFocus())
                    control->SetFocus();
        } else {
            SelectNext(FFocusedControl, message.WParam == 0, true);
        }
        return;
    // The sender has already filled in the default limits, so leaving the structure untouched
    // accepts them.
    case WM_GETMINMAXINFO:
        return;
    case CM_RELEASE:
        // No member may be used after this, so the case returns at once.
        delete this;
        return;
    default:
        TWinControl::WndProc(message);
    }
}

bool TCustomForm::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    auto integer = [&] { return static_cast<int>(value.AsInteger()); };
    if (SetCaptionProperty(name, value))
        return true;
    if (SameText(name, "ClientWidth"))
        SetClientWidth(integer());
    else if (SameText(name, "ClientHeight"))
        SetClientHeight(integer());
    else if (SameText(name, "BorderStyle"))
        SetBorderStyle(IdentValue(value, FormBorderStyleNames, name));
    else if (SameText(name, "BorderIcons"))
        BorderIcons = SetValue(value, BorderIconNames, name);
    else if (SameText(name, "Position"))
        Position = IdentValue(value, PositionNames, name);
    else if (SameText(name, "FormStyle"))
        FormStyle = IdentValue(value, FormStyleNames, name);
    else if (SameText(name, "WindowState"))
        WindowState = IdentValue(value, WindowStateNames, name);
    else if (SameText(name, "Visible"))
        FShowWhenLoaded = value.AsBool();
    else if (SameText(name, "KeyPreview"))
        KeyPreview = value.AsBool();
    else if (SameText(name, "PixelsPerInch"))
        PixelsPerInch = integer();
    else if (SameText(name, "TextHeight"))
        TextHeight = integer();
    else if (SameText(name, "Scaled") || SameText(name, "OldCreateOrder") ||
             SameText(name, "AutoScroll") || SameText(name, "HorzScrollBar.Visible") ||
             SameText(name, "VertScrollBar.Visible"))
        value.AsBool(); // positions are pixels and never scaled; no form here scrolls
    else if (SameText(name, "HorzScrollBar.Range") || SameText(name, "VertScrollBar.Range"))
        value.AsInteger();
    else if (SameText(name, "Icon.Data"))
        value.AsBinary();
    else if (SameText(name, "ActiveControl"))
        reader.Reference(value.AsIdent(), [this](TComponent* component) {
            auto* control = dynamic_cast<TWinControl*>(component);
            if (!control)
                throw EConvertError("ActiveControl names " + component->Name() +
                                    ", which cannot take the focus");
            SetActiveControl(control);
        });
    else if (SameText(name, "OnCreate"))
        OnCreate = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnShow"))
        OnShow = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnHide"))
        OnHide = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnClose"))
        OnClose = EventHandler<TCloseEvent>(reader, value);
    else if (SameText(name, "OnCloseQuery"))
        OnCloseQuery = EventHandler<TCloseQueryEvent>(reader, value);
    else if (SameText(name, "OnActivate"))
        OnActivate = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnDeactivate"))
        OnDeactivate = EventHandler<TNotifyEvent>(reader, value);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
