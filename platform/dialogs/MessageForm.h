#pragma once
// Message boxes as ordinary modal forms: one label per line of the text, and the buttons under
// it, in as many rows as the screen's width needs. Lines wider than the screen allows are
// wrapped at blanks (a word longer than a line, such as a path, is broken where it must be), so
// the whole text can be read. The first button is the Default one; Esc and the window's close
// box answer with Cancel, else No, else OK, whichever the box has (a box with none of them cannot
// be closed that way). The Help button opens the box's help topic (the help file's contents for
// a box without one) and leaves the box up.

#include "platform/MessageBoxes.h"
#include "platform/classes/Form.h"

class TMessageForm : public TForm {
public:
    TMessageForm(TComponent* owner, const TMessageBoxRequest& request);
    std::string_view ClassName() const override { return "TMessageForm"; }

    void WndProc(TMessage& message) override;

    // The caption a box of that type gets when it has none of its own.
    static std::string TypeCaption(TMsgDlgType type);
    static std::string ButtonCaption(TMsgDlgBtn button);
    static std::string ButtonName(TMsgDlgBtn button);

private:
    TModalResult FCloseResult = mrNone;
};

// Shows the box modally and answers the modal result of the button pressed.
int ShowMessageForm(const TMessageBoxRequest& request);
