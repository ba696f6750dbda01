#pragma once
// TListBox: a list of strings with one selected item (`ItemIndex`, -1 for none). Items are
// `ItemHeight` pixels high from `TopIndex` on. A click on an item, or a move with the arrow,
// Home, End and page keys, selects it and fires OnClick (a selection by the program does not);
// a typed character selects the next item starting with it. The selection is dropped when the
// items change so that it would point past them.

#include "platform/classes/Strings.h"
#include "platform/classes/WinControl.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
inline constexpr TIdentName<TListBoxStyle> ListBoxStyleNames[] = {
    {"lbStandard", lbStandard},
    {"lbOwnerDrawFixed", lbOwnerDrawFixed},
    {"lbOwnerDrawVariable", lbOwnerDrawVariable}};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    std::string_view ClassName() const override { return "TListBox"; }

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height) { FItemHeight = height > 0 ? height : 1; }
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int index);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    bool MultiSelect = false;
    bool IntegralHeight = false;

    // The item under `point` (client coordinates), or -1.
    int ItemAtPos(TPoint point) const;
    TRect ItemRect(int index) const;
    // Scrolls so that item `index` is in view.
    void MakeVisible(int index);
    int VisibleItemCount() const;

    void MouseClick(TPoint point) override;
    void MouseDblClick(TPoint point) override;
    bool WantsKey(WORD key, TShiftState shift) const override;
    bool WantsChars() const override { return true; }
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultChar(char key) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    void ItemsChanged();
    // Selects as the user does: the item, then OnClick.
    void SelectByUser(int index);

    TStringItems FItems;
    int FItemIndex = -1;
    int FItemHeight = 16;
    int FTopIndex = 0;
    bool FSorted = false;
    bool FSorting = false;
};
