#pragma once
// The main dialog of the checking expert: two checks (the words of string literals, or of
// comments), over the whole project or the current file only, the options and the help. A check
// is bracketed by the host: PrepareHost has it save and close the project, the walk does the
// work while this dialog is hidden, RestoreHost has the host reopen the project and the file
// that was current. Either way the dialog closes; each check is a new invocation.
//
// Each showing creates the review window (IDESpeller), the options dialog and the unit list,
// and each closing frees them. An
// exception during a walk leaves the check's handler at once and the application reports it:
// the host then keeps the project closed (it saved it first).

#include "addin/frmOptions.h"
#include "platform/StringList.h"
#include "platform/classes/Form.h"
#include "review/MyBuffer.h"

#include <memory>
#include <string>

class TBitBtn;
class TCheckBox;
class TImage;
class TLabel;
class TOpenDialog;
class TPanel;

class TMainForm : public TForm {
public:
    // Reads the form's resource; raises EResourceError when it is missing or damaged.
    explicit TMainForm(TComponent* owner);
    ~TMainForm() override;
    std::string_view ClassName() const override { return "TMainForm"; }

    // The help topic of the main dialog and of its error box.
    static constexpr int HelpTopic = 100;

    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    // Aligns the right edge of "Check Entire Project" with the check buttons'.
    void FormResize(TObject* sender);
    // Check the words of the string literals, or of the comments.
    void btnCheckStringsClick(TObject* sender);
    void btnCheckCommentsClick(TObject* sender);
    void btnOptionsClick(TObject* sender);
    void btnHtlpClick(TObject* sender);
    void btnCancelClick(TObject* sender);

    // Reads the project and the current file from the host and has it save and close the
    // project; false, after the error box, when no project is open. Without a host it answers
    // true and changes nothing.
    bool PrepareHost();
    // Has the host reopen the project and the file that was current: for a form, its unit.
    void RestoreHost();

    // The walk (ProjectWalker.cpp). PlaceWindows puts the review window and the spelling
    // dialog where the project's desktop file has the host's editor and Object Inspector, and
    // opens the dictionaries for the whole walk. WalkProject checks the project file, its units,
    // their include files and (strings only) their forms, or the current file's unit with its
    // include files and form; then it says "Tyrsel Checking Complete." unless the user
    // cancelled, closes the dictionaries and the review window.
    void PlaceWindows();
    void WalkProject();
    // One file's turn: found, backed up (Backup), shown, scanned for units (a project file) and
    // include files, checked and saved when changed; a form is checked as its text and written
    // back after a question (unless OverWrite). 2 when the user cancelled the check, else 1. A
    // file that cannot be read, backed up, converted or written raises the platform's error.
    int CheckFile(std::string FileName);
    // A file that does not exist is reported; the user skips it (false) or picks another
    // through OpenDialog1 (true, `FileName` the file picked). An empty name goes to the dialog
    // at once, with the mask "*.pas".
    bool LocateFile(std::string& FileName);
    // Add what the review window's editor, which holds `FileName`, names to UnitList and
    // IncludeList.
    void ScanUses(const std::string& FileName);
    void ScanIncludes(const std::string& FileName);

    void DefinePublished(TPublished& published) override;

    TPanel* pnlButtons = nullptr;
    TBitBtn* btnCancel = nullptr;
    TBitBtn* btnHtlp = nullptr;
    TBitBtn* btnOptions = nullptr;
    TPanel* pnlMain = nullptr;
    TImage* Image1 = nullptr;
    TBitBtn* btnCheckStrings = nullptr;
    TBitBtn* btnCheckComments = nullptr;
    TCheckBox* cbProject = nullptr;
    // The line at the foot that says which keys move and start, since no caption has an
    // accelerator.
    TLabel* lblKeys = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

    TBufferMode Mode = bmStrings;
    // The unit of the current file (its .PAS), or the current file itself when it has none.
    std::string UnitFile;
    // The units the project file names, filled while it is checked; exists while shown.
    std::unique_ptr<TStringList> UnitList;
    // The include files of the file last loaded; exists during a walk only.
    std::unique_ptr<TStringList> IncludeList;
    // The host's project file and current file, full names; empty until read from the host.
    std::string ProjectFile;
    std::string CurrentFile;

    // Exists while the dialog is shown.
    std::unique_ptr<TfrmOptions> frmOptions;

private:
    void CheckButtonClick(TBufferMode mode);
    // A unit, its include files and, checking strings, its form; true when the user cancelled.
    bool CheckUnit(const std::string& unitFile);
};
