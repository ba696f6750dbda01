#include "platform/controls/Panels.h"

#include "platform/CharCase.h"
#include "platform/classes/Form.h"
#include "platform/classes/Properties.h"

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 185, 41);
}

TRect TPanel::AlignRect() const {
    // The inset applies to each side. A BorderWidth of 2, a single border and two bevels of width
    // 1 add up to 5, so a client area of 100 by 40 leaves (5, 5, 95, 35). The defaults give 1.
    int inset = BorderWidth + (BorderStyle == bsSingleBorder ? 1 : 0);
    if (BevelOuter != bvNone)
        inset += BevelWidth;
    if (BevelInner != bvNone)
        inset += BevelWidth;
    TRect rect = ClientRect();
    return {rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset};
}

bool TPanel::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    if (SameText(name, "Alignment"))
        Alignment = IdentValue(value, AlignmentNames, name);
    else if (SameText(name, "BevelInner"))
        BevelInner = IdentValue(value, PanelBevelNames, name);
    else if (SameText(name, "BevelOuter"))
        BevelOuter = IdentValue(value, PanelBevelNames, name);
    else if (SameText(name, "BevelWidth"))
        BevelWidth = static_cast<int>(value.AsInteger());
    else if (SameText(name, "BorderWidth"))
        BorderWidth = static_cast<int>(value.AsInteger());
    else if (SameText(name, "BorderStyle"))
        BorderStyle = IdentValue(value, ControlBorderStyleNames, name);
    else if (SameText(name, "Locked"))
        value.AsBool();
    else
        return TWinControl::SetProperty(reader, name, value);
    Realign();
    return true;
}

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 185, 105);
}

TWinControl* TGroupBox::AcceleratorTarget(char key) {
    if (!IsAccel(key, Caption()) || !GetParentForm(this))
        return nullptr;
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    for (TWinControl* control : list)
        if (control->CanFocus() && control->TabStop())
            return control;
    return nullptr;
}

bool TGroupBox::DialogChar(char key) {
    TWinControl* target = AcceleratorTarget(key);
    if (!target)
        return false;
    target->SetFocus();
    return true;
}

bool TGroupBox::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    return TWinControl::SetProperty(reader, name, value);
}
