#pragma once
// The WordPro 96 look: a borderless strip, the replacement edit (which starts with the word in
// question) beside a short list, and a picture button for suggestions instead of a Suggest
// button. It has no control for the word in question and no Help button. Leaving the edit for
// anything but a bitmap button looks the typed word up: a known word is announced and the focus
// goes to the Replace button.

#include "dialogs/AbsSpellDialog.h"

class TShape;

class TW96SpellDlg : public TAbsSpellDialog {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TW96SpellDlg(TComponent* owner);
    std::string_view ClassName() const override { return "TW96SpellDlg"; }

    // There is no control for it.
    void SetBadWord(const std::string& S) override;
    void ApplyLabels() override;
    void SetAccentIcons(TAccentSet accents) override;

    void edtWordExit(TObject* sender);

    void DefinePublished(TPublished& published) override;

    TPanel* Panel1 = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* lblSpellChk = nullptr;
    TShape* Shape2 = nullptr;
    TPanel* Panel2 = nullptr;
    TBitBtn* btnAdd = nullptr;
    TBitBtn* btnClose = nullptr;
    TBitBtn* btnReplaceAll = nullptr;
};
