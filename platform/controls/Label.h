#pragma once
// TLabel: a caption drawn on its parent. With AutoSize (the default) it fits its bounds to its
// caption (8 pixels per character, one line high); its accelerator focuses `FocusControl`.

#include "platform/classes/Control.h"
#include "platform/classes/WinControl.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
inline constexpr TIdentName<TTextLayout> TextLayoutNames[] = {
    {"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}};

class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;
    std::string_view ClassName() const override { return "TLabel"; }

    TAlignment Alignment = taLeftJustify;
    TTextLayout Layout = tlTop;
    bool Transparent = false;
    bool WordWrap = false;
    bool ShowAccelChar = true;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);

    bool DialogChar(char key) override;
    TWinControl* AcceleratorTarget(char key) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    void AdjustSize() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool FAutoSize = true;
    TWinControl* FFocusControl = nullptr;
};
