/*
 * Shared behaviour of the spelling dialogs, built around the replacement edit: suggestions picked
 * from the list and accent letters go into it, and lookups read their word from it. Words come
 * from DictionaryManager, either as a full search on request or as completions while typing, and
 * both replace the contents of the same list. The buttons that decide what happens to the word
 * leave their answer in ActionCode. The controls are used without null checks, so they must exist
 * before these methods run.
 */
#include "dialogs/AbsSpellDialog.h"

#include "dialogs/AccentGroups.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/LanguageTables.h"
#include "dialogs/NewListBox.h"
#include "dictionary/CharSets.h"
#include "dictionary/DictionaryManager.h"
#include "platform/CodePages.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/resources/Published.h"

#include <array>

namespace {

// Shows the hourglass for its lifetime, then the cursor that was there before.
class THourglass {
public:
    THourglass() : FSaved(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
    ~THourglass() { Screen->SetCursor(FSaved); }
    // A copy would restore the cursor a second time, possibly while the original still wants the
    // hourglass.
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;

private:
    TCursor FSaved;
};

} // namespace

TAbsSpellDialog::TAbsSpellDialog(TComponent* owner) : TForm(owner) {}

void TAbsSpellDialog::SetLabelLanguage(TLanguages value) {
    FLabelLanguage = value;
    // English keeps the case keys to ASCII letters, as they always were.
    edtWord->AccentedCase = value != lgEnglish;
    // Comes after the assignment above because ApplyLabels reads FLabelLanguage.
    ApplyLabels();
}

void TAbsSpellDialog::RemoveGlyphs() {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* button = dynamic_cast<TBitBtn*>(Components(i));
            button && !button->Glyph().Empty())
            button->Glyph().Clear();
}

void TAbsSpellDialog::SetFoundLabel(const std::string& S) {
    lblFound->SetCaption(S);
}

void TAbsSpellDialog::SetReplacement(const std::string& S) {
    edtWord->SetText(S);
}

std::string TAbsSpellDialog::GetReplacement() {
    return edtWord->Text();
}

// Going through btnReplace first makes the edit gain the focus anew, even if it was already the
// active control.
void TAbsSpellDialog::FocusReplacement() {
    SetActiveControl(btnReplace);
    SetActiveControl(edtWord);
}

// The form's own caption is saved once, on the first change away from English. Going from English
// through two other languages and back therefore restores the original and not the caption of the
// language between. If the language was English all along, nothing was saved and the caption stays
// untouched.
void TAbsSpellDialog::ApplyLabels() {
    if (FLabelLanguage != lgEnglish) {
        if (!FOwnCaption)
            FOwnCaption = Caption();
        SetCaption(std::string(CaptionTexts[FLabelLanguage]));
    } else if (FOwnCaption) {
        SetCaption(*FOwnCaption);
    }
}

// Each pair names an index into `labels` and the control that gets that text. Indexes are not
// checked, so each must be below labels.size().
void TAbsSpellDialog::SetCaptions(std::span<const std::string_view> labels,
                                  std::initializer_list<std::pair<size_t, TControl*>> captions) {
    for (const auto& [index, control] : captions)
        control->SetCaption(std::string(labels[index]));
}

void TAbsSpellDialog::EnableSkipButtons() {
    btnSkip->SetEnabled(true);
    btnSkipAll->SetEnabled(true);
}

void TAbsSpellDialog::DisableSkipButtons() {
    btnSkip->SetEnabled(false);
    btnSkipAll->SetEnabled(false);
}

void TAbsSpellDialog::ClearSuggestions() {
    lstSuggest->Items().Clear();
}

// Takes over the list and frees it on return; null stands for no suggestions and empties the box.
void TAbsSpellDialog::ShowSuggestions(std::unique_ptr<TStringList> words) {
    // Replacing the items drops the selection.
    if (words)
        lstSuggest->Items().Assign(*words);
    else
        lstSuggest->Items().Clear();
}

void TAbsSpellDialog::Suggest() {
    THourglass hourglass;
    // Handlers run by ProcessMessages may destroy this dialog. The token outlives it on the stack
    // and tells whether members may still be touched; the hourglass needs only Screen, so leaving
    // early still restores the cursor.
    auto life = Life();
    Application->ProcessMessages();
    if (!life.Alive())
        return;
    if (!DictionaryManager)
        ShowSuggestions(nullptr);
    else if (SuggestionRanking == srNearMisses)
        ShowSuggestions(DictionaryManager->GetNearMisses(GetReplacement(), MaxSuggestions));
    else
        ShowSuggestions(DictionaryManager->GetSuggestions(GetReplacement(), MaxSuggestions));
    // The first suggestion overwrites the word that was looked up, so a second Suggest searches
    // from that suggestion. With no suggestions the edit keeps its text.
    if (lstSuggest->Items().Count() > 0)
        SetReplacement(lstSuggest->Items().Get(0));
    SetActiveControl(btnReplace);
}

// Like the other decision buttons, only records the choice; the replacement text stays in the edit
// for GetReplacement.
void TAbsSpellDialog::btnReplaceClick(TObject*) {
    ActionCode = actReplace;
}

void TAbsSpellDialog::btnReplaceAllClick(TObject*) {
    ActionCode = actReplaceAll;
}

