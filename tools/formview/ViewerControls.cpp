/*
 * Gives form files' controls their properties, keys and clicks, so that a form read from a file
 * can be tried out. A control's SetProperty takes the names it knows and hands the others to its
 * base class, so the answer tells whether the property was used at all. For arrows, WantsKey and
 * DefaultKeyDown go together: the first claims the key, the second moves the choice, in the lists
 * through StepByKey. Loaded settles what depends on the whole form having been read, such as where
 * a menu bar or an unplaced control goes. RegisterViewerClasses makes the classes known by name
 * and adds their painters.
 */
#include "ViewerControls.h"

#include "ViewerPainters.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"
#include "platform/resources/ClassRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Form integers are 64 bits wide, so a value out of range stops at the nearest int instead of
// wrapping: 3000000000 becomes 2147483647, not a negative number.
int Clamped(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Steps `index` by the arrow key among `count` items; answers whether the key was one.
bool StepByKey(WORD key, int count, int& index) {
    if (key != VK_UP && key != VK_DOWN && key != VK_LEFT && key != VK_RIGHT)
        return false;
    // An arrow in an empty list is still used up. Leaving here also keeps the clamp below from
    // getting an upper bound of -1 under its lower bound of 0, which std::clamp does not allow.
    if (count == 0)
        return true;
    const int step = key == VK_UP || key == VK_LEFT ? -1 : 1;
    // With nothing chosen (-1) either direction lands on item 0. Otherwise the index moves by one
    // and stops at the ends: in 3 items, Down from 2 stays at 2.
    index = std::clamp(index < 0 ? 0 : index + step, 0, count - 1);
    return true;
}

bool IsArrow(WORD key, TShiftState shift) {
    return shift == 0 && (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT);
}

// Whether `length` bytes from `at` are printable text with a letter among them.
bool IsText(const std::string& bytes, std::size_t at, std::size_t length) {
    // Callers keep `length` to 255 at most, so the sum cannot overflow. An `at` equal to the size
    // is fine too, since a length above 0 then fails here.
    if (length == 0 || at + length > bytes.size())
        return false;
    bool letter = false;
    for (std::size_t i = at; i < at + length; ++i) {
        // std::isalpha is undefined for negative values, which a plain char gives for bytes from
        // 128 on. Those bytes count as letters below, so text outside ASCII is found as well.
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 32 || c == 127)
            return false;
        letter = letter || std::isalpha(c) || c >= 128;
    }
    return letter;
}

} // namespace

std::vector<std::string> TextsOfBinary(const std::string& bytes) {
    std::vector<std::string> texts;
    // Each position is tried first as a 4-byte length, then as a 1-byte one. A hit jumps behind
    // its text, so no byte lands in two texts.
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = 0;
        if (at + 4 <= bytes.size()) {
            // The lowest byte comes first, so the loop runs from the highest down: 3, 0, 0, 0
            // gives 3, and with "abc" behind it the next position is 7 bytes on.
            for (int i = 3; i >= 0; --i)
                length = length << 8 | static_cast<unsigned char>(bytes[at + i]);
            if (length <= 255 && IsText(bytes, at + 4, length)) {
                texts.push_back(bytes.substr(at + 4, length));
                at += 4 + length;
                continue;
            }
        }
        // Also reached near the end, where fewer than 4 bytes are left: 2, 'O', 'K' gives "OK". A
        // zero byte is no text, as IsText refuses length 0.
        length = static_cast<unsigned char>(bytes[at]);
        if (IsText(bytes, at + 1, length)) {
            texts.push_back(bytes.substr(at + 1, length));
            at += 1 + length;
            continue;
        }
        // No length stands here, so the scan moves by a single byte and finds the next text
        // whatever the size of the data between.
        ++at;
    }
    return texts;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

void TComboBox::SetItemIndex(int index) {
    // An index outside the items becomes -1, and the text then stays as it was, so a text that is
    // not among the items survives.
    FItemIndex = index >= 0 && index < FItems.Count() ? index : -1;
    if (FItemIndex >= 0)
        SetText(FItems.Get(FItemIndex));
}

bool TComboBox::WantsKey(WORD key, TShiftState shift) const {
    return IsArrow(key, shift) || TWinControl::WantsKey(key, shift);
}

void TComboBox::DefaultKeyDown(WORD key, TShiftState shift) {
    int index = FItemIndex;
    // StepByKey also answers true for an empty list. SetItemIndex then gets -1 again and nothing
    // changes.
    if (shift == 0 && StepByKey(key, FItems.Count(), index))
        SetItemIndex(index);
    else
        TWinControl::DefaultKeyDown(key, shift);
}

