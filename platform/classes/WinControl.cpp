/*
 * Gives windowed controls their handles, messages, children, tab order, focus and alignment. A
 * table maps handles to controls: SendMessage looks the control up and runs its WndProc through
 * Perform at once, while PostMessage queues a copy that DeliverPostedMessage sends later. A
 * control keeps its children in one list for stacking and its windowed children in a second one
 * for tabbing; InsertControl and RemoveControl update both along with the child's FParent. Changes
 * to aligned children or to the size lead to Realign, which does nothing during loading, so Loaded
 * sorts the tab list and then lays out once.
 */
#include "platform/classes/WinControl.h"

#include "platform/CharCase.h"
#include "platform/app/Screen.h"
#include "platform/classes/Form.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

namespace {

struct THandleTable {
    // A key present with a null control is a window that is no control; a missing key is no window
    // at all.
    std::unordered_map<HWND, TWinControl*> Windows;
    // Starts above 0 because an FHandle of 0 means "not made yet". Handles run 0x0100, 0x0102,
    // 0x0104.
    HWND Next = 0x0100;
};

// The table is built on the first call, so it is ready even for a control made during static
// initialization.
THandleTable& Handles() {
    static THandleTable table;
    return table;
}

std::deque<std::pair<HWND, TMessage>>& Posted() {
    static std::deque<std::pair<HWND, TMessage>> queue;
    return queue;
}

HWND NewHandle(TWinControl* control) {
    THandleTable& table = Handles();
    HWND handle = table.Next;
    table.Next += 2;
    table.Windows[handle] = control;
    return handle;
}

} // namespace

HWND AllocateWindowHandle() {
    return NewHandle(nullptr);
}

// Messages already queued for the window stay in the queue. NewHandle moves on instead of reusing
// the number, so they find no control when delivered.
void ReleaseWindowHandle(HWND window) {
    Handles().Windows.erase(window);
}

// Null means either an unknown handle or a window without a control; IsWindow tells the two apart.
TWinControl* FindControl(HWND window) {
    auto it = Handles().Windows.find(window);
    return it == Handles().Windows.end() ? nullptr : it->second;
}

bool IsWindow(HWND window) {
    return Handles().Windows.count(window) != 0;
}

// A result of 0 can mean that no control was found or that WndProc left the message unanswered.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    TWinControl* control = FindControl(window);
    return control ? control->Perform(msg, wParam, lParam) : 0;
}

// LParam is queued as a plain number. If it holds a pointer, the memory behind it must live until
// the message is delivered.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(window))
        return false;
    Posted().push_back({window, TMessage{msg, wParam, lParam, 0}});
    return true;
}

size_t PostedMessageCount() {
    return Posted().size();
}

bool DeliverPostedMessage() {
    if (Posted().empty())
        return false;
    // The message is copied and taken off the queue before it is sent, because its handler may
    // post or deliver others and so change the queue.
    auto [window, message] = Posted().front();
    Posted().pop_front();
    SendMessage(window, message.Msg, message.WParam, message.LParam);
    return true;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
    Destroying();
    // Reads the last child afresh on each turn, since every deletion shrinks the list. A child
    // that stayed in the list would be deleted twice.
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        delete child; // leaves the list through RemoveControl
    }
    if (FHandle)
        ReleaseWindowHandle(FHandle);
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EInvalidOperation("Control index out of bounds (" + std::to_string(index) + ")");
    return FControls[static_cast<size_t>(index)];
}

// The walk starts at `control` itself, so a control contains itself; null gives false.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

// FControls runs back to front, so the search goes backwards to meet the topmost child first. Only
// direct children are tested, and a disabled one still counts as hit.
TControl* TWinControl::ControlAtPos(TPoint point) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(point))
            return *it;
    return nullptr;
}

// The new child becomes the topmost and the last in tab order. It must have left its former parent
// before, as nothing here takes it out of another list.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    control->FParent = this;
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        FTabList.push_back(windowed);
    if (control->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* control) {
    // The focus is taken away before the unlinking, while the control's parent chain still leads
    // to the form.
    if (TCustomForm* form = GetParentForm(this))
        if (auto* windowed = dynamic_cast<TWinControl*>(control))
            form->DefocusControl(windowed, true);
    FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), control), FTabList.end());
    control->FParent = nullptr;
    if (control->Align() != alNone && !(ComponentState() & csDestroying))
        Realign();
}

