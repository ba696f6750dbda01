// The main dialog's walk over the project: which files a check covers, and each file's way
// through the review window.

#include "addin/MainForm.h"

#include "adapters/TyrselDlgComponent.h"
#include "addin/Settings.h"
#include "dialogs/AbsSpellDialog.h"
#include "platform/CharCase.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/dialogs/OpenDialog.h"
#include "platform/editor/OvcEditor.h"
#include "review/ProjectFiles.h"
#include "review/SyntaxList.h"
#include "review/window/IDESpeller.h"

namespace {

constexpr int CheckCancelled = 2;

struct TBounds {
    int Left, Top, Width, Height;
};

// Where the desktop file's `section` puts a window, the defaults where it says nothing.
void PlaceFromDesktop(TControl& window, const TIniFile& desktop, std::string_view section,
                      TBounds defaults) {
    window.SetBounds(desktop.ReadInteger(section, "Left", defaults.Left),
                     desktop.ReadInteger(section, "Top", defaults.Top),
                     desktop.ReadInteger(section, "Width", defaults.Width),
                     desktop.ReadInteger(section, "Height", defaults.Height));
}

// The hourglass while a file is loaded and scanned, also when loading fails.
class THourglass {
public:
    THourglass() { Screen->SetCursor(crHourGlass); }
    ~THourglass() { Screen->SetCursor(crDefault); }
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

} // namespace

void TMainForm::PlaceWindows() {
    const TIniFile desktop(ChangeFileExt(ProjectFile, ".DSK"));
    PlaceFromDesktop(*IDESpeller, desktop, "EditWindow0", {210, 119, 430, 300});
    IDESpeller->Settings = {AutoSuggest, ShowGlyphs, Suggestions,
                            NearMisses,  SyntaxHi,   CheckLanguage()};
    IDESpeller->Show();
    PlaceFromDesktop(*IDESpeller->SpellDlg1->Dialog(), desktop, "PropertyInspector",
                     {1, 99, 197, 380});
    IDESpeller->SpellDlg1->FShowEndMessage = false;
    IDESpeller->SpellDlg1->InitDictionaries();
}

void TMainForm::WalkProject() {
    IncludeList = std::make_unique<TStringList>();
    bool aborted = false;
    UnitFile = ChangeFileExt(CurrentFile, ".PAS");
    if (cbProject->Checked()) {
        // The project file's own include files are not checked.
        aborted = CheckFile(ProjectFile) == CheckCancelled;
        // The units as the project file named them: a unit that is itself a project file adds
        // to the list, and taking those too could walk a project that names itself forever.
        const std::vector<std::string> units(UnitList->begin(), UnitList->end());
        for (std::size_t i = 0; !aborted && i < units.size(); ++i)
            aborted = CheckUnit(units[i]);
    } else {
        if (!FileExists(UnitFile))
            UnitFile = CurrentFile;
        aborted = CheckUnit(UnitFile);
    }
    IncludeList.reset();
    if (!aborted)
        MessageDlg("Tyrsel Checking Complete.", mtInformation, {mbOK}, 0);
    IDESpeller->SpellDlg1->CloseDictionaries();
    IDESpeller->Close();
}

bool TMainForm::CheckUnit(const std::string& unitFile) {
    if (CheckFile(unitFile) == CheckCancelled)
        return true;
    // The include files found in the unit, before the first of them empties the list.
    const std::vector<std::string> includes(IncludeList->begin(), IncludeList->end());
    for (const std::string& include : includes)
        if (CheckFile(include) == CheckCancelled)
            return true;
    const std::string form = ChangeFileExt(unitFile, ".DFM");
    return Mode == bmStrings && FileExists(form) && CheckFile(form) == CheckCancelled;
}

int TMainForm::CheckFile(std::string FileName) {
    IncludeList->Clear();
    if (!LocateFile(FileName))
        return 1;
    // Forms are told by their name in any case, so that a form picked through the file dialog
    // as "main.dfm" is converted too and never loaded as a text of its own.
    const bool isForm = UpperCase(FileName).find(".DFM") != std::string::npos;
    std::string EditFile = FileName;
    if (isForm) {
        std::string form = FileName;
        ConvertForm(form, EditFile);
    }
    if (Backup)
        MakeBackup(FileName);
    {
        THourglass hourglass;
        IDESpeller->LoadReviewFile(EditFile);
        IDESpeller->PrepareView(FileName);
        IDESpeller->Editor1->Repaint();
        Application->ProcessMessages();
        // A form's text is code page 1252 like any source, and the buffer converts what it
        // reads itself: converting the editor's lines as well would check its accented words
        // converted twice and write a replacement typed with accents back garbled.
        if (!isForm) {
            if (UpperCase(ExtractFileExt(FileName)) == ".DPR")
                ScanUses(FileName);
            ScanIncludes(FileName);
        }
    }
    // Closing the review window while the file loads stops the walk as closing it during the
    // check does; the check would otherwise show the spelling dialog again over a hidden window
    // and clear the cancel the window left for it.
    if (!IDESpeller->Visible())
        return CheckCancelled;
    // The buffer restores the word characters when it goes, on every path.
    auto buffer = TMyBuffer::Create(IDESpeller->Editor1);
    buffer->SetMode(Mode);
    if (IDESpeller->SpellDlg1->CheckBuffer(*buffer) == CheckCancelled)
        return CheckCancelled;
    if (!IDESpeller->Editor1->Modified())
        return 1;
    IDESpeller->SaveReviewFile(EditFile);
    if (!isForm)
        return 1;
    if (OverWrite || MessageDlg(FileName + " already exists. Overwrite?", mtConfirmation,
                                {mbYes, mbNo}, 0) == mrYes)
        ConvertForm(EditFile, FileName);
    return 1;
}

bool TMainForm::LocateFile(std::string& FileName) {
    if (!ReadRefusal(FileName))
        return true;
    if (FileName.empty()) {
        OpenDialog1->FileName = "*.pas";
    } else {
        // A pipe, a device or a folder is no file to check, and would keep the walk waiting or
        // reading for ever: it is taken for a missing file. A file over the size limit is named
        // with the limit.
        const std::string question = FileTypeOf(FileName) == ftRegular
                                         ? FileName + " is larger than the limit of " +
                                               FileSizeText(MaxFileSize()) + "... Ignore file?"
                                         : FileName + " not found... Ignore file?";
        if (MessageDlg(question, mtError, {mbYes, mbNo}, 0) == mrYes)
            return false;
        OpenDialog1->Title = "Open " + FileName;
        OpenDialog1->InitialDir = ExtractFilePath(FileName);
        OpenDialog1->FileName = "*" + ExtractFileExt(FileName);
    }
    if (!OpenDialog1->Execute())
        return false;
    FileName = OpenDialog1->FileName;
    return true;
}

void TMainForm::ScanUses(const std::string& FileName) {
    for (std::string& unit : ::ScanUses(LinesOf(*IDESpeller->Editor1), SyntaxList.get(), FileName))
        UnitList->Add(std::move(unit));
}

void TMainForm::ScanIncludes(const std::string& FileName) {
    const std::string status = IDESpeller->lblStatus->Caption();
    IDESpeller->lblStatus->SetCaption("Scanning for Include Files...");
    for (std::string& include : ::ScanIncludes(LinesOf(*IDESpeller->Editor1), FileName))
        IncludeList->Add(std::move(include));
    IDESpeller->lblStatus->SetCaption(status);
}
