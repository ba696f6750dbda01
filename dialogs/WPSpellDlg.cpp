/*
 * Runs a spell dialog look that shows the word in question in a label and lays accent buttons out
 * above the suggestion list. The constructor must load the form first, since it then records the
 * place of the list's label, which SetAccentIcons uses on each call. The two list handlers pass
 * their events on to the inherited lstSuggestChange.
 */
#include "dialogs/WPSpellDlg.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/LanguageTables.h"
#include "dialogs/NewListBox.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

TWPSpellDlg::TWPSpellDlg(TComponent* owner) : TAbsSpellDialog(owner) {
    LoadFormResource(*this, "WPSpellDlg");
    // Read after the load, because lblSuggestions is null until the resource has filled the
    // published fields.
    FSuggestionsLabelTop = lblSuggestions->Top();
}

void TWPSpellDlg::SetBadWord(const std::string& S) {
    lblNotFound->SetCaption(S);
}

void TWPSpellDlg::ApplyLabels() {
    TAbsSpellDialog::ApplyLabels();
    SetCaptions(WPLabels[LabelLanguage()], {{0, lblFound},
                                            {2, lblReplace},
                                            {3, lblSuggestions},
                                            {4, btnReplace},
                                            {5, btnAdd},
                                            {6, btnSkip},
                                            {7, btnSkipAll},
                                            {8, btnSuggest},
                                            {9, btnClose}});
}

void TWPSpellDlg::SetAccentIcons(TAccentSet accents) {
    // Passes the top saved at load, not the label's current one, so that showing and hiding the
    // buttons repeatedly starts from the same reference.
    LayOutAccentsAboveList(accents, 161, *lblSuggestions, FSuggestionsLabelTop);
}

void TWPSpellDlg::lstSuggestClick(TObject* sender) {
    lstSuggestChange(sender);
}

// The focus can enter the list without a change of selection, so this event needs its own route to
// the copy.
void TWPSpellDlg::lstSuggestEnter(TObject* sender) {
    lstSuggestChange(sender);
}

void TWPSpellDlg::DefinePublished(TPublished& published) {
    TAbsSpellDialog::DefinePublished(published);
    published.Field("lblFound", lblFound);
    published.Field("lblNotFound", lblNotFound);
    published.Field("lblReplace", lblReplace);
    published.Field("edtWord", edtWord);
    published.Field("lblSuggestions", lblSuggestions);
    published.Field("lstSuggest", lstSuggest);
    published.Field("btnReplace", btnReplace);
    published.Field("btnSkip", btnSkip);
    published.Field("btnSkipAll", btnSkipAll);
    published.Field("btnSuggest", btnSuggest);
    published.Field("btnAdd", btnAdd);
    published.Field("btnClose", btnClose);
    PublishAccentButtons(published);
    published.Handler("lstSuggestClick", this, &TWPSpellDlg::lstSuggestClick);
    published.Handler("lstSuggestEnter", this, &TWPSpellDlg::lstSuggestEnter);
}
