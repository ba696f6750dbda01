/*
 * Keeps the check state and moves it on for each kind of user input. Mouse, Space and accelerator
 * all end in Toggle, which picks the next state and hands it to SetState, where the state is
 * stored and the click raised.
 */
#include "platform/controls/CheckBox.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 97, 17);
    SetTabStop(true);
}

void TCheckBox::SetState(TCheckBoxState state) {
    if (state == FState)
        return;
    // Stored before Click, so a handler reads the new state, and one that sets the same state
    // again returns above instead of recursing. Nothing fires while the form is loading.
    FState = state;
    if (!(ComponentState() & csLoading))
        Click();
}

void TCheckBox::Toggle() {
    // With AllowGrayed the cycle is unchecked, grayed, checked, unchecked. Without it a grayed box
    // still moves on to checked.
    switch (FState) {
    case cbUnchecked:
        SetState(AllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCheckBox::MouseClick(TPoint) {
    Toggle();
}

TWinControl* TCheckBox::AcceleratorTarget(char key) {
    return IsAccel(key, Caption()) && CanFocus() ? this : nullptr;
}

bool TCheckBox::DialogChar(char key) {
    if (!AcceleratorTarget(key))
        return false;
    SetFocus();
    Toggle();
    return true;
}

void TCheckBox::DefaultKeyUp(WORD key, TShiftState shift) {
    // Acts on release, and only with no modifier held.
    if (key == VK_SPACE && shift == 0)
        Toggle();
}

bool TCheckBox::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    if (SameText(name, "Checked"))
        SetChecked(value.AsBool());
    else if (SameText(name, "State"))
        SetState(IdentValue(value, CheckBoxStateNames, name));
    else if (SameText(name, "AllowGrayed"))
        AllowGrayed = value.AsBool();
    else if (SameText(name, "Alignment")) {
        // The box stands left or right of its caption; it has no centre.
        const TAlignment alignment = IdentValue(value, AlignmentNames, name);
        if (alignment == taCenter)
            ThrowNotAValue(value.AsIdent(), name);
        Alignment = alignment;
    } else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