bool TComboBox::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SameText(name, "Items.Strings"))
        FItems.Assign(value.AsStrings());
    else if (SameText(name, "Text"))
        SetText(value.AsString());
    else if (SameText(name, "ItemIndex"))
        SetItemIndex(Clamped(value.AsInteger()));
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

TRadioButton::TRadioButton(TComponent* owner) : TCheckBox(owner) {
    SetBoundsDirect(0, 0, 113, 17);
}

// Only sets, never toggles, so choosing a checked button again leaves it checked. The set is the
// radio buttons directly in the same parent; those inside a nested panel form a set of their own.
void TRadioButton::Choose() {
    SetChecked(true);
    if (!Parent())
        return;
    for (int i = 0; i < Parent()->ControlCount(); ++i)
        if (auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
            other && other != this)
            other->SetChecked(false);
}

void TRadioButton::MouseClick(TPoint) {
    Choose();
}

bool TRadioButton::DialogChar(char key) {
    if (!AcceleratorTarget(key))
        return false;
    SetFocus();
    Choose();
    return true;
}

// The space bar acts on release and, through Choose, cannot uncheck the button.
void TRadioButton::DefaultKeyUp(WORD key, TShiftState shift) {
    if (key == VK_SPACE && shift == 0)
        Choose();
}

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {
    SetBoundsDirect(0, 0, 185, 105);
    SetTabStop(true);
}

void TRadioGroup::SetItemIndex(int index) {
    FItemIndex = index >= 0 && index < FItems.Count() ? index : -1;
}

int TRadioGroup::ItemAt(TPoint point) const {
    const TRect area = RadioGroupItemArea(*this);
    if (FItems.Count() == 0 || !area.Contains(point))
        return -1;
    // Rounded up, so a last column that is not full still has its row: 5 items in 2 columns make 3
    // rows. PaintRadioGroup counts the same way; change both together, or clicks miss the items
    // drawn.
    const int rows = (FItems.Count() + FColumns - 1) / FColumns;
    const int row = (point.Y - area.Top) * rows / std::max(1, area.Height());
    const int column = (point.X - area.Left) * FColumns / std::max(1, area.Width());
    // Items run down the columns. With 5 items in 2 columns over an area 100 wide and 60 high, the
    // offset (60, 25) is row 1 of column 1, item 4. The place below it would be item 5, which does
    // not exist, so it gives -1.
    const int index = column * rows + row;
    return index < FItems.Count() ? index : -1;
}

void TRadioGroup::MouseClick(TPoint point) {
    if (const int index = ItemAt(point); index >= 0)
        SetItemIndex(index);
}

bool TRadioGroup::WantsKey(WORD key, TShiftState shift) const {
    return IsArrow(key, shift) || TGroupBox::WantsKey(key, shift);
}

void TRadioGroup::DefaultKeyDown(WORD key, TShiftState shift) {
    int index = FItemIndex;
    if (shift == 0 && StepByKey(key, FItems.Count(), index))
        SetItemIndex(index);
    else
        TGroupBox::DefaultKeyDown(key, shift);
}

bool TRadioGroup::SetProperty(TPropertyReader& reader, std::string_view name,
                              const FormValue& value) {
    if (SameText(name, "Items.Strings")) {
        FItems.Assign(value.AsStrings());
        // Checks the index against the new items: one read earlier is kept if it fits and becomes
        // -1 if not.
        SetItemIndex(FItemIndex);
    } else if (SameText(name, "ItemIndex")) {
        // Stored unchecked, since the items may come later in the form; SetItemIndex would turn it
        // into -1 while the list is empty.
        FItemIndex = Clamped(value.AsInteger());
    } else if (SameText(name, "Columns")) {
        // ItemAt and the painter divide by the columns, so there is at least one.
        FColumns = std::max(1, Clamped(value.AsInteger()));
    } else {
        return TGroupBox::SetProperty(reader, name, value);
    }
    return true;
}

TItemView::TItemView(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(clWindow);
}

bool TItemView::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SameText(name, "Items.Data") || SameText(name, "Items.LazData")) {
        FItems = TextsOfBinary(value.AsBinary());
        return true;
    }
    if (SameText(name, "Items.Strings")) {
        FItems = value.AsStrings();
        return true;
    }
    if (SameText(name, "Columns")) {
        // Cleared first, so that a second reading replaces the captions. A column without a
        // Caption adds none, and the later ones move up.
        FColumns.clear();
        for (const FormCollectionItem& column : value.AsCollection())
            if (const FormProperty* caption = column.FindProperty("Caption"))
                FColumns.push_back(caption->Value.AsString());
        return true;
    }
    return TWinControl::SetProperty(reader, name, value);
}

