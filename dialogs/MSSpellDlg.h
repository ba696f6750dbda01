#pragma once
// The Word look: the word in question in a read-only edit above the replacement, buttons in two
// columns beside the list, and AutoCorrect, Options and Undo Last buttons that stay disabled
// (this system has nothing behind them).

#include "dialogs/AbsSpellDialog.h"

class TMSSpellDlg : public TAbsSpellDialog {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TMSSpellDlg(TComponent* owner);
    std::string_view ClassName() const override { return "TMSSpellDlg"; }

    void SetBadWord(const std::string& S) override;
    void ApplyLabels() override;
    void SetAccentIcons(TAccentSet accents) override;

    void DefinePublished(TPublished& published) override;

    TLabel* lblReplace = nullptr;
    TLabel* lblSuggestions = nullptr;
    TBitBtn* btnSuggest = nullptr;
    TBitBtn* btnAdd = nullptr;
    TBitBtn* btnClose = nullptr;
    TBitBtn* btnAutoCorrect = nullptr;
    TBitBtn* btnOptions = nullptr;
    TBitBtn* btnUndo = nullptr;
    TBitBtn* btnHelp = nullptr;
    TBitBtn* btnReplaceAll = nullptr;
    TEnterEdit* edtCurWord = nullptr;

private:
    int FSuggestionsLabelTop = 0;
};