// The front is the end of the list. Tab order is kept apart and does not change; a control that is
// no child is ignored.
void TWinControl::SetChildZ(TControl* control, bool front) {
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    if (front)
        FControls.push_back(control);
    else
        FControls.insert(FControls.begin(), control);
}

void TWinControl::NotifyChildrenFont() {
    for (TControl* child : FControls)
        child->ParentFontChanged();
}

void TWinControl::NotifyChildrenColor() {
    for (TControl* child : FControls)
        child->ParentColorChanged();
}

int TWinControl::TabOrder() const {
    if (ComponentState() & csReading)
        return FStoredTabOrder;
    TWinControl* parent = Parent();
    if (!parent)
        return -1;
    auto& list = parent->FTabList;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

// The position counts the list without this control, which is why it is taken out before the
// clamp. With A, B, C, giving A the order 5 leaves B, C, clamps 5 to 2 and yields B, C, A. A
// negative order moves it to the front.
void TWinControl::SetTabOrder(int tabOrder) {
    if (ComponentState() & csReading) {
        FStoredTabOrder = tabOrder;
        return;
    }
    TWinControl* parent = Parent();
    if (!parent)
        return;
    auto& list = parent->FTabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    int count = static_cast<int>(list.size());
    int at = std::clamp(tabOrder, 0, count);
    list.insert(list.begin() + at, this);
}

// Appends to `list` without clearing it, each child ahead of its own children. Hidden, disabled
// and non-TabStop controls are included, so the caller has to filter them.
void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
    for (TWinControl* child : FTabList) {
        list.push_back(child);
        child->GetTabOrderList(list);
    }
}

void TWinControl::Loaded() {
    // Sort the tab list by the orders read; children without one keep their place after them.
    std::vector<std::pair<long, TWinControl*>> keyed;
    for (size_t i = 0; i < FTabList.size(); ++i) {
        TWinControl* child = FTabList[i];
        // Stored orders 2, none and 0 give the keys 2, 1000001 and 0, so the third child comes
        // first, then the first, then the second.
        long key =
            child->FStoredTabOrder >= 0 ? child->FStoredTabOrder : 1000000L + static_cast<long>(i);
        keyed.push_back({key, child});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) {
        FTabList[i] = keyed[i].second;
        // Back to "none", so a value from this reading cannot affect a later sort.
        FTabList[i]->FStoredTabOrder = -1;
    }
    TControl::Loaded();
    // Has to follow the inherited Loaded, because Realign returns at once while csLoading is set.
    Realign();
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (!FHandle)
        CreateHandle();
}

// Asking for the parent's Handle makes it if needed, so making one child's handle makes those of
// all its ancestors.
void TWinControl::CreateParams(TCreateParams& params) {
    if (Parent())
        params.WndParent = Parent()->Handle();
}

void TWinControl::CreateHandle() {
    // FHandle is set before CreateParams runs, so a call to Handle from there returns this handle
    // instead of making a second one.
    FHandle = NewHandle(this);
    TCreateParams params;
    CreateParams(params);
    FOwnerWindow = params.WndParent;
}

LRESULT TWinControl::Perform(UINT msg, WPARAM wParam, LPARAM lParam) {
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TWinControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_SETTEXT:
        SetText(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
        message.Result = 1;
        break;
    case WM_GETTEXT: {
        std::string text = GetText();
        size_t size = message.WParam;
        // Without room for the terminator nothing is written. This also keeps `size - 1` below
        // from wrapping around at 0.
        if (size == 0 || !message.LParam) {
            message.Result = 0;
            break;
        }
        // Cuts the text to fit: "Hello" into a buffer of 4 gives "Hel" plus the terminator, and
        // the result is 3.
        size_t length = std::min(text.size(), size - 1);
        auto* buffer = reinterpret_cast<char*>(message.LParam);
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
        message.Result = static_cast<LRESULT>(length);
        break;
    }
    case WM_GETTEXTLENGTH:
        // The terminator is not counted, so a buffer for WM_GETTEXT needs one more than this.
        message.Result = static_cast<LRESULT>(GetText().size());
        break;
    default:
        break;
    }
}

