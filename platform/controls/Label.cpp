/*
 * Shows a caption that can size itself to its text and stand in for a control that takes the
 * focus. AdjustSize works out the bounds, while the accelerator methods pass the focus to the
 * linked control. That link is a bare pointer: SetFocusControl registers for the control's
 * removal, and Notification clears the pointer when it comes.
 */
#include "platform/controls/Label.h"

#include "platform/CharCase.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/Properties.h"

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBoundsDirect(0, 0, 65, 17);
}

TLabel::~TLabel() {
    Destroying();
    // Withdraws the registration, so the linked control keeps no reference to a destroyed label.
    SetFocusControl(nullptr);
}

void TLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!FAutoSize || WordWrap || (ComponentState() & csLoading))
        return;
    // The accelerator mark takes no width when it is shown as a hotkey.
    std::string text = ShowAccelChar ? StripHotkey(Caption()) : Caption();
    int width = static_cast<int>(text.size()) * CharWidthPixels;
    int height = FontLineHeight(Font());
    // A right-aligned label keeps its right edge, a centred one its centre.
    int left = FLeft;
    // With left 10, width 65 and a new width of 40, right alignment gives left 35, keeping the
    // edge at 75; centring gives 10 + 25 / 2 = 22.
    if (Alignment == taRightJustify)
        left = FLeft + FWidth - width;
    else if (Alignment == taCenter)
        left = FLeft + (FWidth - width) / 2;
    SetBounds(left, FTop, width, height);
}

void TLabel::SetFocusControl(TWinControl* control) {
    // Returning early avoids registering twice for one control.
    if (control == FFocusControl)
        return;
    if (FFocusControl)
        RemoveFreeNotification(FFocusControl);
    FFocusControl = control;
    if (control)
        FreeNotification(control);
}

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl)
        FFocusControl = nullptr;
}

TWinControl* TLabel::AcceleratorTarget(char key) {
    // The target is the linked control, never the label; without one that can take the focus,
    // DialogChar leaves the key unused.
    if (!ShowAccelChar || !FFocusControl || !IsAccel(key, Caption()) || !FFocusControl->CanFocus())
        return nullptr;
    return FFocusControl;
}

bool TLabel::DialogChar(char key) {
    TWinControl* target = AcceleratorTarget(key);
    if (!target)
        return false;
    target->SetFocus();
    return true;
}

bool TLabel::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    if (SameText(name, "Alignment"))
        Alignment = IdentValue(value, AlignmentNames, name);
    else if (SameText(name, "Layout"))
        Layout = IdentValue(value, TextLayoutNames, name);
    else if (SameText(name, "AutoSize"))
        SetAutoSize(value.AsBool());
    else if (SameText(name, "Transparent"))
        Transparent = value.AsBool();
    else if (SameText(name, "WordWrap"))
        WordWrap = value.AsBool();
    else if (SameText(name, "ShowAccelChar"))
        ShowAccelChar = value.AsBool();
    else if (SameText(name, "FocusControl"))
        reader.Reference(value.AsIdent(), [this](TComponent* component) {
            // Runs when the reader supplies the named component. Only a TWinControl is accepted,
            // as DialogChar must be able to focus it.
            auto* control = dynamic_cast<TWinControl*>(component);
            if (!control)
                throw EConvertError("FocusControl names " + component->Name() +
                                    ", which cannot take the focus");
            SetFocusControl(control);
        });
    else
        return TGraphicControl::SetProperty(reader, name, value);
    return true;
}
