#pragma once
// A form read from any form file, for looking at: its class is whatever the file says, and its
// event bindings are dropped (the handlers belong to a program that is not here). A form file of
// another program is read leniently: the viewer's own controls stand in for the kinds it knows
// (ViewerControls.h), a labelled frame for any other class, and whatever the viewer cannot take
// (a property it does not know, a value it cannot read) is passed over and named in
// PassedOver. The forms the program embeds are read as strictly as their programs read them. A
// main menu is a bar above the form's controls, which move down to make room. Buttons that
// neither end the form nor have a kind of their own say that they were pressed, so a person
// can see every button work; buttons with a modal result end the form as they would. Esc closes
// any form, also one without a Cancel button, so a person always has a way out.

#include "platform/classes/Form.h"

#include <memory>
#include <string>
#include <vector>

// Makes the forms the program embeds known, and every class that they or a form file may name,
// from each layer of the component library and the viewer's own. The program calls it before it
// reads a form.
void RegisterViewableForms();

class TViewedForm : public TForm {
public:
    // Reads a text or binary form file, or, when no file has that name, the form the program
    // embeds for a class of that name (`TMSSpellDlg`); raises the reader's or the loader's error.
    explicit TViewedForm(const std::string& fileName);
    std::string_view ClassName() const override { return FClassName; }

    // What the form holds once it is closed: each field's text, check box state and list
    // selection, a line each ("edtWord: teh").
    std::string Report() const;

    // The names of the properties passed over while the form was read, each once, in the order
    // first met.
    const std::vector<std::string>& PassedOver() const { return FPassedOver; }
    // The classes drawn as labelled frames, each once.
    const std::vector<std::string>& StandIns() const { return FStandIns; }

    bool DialogKey(WORD key, TShiftState shift) override;

private:
    void MakeRoomForTheMenu();

    std::string FClassName;
    std::vector<std::string> FPassedOver;
    std::vector<std::string> FStandIns;
};
