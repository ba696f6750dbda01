/*
 * Runs the word scanner over an entry field's whole value and writes corrections back by
 * rebuilding that value. Bounds and positions count from 1 in the buffer, while the field's
 * selection and the string edits count from 0. Operations ask Field for the control afresh and get
 * null once it is gone.
 */
#include "adapters/OrpheusField.h"

#include "platform/CodePages.h"
#include "platform/editor/OvcEntryField.h"

#include <algorithm>
#include <cassert>
#include <cstring>

TOrpheusField::TOrpheusField(TOvcBaseEntryField* field)
    : TPCharBuffer(field), FFieldLife(field->Life()) {}

std::unique_ptr<TOrpheusField> TOrpheusField::Create(TOvcBaseEntryField* field) {
    assert(field && "a TOrpheusField needs an entry field");
    std::unique_ptr<TOrpheusField> buffer(new TOrpheusField(field));
    buffer->Initialize();
    return buffer;
}

TOvcBaseEntryField* TOrpheusField::Field() {
    if (!FFieldLife.Alive()) {
        // Clearing the inherited pointer keeps it from dangling after the control's destruction.
        FParent = nullptr;
        return nullptr;
    }
    return static_cast<TOvcBaseEntryField*>(FParent);
}

bool TOrpheusField::GetModified() {
    TOvcBaseEntryField* field = Field();
    return !field || field->Modified();
}

void TOrpheusField::SetModified(bool value) {
    if (TOvcBaseEntryField* field = Field())
        field->SetModified(value);
}

int TOrpheusField::GetWordY() {
    TOvcBaseEntryField* field = Field();
    return field ? field->ClientOrigin().Y : 0;
}

void TOrpheusField::LoadText() {
    TOvcBaseEntryField* field = Field();
    const std::string value = field ? field->AsString() : std::string();
    FTextLen = static_cast<std::int32_t>(value.size()) + 1;
    EnsureCapacity(FTextLen);
    // The extra byte is the terminator, which an empty value has too.
    std::memcpy(FText.get(), value.c_str(), value.size() + 1);
    AnsiToOemBuff(FText.get(), static_cast<std::size_t>(FTextLen));
    SetPosition(FPosition);
}

// FWordEnd is one past the word: bounds 5 and 9 become 4 and 8, four characters.
void TOrpheusField::SelectWord() {
    if (TOvcBaseEntryField* field = Field())
        field->SetSelection(FWordStart - 1, FWordEnd - 1);
}

void TOrpheusField::ReplaceWord(const std::string& newWord) {
    TOvcBaseEntryField* field = Field();
    if (!field)
        return;
    // For "teh cat" with bounds 1 and 4 and FPosition 4, wordStart is 1; three characters go,
    // "the" enters at index 0, and the position ends at 4.
    const std::int32_t wordStart = FPosition - (FWordEnd - FWordStart);
    std::string value = field->AsString().substr(0, TOvcBaseEntryField::MaxLength);
    // Like Pascal's Delete and Insert: a start past the end deletes nothing
    // and inserts at the end, so a value the user shortened meanwhile is never read past.
    const auto at = static_cast<std::size_t>(
        std::clamp<std::int32_t>(wordStart - 1, 0, static_cast<std::int32_t>(value.size())));
    value.erase(at, static_cast<std::size_t>(FWordEnd - FWordStart));
    value.insert(at, newWord);
    // Text pushed beyond the limit falls off the end: 254 characters with a word of 3 replaced by
    // one of 5 make 256, and the last is dropped.
    value.resize(std::min<std::size_t>(value.size(), TOvcBaseEntryField::MaxLength));
    // Written before the position moves, so that a refused value leaves the buffer as it was.
    field->SetAsString(value);
    SetPosition(wordStart + static_cast<std::int32_t>(newWord.size()));
    LoadText();
}
