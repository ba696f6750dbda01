#pragma once
// TOvcSpellDlg: the spell-check component that also knows the editor pack's controls. Its single
// checks and word counts take an editor (TOvcCustomEditor and descendants) or an entry field
// (TOvcBaseEntryField and descendants) besides the edit controls TSpellDlg handles, a check of
// every field of a form includes them (and hides a dialog still showing at its end), and a word
// on a hidden page of the editor pack's notebook brings that page into view as a class-library
// notebook page would be.
//
// A single check puts back what the user had in the control: for an editor its selection, caret
// and hide-selection setting, for an entry field its selection and caret; places that the
// check's replacements moved are clamped to the text.
//
// An entry field refuses a value that does not fit its data type. A replacement the field
// refuses is reported in an error box with the field's message; the word stays as it was and the
// check goes on with the next word, so the user loses neither the check nor its other
// corrections.
//
// Make the component with CreateComponent (or from a form resource), as TSpellDlg.

#include "engine/SpellDlg.h"

class TOvcSpellDlg : public TSpellDlg {
public:
    using TSpellDlg::TSpellDlg;
    std::string_view ClassName() const override { return "TOvcSpellDlg"; }

    // Also makes current every page of the editor pack's notebook that hides the control.
    void BringControlToFront(TControl* control) override;
    void WordCount(TControl* control, std::int32_t& words, std::int32_t& uniqueWords) override;

protected:
    // Editors and entry fields besides edit controls.
    TControlCheck ControlCheck(TControl* control) override;
    // Hides the dialog.
    void DismissDialogAfterAllFields() override;
};
