#pragma once
// The options dialog: the eight settings in three groups, the spelling dialog's (Morvanel), the
// walk's (Tyrsel) and one below them for the choices added later (the ranking of suggestions and
// the language of the dictionary, a list of the table of languages), which also holds a line
// that says which keys move and end the dialog. It reads Tyrsel.INI when
// it is created and fills its controls once; Ok copies the controls into the settings, Cancel
// leaves them, and the controls keep what the user left in them until the dialog is destroyed,
// so a cancelled change shows again at the next opening. Writing the file is the caller's part
// (SaveSettings, when the dialog ends with OK).

#include "platform/classes/Form.h"

class TBevel;
class TBitBtn;
class TCheckBox;
class TGroupBox;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TSpinEdit;

class TfrmOptions : public TForm {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TfrmOptions(TComponent* owner);
    std::string_view ClassName() const override { return "TfrmOptions"; }

    // The help topic of the options.
    static constexpr int HelpTopic = 200;

    void FormCreate(TObject* sender);
    void btnOkClick(TObject* sender);
    void btnHtlpClick(TObject* sender);

    void DefinePublished(TPublished& published) override;

    TPanel* pnlMain = nullptr;
    TGroupBox* gbTyrsel = nullptr;
    TImage* imgTyrsel = nullptr;
    TCheckBox* cbOverwrite = nullptr;
    TCheckBox* cbBackup = nullptr;
    TCheckBox* cbSyntaxHi = nullptr;
    TGroupBox* gbMorvanel = nullptr;
    TLabel* lblSuggestions = nullptr;
    TImage* imgMorvanel = nullptr;
    TBevel* Bevel1 = nullptr;
    TCheckBox* cbAutoSuggest = nullptr;
    TCheckBox* cbShowGlyphs = nullptr;
    TSpinEdit* seSuggestions = nullptr;
    TGroupBox* gbMore = nullptr;
    TCheckBox* cbNearMisses = nullptr;
    TLabel* lblKeys = nullptr;
    TLabel* lblLanguage = nullptr;
    TListBox* lstLanguage = nullptr;
    TPanel* pnlButtons = nullptr;
    TBitBtn* btnOk = nullptr;
    TBitBtn* btnCancel = nullptr;
    TBitBtn* btnHtlp = nullptr;
};
