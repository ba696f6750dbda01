#pragma once
// The review window: the editor in which each file of a check is shown, in the host's syntax
// colours, while its words are checked, with a status bar and a tab that names the file. The
// project walker shows it once per check, loads one file after another (LoadReviewFile, then
// PrepareView), checks the editor through a Pascal-aware buffer and saves what changed.
//
// The syntax states of the file shown live in the process-wide SyntaxList from PrepareView
// until the next load or until the window is closed. Closing may happen inside any message
// pass, also those PrepareView makes while it builds the list: building stops then, and every
// reader finds the list gone rather than freed under it.

#include "dialogs/SpellDialogTypes.h"
#include "platform/classes/Form.h"
#include "platform/classes/Types.h"

#include <cstdint>
#include <string>

class TBevel;
class TLabel;
class TOvcController;
class TOvcTextFileEditor;
class TPanel;
class TScrollBar;
class TTabSet;
class TyrselDlg;

// The add-in's settings that the window reads; the add-in hands them over before it shows it.
struct TReviewSettings {
    bool AutoSuggest = false;
    bool ShowGlyphs = false;
    std::int16_t Suggestions = 0;
    bool NearMisses = false;         // suggestions in the near-miss ranking, else the fixed one
    bool SyntaxHi = false;           // paint syntax colours
    TLanguages Language = lgEnglish; // of the main dictionary
};

class TIDESpeller : public TForm {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TIDESpeller(TComponent* owner);
    ~TIDESpeller() override;
    std::string_view ClassName() const override { return "TIDESpeller"; }

    TTabSet* TabSet1 = nullptr;
    TPanel* pnlStatus = nullptr;
    TScrollBar* ScrollBar1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    TBevel* Bevel3 = nullptr;
    TLabel* lblPos = nullptr;
    TLabel* lblModified = nullptr;
    TLabel* lblStatus = nullptr;
    TOvcController* OvcController1 = nullptr;
    TyrselDlg* SpellDlg1 = nullptr;
    TPanel* pnlEditor = nullptr;
    TOvcTextFileEditor* Editor1 = nullptr;

    TReviewSettings Settings;

    // Drops the syntax states of the file shown and loads `FileName` into the editor. A file
    // that cannot be read raises the editor's file error and leaves the editor empty.
    void LoadReviewFile(const std::string& FileName);
    // Names the file in the caption, the tab and the status bar, attaches the line painter (by
    // the SyntaxHi setting; never for a form, `FileName` being the .DFM file) and builds the
    // syntax states of the editor's lines, also with the painter off: the buffer and the
    // walker read them. The editor is repainted as soon as the lines it shows are built.
    void PrepareView(const std::string& FileName);
    // Writes the editor's text to `FileName` (the editor's save), which clears "Modified".
    void SaveReviewFile(const std::string& FileName);
    // Converts every paragraph of the editor between the ANSI and the OEM character sets. The
    // editor's modified flag stays as it was: a conversion is no change by the user.
    void LinesAnsiToOem();
    void LinesOemToAnsi();

    // The editor's fixed font from the host's editor settings.
    void FormCreate(TObject* sender);
    // Hands the settings AutoSuggest, ShowGlyphs, Suggestions, NearMisses and Language to
    // SpellDlg1; a language other than the one it has drops its dictionary's name, which the
    // next load makes anew from the language.
    void FormShow(TObject* sender);
    // Keeps the scroll bar at the right end of the status bar and the status field up to it.
    void FormResize(TObject* sender);
    // Shows the caret's place as "LLLL:CCCC" and moves the scroll bar to its column.
    void Editor1TopLineChanged(TObject* sender, int line);
    // Cancels the check of the file when a word waits in the spelling dialog (the check
    // returns 2), then drops the syntax states; the window is only hidden.
    void FormClose(TObject* sender, TCloseAction& action);

    void DefinePublished(TPublished& published) override;

private:
    // The status text matters more than the caret's column: where the scroll bar would cover
    // the text (in a narrow window, or with a long status), the bar goes and the status field
    // takes its place.
    void FitStatusBar();
    // "Modified" shows while the editor's text differs from the file's.
    void ShowModified();
};

// The review window while the main dialog is shown; null otherwise.
extern TIDESpeller* IDESpeller;
