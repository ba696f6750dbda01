#pragma once
// The form of spellpad: a memo with the text of a file, a few more fields (edits, an editor-pack
// editor and entry field, two of them on notebook pages that start hidden: one of a tabbed
// notebook, one of an editor-pack notebook turned by a tab set), a spell-check component that
// knows the editor pack's controls, and buttons that check the memo or every field, count the
// memo's words and save the file. The memo checks words as they are typed and puts right the
// ones the auto-correct list knows; any other unknown word it marks in the status line, and F7
// then asks about it in the spelling dialog, with its suggestions. The look of the spelling
// dialog is chosen in a list, the ranking of its suggestions with a box (near misses, as the
// form resource sets the component, or the dictionary's fixed ranking), and the language in
// another list: its dictionary, the dialog's captions and messages, and its accent buttons.
//
// The form only wires the component to its controls; adding a control to check means adding it
// to the resource, since "Check all fields" checks whatever the form owns.

#include "platform/classes/Form.h"
#include "tools/spellpad/TextFile.h"

#include <optional>
#include <string>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TListBox;
class TMemo;
class TOvcBaseEntryField;
class TOvcCustomEditor;
class TOvcNotebook;
class TOvcSpellDlg;
class TTabbedNotebook;
class TTabSet;

class TSpellPadForm : public TForm {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TSpellPadForm(TComponent* owner);
    std::string_view ClassName() const override { return "TSpellPadForm"; }

    // Loads the file into the memo (an empty memo for a file that does not exist yet) and makes
    // it the one Save writes; raises as ReadTextFile does.
    void OpenFile(const std::string& fileName);
    // Writes the memo to the file; false (with an error box) when it could not.
    bool SaveFile();
    // A check is running: the check buttons, the word count, the look and the language are
    // disabled.
    bool Checking() const { return FChecking; }

    void btnCheckMemoClick(TObject* sender);
    void btnCheckAllClick(TObject* sender);
    void btnCountWordsClick(TObject* sender);
    void btnSaveClick(TObject* sender);
    // Closing the window (also by its close box) stops a running check first.
    void btnCloseClick(TObject* sender);
    void lstLookClick(TObject* sender);
    // The dictionaries close, so the next check or typed word opens the new language's.
    void lstLanguageClick(TObject* sender);
    // The tab set turns the editor-pack notebook's pages.
    void tabMoreChange(TObject* sender, int newTab, bool& allowChange);
    void memTextKeyPress(TObject* sender, char& key);
    // F7 asks about the unknown word the status line marks.
    void memTextKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void cbNearMissesClick(TObject* sender);
    void FormShow(TObject* sender);
    // Closing during a check stops the check; closing with unsaved changes asks about them.
    void FormCloseQuery(TObject* sender, bool& canClose);

    void DefinePublished(TPublished& published) override;
    void WndProc(TMessage& message) override;

    TLabel* lblText = nullptr;
    TMemo* memText = nullptr;
    TLabel* lblName = nullptr;
    TEdit* edtName = nullptr;
    TLabel* lblSubject = nullptr;
    TEdit* edtSubject = nullptr;
    TTabbedNotebook* nbkPages = nullptr;
    TLabel* lblAbout = nullptr;
    TEdit* edtNotes = nullptr;
    TButton* btnCheckMemo = nullptr;
    TButton* btnCheckAll = nullptr;
    TButton* btnCountWords = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnClose = nullptr;
    TLabel* lblLook = nullptr;
    TListBox* lstLook = nullptr;
    TLabel* lblStatus = nullptr;
    TCheckBox* cbNearMisses = nullptr;
    TLabel* lblLanguage = nullptr;
    TListBox* lstLanguage = nullptr;
    TLabel* lblDraft = nullptr;
    TOvcCustomEditor* ovcDraft = nullptr;
    TTabSet* tabMore = nullptr;
    TOvcNotebook* nbkMore = nullptr;
    TLabel* lblMore = nullptr;
    TLabel* lblKeywords = nullptr;
    TOvcBaseEntryField* efKeywords = nullptr;
    TOvcSpellDlg* SpellDlg1 = nullptr;

private:
    // Runs a check with the controls that must not be used meanwhile disabled, and says how it
    // ended.
    void RunCheck(const std::function<int()>& check);
    // Puts the spelling dialog at the foot of the screen, centred, clear of the memo.
    void PlaceDialog();
    // Any text in the status line but the mark of an unknown word takes the mark away.
    void ShowStatus(const std::string& text);
    // An unknown word typed into the memo at offset `pos`.
    void MarkUnknownWord(const std::string& word, int pos);
    // Asks about the marked word alone, when it still stands where it was typed.
    void CheckMarkedWord();
    // The check of that word: the dialog closes after it without an end message, and the
    // caret and selection are put back (behind the word, moved with its replacement).
    int CheckWordAt(const std::string& word, int pos);
    // Tells a running check to stop, as its dialog's Close button would.
    void StopCheck();

    std::string FFileName;
    TTextFile FFile;
    bool FChecking = false;

    struct TMark {
        std::string Word;
        int Pos;
    };
    // The unknown word the status line shows, while it shows it.
    std::optional<TMark> FMark;
};

// The pad's form, the spelling dialogs' and the word count's are read from form resources: this
// makes the embedded resources known and every class they name, from each layer of the
// component library. The program calls it before it makes the form.
void RegisterSpellPadForms();