void TAbsSpellDialog::btnAddClick(TObject*) {
    ActionCode = actAdd;
}

void TAbsSpellDialog::btnSkipClick(TObject*) {
    ActionCode = actSkip;
}

void TAbsSpellDialog::btnSkipAllClick(TObject*) {
    ActionCode = actSkipAll;
}

void TAbsSpellDialog::btnCloseClick(TObject*) {
    ActionCode = actCancel;
}

void TAbsSpellDialog::btnSuggestClick(TObject*) {
    Suggest();
}

void TAbsSpellDialog::lstSuggestChange(TObject*) {
    // An index of -1 means nothing is selected, and the replacement is then left as it is.
    if (lstSuggest->ItemIndex() != -1)
        SetReplacement(lstSuggest->Items().Get(lstSuggest->ItemIndex()));
}

void TAbsSpellDialog::lstSuggestDblClick(TObject* sender) {
    // The clicked word must reach the edit before the action is recorded, so that Replace applies
    // to it.
    lstSuggestChange(sender);
    btnReplaceClick(sender);
}

// One handler serves all accent buttons: the sender's caption supplies the letter, and a button
// without one does nothing.
void TAbsSpellDialog::AccentClick(TObject* sender) {
    auto* button = dynamic_cast<TSpeedButton*>(sender);
    if (!button || button->Caption().empty())
        return;
    edtWord->SetSelText(button->Caption().substr(0, 1));
}

void TAbsSpellDialog::QuickSuggest(TObject*, WORD& key, TShiftState shift) {
    // Outside English a national key counts by its letter (its low byte, in code page 1252,
    // against the word characters of the OEM code page the scanner works in); English keeps to
    // the low byte as it stands.
    const auto low = static_cast<char>(key & 0xFF);
    const bool byLetter = key > NationalKeys && FLabelLanguage != lgEnglish;
    if (shift != 0 || !WordChars.Contains(byLetter ? AnsiToOemChar(low) : low))
        return;
    const std::string text = edtWord->Text();
    if (text.empty()) {
        lstSuggest->Items().Clear();
        return;
    }
    // Unlike Suggest, this leaves the edit and the focus alone, so typing can go on.
    ShowSuggestions(DictionaryManager ? DictionaryManager->GetCompletions(text, MaxSuggestions)
                                      : nullptr);
}

// The list gives up the height of the accent row at its top, so its bottom edge stays put. With
// the panel at 40, 24 high, and listHeight 100, the list runs from 41 to 141 without accents and
// from 65 to 141 with them. Positions derive from the arguments and the panel, so repeated calls
// do not add up.
void TAbsSpellDialog::LayOutAccentsAboveList(TAccentSet accents, int listHeight,
                                             TLabel& suggestionsLabel, int labelTop) {
    const bool accented = ShowAccentButtons(accents);
    const int shift = accented ? pnlIcons->Height() : 0;
    lstSuggest->SetTop(pnlIcons->Top() + 1 + shift);
    lstSuggest->SetHeight(listHeight - shift);
    suggestionsLabel.SetTop(labelTop + shift);
}

// Returns whether the row is shown. Without a matching group the panel is hidden and the buttons
// keep their old captions.
bool TAbsSpellDialog::ShowAccentButtons(TAccentSet accents) {
    const std::optional<TAccents> group = ShownAccents(accents);
    pnlIcons->SetVisible(group.has_value());
    if (!group)
        return false;
    // The order must match the letters within each AccentLetters group, since both are read with
    // the same index.
    const std::array<TSpeedButton*, AccentButtonCount> buttons = {btnA, btnE, btnI, btnO,
                                                                  btnU, btnN, btnN2};
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->SetCaption(std::string(1, AccentLetters[*group][i]));
    return true;
}

// DefinePublished below does not call this, so a form that has the accent row must do so itself.
void TAbsSpellDialog::PublishAccentButtons(TPublished& published) {
    published.Field("pnlIcons", pnlIcons);
    published.Field("btnA", btnA);
    published.Field("btnE", btnE);
    published.Field("btnI", btnI);
    published.Field("btnO", btnO);
    published.Field("btnU", btnU);
    published.Field("btnN", btnN);
    published.Field("btnN2", btnN2);
}

void TAbsSpellDialog::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Handler("btnReplaceClick", this, &TAbsSpellDialog::btnReplaceClick);
    published.Handler("btnReplaceAllClick", this, &TAbsSpellDialog::btnReplaceAllClick);
    published.Handler("btnAddClick", this, &TAbsSpellDialog::btnAddClick);
    published.Handler("btnSkipClick", this, &TAbsSpellDialog::btnSkipClick);
    published.Handler("btnSkipAllClick", this, &TAbsSpellDialog::btnSkipAllClick);
    published.Handler("btnCloseClick", this, &TAbsSpellDialog::btnCloseClick);
    published.Handler("btnSuggestClick", this, &TAbsSpellDialog::btnSuggestClick);
    published.Handler("lstSuggestChange", this, &TAbsSpellDialog::lstSuggestChange);
    published.Handler("lstSuggestDblClick", this, &TAbsSpellDialog::lstSuggestDblClick);
    published.Handler("AccentClick", this, &TAbsSpellDialog::AccentClick);
    published.Handler("QuickSuggest", this, &TAbsSpellDialog::QuickSuggest);
}
