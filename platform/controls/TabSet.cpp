/*
 * Lays out a row of tabs from their texts and keeps one index as the selection. Clicks and the
 * Left and Right keys both end in SelectTab, which checks the index, asks the handler and only
 * then changes the selection. Positions are worked out anew from the texts on each call, so
 * nothing has to be refreshed when the list changes.
 */
#include "platform/controls/TabSet.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

TTabSet::TTabSet(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 185, 21);
    SetTabStop(true);
    FTabs.OnChange = [this] {
        // A list that shrinks pulls the selection to its last tab: index 4 with 3 tabs left
        // becomes 2, and an empty list gives -1.
        if (FTabIndex >= FTabs.Count())
            FTabIndex = FTabs.Count() - 1;
    };
}

void TTabSet::SetTabIndex(int index) {
    FTabIndex = index >= 0 && index < FTabs.Count() ? index : -1;
}

TRect TTabSet::TabRect(int index) const {
    int left = StartMargin;
    for (int i = 0; i < FTabs.Count(); ++i) {
        int width = static_cast<int>(StripHotkey(FTabs.Get(i)).size()) * CharWidthPixels + 16;
        if (i == index)
            return {left, 0, left + width, Height()};
        left += width;
    }
    return {};
}

int TTabSet::TabAtPos(TPoint point) const {
    for (int i = 0; i < FTabs.Count(); ++i)
        if (TabRect(i).Contains(point))
            return i;
    return -1;
}

void TTabSet::SelectTab(int index) {
    if (index < 0 || index >= FTabs.Count() || index == FTabIndex)
        return;
    // A handler that leaves `allow` alone accepts. It runs while FTabIndex still holds the old
    // tab; Click comes after the change.
    bool allow = true;
    if (OnChange)
        OnChange(this, index, allow);
    if (!allow)
        return;
    FTabIndex = index;
    Click();
}

void TTabSet::MouseClick(TPoint point) {
    SelectTab(TabAtPos(point));
}

bool TTabSet::WantsKey(WORD key, TShiftState) const {
    return key == VK_LEFT || key == VK_RIGHT;
}

void TTabSet::DefaultKeyDown(WORD key, TShiftState) {
    // Stepping past either end gives an index that SelectTab ignores. With none selected (-1),
    // Right selects tab 0.
    if (key == VK_LEFT)
        SelectTab(FTabIndex - 1);
    else if (key == VK_RIGHT)
        SelectTab(FTabIndex + 1);
}

bool TTabSet::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Tabs.Strings"))
        FTabs.Assign(value.AsStrings());
    else if (SameText(name, "TabIndex"))
        FTabIndex = static_cast<int>(value.AsInteger());
    else if (SameText(name, "StartMargin"))
        StartMargin = static_cast<int>(value.AsInteger());
    else if (SameText(name, "EndMargin") || SameText(name, "TabHeight"))
        value.AsInteger();
    else if (SameText(name, "DitherBackground") || SameText(name, "AutoScroll"))
        value.AsBool();
    else if (SameText(name, "SelectedColor") || SameText(name, "UnselectedColor") ||
             SameText(name, "BackgroundColor"))
        ColorValue(value);
    else if (SameText(name, "OnChange"))
        OnChange = EventHandler<TTabChangeEvent>(reader, value);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
