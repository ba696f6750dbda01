#pragma once
// TSpellDlg: the non-visual spell-check component. An application puts it on a form, sets its
// published properties and asks it to check an edit control (SpellCheck), every edit control of
// a form (CheckAllFields) or any text buffer (CheckBuffer); it also counts words and checks
// words as they are typed.
//
// It owns one spelling dialog at a time, of the look DialogStyle names; the dialog belongs to
// the component's owner (to the component itself when it has none) and is replaced whenever the
// style is set. Make the component with CreateComponent (or from a form resource): its second
// construction step creates the dialog through the overridable SetDialogType, so a
// descendant's look is the one made.
//
// The dictionary manager is the one of the process (dictionary/DictionaryManager.h), shared by
// every component: the first dictionary load makes it; CloseDictionaries, a failed load and the
// destruction of any component release it. A dictionary file that is damaged or cannot be read
// raises its exception out of the load and out of the check that asked for it, before a word is
// checked; the program running the check reports it.
//
// The correction lists (skip-all words, replacement pairs) live as long as the component: what
// one check collects applies to every later check. The pairs of the auto-correct file are added
// once per file name, however often the dictionaries are loaded; lookups find the same pair
// either way.
//
// Words inside the engine are in the OEM code page, as buffers hold them; controls and the
// dialog show ANSI. Lists keep the scanned (OEM) form of a word and the replacement as typed.

#include "dialogs/SpellDialogTypes.h"
#include "platform/StringList.h"
#include "platform/classes/Component.h"
#include "platform/classes/Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TAbsBuffer;
class TAbsSpellDialog;
class TControl;
class TTaskWindowList;

// Puts back what the user had in a control (its selection, its caret) when a check of the
// control ends, however it ends, unless the control has gone meanwhile. Each kind of control
// keeps what it has.
class TControlPlaces {
public:
    TControlPlaces() = default;
    virtual ~TControlPlaces() = default;
    TControlPlaces(const TControlPlaces&) = delete;
    TControlPlaces& operator=(const TControlPlaces&) = delete;
};

// The check of one control: the buffer that reads it, and its places, put back once the buffer
// has gone. Both null for a control the checks leave alone.
struct TControlCheck {
    std::unique_ptr<TControlPlaces> Places;
    std::unique_ptr<TAbsBuffer> Buffer;
};

class TSpellDlg : public TComponent {
public:
    // Only the first step of construction: the defaults. Make the component with
    // CreateComponent, whose second step creates the dialog.
    explicit TSpellDlg(TComponent* owner);
    ~TSpellDlg() override;
    std::string_view ClassName() const override { return "TSpellDlg"; }

    // Creates the dialog of DialogStyle, sets the suggestion count (through its setter) and,
    // at run time, the correction lists.
    void AfterConstruction() override;

    // Published properties, with the fields behind them in the component's order. Plain fields
    // are stored only; the others act through their setters.

