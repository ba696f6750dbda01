#pragma once
// TNewListBox: a list box that tells its holder about every selection the user makes, with the
// mouse or the keyboard, through OnChange, also when the same item is chosen again. A selection
// made by the program fires nothing.

#include "platform/controls/ListBox.h"

class TNewListBox : public TListBox {
public:
    explicit TNewListBox(TComponent* owner);
    std::string_view ClassName() const override { return "TNewListBox"; }

    TNotifyEvent OnChange;
    // Fires OnChange.
    virtual void Change();

    // OnClick first, then Change when an item is selected.
    void Click() override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};
