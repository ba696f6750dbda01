#pragma once
// TEnterEdit: the single-line edit of the spelling dialogs. Enter moves the focus to the next
// control in tab order, as Tab does, instead of reaching the edit; Ctrl+Up turns the text into
// capitals and Ctrl+Down into a small-letter word with a capital first letter (ASCII letters
// only, others staying as they are, unless AccentedCase is set).

#include "platform/controls/Edit.h"

class TEnterEdit : public TEdit {
public:
    explicit TEnterEdit(TComponent* owner);
    std::string_view ClassName() const override { return "TEnterEdit"; }

    // The case keys change the accented letters of code page 1252 too; a dialog sets it for
    // every label language but English.
    bool AccentedCase = false;

    void KeyPress(char& key) override;
    void KeyDown(WORD& key, TShiftState shift) override;
};