TScrollBox::TScrollBox(TComponent* owner) : TPanel(owner) {
    SetBoundsDirect(0, 0, 185, 41);
    BevelOuter = bvNone;
    BorderStyle = bsSingleBorder;
}

bool TScrollBox::SetProperty(TPropertyReader& reader, std::string_view name,
                             const FormValue& value) {
    // A scroll box has no caption of its own.
    if (SameText(name, "Caption"))
        return false;
    return TPanel::SetProperty(reader, name, value);
}

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 150, 45);
    SetTabStop(true);
}

bool TTrackBar::WantsKey(WORD key, TShiftState shift) const {
    return IsArrow(key, shift) || TWinControl::WantsKey(key, shift);
}

void TTrackBar::DefaultKeyDown(WORD key, TShiftState shift) {
    if (!IsArrow(key, shift)) {
        TWinControl::DefaultKeyDown(key, shift);
        return;
    }
    const int step = key == VK_UP || key == VK_LEFT ? -1 : 1;
    // A form may give Min above Max; ordering the two keeps the clamp's bounds valid. SetProperty
    // stores Position unchecked, so the first arrow also brings an outside value into range.
    Position = std::clamp(Position + step, std::min(Min, Max), std::max(Min, Max));
}

bool TTrackBar::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (SameText(name, "Min"))
        Min = Clamped(value.AsInteger());
    else if (SameText(name, "Max"))
        Max = Clamped(value.AsInteger());
    else if (SameText(name, "Position"))
        Position = Clamped(value.AsInteger());
    else if (SameText(name, "Orientation"))
        Vertical = SameText(value.AsIdent(), "trVertical");
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}

// Only items directly in a main menu are added to it. An item inside another item is linked to
// nothing here, so the bar leaves it out.
void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMainMenu*>(parent))
        menu->Add(this);
}

bool TMenuItem::SetProperty(TPropertyReader& reader, std::string_view name,
                            const FormValue& value) {
    if (!SameText(name, "Caption"))
        return TComponent::SetProperty(reader, name, value);
    Caption = value.AsString();
    return true;
}

TMainMenu::TMainMenu(TComponent* owner) : TWinControl(owner) {
    SetColor(clMenu);
}

void TMainMenu::Add(TMenuItem* item) {
    FItems.push_back(item);
    // FItems holds plain pointers, so the menu asks to hear of the item's end; Notification then
    // removes it before the painter could use it.
    FreeNotification(item);
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove)
        std::erase(FItems, component);
    TWinControl::Notification(component, operation);
}

void TMainMenu::Loaded() {
    // Where the form designer left the menu's icon says nothing of the bar.
    SetBounds(0, 0, Width(), BarHeight);
    SetAlign(alTop);
    TWinControl::Loaded();
}

// The width is measured on FClassName, because `className` has been moved from by then. A name of
// 7 characters gives (7 + 4) * 8 = 88 pixels.
TStandInControl::TStandInControl(TComponent* owner, std::string className)
    : TWinControl(owner), FClassName(std::move(className)) {
    // Room for the class name on its frame.
    SetBoundsDirect(0, 0, static_cast<int>(FClassName.size() + 4) * 8, 32);
}

bool TStandInControl::SetProperty(TPropertyReader& reader, std::string_view name,
                                  const FormValue& value) {
    if (SetCaptionProperty(name, value))
        return true;
    const bool bounds = SameText(name, "Left") || SameText(name, "Top") ||
                        SameText(name, "Width") || SameText(name, "Height");
    if (!TWinControl::SetProperty(reader, name, value))
        return false;
    // One bound taken by the base class is enough, and later properties do not undo it. The
    // default size set in the constructor does not count as a place.
    FPlaced = FPlaced || bounds;
    return true;
}

void TStandInControl::Loaded() {
    // Decided only now, as the children and bounds must have been read. Without bounds, a holder
    // of controls fills its parent so they can be seen, and one without any is hidden.
    if (!FPlaced) {
        if (ControlCount() > 0)
            SetAlign(alClient);
        else
            SetVisible(false);
    }
    TWinControl::Loaded();
}

void RegisterViewerClasses() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterClass<TComboBox>("TComboBox");
    RegisterClass<TRadioButton>("TRadioButton");
    RegisterClass<TRadioGroup>("TRadioGroup");
    RegisterClass<TTreeView>("TTreeView");
    RegisterClass<TListView>("TListView");
    RegisterClass<TScrollBox>("TScrollBox");
    RegisterClass<TTrackBar>("TTrackBar");
    RegisterClass<TMenuItem>("TMenuItem");
    RegisterClass<TMainMenu>("TMainMenu");
    RegisterClass<TPageControl>("TPageControl");
    RegisterClass<TTabSheet>("TTabSheet");
    AddViewerPainters();
}
