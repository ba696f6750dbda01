/*
 * Lets the check engine read and correct the text of an edit control. LoadText copies the text and
 * converts it to OEM, the scanner inherited from TPCharBuffer finds words in that copy, and
 * SelectWord and ReplaceWord carry the word's bounds back to the control. Edit tests the life
 * token before handing out the control.
 */
#include "engine/CEBuffer.h"

#include "platform/CodePages.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Memo.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

TCEBuffer::TCEBuffer(TCustomEdit* edit) : TPCharBuffer(edit), FEditLife(edit->Life()) {}

std::unique_ptr<TCEBuffer> TCEBuffer::Create(TCustomEdit* edit) {
    assert(edit && "a TCEBuffer needs an edit control");
    std::unique_ptr<TCEBuffer> buffer(new TCEBuffer(edit));
    buffer->Initialize();
    return buffer;
}

TCustomEdit* TCEBuffer::Edit() {
    if (!FEditLife.Alive()) {
        FParent = nullptr;
        return nullptr;
    }
    return static_cast<TCustomEdit*>(FParent);
}

bool TCEBuffer::GetModified() {
    TCustomEdit* edit = Edit();
    return !edit || edit->Modified;
}

void TCEBuffer::SetModified(bool value) {
    if (TCustomEdit* edit = Edit()) {
        edit->Modified = value;
    }
}

int TCEBuffer::GetWordY() {
    TCustomEdit* edit = Edit();
    if (!edit) {
        return 0;
    }
    const int top = edit->ClientOrigin().Y;
    auto* memo = dynamic_cast<TMemo*>(edit);
    if (!memo) {
        return top;
    }
    const int firstVisible = memo->FirstVisibleLine();
    const int line = memo->LineFromChar(-1);
    const TFont& font = memo->Font();
    // The sign of the font height is dropped: a height of -12 at 96 pixels per inch gives 16.
    const int lineHeight =
        std::abs(static_cast<int>(std::lround(font.Height() * font.PixelsPerInch() / 72.0)));
    return top + (line - firstVisible) * lineHeight;
}

std::int32_t TCEBuffer::GetTextLength() {
    TCustomEdit* edit = Edit();
    return edit ? static_cast<std::int32_t>(edit->Text().size()) + 1 : 1;
}

void TCEBuffer::LoadText() {
    FTextLen = GetTextLength();
    EnsureCapacity(FTextLen);
    const std::string text = Edit() ? Edit()->Text() : std::string();
    // Takes the shorter of the two lengths, so the text and its null stay within the FTextLen
    // bytes reserved above.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(FTextLen - 1));
    std::memcpy(FText.get(), text.data(), length);
    FText[length] = '\0';
    AnsiToOemBuff(FText.get(), static_cast<std::size_t>(FTextLen));
    SetPosition(FPosition);
}

void TCEBuffer::SelectWord() {
    TCustomEdit* edit = Edit();
    if (!edit) {
        return;
    }
    // Positions count from 1 but the selection from 0: a word with bounds 5 and 8 selects 3
    // characters from offset 4.
    edit->SetSelStart(FWordStart - 1);
    edit->SetSelLength(FWordEnd - FWordStart);
    // The check loop may not pass messages before the user looks, so the word shows now.
    edit->Repaint();
}

void TCEBuffer::ReplaceWord(const std::string& newWord) {
    TCustomEdit* edit = Edit();
    if (!edit) {
        return;
    }
    // A control on a hidden form cannot take the focus; the word still goes in.
    if (edit->CanFocus()) {
        edit->SetFocus();
    }
    SelectWord();
    // Steps back over the old word, then past the new one: bounds 5 and 8 at position 8 with a
    // five-character replacement give 5, then 10.
    SetPosition(FPosition - (FWordEnd - FWordStart));
    edit->ReplaceSel(newWord);
    SetPosition(FPosition + static_cast<std::int32_t>(newWord.size()));
    LoadText();
}
