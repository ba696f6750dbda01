#pragma once
// The editor pack's single-line entry field. Its value is a string of at most 255 characters;
// a field of a data type other than fdString refuses a value that does not fit the type (an
// fdInteger field takes an optional sign and decimal digits within 32 bits, or nothing) and
// raises EEntryFieldError, keeping its old value.
//
// Offsets (selection, caret) are 0-based places between characters, clamped to the value.
// Keys: characters are typed in place of the selection, Backspace and Delete remove the
// selection or one character, Left, Right, Home and End move the caret (extending the
// selection with Shift). A key whose result the field would refuse does nothing.

#include "platform/Exceptions.h"
#include "platform/classes/WinControl.h"

#include <string>
#include <string_view>

class EEntryFieldError : public Exception {
public:
    using Exception::Exception;
};

enum TEntryFieldDataType { fdString, fdInteger };
inline constexpr TIdentName<TEntryFieldDataType> EntryFieldDataTypeNames[] = {
    {"fdString", fdString}, {"fdInteger", fdInteger}};

class TOvcBaseEntryField : public TWinControl {
public:
    static constexpr int MaxLength = 255;

    explicit TOvcBaseEntryField(TComponent* owner);
    std::string_view ClassName() const override { return "TOvcBaseEntryField"; }

    const std::string& AsString() const { return FValue; }
    // Sets the modified flag when the value changes; the selection is clamped to the new value.
    void SetAsString(const std::string& value);
    // `Text` is the value; setting it raises as SetAsString does.
    std::string GetText() const override { return FValue; }

    TEntryFieldDataType DataType() const { return FDataType; }
    // The current value is not checked again.
    void SetDataType(TEntryFieldDataType dataType) { FDataType = dataType; }
    // Whether the field would take `value`.
    bool Accepts(std::string_view value) const;

    bool Modified() const { return FModified; }
    void SetModified(bool modified) { FModified = modified; }

    // The selection lies between the anchor and the caret.
    int SelectionStart() const;
    int SelectionLength() const;
    void SetSelection(int start, int end);
    // An empty selection at `start`.
    void SetSelectionStart(int start);
    // Selects `length` characters from the selection's start.
    void SetSelectionLength(int length);
    int CaretPosition() const { return FCaret; }
    // Moving the caret to an end of the selection keeps the selection, with the caret at that
    // end; anywhere else it clears the selection.
    void SetCaretPosition(int position);

    bool WantsChars() const override { return true; }
    bool WantsKey(WORD key, TShiftState shift) const override;
    bool TakesFocusOnClick() const override { return true; }
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    void DefaultChar(char key) override;

    // Resource properties: DataType (fdString, fdInteger), Text.
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

protected:
    void TextChanged() override;

private:
    int Clamp(int offset) const;
    // Replaces the text between two offsets (either order) by `text` when the field takes
    // the result; the caret follows the new text.
    void Replace(int from, int to, std::string_view text);

    std::string FValue;
    TEntryFieldDataType FDataType = fdString;
    bool FModified = false;
    int FAnchor = 0;
    int FCaret = 0;
};
