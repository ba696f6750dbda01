/*
 * Follows a click with a change notice when an item is selected.
 */
#include "dialogs/NewListBox.h"

#include "platform/CharCase.h"

TNewListBox::TNewListBox(TComponent* owner) : TListBox(owner) {}

void TNewListBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TNewListBox::Click() {
    // A click handler may destroy this list, so ItemIndex is read only after Alive confirms it
    // still exists.
    auto life = Life();
    TListBox::Click();
    if (life.Alive() && ItemIndex() != -1)
        Change();
}

bool TNewListBox::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    if (!SameText(name, "OnChange"))
        return TListBox::SetProperty(reader, name, value);
    OnChange = EventHandler<TNotifyEvent>(reader, value);
    return true;
}
