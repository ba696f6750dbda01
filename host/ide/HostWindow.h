#pragma once
// The host's window, the stand-in for the IDE: the files of the open project in a list, the
// current file in an editor, and the commands a user of the add-in needs around it (open a
// file of the project, save, close and reopen the project, start the add-in, exit).
//
// The editor shows a Pascal source in the IDE's syntax colours (SourceColours.h), read from the
// IDE's settings when the window is made, before the add-in is loaded.
//
// Its public operations are also what the add-in asks of the host through the tool services
// (HostTable.h): they never ask the user anything. The commands ask before unsaved changes
// would be given up. A file with unsaved changes is marked in the list (its name followed by
// ModifiedMark) and, when it is shown, in the status line ("Modified: " before its name); the
// marks follow every change of the text, an undo back to the saved text included, and saves.

#include "host/ide/HostProject.h"
#include "host/ide/OpenFiles.h"
#include "platform/classes/Form.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TButton;
class TLabel;
class TListBox;
class TOvcTextFileEditor;
class TPanel;
class TSourceColours;

class THostWindow : public TForm {
public:
    // Reads the window's resource and fills the screen.
    explicit THostWindow(TComponent* owner);
    ~THostWindow() override;
    std::string_view ClassName() const override { return "THostWindow"; }

    // Opens the project and shows its project file, after giving up the project open before
    // with all its files. Raises the file error when the project file cannot be read; the
    // project open before stays open then.
    void OpenProject(std::string_view fileName);
    // Gives up the project and every open file, unsaved changes included.
    void CloseProject();
    // Writes every modified file; raises the file error of one that cannot be written.
    void SaveProject();
    // Shows the file (kept unsaved changes included); raises the file error when it cannot be
    // read.
    void OpenFile(std::string_view fileName);
    // Drops what is kept of the file, unsaved changes included.
    void ReleaseFile(std::string_view fileName);
    // Full names; empty when no project is open / no file is shown.
    const std::string& ProjectName() const { return FProject.FileName(); }
    const std::string& CurrentFile() const { return FFiles->Current(); }

    // What follows the name of a modified file in the list.
    static constexpr const char* ModifiedMark = " *";

    // What "Spell check..." does: the program loads the add-in and calls it.
    std::function<void()> OnSpellCheck;

    void FormCloseQuery(TObject* sender, bool& canClose);
    void btnOpenClick(TObject* sender);
    void btnSaveClick(TObject* sender);
    void btnCloseProjectClick(TObject* sender);
    void btnReopenClick(TObject* sender);
    void btnSpellCheckClick(TObject* sender);
    void btnExitClick(TObject* sender);
    void lstFilesDblClick(TObject* sender);

    void DefinePublished(TPublished& published) override;

    TPanel* pnlCommands = nullptr;
    TButton* btnOpen = nullptr;
    TButton* btnSave = nullptr;
    TButton* btnCloseProject = nullptr;
    TButton* btnReopen = nullptr;
    TButton* btnSpellCheck = nullptr;
    TButton* btnExit = nullptr;
    TLabel* lblStatus = nullptr;
    TListBox* lstFiles = nullptr;
    TOvcTextFileEditor* edtFile = nullptr;

private:
    // Before unsaved changes would be given up: asks whether to save them. False when the user
    // cancels.
    bool QuerySaveChanges();
    // The list, the caption, the status line, the commands and the editor's colours follow the
    // project and the file.
    void ShowState();
    // The list's names and the status line, with the marks of the modified files.
    void ShowFiles();

    THostProject FProject;
    std::unique_ptr<TSourceColours> FColours;
    std::unique_ptr<TOpenFiles> FFiles;
    // What "Reopen" opens: the project and the file shown when it was last open.
    std::string FLastProject;
    std::string FLastFile;
};
