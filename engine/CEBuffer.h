#pragma once
// The buffer over a standard edit or memo control. The working copy is the control's text
// converted from ANSI to OEM byte for byte, so positions in the copy are character offsets in the
// control. Corrections are written into the control as given (they come from the dialog in ANSI)
// and the whole text is read again after each one.
//
// The control may go away while a check waits for the user (its form freed): from then on the
// buffer has no parent, reports itself modified (so that the check loop reloads it), loads an
// empty text and writes nothing.

#include "engine/PCharBuffer.h"
#include "platform/classes/Component.h"

#include <cstdint>
#include <memory>
#include <string>

class TCustomEdit;

class TCEBuffer : public TPCharBuffer {
public:
    // A buffer over `edit` (an edit, a memo, or any other TCustomEdit); `edit` must not be null.
    static std::unique_ptr<TCEBuffer> Create(TCustomEdit* edit);

    // The control's Modified flag; true once the control is gone.
    bool GetModified() override;
    void SetModified(bool value) override;
    // For a memo, the screen Y of the line that holds the selection start (the word's line after
    // SelectWord); for other edits, the screen Y of the client area's top.
    int GetWordY() override;
    // The control's text length with its null.
    std::int32_t GetTextLength() override;
    void LoadText() override;
    // Selects the last word in the control and has it repainted at once.
    void SelectWord() override;
    // Puts `newWord` in place of the last word, focusing the control when it can take the focus,
    // and moves the position just after the new word.
    void ReplaceWord(const std::string& newWord) override;

protected:
    // The first step of construction, for a descendant's own Create, which then calls
    // Initialize.
    explicit TCEBuffer(TCustomEdit* edit);

private:
    // The control, or null once it has been destroyed (FParent is cleared then too).
    TCustomEdit* Edit();

    TComponent::TLife FEditLife;
};
