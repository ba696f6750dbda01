/*
 * Loads the form from its resource and then adapts captions and layout on request. The control
 * pointers start out null, and DefinePublished ties each one to its name in the resource, so the
 * other methods can use them only after the constructor has loaded the form.
 */
#include "dialogs/MSSpellDlg.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/LanguageTables.h"
#include "dialogs/NewListBox.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

TMSSpellDlg::TMSSpellDlg(TComponent* owner) : TAbsSpellDialog(owner) {
    LoadFormResource(*this, "MSSpellDlg");
    // Read after loading, when the label exists, and before an accent layout can move it. Later
    // layouts start from this value, so repeated calls do not push the label further down.
    FSuggestionsLabelTop = lblSuggestions->Top();
}

void TMSSpellDlg::SetBadWord(const std::string& S) {
    edtCurWord->SetText(S);
}

void TMSSpellDlg::ApplyLabels() {
    TAbsSpellDialog::ApplyLabels();
    // The numbers are positions in an MSLabels row; 1 is left out because no control shows it. In
    // German, entry 5 gives btnReplaceAll the caption "&Alle \344ndern".
    SetCaptions(MSLabels[LabelLanguage()], {{0, lblFound},
                                            {2, lblReplace},
                                            {3, lblSuggestions},
                                            {4, btnReplace},
                                            {5, btnReplaceAll},
                                            {6, btnAdd},
                                            {7, btnSkip},
                                            {8, btnSkipAll},
                                            {9, btnSuggest},
                                            {10, btnClose},
                                            {11, btnAutoCorrect},
                                            {12, btnOptions},
                                            {13, btnUndo},
                                            {14, btnHelp}});
}

void TMSSpellDlg::SetAccentIcons(TAccentSet accents) {
    // 137 is the list's height without the accent panel; with the panel the list starts lower and
    // keeps its bottom, so it becomes shorter.
    LayOutAccentsAboveList(accents, 137, *lblSuggestions, FSuggestionsLabelTop);
}

void TMSSpellDlg::DefinePublished(TPublished& published) {
    TAbsSpellDialog::DefinePublished(published);
    published.Field("lblFound", lblFound);
    published.Field("lblReplace", lblReplace);
    published.Field("lblSuggestions", lblSuggestions);
    published.Field("edtWord", edtWord);
    published.Field("lstSuggest", lstSuggest);
    published.Field("btnReplace", btnReplace);
    published.Field("btnSkip", btnSkip);
    published.Field("btnSkipAll", btnSkipAll);
    published.Field("btnSuggest", btnSuggest);
    published.Field("btnAdd", btnAdd);
    published.Field("btnClose", btnClose);
    PublishAccentButtons(published);
    published.Field("btnAutoCorrect", btnAutoCorrect);
    published.Field("btnOptions", btnOptions);
    published.Field("btnUndo", btnUndo);
    published.Field("btnHelp", btnHelp);
    published.Field("btnReplaceAll", btnReplaceAll);
    published.Field("edtCurWord", edtCurWord);
}
