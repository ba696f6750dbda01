/*
 * Keeps the list, caption, status line, buttons and colours in step with two sources, the project
 * in FProject and the texts in FFiles. The public operations change these first and then call
 * ShowState, which derives the display from them again; a change of the text takes the shorter way
 * through ShowFiles. The click handlers add the questions to the user and then use the same public
 * operations.
 */
#include "host/ide/HostWindow.h"

#include "host/ide/SourceColours.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panels.h"
#include "platform/editor/OvcEditor.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"
#include "review/window/Highlight.h"

#include <algorithm>

THostWindow::THostWindow(TComponent* owner) : TForm(owner) {
    // Sets the control pointers through the names given in DefinePublished, so it comes before the
    // first use of edtFile.
    LoadFormResource(*this, "HostWindow");
    // The module's start-up reads the colours again when it loads, to the same records.
    InitHighlight();
    FColours = std::make_unique<TSourceColours>(*edtFile);
    FFiles = std::make_unique<TOpenFiles>(*edtFile);
    // Set once FColours and FFiles exist, because the handler uses both.
    edtFile->OnChange = [this](TObject*) {
        FColours->TextChanged();
        ShowFiles();
    };
    // The screen less a frame of one character cell (8 x 16 pixels) around, which is how the
    // terminal draws the frame.
    SetBounds(0, 0, Screen->Width(), Screen->Height());
    // On a screen of 640 x 400 pixels the client area becomes 624 x 368: one cell less on each
    // side.
    SetClientWidth(Screen->Width() - 2 * 8);
    SetClientHeight(Screen->Height() - 2 * 16);
    ShowState();
}

THostWindow::~THostWindow() {
    // FColours and FFiles are destroyed before the base class is, so a change reported by the
    // editor during that time would reach objects that are gone.
    edtFile->OnChange = nullptr;
}

void THostWindow::OpenProject(std::string_view fileName) {
    // Read into a local first: if this raises, no open file has been released yet.
    THostProject project;
    project.Open(fileName);
    FFiles->ReleaseAll();
    FProject = std::move(project);
    FLastProject = FProject.FileName();
    // The window already shows the new project before its file is opened, so it is right even when
    // OpenFile raises.
    ShowState();
    OpenFile(FProject.FileName());
}

void THostWindow::CloseProject() {
    // Both names are taken before the calls below clear them. Closing again with no project open
    // keeps the earlier names, so Reopen still has something to open.
    if (FProject.IsOpen()) {
        FLastProject = FProject.FileName();
        FLastFile = CurrentFile();
    }
    FFiles->ReleaseAll();
    FProject.Close();
    ShowState();
}

void THostWindow::SaveProject() {
    try {
        FFiles->SaveModified();
    } catch (...) {
        // The files written before the one that failed lose their marks.
        ShowFiles();
        throw;
    }
    ShowFiles();
}

void THostWindow::OpenFile(std::string_view fileName) {
    FFiles->Show(FullFileName(fileName));
    ShowState();
}

void THostWindow::ReleaseFile(std::string_view fileName) {
    FFiles->Release(FullFileName(fileName));
    ShowState();
}

bool THostWindow::QuerySaveChanges() {
    std::vector<std::string> modified = FFiles->Modified();
    if (modified.empty())
        return true;
    std::string names;
    for (const std::string& name : modified)
        names += (names.empty() ? "" : ", ") + ExtractFileName(name);
    switch (MessageDlg("Save the changes to " + names + "?", mtConfirmation,
                       {mbYes, mbNo, mbCancel}, 0)) {
    // If saving raises, the exception passes through the caller too, so nothing is closed and no
    // unsaved text is given up.
    case mrYes:
        SaveProject();
        return true;
    // Nothing is dropped here; the caller's next step gives up the changes.
    case mrNo:
        return true;
    default:
        return false;
    }
}

