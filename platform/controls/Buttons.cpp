/*
 * Implements push buttons, buttons with a predefined kind, and speed buttons, which take no focus.
 * Double clicks, accelerators, dialog keys and the space bar all end in Click, so the effect of a
 * press belongs there. While a resource is read, each SetProperty handles its own names and passes
 * the rest to its base class. TBitBtn also remembers which properties were given, so that Loaded
 * can fill in only the others from the kind.
 */
#include "platform/controls/Buttons.h"

#include "platform/CharCase.h"
#include "platform/app/Application.h"
#include "platform/classes/Form.h"
#include "platform/classes/Properties.h"

namespace {

// Takes a number unchecked, so results beyond the named ones are possible; a name must be in the
// table.
TModalResult ModalResultValue(const FormValue& value) {
    if (value.IsInteger())
        return static_cast<TModalResult>(value.AsInteger());
    return IdentValue(value, ModalResultNames, "ModalResult");
}

} // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 75, 25);
    SetTabStop(true);
}

void TButton::Click() {
    // The form gets the result before the inherited Click runs, so code run from there finds it
    // set and can still change it.
    if (TCustomForm* form = GetParentForm(this))
        form->SetModalResult(FModalResult);
    TWinControl::Click();
}

void TButton::MouseDblClick(TPoint) {
    // A button takes a double click as a second click.
    Click();
}

// Null means that the key is not this button's or that it cannot take the focus; DialogChar uses
// this as its test.
TWinControl* TButton::AcceleratorTarget(char key) {
    return IsAccel(key, Caption()) && CanFocus() ? this : nullptr;
}

bool TButton::DialogChar(char key) {
    if (!AcceleratorTarget(key))
        return false;
    // SetFocus raises EInvalidOperation on a control that cannot take the focus; the CanFocus test
    // in AcceleratorTarget comes first for that reason.
    SetFocus();
    Click();
    return true;
}

bool TButton::HandleDialogKey(WORD key, TShiftState shift) {
    // Any modifier leaves the key unhandled, so Shift+Enter presses nothing.
    if (shift != 0)
        return false;
    // Esc presses the cancel button wherever the focus is.
    if (key == VK_ESCAPE && FCancel) {
        Click();
        return true;
    }
    if (key != VK_RETURN)
        return false;
    // Enter belongs to the focused button. The default button answers only when the focus is not
    // on a TButton: from an edit Enter presses OK, but with the focus on Cancel it presses Cancel.
    // The cast covers TBitBtn too, as it derives from TButton.
    bool active = Focused();
    if (!active && FDefault) {
        TCustomForm* form = GetParentForm(this);
        active = !form || !dynamic_cast<TButton*>(form->FocusedControl());
    }
    if (!active)
        return false;
    Click();
    return true;
}

void TButton::DefaultKeyUp(WORD key, TShiftState shift) {
    // Space presses when the key is released, not when it goes down.
    if (key == VK_SPACE && shift == 0)
        Click();
}

bool TButton::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    if (SameText(name, "Default"))
        SetDefault(value.AsBool());
    else if (SameText(name, "Cancel"))
        SetCancel(value.AsBool());
    else if (SameText(name, "ModalResult"))
        SetModalResult(ModalResultValue(value));
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

std::string TBitBtn::KindCaption(TBitBtnKind kind) {
    switch (kind) {
    case bkCustom:
        return "";
    case bkOK:
        return "OK";
    case bkCancel:
        return "Cancel";
    case bkHelp:
        return "&Help";
    case bkYes:
        return "&Yes";
    case bkNo:
        return "&No";
    case bkClose:
        return "&Close";
    case bkAbort:
        return "Abort";
    case bkRetry:
        return "&Retry";
    case bkIgnore:
        return "&Ignore";
    case bkAll:
        return "&All";
    }
    return "";
}

TModalResult TBitBtn::KindModalResult(TBitBtnKind kind) {
    switch (kind) {
    case bkOK:
        return mrOk;
    case bkCancel:
        return mrCancel;
    case bkYes:
        return mrYes;
    case bkNo:
        return mrNo;
    case bkAbort:
        return mrAbort;
    case bkRetry:
        return mrRetry;
    case bkIgnore:
        return mrIgnore;
    case bkAll:
        return mrAll;
    // Custom, help and close buttons end up here and carry no modal result.
    default:
        return mrNone;
    }
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    // Setting the same kind again changes nothing, so a caption altered since then stays.
    if (kind == FKind)
        return;
    FKind = kind;
    // During loading the kind is only stored, because properties that override it may still
    // follow; Loaded applies it.
    if (!(ComponentState() & csLoading))
        ApplyKind(false);
}

