#include "platform/classes/Control.h"

#include "platform/CharCase.h"
#include "platform/app/DisplayDriver.h"
#include "platform/classes/Form.h"
#include "platform/classes/Properties.h"
#include "platform/classes/WinControl.h"

#include <algorithm>

TControl::TControl(TComponent* owner) : TComponent(owner) {
    FFont.OnChange = [this] {
        // A change that does not come from the parent makes the font the control's own.
        // FFontFromParent, set by ParentFontChanged, tells the two apart.
        if (!FFontFromParent)
            FParentFont = false;
        FontChanged();
        AdjustSize();
        if (auto* self = dynamic_cast<TWinControl*>(this))
            self->NotifyChildrenFont();
    };
}

TControl::~TControl() {
    Destroying();
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot have itself as its parent");
    // Prevents a cycle in the parent chain, which would make walks such as ClientOrigin and
    // IsEnabled endless.
    if (auto* self = dynamic_cast<TWinControl*>(this);
        self && parent && self->ContainsControl(parent))
        throw EInvalidOperation("A control cannot be placed inside one of its own children");
    if (FParent)
        FParent->RemoveControl(this);
    if (parent) {
        parent->InsertControl(this);
        // Only after InsertControl, because ParentFontChanged and ParentColorChanged do nothing
        // while FParent is null. A control that is merely detached keeps its last font and colour.
        if (FParentFont)
            ParentFontChanged();
        if (FParentColor)
            ParentColorChanged();
    }
}

void TControl::SetParentComponent(TComponent* parent) {
    auto* windowed = dynamic_cast<TWinControl*>(parent);
    if (!windowed)
        throw EComponentError(std::string(ClassName()) + " cannot be placed inside a " +
                              std::string(parent->ClassName()));
    SetParent(windowed);
}

// Stores the bounds without calling BoundsChanged or realigning the parent.
void TControl::SetBoundsDirect(int left, int top, int width, int height) {
    // Coordinates of the old platform are 16-bit; keeping them so means that no sum of a
    // position and a size can overflow, whatever a resource says.
    FLeft = std::clamp(left, -32768, 32767);
    FTop = std::clamp(top, -32768, 32767);
    // A width of -5 is stored as 0, one of 40000 as 32767.
    FWidth = std::clamp(width, 0, 32767);
    FHeight = std::clamp(height, 0, 32767);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    int oldWidth = FWidth, oldHeight = FHeight, oldLeft = FLeft, oldTop = FTop;
    SetBoundsDirect(left, top, width, height);
    // Compares the clamped values, so asking for 40000 when the width is already 32767 counts as
    // no change.
    if (FLeft == oldLeft && FTop == oldTop && FWidth == oldWidth && FHeight == oldHeight)
        return;
    BoundsChanged(FWidth != oldWidth || FHeight != oldHeight);
}

void TControl::BoundsChanged(bool) {
    // A control with alNone takes no part in the parent's layout, so moving it needs no
    // realignment.
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

void TControl::SetClientWidth(int width) {
    // Adds the present frame: with a width of 100 and a client width of 92, asking for 200 sets
    // 208.
    SetWidth(width + (FWidth - ClientWidth()));
}

void TControl::SetClientHeight(int height) {
    SetHeight(height + (FHeight - ClientHeight()));
}

// Sums positions up the parent chain; a parent origin of (100, 50) and a control at (10, 20) give
// (110, 70). The topmost control's position is taken as screen coordinates.
TPoint TControl::ClientOrigin() const {
    if (!FParent)
        return {FLeft, FTop};
    TPoint origin = FParent->ClientOrigin();
    return {origin.X + FLeft, origin.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint point) const {
    TPoint origin = ClientOrigin();
    return {origin.X + point.X, origin.Y + point.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
    TPoint origin = ClientOrigin();
    return {point.X - origin.X, point.Y - origin.Y};
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign)
        return;
    FAlign = align;
    // Also needed when the new value is alNone, as the siblings may take the space given up.
    if (FParent)
        FParent->Realign();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible)
        return;
    FVisible = visible;
    // FVisible is already false when the form is asked to move the focus away, so the form sees
    // the new state. A form being hidden itself is left out.
    if (!visible)
        if (auto* self = dynamic_cast<TWinControl*>(this))
            if (TCustomForm* form = GetParentForm(this); form && form != this)
                form->DefocusControl(self, false);
    VisibleChanged();
    if (FParent && FAlign != alNone)
        FParent->Realign();
}

// Needs an unbroken chain of visible parents; by this rule a control without a parent is not
// showing.
bool TControl::Showing() const {
    return FVisible && FParent && FParent->Showing();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled)
        return;
    FEnabled = enabled;
    if (!enabled)
        if (auto* self = dynamic_cast<TWinControl*>(this))
            if (TCustomForm* form = GetParentForm(this); form && form != this)
                form->DefocusControl(self, false);
    EnabledChanged();
}

// Differs from the control's own flag: one disabled ancestor is enough to disable it.
bool TControl::IsEnabled() const {
    for (const TControl* control = this; control; control = control->FParent)
        if (!control->FEnabled)
            return false;
    return true;
}

