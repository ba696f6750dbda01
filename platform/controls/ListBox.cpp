#include "platform/controls/ListBox.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

#include <algorithm>

TListBox::TListBox(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
    FItems.OnChange = [this] { ItemsChanged(); };
}

void TListBox::ItemsChanged() {
    // Writing the sorted strings back changes the list again; FSorting keeps that nested call from
    // sorting once more.
    if (FSorted && !FSorting) {
        FSorting = true;
        std::vector<std::string> items = FItems.ToVector();
        // Items that compare equal keep the order they had.
        std::stable_sort(
            items.begin(), items.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpi(a, b) < 0; });
        FItems.Assign(items);
        FSorting = false;
    }
    // An index past the shortened list becomes no selection rather than the last item.
    if (FItemIndex >= FItems.Count())
        FItemIndex = -1;
    FTopIndex = std::clamp(FTopIndex, 0, std::max(0, FItems.Count() - 1));
}

// Sorts what is already there; strings assigned later are sorted by ItemsChanged. Turning it off
// leaves the present order.
void TListBox::SetSorted(bool sorted) {
    FSorted = sorted;
    if (sorted)
        ItemsChanged();
}

void TListBox::SetItemIndex(int index) {
    FItemIndex = index >= 0 && index < FItems.Count() ? index : -1;
    if (FItemIndex >= 0)
        MakeVisible(FItemIndex);
}

void TListBox::SetTopIndex(int index) {
    FTopIndex = std::clamp(index, 0, std::max(0, FItems.Count() - 1));
}

int TListBox::VisibleItemCount() const {
    return std::max(1, ClientHeight() / FItemHeight);
}

// Scrolls as little as possible: with top 0, 6 visible items and index 8, the top becomes 8 - 6 +
// 1 = 3.
void TListBox::MakeVisible(int index) {
    if (index < FTopIndex)
        FTopIndex = index;
    else if (index >= FTopIndex + VisibleItemCount())
        FTopIndex = index - VisibleItemCount() + 1;
}

// Gives -1 outside the client area and below the last item, which SelectByUser then ignores
// without a click.
int TListBox::ItemAtPos(TPoint point) const {
    if (point.X < 0 || point.X >= ClientWidth() || point.Y < 0 || point.Y >= ClientHeight())
        return -1;
    int index = FTopIndex + point.Y / FItemHeight;
    return index < FItems.Count() ? index : -1;
}

// In client coordinates; an item scrolled off above gets a negative top.
TRect TListBox::ItemRect(int index) const {
    int top = (index - FTopIndex) * FItemHeight;
    return {0, top, ClientWidth(), top + FItemHeight};
}

// Click also fires when the item was already selected, as with Down on the last one.
void TListBox::SelectByUser(int index) {
    if (index < 0 || index >= FItems.Count())
        return;
    SetItemIndex(index);
    Click();
}

void TListBox::MouseClick(TPoint point) {
    SelectByUser(ItemAtPos(point));
}

void TListBox::MouseDblClick(TPoint) {
    DblClick();
}

bool TListBox::WantsKey(WORD key, TShiftState) const {
    return key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
}

void TListBox::DefaultKeyDown(WORD key, TShiftState) {
    int count = FItems.Count();
    if (count == 0)
        return;
    // This is -1 with no selection. The limits below then make Up and Down pick item 0, while page
    // down starts counting from 0.
    int current = FItemIndex;
    int page = VisibleItemCount();
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        SelectByUser(std::max(0, current - 1));
        break;
    case VK_DOWN:
    case VK_RIGHT:
        SelectByUser(std::min(count - 1, current + 1));
        break;
    case VK_HOME:
        SelectByUser(0);
        break;
    case VK_END:
        SelectByUser(count - 1);
        break;
    case VK_PRIOR:
        SelectByUser(std::max(0, current - page));
        break;
    case VK_NEXT:
        SelectByUser(std::min(count - 1, std::max(0, current) + page));
        break;
    default:
        break;
    }
}

void TListBox::DefaultChar(char key) {
    if (static_cast<unsigned char>(key) <= ' ')
        return;
    int count = FItems.Count();
    for (int step = 1; step <= count; ++step) {
        // The search starts after the current item and wraps around, trying the current one last.
        // With 5 items and index 2, step 1 gives 8 % 5 = 3; with no selection it gives 5 % 5 = 0.
        int index = (FItemIndex + step + count) % count;
        std::string item = FItems.Get(index);
        if (!item.empty() && UpCase(item[0]) == UpCase(key)) {
            SelectByUser(index);
            return;
        }
    }
}

bool TListBox::SetProperty(TPropertyReader& reader, std::string_view name, const FormValue& value) {
    if (SameText(name, "Items.Strings"))
        FItems.Assign(value.AsStrings());
    else if (SameText(name, "ItemHeight"))
        SetItemHeight(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "Sorted"))
        SetSorted(value.AsBool());
    else if (SameText(name, "MultiSelect") || SameText(name, "ExtendedSelect"))
        MultiSelect = value.AsBool();
    else if (SameText(name, "IntegralHeight"))
        IntegralHeight = value.AsBool();
    else if (SameText(name, "Columns"))
        value.AsInteger();
    else if (SameText(name, "Style"))
        IdentValue(value, ListBoxStyleNames, name); // items are drawn by the display
    else if (SameText(name, "BorderStyle"))
        IdentValue(value, ControlBorderStyleNames, name);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
