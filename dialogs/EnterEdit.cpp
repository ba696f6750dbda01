/*
 * Intercepts Enter and the two Ctrl case keys, and passes other keys on to TEdit.
 */
#include "dialogs/EnterEdit.h"

#include "platform/CharCase.h"
#include "platform/LatinLetters.h"
#include "platform/classes/Form.h"

TEnterEdit::TEnterEdit(TComponent* owner) : TEdit(owner) {}

void TEnterEdit::KeyPress(char& key) {
    if (key != '\r') {
        TEdit::KeyPress(key);
        return;
    }
    if (TCustomForm* form = GetParentForm(this))
        form->Perform(WM_NEXTDLGCTL, 0, 0);
    key = 0;
}

void TEnterEdit::KeyDown(WORD& key, TShiftState shift) {
    // The base goes first and gets key by reference, so the tests below see what it leaves there.
    TEdit::KeyDown(key, shift);
    if (!(shift & ssCtrl) || (key != VK_UP && key != VK_DOWN))
        return;
    char (*const upCase)(char) = AccentedCase ? LatinUpCase : UpCase;
    char (*const lowCase)(char) = AccentedCase ? LatinLowCase : LowCase;
    std::string text = Text();
    for (char& c : text)
        c = key == VK_UP ? upCase(c) : lowCase(c);
    // "hELLO" is "hello" by now and becomes "Hello"; an empty text has no first letter.
    if (key == VK_DOWN && !text.empty())
        text[0] = upCase(text[0]);
    SetText(text);
    key = 0;
}