void TControl::SetText(const std::string& text) {
    if (text == GetText())
        return;
    FText = text;
    TextChanged();
    AdjustSize();
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == FParentFont)
        return;
    FParentFont = parentFont;
    // Switching the flag off keeps the current font; switching it on copies the parent's at once.
    if (parentFont)
        ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent)
        return;
    // The flag must surround Assign, or the OnChange handler would take the copied font for the
    // control's own and clear FParentFont.
    FFontFromParent = true;
    FFont.Assign(FParent->Font());
    FFontFromParent = false;
}

void TControl::SetColor(TColor color) {
    // Cleared before the comparison, so setting the colour the control already has still detaches
    // it from the parent.
    FParentColor = false;
    if (color == FColor)
        return;
    FColor = color;
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->NotifyChildrenColor();
}

void TControl::SetParentColor(bool parentColor) {
    if (parentColor == FParentColor)
        return;
    FParentColor = parentColor;
    if (parentColor)
        ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent)
        return;
    // Assigned directly because SetColor would clear FParentColor and end the inheritance.
    FColor = FParent->Color();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->NotifyChildrenColor();
}

void TControl::Repaint() {
    if (TDisplayDriver* driver = DisplayDriver())
        driver->RepaintRequested(this);
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

// By default the position is dropped; controls that care where they were hit override this.
void TControl::MouseClick(TPoint) {
    Click();
}

void TControl::MouseDblClick(TPoint) {
    DblClick();
}

bool TControl::DialogChar(char) {
    return false;
}

void TControl::Show() {
    SetVisible(true);
    BringToFront();
}

void TControl::BringToFront() {
    if (FParent)
        FParent->SetChildZ(this, true);
}

void TControl::SendToBack() {
    if (FParent)
        FParent->SetChildZ(this, false);
}

void TControl::Loaded() {
    TComponent::Loaded();
    // Properties arrive one at a time while loading, so the size is settled again once all are in
    // place.
    AdjustSize();
}

// SetProperty below does not call this, so a class that publishes Caption has to do so itself.
bool TControl::SetCaptionProperty(std::string_view name, const FormValue& value) {
    if (!SameText(name, "Caption"))
        return false;
    SetCaption(value.AsString());
    return true;
}

bool TControl::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    auto integer = [&] { return static_cast<int>(value.AsInteger()); };
    if (SameText(name, "Left"))
        SetLeft(integer());
    else if (SameText(name, "Top"))
        SetTop(integer());
    else if (SameText(name, "Width"))
        SetWidth(integer());
    else if (SameText(name, "Height"))
        SetHeight(integer());
    else if (SameText(name, "Align"))
        SetAlign(IdentValue(value, AlignNames, name));
    else if (SameText(name, "Visible"))
        SetVisible(value.AsBool());
    else if (SameText(name, "Enabled"))
        SetEnabled(value.AsBool());
    else if (SameText(name, "Color"))
        SetColor(ColorValue(value));
    else if (SameText(name, "ParentColor"))
        SetParentColor(value.AsBool());
    else if (SameText(name, "ParentFont"))
        SetParentFont(value.AsBool());
    else if (name.size() > 5 && SameText(name.substr(0, 5), "Font."))
        return FFont.SetProperty(name.substr(5), value);
    else if (SameText(name, "Hint"))
        Hint = value.AsString();
    else if (SameText(name, "ShowHint"))
        ShowHint = value.AsBool();
    else if (SameText(name, "ParentShowHint") || SameText(name, "ParentCtl3D") ||
             SameText(name, "Ctl3D"))
        value.AsBool(); // the look of the old platform's frames; nothing here draws them
    else if (SameText(name, "Cursor"))
        Cursor = CursorValue(value);
    else if (SameText(name, "DragCursor"))
        CursorValue(value);
    else if (SameText(name, "DragMode"))
        IdentValue(value, DragModeNames, name); // no control here is dragged
    else if (SameText(name, "HelpContext"))
        HelpContext = integer();
    else if (SameText(name, "OnClick"))
        OnClick = EventHandler<TNotifyEvent>(reader, value);
    else if (SameText(name, "OnDblClick"))
        OnDblClick = EventHandler<TNotifyEvent>(reader, value);
    else
        return TComponent::SetProperty(reader, name, value);
    return true;
}

// The search starts with the control itself, so a form gets itself back; SetVisible and SetEnabled
// compare with `this` for that reason.
TCustomForm* GetParentForm(const TControl* control) {
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* form = dynamic_cast<const TCustomForm*>(c))
            return const_cast<TCustomForm*>(form);
    return nullptr;
}

char AcceleratorOf(std::string_view caption) {
    // Stops one short of the end, so a trailing '&' marks nothing.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            // Skips both halves of "&&", a literal ampersand: "A && &B" yields 'B'.
            ++i;
            continue;
        }
        return UpCase(caption[i + 1]);
    }
    return 0;
}

// "Save && &Exit" becomes "Save & Exit"; a single '&' at the very end is dropped.
std::string StripHotkey(std::string_view caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        text += caption[i];
    }
    return text;
}

bool IsAccel(char key, std::string_view caption) {
    char accel = AcceleratorOf(caption);
    // Without the test for 0, a key of 0 would match every caption that has no accelerator.
    return accel != 0 && accel == UpCase(key);
}
