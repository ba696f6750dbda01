/*
 * Carries the settings from the global variables into the dialog's controls and back. Creation
 * fills the controls from freshly loaded settings; from then on the controls hold the user's
 * edits, and this dialog changes the variables again only when OK is clicked. DefinePublished ties
 * the controls and handlers to their names.
 */
#include "addin/frmOptions.h"

#include "addin/Settings.h"
#include "dialogs/LanguageChoice.h"
#include "platform/app/Application.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

TfrmOptions::TfrmOptions(TComponent* owner) : TForm(owner) {
    LoadFormResource(*this, "frmOptions");
}

// LoadSettings has to come first: the lines after it copy the variables, which hold zeros before
// the first load.
void TfrmOptions::FormCreate(TObject*) {
    LoadSettings();
    cbAutoSuggest->SetChecked(AutoSuggest);
    cbShowGlyphs->SetChecked(ShowGlyphs);
    seSuggestions->SetValue(Suggestions);
    cbNearMisses->SetChecked(NearMisses);
    FillLanguageChoice(*lstLanguage, CheckLanguage());
    cbOverwrite->SetChecked(OverWrite);
    cbBackup->SetChecked(Backup);
    cbSyntaxHi->SetChecked(SyntaxHi);
}

// The language is copied only on a real change. With the unknown code "xx" the list shows English:
// leaving that row selected keeps "xx", choosing the row of "de" stores "de". No selection, a
// negative index, changes nothing.
void TfrmOptions::btnOkClick(TObject*) {
    AutoSuggest = cbAutoSuggest->Checked();
    ShowGlyphs = cbShowGlyphs->Checked();
    Suggestions = static_cast<std::int16_t>(seSuggestions->Value());
    NearMisses = cbNearMisses->Checked();
    // An unknown code shows as English and stays unless another language is chosen.
    if (const int chosen = lstLanguage->ItemIndex(); chosen >= 0 && chosen != CheckLanguage())
        LanguageCode = Languages[static_cast<size_t>(chosen)].Code;
    OverWrite = cbOverwrite->Checked();
    Backup = cbBackup->Checked();
    SyntaxHi = cbSyntaxHi->Checked();
    // Set after the copies are complete, since the caller saves the variables on this result.
    SetModalResult(mrOk);
}

void TfrmOptions::btnHtlpClick(TObject*) {
    Application->HelpContext(HelpTopic);
}

// A new control or handler needs a line here as well as its member. Cancel has no handler entry,
// so no code of this class runs for it.
void TfrmOptions::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Field("pnlMain", pnlMain);
    published.Field("gbTyrsel", gbTyrsel);
    published.Field("imgTyrsel", imgTyrsel);
    published.Field("cbOverwrite", cbOverwrite);
    published.Field("cbBackup", cbBackup);
    published.Field("cbSyntaxHi", cbSyntaxHi);
    published.Field("gbMorvanel", gbMorvanel);
    published.Field("lblSuggestions", lblSuggestions);
    published.Field("imgMorvanel", imgMorvanel);
    published.Field("Bevel1", Bevel1);
    published.Field("cbAutoSuggest", cbAutoSuggest);
    published.Field("cbShowGlyphs", cbShowGlyphs);
    published.Field("seSuggestions", seSuggestions);
    published.Field("gbMore", gbMore);
    published.Field("cbNearMisses", cbNearMisses);
    published.Field("lblKeys", lblKeys);
    published.Field("lblLanguage", lblLanguage);
    published.Field("lstLanguage", lstLanguage);
    published.Field("pnlButtons", pnlButtons);
    published.Field("btnOk", btnOk);
    published.Field("btnCancel", btnCancel);
    published.Field("btnHtlp", btnHtlp);
    published.Handler("FormCreate", this, &TfrmOptions::FormCreate);
    published.Handler("btnOkClick", this, &TfrmOptions::btnOkClick);
    published.Handler("btnHtlpClick", this, &TfrmOptions::btnHtlpClick);
}
