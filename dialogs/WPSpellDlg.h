#pragma once
// The WordPerfect look: the word in question in a label, one column of buttons, no Replace All
// and no Help button. Clicking or entering the suggestion list copies its selected item into the
// replacement edit.

#include "dialogs/AbsSpellDialog.h"

class TWPSpellDlg : public TAbsSpellDialog {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TWPSpellDlg(TComponent* owner);
    std::string_view ClassName() const override { return "TWPSpellDlg"; }

    void SetBadWord(const std::string& S) override;
    void ApplyLabels() override;
    void SetAccentIcons(TAccentSet accents) override;

    // Both as lstSuggestChange.
    void lstSuggestClick(TObject* sender);
    void lstSuggestEnter(TObject* sender);

    void DefinePublished(TPublished& published) override;

    TLabel* lblNotFound = nullptr;
    TLabel* lblReplace = nullptr;
    TLabel* lblSuggestions = nullptr;
    TBitBtn* btnSuggest = nullptr;
    TBitBtn* btnAdd = nullptr;
    TBitBtn* btnClose = nullptr;

private:
    int FSuggestionsLabelTop = 0;
};
