/*
 * Keeps a whole number as the text of an edit; there is no separate number field. Reading parses
 * the text and clamps it, writing clamps first and then sets the text. The arrow keys go through
 * both, and typed characters are filtered before the base edit gets them.
 */
#include "platform/controls/SpinEdit.h"

#include "platform/CharCase.h"
#include "platform/Conversions.h"

#include <algorithm>

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
    SetBoundsDirect(0, 0, 121, 26);
    SetText("0");
}

int TSpinEdit::CheckValue(int value) const {
    // The bounds may stand in either order, as std::clamp needs low before high: MinValue 5 with
    // MaxValue still 0 limits to 0..5.
    if (FMaxValue == FMinValue)
        return value;
    return std::clamp(value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

int TSpinEdit::Value() const {
    return CheckValue(StrToIntDef(GetText(), FMinValue));
}

void TSpinEdit::SetValue(int value) {
    SetText(IntToStr(CheckValue(value)));
}

void TSpinEdit::SetMinValue(int value) {
    FMinValue = value;
    // While loading, the text is left alone: a Value of 50 would be cut to 5 if MinValue 5 came
    // before MaxValue 100.
    if (!(ComponentState() & csLoading))
        SetValue(Value());
}

void TSpinEdit::SetMaxValue(int value) {
    FMaxValue = value;
    if (!(ComponentState() & csLoading))
        SetValue(Value());
}

bool TSpinEdit::WantsKey(WORD key, TShiftState shift) const {
    return key == VK_UP || key == VK_DOWN || TCustomEdit::WantsKey(key, shift);
}

void TSpinEdit::DefaultKeyDown(WORD key, TShiftState shift) {
    if (key == VK_UP || key == VK_DOWN) {
        if (ReadOnly)
            return;
        SetValue(Value() + (key == VK_UP ? Increment : -Increment));
        Modified = true;
        return;
    }
    TCustomEdit::DefaultKeyDown(key, shift);
}

void TSpinEdit::DefaultChar(char key) {
    // Only what can make a number gets in.
    if (!EditorEnabled)
        return;
    // The unsigned cast puts bytes above 127 among the refused ones; control characters below the
    // space pass on to the base edit.
    if (static_cast<unsigned char>(key) >= ' ' && !(key >= '0' && key <= '9') && key != '-')
        return;
    TCustomEdit::DefaultChar(key);
}

bool TSpinEdit::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SameText(name, "MinValue"))
        SetMinValue(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "MaxValue"))
        SetMaxValue(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "Value"))
        SetText(IntToStr(value.AsInteger()));
    else if (SameText(name, "Increment"))
        Increment = static_cast<int>(value.AsInteger());
    else if (SameText(name, "EditorEnabled"))
        EditorEnabled = value.AsBool();
    else
        return TCustomEdit::SetProperty(reader, name, value);
    return true;
}
