#pragma once
// TSpinEdit: an edit for a whole number with up and down steps. `Value` reads the text (MinValue
// when it is no number) and is kept within MinValue..MaxValue unless both are equal, which
// means no limit. Up and Down arrows step by `Increment`.

#include "platform/controls/Edit.h"

class TSpinEdit : public TCustomEdit {
public:
    explicit TSpinEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TSpinEdit"; }

    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    int Value() const;
    void SetValue(int value);
    int Increment = 1;
    bool EditorEnabled = true;

    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultChar(char key) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    int CheckValue(int value) const;
    int FMinValue = 0;
    int FMaxValue = 0;
};
