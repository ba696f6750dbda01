#pragma once
// Containers: TPanel (a raised or lowered area with an optional caption; its bevels and border
// narrow the room its aligned children get) and TGroupBox (a framed, captioned group whose
// accelerator focuses its first control).

#include "platform/classes/WinControl.h"

enum TPanelBevel { bvNone, bvLowered, bvRaised };
inline constexpr TIdentName<TPanelBevel> PanelBevelNames[] = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    std::string_view ClassName() const override { return "TPanel"; }

    TAlignment Alignment = taCenter;
    TPanelBevel BevelInner = bvNone;
    TPanelBevel BevelOuter = bvRaised;
    int BevelWidth = 1;
    int BorderWidth = 0;
    TControlBorderStyle BorderStyle = bsNoBorder;

    TRect AlignRect() const override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* owner);
    std::string_view ClassName() const override { return "TGroupBox"; }

    bool DialogChar(char key) override;
    // The first control inside that takes the focus by Tab.
    TWinControl* AcceleratorTarget(char key) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};
