#include "platform/editor/OvcEntryField.h"

#include "platform/CharCase.h"
#include "platform/Conversions.h"
#include "platform/classes/Properties.h"

#include <algorithm>

TOvcBaseEntryField::TOvcBaseEntryField(TComponent* owner) : TWinControl(owner) {
    SetTabStop(true);
    SetColor(clWindow);
}

// An empty value passes for both types, so an integer field can be cleared. A sign alone does not
// pass: "-12" does, "-" and "1a" do not.
bool TOvcBaseEntryField::Accepts(std::string_view value) const {
    if (value.size() > static_cast<std::size_t>(MaxLength))
        return false;
    if (FDataType == fdString || value.empty())
        return true;
    std::string_view digits = value;
    if (digits.front() == '+' || digits.front() == '-')
        digits.remove_prefix(1);
    return !digits.empty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           ParseInteger(value).has_value();
}

void TOvcBaseEntryField::SetAsString(const std::string& value) {
    // Accepts tests the length as well; testing it here first gives a value that is too long its
    // own message.
    if (value.size() > static_cast<std::size_t>(MaxLength))
        throw EEntryFieldError("The value is longer than " + std::to_string(MaxLength) +
                               " characters");
    if (!Accepts(value))
        throw EEntryFieldError("'" + value + "' is not a valid integer value");
    if (value == FValue)
        return;
    FValue = value;
    FModified = true;
    // The offsets are kept where they still fit: a caret at 8 goes to 5 when the new value has 5
    // characters.
    FAnchor = Clamp(FAnchor);
    FCaret = Clamp(FCaret);
}

void TOvcBaseEntryField::TextChanged() {
    // The value is the field's text; the control's own copy is only the way in.
    std::string text = TControl::GetText();
    // Emptied before the check, so when SetAsString raises, the control's copy is already gone and
    // the field still has its old value.
    StoreText({});
    SetAsString(text);
}

int TOvcBaseEntryField::Clamp(int offset) const {
    return std::clamp(offset, 0, static_cast<int>(FValue.size()));
}

int TOvcBaseEntryField::SelectionStart() const {
    return std::min(FAnchor, FCaret);
}

int TOvcBaseEntryField::SelectionLength() const {
    return std::abs(FCaret - FAnchor);
}

void TOvcBaseEntryField::SetSelection(int start, int end) {
    FAnchor = Clamp(start);
    FCaret = Clamp(end);
}

// Clears the selection, so a caller that sets start and length must set the start first.
void TOvcBaseEntryField::SetSelectionStart(int start) {
    FAnchor = FCaret = Clamp(start);
}

void TOvcBaseEntryField::SetSelectionLength(int length) {
    // The start is worked out before the caret moves. With anchor 6 and caret 2, a length of 3
    // gives anchor 2 and caret 5.
    FAnchor = SelectionStart();
    FCaret = Clamp(FAnchor + std::max(length, 0));
}

void TOvcBaseEntryField::SetCaretPosition(int position) {
    position = Clamp(position);
    if (position == FCaret)
        return;
    // A move to the other end of the selection swaps the ends and keeps it; any other move clears
    // it. With anchor 2 and caret 6, position 2 gives anchor 6 and caret 2, and position 4 puts
    // both at 4.
    FAnchor = position == FAnchor ? FCaret : position;
    FCaret = position;
}

// Makes the change on a copy and judges the whole result, so a full field still takes a character
// typed over a selection. The two offsets may come in either order.
void TOvcBaseEntryField::Replace(int from, int to, std::string_view text) {
    const int start = std::min(from, to);
    std::string value = FValue;
    value.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(std::abs(to - from)),
                  text);
    if (!Accepts(value))
        return;
    // Typing over a selection with the same text is no modification, but the caret still moves
    // behind it.
    if (value != FValue) {
        FValue = std::move(value);
        FModified = true;
    }
    FAnchor = FCaret = start + static_cast<int>(text.size());
}

bool TOvcBaseEntryField::WantsKey(WORD key, TShiftState) const {
    return key == VK_LEFT || key == VK_RIGHT;
}

void TOvcBaseEntryField::DefaultKeyDown(WORD key, TShiftState shift) {
    const bool extend = (shift & ssShift) != 0;
    int target = FCaret;
    switch (key) {
    case VK_LEFT:
        target = SelectionLength() > 0 && !extend ? SelectionStart() : FCaret - 1;
        break;
    case VK_RIGHT:
        target =
            SelectionLength() > 0 && !extend ? SelectionStart() + SelectionLength() : FCaret + 1;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = static_cast<int>(FValue.size());
        break;
    case VK_DELETE:
        // Returns at once because Replace has placed the caret. At the end of the value the clamp
        // makes the range empty.
        Replace(FAnchor, FAnchor == FCaret ? Clamp(FCaret + 1) : FCaret, {});
        return;
    default:
        return;
    }
    // The clamp stops Left at 0 and Right behind the last character.
    FCaret = Clamp(target);
    if (!extend)
        FAnchor = FCaret;
}

void TOvcBaseEntryField::DefaultChar(char key) {
    if (key == '\b') {
        Replace(FAnchor == FCaret ? Clamp(FCaret - 1) : FAnchor, FCaret, {});
        return;
    }
    if (static_cast<unsigned char>(key) < ' ' || key == '\x7f')
        return;
    Replace(FAnchor, FCaret, std::string_view(&key, 1));
}

bool TOvcBaseEntryField::SetProperty(TPropertyReader& reader, std::string_view name,
                                     const FormValue& value) {
    if (SameText(name, "DataType"))
        SetDataType(IdentValue(value, EntryFieldDataTypeNames, name));
    else if (SameText(name, "Text"))
        SetAsString(value.AsString());
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
