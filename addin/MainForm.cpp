/*
 * Drives a spelling check from the add-in's main dialog. The constructor loads the form, whose
 * fields and events are bound by name in DefinePublished; showing the dialog creates the review
 * window, options dialog and unit list, and closing it releases them. A check button saves and
 * closes the host's project, walks it with the dialog hidden, reopens it and closes the dialog.
 * PrepareHost records the names RestoreHost needs, so the two belong on either side of the walk.
 */
#include "addin/MainForm.h"

#include "addin/HostServices.h"
#include "addin/Settings.h"
#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/app/Application.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/dialogs/OpenDialog.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"
#include "review/SyntaxKinds.h"
#include "review/window/Highlight.h"
#include "review/window/IDESpeller.h"

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
    LoadFormResource(*this, "MainForm");
}

// A dialog destroyed while shown takes the review window with it, as its closing would.
TMainForm::~TMainForm() {
    // Null after FormClose, in which case the delete does nothing.
    delete IDESpeller;
    IDESpeller = nullptr;
}

void TMainForm::FormCreate(TObject*) {
    UnitList.reset();
    ProjectFile.clear();
    CurrentFile.clear();
}

void TMainForm::FormShow(TObject*) {
    IDESpeller = new TIDESpeller(nullptr);
    frmOptions = std::make_unique<TfrmOptions>(nullptr);
    UnitList = std::make_unique<TStringList>();
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    frmOptions.reset();
    delete IDESpeller;
    IDESpeller = nullptr;
    UnitList.reset();
}

void TMainForm::FormResize(TObject*) {
    // The width comes first because the left edge is computed from it: a button from 100 to 250
    // and a box 90 wide give 160, which lines up their right edges.
    cbProject->SetWidth(Canvas().TextWidth(cbProject->Caption()) + 20);
    cbProject->SetLeft(btnCheckStrings->Left() + btnCheckStrings->Width() - cbProject->Width());
}

void TMainForm::btnCheckStringsClick(TObject*) {
    CheckButtonClick(bmStrings);
}

void TMainForm::btnCheckCommentsClick(TObject*) {
    CheckButtonClick(bmComments);
}

void TMainForm::CheckButtonClick(TBufferMode mode) {
    if (!PrepareHost())
        return;
    Hide();
    // The selection takes the style of the text kind being checked, strings or comments.
    AttributeOf(skSelection).Style = AttributeOf(mode == bmStrings ? skString : skComment).Style;
    Mode = mode;
    PlaceWindows();
    WalkProject();
    // Waits until the walk is over, as the project's files may be rewritten until then.
    RestoreHost();
    Close();
}

void TMainForm::btnOptionsClick(TObject*) {
    // The options dialog exists from FormShow to FormClose; only OK writes the settings.
    if (frmOptions->ShowModal() == mrOk)
        SaveSettings(ProjectFile, CurrentFile);
}

void TMainForm::btnHtlpClick(TObject*) {
    Application->HelpContext(HelpTopic);
}

void TMainForm::btnCancelClick(TObject*) {
    Close();
}

// True means the walk may start. Without a host there is nothing to save or close; with one, an
// open project and a successful save are required, and an empty save slot counts as a failed save.
bool TMainForm::PrepareHost() {
    if (!HostServices)
        return true;
    CurrentFile = HostCurrentFile();
    ProjectFile = HostProjectName();
    if (ProjectFile.empty()) {
        MessageDlg("Project must by open for spell checking", mtError, {mbOK, mbHelp}, HelpTopic);
        return false;
    }
    // Closing a project the host could not save would throw its edits away; the host has said
    // why it could not.
    if (!HostSaveProject())
        return false;
    // Read after the save and before the close, while the host still has the project open.
    CurrentFile = HostCurrentFile();
    ProjectFile = HostProjectName();
    // MAIN.DFM gives MAIN.PAS, which RestoreHost opens in place of a form file.
    UnitFile = ChangeFileExt(CurrentFile, ".PAS");
    HostCloseProject();
    if (!CurrentFile.empty())
        HostReleaseFile(CurrentFile);
    return true;
}

void TMainForm::RestoreHost() {
    if (!HostServices)
        return;
    if (!ProjectFile.empty())
        HostOpenProject(ProjectFile);
    if (CurrentFile.empty())
        return;
    // Upper case makes .dfm and .DFM compare equal.
    if (UpperCase(ExtractFileExt(CurrentFile)) != ".DFM")
        HostOpenFile(CurrentFile);
    else if (!UnitFile.empty())
        HostOpenFile(UnitFile);
}

void TMainForm::DefinePublished(TPublished& published) {
    // The strings below are the names the form resource uses, so renaming one here needs the same
    // change there.
    TForm::DefinePublished(published);
    published.Field("pnlButtons", pnlButtons);
    published.Field("btnCancel", btnCancel);
    published.Field("btnHtlp", btnHtlp);
    published.Field("btnOptions", btnOptions);
    published.Field("pnlMain", pnlMain);
    published.Field("Image1", Image1);
    published.Field("btnCheckStrings", btnCheckStrings);
    published.Field("btnCheckComments", btnCheckComments);
    published.Field("cbProject", cbProject);
    published.Field("lblKeys", lblKeys);
    published.Field("OpenDialog1", OpenDialog1);
    published.Handler("FormCreate", this, &TMainForm::FormCreate);
    published.Handler("FormShow", this, &TMainForm::FormShow);
    published.Handler("FormClose", this, &TMainForm::FormClose);
    published.Handler("FormResize", this, &TMainForm::FormResize);
    published.Handler("btnCheckStringsClick", this, &TMainForm::btnCheckStringsClick);
    published.Handler("btnCheckCommentsClick", this, &TMainForm::btnCheckCommentsClick);
    published.Handler("btnOptionsClick", this, &TMainForm::btnOptionsClick);
    published.Handler("btnHtlpClick", this, &TMainForm::btnHtlpClick);
    published.Handler("btnCancelClick", this, &TMainForm::btnCancelClick);
}
