#pragma once
// TCheckBox: a caption with a check mark. Every change of its state fires OnClick, whether the
// user clicked it, pressed Space or its accelerator, or the program set `Checked`.

#include "platform/classes/WinControl.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
inline constexpr TIdentName<TCheckBoxState> CheckBoxStateNames[] = {
    {"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* owner);
    std::string_view ClassName() const override { return "TCheckBox"; }

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed = false;
    TAlignment Alignment = taRightJustify;
    // The next state, as a click gives it.
    void Toggle();

    void MouseClick(TPoint point) override;
    bool DialogChar(char key) override;
    TWinControl* AcceleratorTarget(char key) override;
    void DefaultKeyUp(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TCheckBoxState FState = cbUnchecked;
};
