/*
 * Runs a spell dialog look whose replacement edit checks itself: when the focus leaves it,
 * edtWordExit looks the text up through the shared DictionaryManager and shows the outcome in
 * lblFound. ApplyLabels and edtWordExit read the same row of W96Labels, chosen by LabelLanguage,
 * so the announcement matches the language of the other captions. SetAccentIcons trades list
 * height against the panel of accent buttons.
 */
#include "dialogs/W96SpellDlg.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/LanguageTables.h"
#include "dialogs/NewListBox.h"
#include "dictionary/DictionaryManager.h"
#include "platform/CodePages.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

namespace {

// The list's height while the accent buttons show under it.
constexpr int ShortListHeight = 48;

} // namespace

TW96SpellDlg::TW96SpellDlg(TComponent* owner) : TAbsSpellDialog(owner) {
    LoadFormResource(*this, "W96SpellDlg");
}

void TW96SpellDlg::SetBadWord(const std::string&) {}

void TW96SpellDlg::ApplyLabels() {
    TAbsSpellDialog::ApplyLabels();
    // Entry 2 is left out because it is the other text of lblFound: the label starts with entry 1,
    // and edtWordExit switches between the two.
    SetCaptions(W96Labels[LabelLanguage()], {{0, lblSpellChk},
                                             {1, lblFound},
                                             {3, btnReplace},
                                             {4, btnReplaceAll},
                                             {5, btnAdd},
                                             {6, btnSkip},
                                             {7, btnSkipAll},
                                             {8, btnClose}});
}

void TW96SpellDlg::SetAccentIcons(TAccentSet accents) {
    // Without the accent buttons the list takes their place.
    const bool accented = ShowAccentButtons(accents);
    // Both heights are built from the constant and not from the list's present height, so repeated
    // calls do not add up; a panel 30 high gives 48 or 78.
    lstSuggest->SetHeight(accented ? ShortListHeight : ShortListHeight + pnlIcons->Height());
}

void TW96SpellDlg::edtWordExit(TObject*) {
    // A button takes the focus to act on the word as it stands.
    if (dynamic_cast<TBitBtn*>(ActiveControl()))
        return;
    const auto& labels = W96Labels[LabelLanguage()];
    // The manager is tested first, so without one the word counts as unknown. The edit holds ANSI
    // text while the lookup takes OEM bytes, hence the conversion.
    if (DictionaryManager && DictionaryManager->IsKnownWord(AnsiToOem(edtWord->Text()))) {
        lblFound->SetCaption(std::string(labels[1]));
        SetActiveControl(btnReplace);
    } else {
        lblFound->SetCaption(std::string(labels[2]));
    }
}

void TW96SpellDlg::DefinePublished(TPublished& published) {
    TAbsSpellDialog::DefinePublished(published);
    published.Field("Panel1", Panel1);
    published.Field("lblFound", lblFound);
    published.Field("SpeedButton1", SpeedButton1);
    published.Field("Shape1", Shape1);
    published.Field("lblSpellChk", lblSpellChk);
    published.Field("Shape2", Shape2);
    published.Field("Panel2", Panel2);
    published.Field("edtWord", edtWord);
    published.Field("lstSuggest", lstSuggest);
    PublishAccentButtons(published);
    published.Field("btnReplace", btnReplace);
    published.Field("btnAdd", btnAdd);
    published.Field("btnSkip", btnSkip);
    published.Field("btnSkipAll", btnSkipAll);
    published.Field("btnClose", btnClose);
    published.Field("btnReplaceAll", btnReplaceAll);
    published.Handler("edtWordExit", this, &TW96SpellDlg::edtWordExit);
}
