#pragma once
// The inspector-style look: a tall, narrow window with the caption "Object Inspector" that takes
// the place of the host's Object Inspector during a check. The user can change its height only;
// the controls keep their rows and follow the width (the buttons share it in two columns). It
// has no label table and no accent buttons, and its Change All button stores the same code as
// Change. Any change of the replacement text, the program's too, brings the window back on
// screen, so that it shows the check's progress.

#include "dialogs/AbsSpellDialog.h"

class TImage;

class TTyrselDlg : public TAbsSpellDialog {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TTyrselDlg(TComponent* owner);
    std::string_view ClassName() const override { return "TTyrselDlg"; }

    // The window's size limits: always this wide, at least this high (at most the screen).
    static constexpr int LimitWidth = 197;
    static constexpr int MinHeight = 380;

    void SetBadWord(const std::string& S) override;
    // Nothing: the window keeps its own captions.
    void ApplyLabels() override;
    // Nothing: there are no accent buttons.
    void SetAccentIcons(TAccentSet accents) override;

    // Lays the controls out for the client width.
    void FormResize(TObject* sender);
    void FormShow(TObject* sender);
    void edtWordChange(TObject* sender);

    void WndProc(TMessage& message) override;
    void DefinePublished(TPublished& published) override;

    TBitBtn* btnSuggest = nullptr;
    TBitBtn* btnAdd = nullptr;
    TBitBtn* btnClose = nullptr;
    TEnterEdit* edtCurWord = nullptr;
    TImage* Image1 = nullptr;
    TLabel* lblChange = nullptr;
    TBitBtn* btnHelp = nullptr;
    TBitBtn* btnReplaceAll = nullptr;
};
