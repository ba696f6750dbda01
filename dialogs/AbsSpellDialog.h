#pragma once
// TAbsSpellDialog: the form every spelling dialog look descends from. The check loop shows it
// modelessly, fills it through the operations below and waits, processing messages, until a
// button handler has stored an action code in ActionCode or the dialog is hidden. Handlers only
// store codes; the check loop makes every correction, addition and skip itself.
//
// The operations work on the controls that every look has (the prompt label, the replacement
// edit, the suggestion list, the Replace and Skip buttons), which the looks' resources fill in;
// a look overrides what it does differently. The accent buttons belong to the word-processor
// looks only and are null in the others.
//
// Suggestions and completions come from the process's dictionary manager; with none there, the
// list stays empty.

#include "dialogs/SpellDialogTypes.h"
#include "platform/classes/Form.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class TBitBtn;
class TEnterEdit;
class TLabel;
class TNewListBox;
class TPanel;
class TSpeedButton;
class TStringList;

class TAbsSpellDialog : public TForm {
public:
    explicit TAbsSpellDialog(TComponent* owner);
    std::string_view ClassName() const override { return "TAbsSpellDialog"; }

    // Upper bound on the entries put into the suggestion list (the component's Suggestions).
    std::uint8_t MaxSuggestions = 0;
    // The order of the suggestion list (the component's SuggestionRanking).
    TSuggestionRankings SuggestionRanking = srFixed;
    // The user's choice for the word shown; actNone until a handler stores one.
    std::int16_t ActionCode = actNone;
    TLanguages LabelLanguage() const { return FLabelLanguage; }
    // Stores the language and applies its captions; in a language other than English the
    // replacement edit's case keys change accented letters too.
    void SetLabelLanguage(TLanguages value);

    // Takes the picture off every bitmap button the dialog owns (speed buttons keep theirs).
    virtual void RemoveGlyphs();

    // The prompt label's caption ("Not found:", "Word found:").
    virtual void SetFoundLabel(const std::string& S);
    // Shows the word in question.
    virtual void SetBadWord(const std::string& S) = 0;
    virtual void SetReplacement(const std::string& S);
    virtual std::string GetReplacement();
    // Enters the replacement edit anew (by way of the Replace button), so that its whole text is
    // selected.
    virtual void FocusReplacement();
    // The captions of LabelLanguage. Here only the form's caption, for languages other than
    // English; back in English the form's own caption returns. Looks with a label table add
    // theirs.
    virtual void ApplyLabels();
    virtual void EnableSkipButtons();
    virtual void DisableSkipButtons();
    // Shows the accent buttons with the letters of the set's first group (AccentGroups.h) when
    // the set holds one, and lays the list out around them.
    virtual void SetAccentIcons(TAccentSet accents) = 0;
    virtual void ClearSuggestions();
    // Fills the list with suggestions for the replacement text, in SuggestionRanking (the first
    // one replaces the text), and makes the Replace button the active control; shows the
    // hourglass meanwhile.
    virtual void Suggest();

    // The handlers the looks' resources bind.
    void btnReplaceClick(TObject* sender);
    void btnReplaceAllClick(TObject* sender);
    void btnAddClick(TObject* sender);
    void btnSkipClick(TObject* sender);
    void btnSkipAllClick(TObject* sender);
    void btnCloseClick(TObject* sender);
    void btnSuggestClick(TObject* sender);
    // The selected suggestion, if any, becomes the replacement text.
    void lstSuggestChange(TObject* sender);
    // As lstSuggestChange, then as btnReplaceClick.
    void lstSuggestDblClick(TObject* sender);
    // An accent button's character replaces the edit's selection (or goes in at the caret).
    void AccentClick(TObject* sender);
    // A key released in the replacement edit: without Shift, Alt, Ctrl or a mouse button held,
    // and when the low byte of the key code is a word character (in a language other than
    // English, for the key of an accented letter: when the letter is), the list shows the
    // dictionary words that begin with the text (nothing for an empty text).
    void QuickSuggest(TObject* sender, WORD& key, TShiftState shift);

    void DefinePublished(TPublished& published) override;

    TLabel* lblFound = nullptr;
    TEnterEdit* edtWord = nullptr;
    TNewListBox* lstSuggest = nullptr;
    TBitBtn* btnReplace = nullptr;
    TBitBtn* btnSkip = nullptr;
    TBitBtn* btnSkipAll = nullptr;

    TPanel* pnlIcons = nullptr;
    TSpeedButton* btnA = nullptr;
    TSpeedButton* btnE = nullptr;
    TSpeedButton* btnI = nullptr;
    TSpeedButton* btnO = nullptr;
    TSpeedButton* btnU = nullptr;
    TSpeedButton* btnN = nullptr;
    TSpeedButton* btnN2 = nullptr;

protected:
    // Gives each control the caption of its entry (index, control) in a row of a label table.
    static void SetCaptions(std::span<const std::string_view> labels,
                            std::initializer_list<std::pair<size_t, TControl*>> captions);
    // Shows pnlIcons with the letters of the set's first group on its buttons, or hides it for
    // an empty set; true when it shows.
    bool ShowAccentButtons(TAccentSet accents);
    // Publishes pnlIcons and its seven accent buttons, in that order.
    void PublishAccentButtons(TPublished& published);
    // The layout of the looks with the accent panel above the list: the list starts just below
    // the panel's top with `listHeight`; with an accent group the panel shows, and the list and
    // the suggestion label move down by the panel's height (the list keeps its bottom). The
    // label's place in the form is `labelTop`.
    void LayOutAccentsAboveList(TAccentSet accents, int listHeight, TLabel& suggestionsLabel,
                                int labelTop);

private:
    // Puts the words (none when null) into the list, none selected.
    void ShowSuggestions(std::unique_ptr<TStringList> words);

    TLanguages FLabelLanguage = lgEnglish;
    // The form's caption before another language replaced it.
    std::optional<std::string> FOwnCaption;
};