// One hidden or disabled ancestor is enough to refuse the focus. The form is tested first, and the
// walk stops when it gets there.
bool TWinControl::CanFocus() const {
    TCustomForm* form = GetParentForm(this);
    if (!form || !form->Visible() || !form->Enabled())
        return false;
    for (const TControl* c = this; c && c != form; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

// Asks which control its form has as focused; whether that form is the active one is not
// considered.
bool TWinControl::Focused() const {
    TCustomForm* form = GetParentForm(this);
    return form && form->FocusedControl() == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm(this);
    if (!form || !CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // A form that focuses itself skips this step and is only brought to the front.
    if (form != this)
        form->FocusControl(this);
    // As on the old platform, focusing a control of another window activates that window.
    if (!form->Active() && form->Visible() && form->Enabled())
        form->BringToFront();
}

void TWinControl::KeyDown(WORD& key, TShiftState shift) {
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyPress(char& key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift) {
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

bool TWinControl::WantsKey(WORD, TShiftState) const {
    return false;
}

void TWinControl::DefaultKeyDown(WORD, TShiftState) {}

void TWinControl::DefaultChar(char) {}

void TWinControl::DefaultKeyUp(WORD, TShiftState) {}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

void TWinControl::Resize() {
    if (OnResize)
        OnResize(this);
}

// A pure move needs no layout, since children are placed relative to this control. OnResize comes
// after Realign, so its handler sees the children in their new places; it stays silent until a
// handle exists and loading is over.
void TWinControl::BoundsChanged(bool sizeChanged) {
    TControl::BoundsChanged(sizeChanged);
    if (!sizeChanged)
        return;
    Realign();
    if (HandleAllocated() && !(ComponentState() & csLoading))
        Resize();
}

void TWinControl::Realign() {
    // FAligning stops a nested layout if placing a child leads back here, which would work on a
    // half-used `rect`.
    if (FAligning || (ComponentState() & (csLoading | csDestroying)))
        return;
    FAligning = true;
    // `rect` is the space still free; each placed child cuts its strip off it.
    TRect rect = AlignRect();
    auto place = [&](TAlign align) {
        std::vector<TControl*> children;
        for (TControl* child : FControls)
            if (child->Align() == align && child->Visible())
                children.push_back(child);
        // Several children with the same alignment stack in the order of their places.
        std::stable_sort(children.begin(), children.end(), [&](TControl* a, TControl* b) {
            // The child nearest the edge goes first: for alBottom the one with the largest lower
            // edge, for alRight the one with the largest right edge. Equal edges keep their
            // back-to-front order.
            switch (align) {
            case alTop:
                return a->Top() < b->Top();
            case alBottom:
                return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft:
                return a->Left() < b->Left();
            case alRight:
                return a->Left() + a->Width() > b->Left() + b->Width();
            default:
                return false;
            }
        });
        for (TControl* child : children) {
            int w = child->Width(), h = child->Height();
            // In a free space of 200 x 100, an alTop child 20 high gets (0, 0, 200, 20), then an
            // alLeft child 50 wide gets (0, 20, 50, 80), and alClient is left with (50, 20, 150,
            // 80), as left, top, width, height.
            switch (align) {
            case alTop:
                child->SetBounds(rect.Left, rect.Top, rect.Width(), h);
                rect.Top += h;
                break;
            case alBottom:
                child->SetBounds(rect.Left, rect.Bottom - h, rect.Width(), h);
                rect.Bottom -= h;
                break;
            case alLeft:
                child->SetBounds(rect.Left, rect.Top, w, rect.Height());
                rect.Left += w;
                break;
            case alRight:
                child->SetBounds(rect.Right - w, rect.Top, w, rect.Height());
                rect.Right -= w;
                break;
            // `rect` is not reduced here, so several alClient children cover one another.
            case alClient:
                child->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
                break;
            default:
                break;
            }
        }
    };
    // The order decides the corners: top and bottom take the full width before left and right
    // share the height between them, and alClient must come last to get the rest.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        place(align);
    FAligning = false;
}

// Names match without regard to case. One not listed here goes to TControl, whose answer tells the
// reader whether it was known.
bool TWinControl::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    if (SameText(name, "TabOrder"))
        SetTabOrder(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "TabStop"))
        SetTabStop(value.AsBool());
    else if (SameText(name, "OnEnter"))
        OnEnter = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnExit"))
        OnExit = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnResize"))
        OnResize = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnKeyDown"))
        OnKeyDown = EventHandler<TKeyEvent>(reader, value);
    else if (SameText(name, "OnKeyPress"))
        OnKeyPress = EventHandler<TKeyPressEvent>(reader, value);
    else if (SameText(name, "OnKeyUp"))
        OnKeyUp = EventHandler<TKeyEvent>(reader, value);
    else
        return TControl::SetProperty(reader, name, value);
    return true;
}