// With `keepExplicit`, values given in the resource win over those of the kind: bkOK with the
// caption "Save" keeps "Save" but still becomes the default button with mrOk. Without it the kind
// overwrites them all.
void TBitBtn::ApplyKind(bool keepExplicit) {
    if (FKind == bkCustom)
        return;
    if (!(keepExplicit && FCaptionSet))
        SetCaption(KindCaption(FKind));
    if (!(keepExplicit && FDefaultSet))
        FDefault = FKind == bkOK || FKind == bkYes;
    if (!(keepExplicit && FCancelSet))
        FCancel = FKind == bkCancel || FKind == bkNo;
    if (!(keepExplicit && FModalResultSet))
        FModalResult = KindModalResult(FKind);
    // The standard picture of the kind: two images of 18 x 18 side by side.
    if (!(keepExplicit && FGlyphSet)) {
        FGlyph.SetSize(36, 18);
        NumGlyphs = 2;
    }
}

void TBitBtn::Loaded() {
    TButton::Loaded();
    ApplyKind(true);
}

void TBitBtn::Click() {
    TCustomForm* form = GetParentForm(this);
    // Returns before TButton::Click, so neither the modal result nor the inherited click comes
    // into play. A close button without a form acts as a plain one.
    if (FKind == bkClose && form) {
        form->Close();
        return;
    }
    if (FKind == bkHelp) {
        // The nearest topic wins, starting with the button itself: if its own context is 0 and its
        // panel's is 120, topic 120 opens. The handler is not run in that case.
        for (TControl* control = this; control; control = control->Parent())
            if (control->HelpContext != 0) {
                Application->HelpContext(control->HelpContext);
                return;
            }
        // Without a topic the button's handler decides; a button without one opens the help
        // file at its contents.
        if (!OnClick)
            Application->HelpContents();
    }
    TButton::Click();
}

bool TBitBtn::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Kind")) {
        SetKind(IdentValue(value, BitBtnKindNames, name));
        return true;
    }
    if (SameText(name, "Glyph.Data")) {
        FGlyph.ReadGlyphData(value.AsBinary());
        FGlyphSet = true;
        return true;
    }
    if (SameText(name, "NumGlyphs"))
        NumGlyphs = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Layout"))
        Layout = IdentValue(value, ButtonLayoutNames, name);
    else if (SameText(name, "Margin"))
        Margin = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Spacing"))
        Spacing = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Style"))
        Style = IdentValue(value, ButtonStyleNames, name);
    else if (!TButton::SetProperty(reader, name, value))
        return false;
    else {
        // Reached only when TButton has accepted the property. The marks are never taken back, and
        // ApplyKind reads them after loading.
        FCaptionSet = FCaptionSet || SameText(name, "Caption");
        FDefaultSet = FDefaultSet || SameText(name, "Default");
        FCancelSet = FCancelSet || SameText(name, "Cancel");
        FModalResultSet = FModalResultSet || SameText(name, "ModalResult");
    }
    return true;
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    SetBoundsDirect(0, 0, 25, 25);
}

void TSpeedButton::Click() {
    // Group 0 is an ordinary button whose Down is left alone. In any other group, pressing one
    // button releases the siblings with the same index; only children of the same parent count.
    if (GroupIndex != 0) {
        if (!Down) {
            Down = true;
            if (Parent())
                for (int i = 0; i < Parent()->ControlCount(); ++i)
                    if (auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
                        other && other != this && other->GroupIndex == GroupIndex)
                        other->Down = false;
        } else if (AllowAllUp) {
            // Without AllowAllUp, clicking the pressed button leaves it down, so the group keeps a
            // choice.
            Down = false;
        }
    }
    // Runs last, so code called from here sees the new Down of the whole group.
    TGraphicControl::Click();
}

bool TSpeedButton::DialogChar(char key) {
    // There is no focus to ask about, so visibility and the enabled state are tested directly.
    if (!IsAccel(key, Caption()) || !Showing() || !IsEnabled())
        return false;
    Click();
    return true;
}

bool TSpeedButton::SetProperty(TPropertyReader& reader, std::string_view name,
                               const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    // Down is only stored here; siblings are released by Click alone. Flat and Transparent write
    // the same field, so the later one read decides.
    if (SameText(name, "Glyph.Data"))
        FGlyph.ReadGlyphData(value.AsBinary());
    else if (SameText(name, "NumGlyphs"))
        NumGlyphs = static_cast<int>(value.AsInteger());
    else if (SameText(name, "GroupIndex"))
        GroupIndex = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Down"))
        Down = value.AsBool();
    else if (SameText(name, "AllowAllUp"))
        AllowAllUp = value.AsBool();
    else if (SameText(name, "Flat") || SameText(name, "Transparent"))
        Flat = value.AsBool();
    else if (SameText(name, "Layout"))
        Layout = IdentValue(value, ButtonLayoutNames, name);
    else if (SameText(name, "Margin"))
        Margin = static_cast<int>(value.AsInteger());
    else if (SameText(name, "Spacing"))
        Spacing = static_cast<int>(value.AsInteger());
    else
        return TGraphicControl::SetProperty(reader, name, value);
    return true;
}