void THostWindow::ShowFiles() {
    const std::vector<std::string>& files = FProject.Files();
    const std::vector<std::string> modified = FFiles->Modified();
    const auto isModified = [&](const std::string& file) {
        return std::find(modified.begin(), modified.end(), file) != modified.end();
    };
    std::vector<std::string> shown;
    shown.reserve(files.size());
    for (const std::string& file : files)
        shown.push_back(FProject.DisplayName(file) + (isModified(file) ? ModifiedMark : ""));
    // This runs on every change of the text, so the list is rewritten only when a name or a mark
    // differs, such as at the first edit after a save.
    if (lstFiles->Items().ToVector() != shown)
        lstFiles->Items().Assign(shown);
    auto current = std::find(files.begin(), files.end(), CurrentFile());
    // List rows and Files() share one order, which btnOpenClick relies on to turn a row back into
    // a file. A current file outside the project leaves the selection alone.
    if (current != files.end())
        lstFiles->SetItemIndex(static_cast<int>(current - files.begin()));

    if (CurrentFile().empty())
        lblStatus->SetCaption(FProject.IsOpen() ? "No file is shown." : "No project is open.");
    else
        // In front, where a long name cannot push it off the line.
        lblStatus->SetCaption((isModified(CurrentFile()) ? "Modified: " : "") + CurrentFile());
}

void THostWindow::ShowState() {
    ShowFiles();
    SetCaption(FProject.IsOpen() ? "Tyrsel - " + ExtractFileName(ProjectName()) : "Tyrsel");
    FColours->Show(CurrentFile());

    btnOpen->SetEnabled(FProject.IsOpen());
    btnCloseProject->SetEnabled(FProject.IsOpen());
    // Available while a project is open as well; btnReopenClick then closes it first.
    btnReopen->SetEnabled(!FLastProject.empty());
}

void THostWindow::FormCloseQuery(TObject*, bool& canClose) {
    canClose = QuerySaveChanges();
}

void THostWindow::btnOpenClick(TObject*) {
    const int index = lstFiles->ItemIndex();
    // The index is negative when no row is selected.
    if (index < 0)
        return;
    OpenFile(FProject.Files().at(static_cast<size_t>(index)));
    edtFile->SetFocus();
}

void THostWindow::lstFilesDblClick(TObject* sender) {
    btnOpenClick(sender);
}

void THostWindow::btnSaveClick(TObject*) {
    SaveProject();
}

void THostWindow::btnCloseProjectClick(TObject*) {
    if (QuerySaveChanges())
        CloseProject();
}

void THostWindow::btnReopenClick(TObject*) {
    if (!QuerySaveChanges())
        return;
    if (FProject.IsOpen())
        CloseProject();
    // Copied after CloseProject, which refreshes both names, and before OpenProject, which assigns
    // FLastProject while its argument would still refer to it.
    const std::string project = FLastProject;
    const std::string file = FLastFile;
    OpenProject(project);
    // OpenProject has shown the project file; this brings back the file that was shown at closing,
    // if there was one.
    if (!file.empty())
        OpenFile(file);
}

void THostWindow::btnSpellCheckClick(TObject*) {
    // Calling an empty std::function would raise, so without a handler the click does nothing.
    if (OnSpellCheck)
        OnSpellCheck();
}

void THostWindow::btnExitClick(TObject*) {
    Close();
}

// The strings are the names by which the form resource finds fields and handlers; renaming one
// here means renaming it there too.
void THostWindow::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Field("pnlCommands", pnlCommands);
    published.Field("btnOpen", btnOpen);
    published.Field("btnSave", btnSave);
    published.Field("btnCloseProject", btnCloseProject);
    published.Field("btnReopen", btnReopen);
    published.Field("btnSpellCheck", btnSpellCheck);
    published.Field("btnExit", btnExit);
    published.Field("lblStatus", lblStatus);
    published.Field("lstFiles", lstFiles);
    published.Field("edtFile", edtFile);
    published.Handler("FormCloseQuery", this, &THostWindow::FormCloseQuery);
    published.Handler("btnOpenClick", this, &THostWindow::btnOpenClick);
    published.Handler("btnSaveClick", this, &THostWindow::btnSaveClick);
    published.Handler("btnCloseProjectClick", this, &THostWindow::btnCloseProjectClick);
    published.Handler("btnReopenClick", this, &THostWindow::btnReopenClick);
    published.Handler("btnSpellCheckClick", this, &THostWindow::btnSpellCheckClick);
    published.Handler("btnExitClick", this, &THostWindow::btnExitClick);
    published.Handler("lstFilesDblClick", this, &THostWindow::lstFilesDblClick);
}
