#pragma once
// The controls formview draws in forms of other programs, beside the platform's own: the kinds
// such forms use most, each with what a person looks at and tries in it, and a labelled frame in
// the place of any class the viewer does not know. They are registered in formview's process
// only (RegisterViewerClasses): the platform and the add-in read their own resources with none
// of them.
//
// What a class library stores in its own binary layout (a tree view's or a list view's items)
// is read for its texts only: the viewer shows the texts it finds there, in order, without their
// nesting.

#include "platform/classes/Strings.h"
#include "platform/classes/WinControl.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"

#include <string>
#include <vector>

// Registers the classes below and their painters; calling it again does nothing.
void RegisterViewerClasses();

// The texts held in a binary property of another class library, in order: every run of
// printable characters (at least one a letter) that a 4-byte or a 1-byte length stands before.
std::vector<std::string> TextsOfBinary(const std::string& bytes);

// A text with a list of items to choose from; the arrow keys step through the items.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* owner);
    std::string_view ClassName() const override { return "TComboBox"; }

    TStrings& Items() { return FItems; }
    const TStrings& Items() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    // Selects item `index` (-1 for none) and shows its text.
    void SetItemIndex(int index);

    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TStringItems FItems;
    int FItemIndex = -1;
};

// A check box that is one of a set: checking it clears the radio buttons beside it.
class TRadioButton : public TCheckBox {
public:
    explicit TRadioButton(TComponent* owner);
    std::string_view ClassName() const override { return "TRadioButton"; }

    // Checks this one and clears its siblings.
    void Choose();
    void MouseClick(TPoint point) override;
    bool DialogChar(char key) override;
    void DefaultKeyUp(WORD key, TShiftState shift) override;
};

// A group box of radio items (`Items`, in `Columns` columns); the arrow keys or a click choose.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);
    std::string_view ClassName() const override { return "TRadioGroup"; }

    const TStrings& Items() const { return FItems; }
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int Columns() const { return FColumns; }
    // The item at `point` (client pixels), as the painter lays the items out; -1 for none.
    int ItemAt(TPoint point) const;

    void MouseClick(TPoint point) override;
    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    TStringItems FItems;
    int FItemIndex = -1;
    int FColumns = 1;
};

// A box of items, one a row: a tree view's nodes or a list view's items, under the list view's
// column captions.
class TItemView : public TWinControl {
public:
    explicit TItemView(TComponent* owner);

    const std::vector<std::string>& Items() const { return FItems; }
    const std::vector<std::string>& ColumnCaptions() const { return FColumns; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    std::vector<std::string> FItems;
    std::vector<std::string> FColumns;
};

class TTreeView : public TItemView {
public:
    using TItemView::TItemView;
    std::string_view ClassName() const override { return "TTreeView"; }
};

class TListView : public TItemView {
public:
    using TItemView::TItemView;
    std::string_view ClassName() const override { return "TListView"; }
};

// A framed area whose controls would scroll; here they show as far as it reaches.
class TScrollBox : public TPanel {
public:
    explicit TScrollBox(TComponent* owner);
    std::string_view ClassName() const override { return "TScrollBox"; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

// A slider from `Min` to `Max` at `Position`; the arrow keys move it.
class TTrackBar : public TWinControl {
public:
    explicit TTrackBar(TComponent* owner);
    std::string_view ClassName() const override { return "TTrackBar"; }

    int Min = 0;
    int Max = 10;
    int Position = 0;
    bool Vertical = false;

    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

// An item of a menu, read inside its menu or inside the item it opens from; the viewer shows
// the captions of a main menu's own items.
class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;
    std::string_view ClassName() const override { return "TMenuItem"; }

    std::string Caption;

    void SetParentComponent(TComponent* parent) override;
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
};

// A form's main menu, shown as a bar of its items' captions along the top of the form.
class TMainMenu : public TWinControl {
public:
    explicit TMainMenu(TComponent* owner);
    std::string_view ClassName() const override { return "TMainMenu"; }

    const std::vector<TMenuItem*>& Items() const { return FItems; }
    void Add(TMenuItem* item);
    void Loaded() override;

    static constexpr int BarHeight = 16;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TMenuItem*> FItems;
};

// A page control and its pages, shown as the platform's tabbed notebook shows its own.
class TPageControl : public TTabbedNotebook {
public:
    using TTabbedNotebook::TTabbedNotebook;
    std::string_view ClassName() const override { return "TPageControl"; }
};

class TTabSheet : public TTabPage {
public:
    using TTabPage::TTabPage;
    std::string_view ClassName() const override { return "TTabSheet"; }
};

// Any class the viewer does not know: a frame labelled with the class name and the caption, in
// the place the form gives it. One placed nowhere (no bounds of its own: an action of a list, a
// field of a data set) shows only when it holds controls, over the whole of its parent.
class TStandInControl : public TWinControl {
public:
    TStandInControl(TComponent* owner, std::string className);
    std::string_view ClassName() const override { return FClassName; }

    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    void Loaded() override;

private:
    std::string FClassName;
    bool FPlaced = false;
};
