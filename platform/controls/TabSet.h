#pragma once
// TTabSet: a row of tabs (`Tabs`), one of them selected (`TabIndex`). Tabs lie side by side from
// `StartMargin`, each as wide as its text plus 16 pixels. Choosing a tab asks OnChange (which
// may refuse) and then fires OnClick.

#include "platform/classes/Strings.h"
#include "platform/classes/WinControl.h"

class TTabSet : public TWinControl {
public:
    explicit TTabSet(TComponent* owner);
    std::string_view ClassName() const override { return "TTabSet"; }

    TStrings& Tabs() { return FTabs; }
    const TStrings& Tabs() const { return FTabs; }
    int TabIndex() const { return FTabIndex; }
    // Selects without asking OnChange; -1 or an index past the tabs selects none.
    void SetTabIndex(int index);
    int StartMargin = 5;
    TTabChangeEvent OnChange;

    TRect TabRect(int index) const;
    int TabAtPos(TPoint point) const;
    // Chooses a tab as the user does.
    void SelectTab(int index);

    void MouseClick(TPoint point) override;
    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TStringItems FTabs;
    int FTabIndex = -1;
};
