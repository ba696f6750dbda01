#include "dialogs/EnterEdit.h"

#include "platform/CharCase.h"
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
    TEdit::KeyDown(key, shift);
    if (!(shift & ssCtrl) || (key != VK_UP && key != VK_DOWN))
        return;
    std::string text = Text();
    if (key == VK_UP) {
        text = AccentedCase ? AnsiUpperCase(text) : UpperCase(text);
    } else {
        text = AccentedCase ? AnsiLowerCase(text) : LowerCase(text);
        if (!text.empty())
            text[0] = AccentedCase ? AnsiUpCase(text[0]) : UpCase(text[0]);
    }
    SetText(text);
    key = 0;
}
