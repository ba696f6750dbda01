/*
 * Reads the forms on the screen to tell what a waiting program asks of its user: which dialog
 * waits, which word it shows, what a message box says and which buttons it offers. Each function
 * looks afresh at the moment of the call and changes no form.
 */
#include "host/ide/SpellingQuestion.h"

#include "dialogs/AbsSpellDialog.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"

#include <functional>

TAbsSpellDialog* WaitingSpellDialog() {
    for (TCustomForm* form : Screen->VisibleForms())
        if (auto* dialog = dynamic_cast<TAbsSpellDialog*>(form))
            if (dialog->Enabled() && dialog->ActionCode == actNone)
                return dialog;
    return nullptr;
}

std::string ShownWord(const TAbsSpellDialog& dialog) {
    // A cast of null gives null, so a look without the edit falls through to the label, and one
    // with neither gives the empty word.
    if (auto* edit = dynamic_cast<TCustomEdit*>(dialog.FindComponent("edtCurWord")))
        return edit->GetText();
    if (auto* label = dynamic_cast<TLabel*>(dialog.FindComponent("lblNotFound")))
        return label->Caption();
    return {};
}

TCustomForm* ShowingMessageBox() {
    TCustomForm* form = Screen->ActiveForm();
    return form && form->ClassName() == "TMessageForm" ? form : nullptr;
}

namespace {

// Whether a visible control inside `container` (at any depth) matches.
bool AnyControl(const TWinControl& container, const std::function<bool(const TControl&)>& match) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        const TControl* control = container.Controls(i);
        // A hidden container is passed over with everything in it, even where a control inside
        // counts as visible by itself.
        if (!control->Visible())
            continue;
        if (match(*control))
            return true;
        if (auto* inner = dynamic_cast<const TWinControl*>(control))
            if (AnyControl(*inner, match))
                return true;
    }
    return false;
}

} // namespace

bool ShowsText(const TCustomForm& form, const std::string& text) {
    return AnyControl(form, [&](const TControl& control) {
        return dynamic_cast<const TLabel*>(&control) &&
               control.Caption().find(text) != std::string::npos;
    });
}

bool HasButton(const TCustomForm& form, const std::string& caption) {
    return AnyControl(form, [&](const TControl& control) {
        // The whole caption must be equal: "&Yes" matches "Yes", "Yes to all" does not.
        return dynamic_cast<const TButton*>(&control) && StripHotkey(control.Caption()) == caption;
    });
}