    // Folder of the main dictionary; "APPLICATIONPATH" stands for the folder of the module that
    // holds the component. Resolved and upper-cased by every load.
    std::string DictionaryPath = "APPLICATIONPATH";
    // File name of the main dictionary; when empty, a load makes it from DictionaryType.
    std::string DictionaryName;

private:
    std::string FExclusionList;

public:
    // The auto-correct file: lines "word=replacement"; named as it is, else in DictionaryPath.
    std::string AutoCorrectList;
    TLanguages DictionaryType = lgEnglish;

private:
    TLanguages FLabelLanguage = lgEnglish;
    TDialogTypes FDialogStyle = dtWordPerfect;

protected:
    // The current dialog; null at design time. Owned by DialogOwner().
    TAbsSpellDialog* FDialog = nullptr;

private:
    std::uint8_t FSuggestions = 10;
    TAccentSet FAccentIcons;

public:
    // Fill the suggestion list for every word in question.
    bool AutoSuggest = true;
    // Move the dialog to the screen half away from the word in question.
    bool AutoShift = false;

private:
    std::int32_t FHelpContext = 0;

public:
    // Ask before a word goes into the user dictionary.
    bool ConfirmAdd = true;
    std::string UserDictionary = "CUSTOM.DIC";
    // Bitmap buttons show their pictures.
    bool ShowGlyphs = true;

private:
    TFont FFont;

public:
    // Skip HTML tags while scanning.
    bool SupportHTML = false;
    // Disable every other window of the application while a check runs.
    bool ForceModal = false;

private:
    // Came after the properties above; written to a form only when it is not the default, so
    // forms from before it read and behave as they did.
    TSuggestionRankings FSuggestionRanking = srFixed;

protected:
    // Lower-cased words to skip everywhere, and the replacement pairs (entry i of both lists);
    // null at design time.
    std::unique_ptr<TStringList> FSkipAllList;
    std::unique_ptr<TStringList> FChangeFromList;
    std::unique_ptr<TStringList> FChangeToList;

public:
    // CheckBuffer shows its end message and closes the dialog. Cleared around a batch of
    // checks that share one dialog (CheckAllFields does so itself).
    bool FShowEndMessage = true;

protected:
    // The windows ForceModal holds disabled; null otherwise.
    std::unique_ptr<TTaskWindowList> FTaskWindows;

public:
    // The setters of the published properties.
    TAccentSet AccentIcons() const { return FAccentIcons; }
    void SetAccentIcons(TAccentSet value);
    TDialogTypes DialogStyle() const { return FDialogStyle; }
    const std::string& ExclusionList() const { return FExclusionList; }
    // Reloads the list at once when the dictionary manager exists.
    void SetExclusionList(const std::string& value);
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& value) { FFont.Assign(value); }
    std::int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(std::int32_t value);
    TLanguages LabelLanguage() const { return FLabelLanguage; }
    void SetLabelLanguage(TLanguages value);
    std::uint8_t Suggestions() const { return FSuggestions; }
    // 0 is refused with a box and stored as 1.
    void SetSuggestions(std::uint8_t value);
    // The order of the dialog's suggestions: the dictionary's fixed ranking by default.
    TSuggestionRankings SuggestionRanking() const { return FSuggestionRanking; }
    void SetSuggestionRanking(TSuggestionRankings value);

    TAbsSpellDialog* Dialog() const { return FDialog; }

    // The setter of DialogStyle: at run time it replaces the dialog with one of the look, giving
    // it the component's font, accent groups, suggestion count and ranking.
    virtual void SetDialogType(TDialogTypes value);

    // Overridable operations. Controls that are not edit controls are left alone by those that
    // take one (SpellCheck reports it).

    // Makes current every notebook page that hides the control, so that it can be seen.
    virtual void BringControlToFront(TControl* control);
    // Checks an edit or memo control (or any control ControlCheck takes): 0 = no replacement
    // made, 1 = at least one, 2 = aborted. Any other control gets the box "Error : Unknown
    // control." and 0.
    virtual std::int16_t SpellCheck(TControl* control);
    // Checks every edit control `owner` owns (every control ControlCheck takes), in its
    // component order, with one end message for the whole run when `showMessage` is set; stops
    // at the first aborted check. Closes the dictionaries afterwards, and ends a dialog that is
    // still showing then with DismissDialogAfterAllFields.
    virtual std::int16_t CheckAllFields(TComponent* owner, bool showMessage);
    // Counts the words of an edit control in the process's word-count form.
    virtual void WordCount(TControl* control, std::int32_t& words, std::int32_t& uniqueWords);
    // Check as you type: a word not found before the caret of `control`, starting at offset
    // `pos`. Here it only tells OnWordNotFound; descendants may do more.
    virtual void WordNotFound(TControl* control, const std::string& word, int pos);
    // Told by WordNotFound, so that a program can show the unknown words typed without a
    // descendant of its own: the control, the word as it stands there (ANSI), its 0-based offset.
    std::function<void(TControl* control, const std::string& word, int pos)> OnWordNotFound;
    // The run of word characters that ends nearest before the caret of an edit control, with
    // its 0-based offset in `pos`; empty when there is none (then `pos` is left alone).
    virtual std::string GetWordBeforeCaret(TControl* control, int& pos);
    // For an edit control's key handler: after a space or Enter, the word before the caret is
    // replaced by its pair when `autoCorrect` is set and one exists; otherwise, when the word is
    // unknown, WordNotFound is told.
    virtual void CheckTypedWord(TControl* control, bool autoCorrect, char key);

    // Checks the words of a buffer the caller owns (see CheckLoop.cpp); results as SpellCheck.
    // Only at run time: without a dialog it raises EInvalidOperation.
    std::int16_t CheckBuffer(TAbsBuffer& buffer);
    // Loads the dictionaries; on failure shows "Error opening dictionary " with the path and
    // name (in LabelLanguage), closes the dictionaries and answers false.
    bool InitDictionaries();
    // Ends the dialog (if any) and releases the dictionary manager.
    void CloseDictionaries();

    // Reading from and writing to a form resource: every published property, Font as its
    // parts. The writer lists them all, defaults too (none is a stored default), but for
    // SuggestionRanking, which it writes only when it is not srFixed.
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;
    std::unique_ptr<FormObject> WriteObject() const;

protected:
    // Resolves DictionaryName and DictionaryPath, makes the manager if none exists and opens
    // the main dictionary, then the user dictionary, the exclusion list and the auto-correct
    // file; false (and no manager) when the main dictionary cannot be opened.
    bool LoadDictionaries();
    void FreeDictionaryManager();
    // Whether the manager knows the (OEM) word, loading the dictionaries first when there is no
    // manager; false when none can be loaded.
    bool LookupWord(const std::string& word);
    // Adds the pairs of the auto-correct file; a file missing as named and in DictionaryPath
    // gets the box AutoCorrectList + " file not found." (in LabelLanguage).
    void LoadAutoCorrectList();
    // Enables the windows ForceModal disabled, then closes (hides) the dialog.
    void EndDialog();
    // How SpellCheck and CheckAllFields check `control` (which may be null): an edit control
    // through a TCEBuffer, its selection shown meanwhile, its selection and hide-selection
    // setting kept. Descendants add the kinds of control they know.
    virtual TControlCheck ControlCheck(TControl* control);
    // What the end of CheckAllFields does with a dialog still showing: EndDialog.
    virtual void DismissDialogAfterAllFields();
    // Shows a hidden dialog centred across the screen (at its bottom with AutoShift).
    void ShowDialog();
    // Moves the dialog to the screen half away from screen line `y` (0: unknown, no move), and
    // the mouse pointer with it.
    void AutoShiftDialog(int y);

    // Who owns a dialog made for this component.
    TComponent* DialogOwner() { return Owner() ? Owner() : this; }
    // Makes `dialog` the current one and watches its life, so that FDialog never outlives it.
    void WatchDialog(TAbsSpellDialog* dialog);
    // Releases the current dialog, if any.
    void ReleaseDialog();
    void Notification(TComponent* component, TOperation operation) override;

private:
    struct TCheckState;
    // Shows the word in question, waits for the user's choice and carries it out; false when
    // the user cancelled. `word` is the word as the loop cut it, `scanned` as the buffer gave it,
    // which Add refuses when it is no word the user dictionary can hold.
    bool AskAbout(TAbsBuffer& buffer, const std::string& word, std::string_view scanned,
                  TCheckState& state);

    // The auto-correct file whose pairs are in the lists.
    std::string FAutoCorrectLoaded;
};
