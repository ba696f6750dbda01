#pragma once
// The buffer over the editor pack's single-line entry field: the field's whole value (at most 255
// characters) converted from ANSI to OEM byte for byte. A correction rebuilds the value around
// the new word, cut to 255 characters, and writes it back as given.
//
// The field may refuse the rebuilt value (one that does not fit its data type): its error comes
// out of ReplaceWord with the field and the buffer as they were, the position just after the old
// word, so a caller that reports the error can go on with the next word.
//
// The field may go away while a check waits for the user, as an edit can (see CEBuffer.h): the
// buffer then reports itself modified, loads an empty text and writes nothing.

#include "engine/PCharBuffer.h"
#include "platform/classes/Component.h"

#include <memory>
#include <string>

class TOvcBaseEntryField;

class TOrpheusField : public TPCharBuffer {
public:
    // A buffer over `field`, which must not be null.
    static std::unique_ptr<TOrpheusField> Create(TOvcBaseEntryField* field);

    // The field's modified flag; true once the field is gone.
    bool GetModified() override;
    void SetModified(bool value) override;
    // Screen Y of the field's client area.
    int GetWordY() override;
    void LoadText() override;
    // Selects exactly the word's characters.
    void SelectWord() override;
    void ReplaceWord(const std::string& newWord) override;

protected:
    explicit TOrpheusField(TOvcBaseEntryField* field);

private:
    // The field, or null once it has been destroyed (FParent is cleared then too).
    TOvcBaseEntryField* Field();

    TComponent::TLife FFieldLife;
};
