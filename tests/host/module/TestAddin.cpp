// A stand-in for the add-in module, for the host's tests. Its entry binds to the host on the
// first call as the add-in does (the host's table kept, the host's window adopted) and shows
// its window modally on every call. The window's Check button brackets a "check" the way the
// add-in's main dialog does: it has the host save and close the project and release the
// current file, corrects "teh" to "the" in every source file of the project's folder on disk,
// and has the host reopen the project and the file that was current.
//
// TestAddinCalls tells the test how often the entry ran and the host's window was asked for.

#include "addin/Entry.h"
#include "addin/HostServices.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/app/Application.h"
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"

#include <filesystem>

namespace {

int EntryCalls = 0;
int ParentWindowCalls = 0;
TForm* Window = nullptr;

void CorrectFiles(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".PAS" && ext != ".DPR" && ext != ".INC")
            continue;
        std::string text = ReadFileBytes(entry.path().string());
        for (size_t at; (at = text.find("teh")) != std::string::npos;)
            text.replace(at, 3, "the");
        SaveFileAtomically(entry.path().string(), text);
    }
}

void Check() {
    std::string current = HostCurrentFile();
    std::string project = HostProjectName();
    if (project.empty()) {
        MessageDlg("No project is open.", mtError, {mbOK}, 0);
        return;
    }
    HostSaveProject();
    current = HostCurrentFile();
    project = HostProjectName();
    HostCloseProject();
    if (!current.empty())
        HostReleaseFile(current);
    CorrectFiles(ExtractFilePath(project));
    HostOpenProject(project);
    if (!current.empty())
        HostOpenFile(current);
}

TButton* AddButton(TForm& form, const std::string& name, const std::string& caption, int left,
                   TModalResult result) {
    auto* button = new TButton(&form);
    button->SetName(name);
    button->SetParent(&form);
    button->SetBounds(left, 16, 96, 24);
    button->SetCaption(caption);
    button->SetModalResult(result);
    return button;
}

} // namespace

extern "C" __attribute__((visibility("default"))) uint16_t TYRSELCHECK(THostServices* services) {
    ++EntryCalls;
    if (!Window) {
        HostServices = services;
        ++ParentWindowCalls;
        Application->SetHandle(HostParentWindow());
        Window = new TForm(nullptr);
        Window->SetName("TestAddin");
        Window->SetCaption("Test Add-in");
        Window->SetBounds(100, 100, 240, 96);
        AddButton(*Window, "btnCheck", "&Check", 16, mrOk)->OnClick = [](TObject*) { Check(); };
        AddButton(*Window, "btnClose", "C&lose", 128, mrCancel);
    }
    return static_cast<uint16_t>(Window->ShowModal());
}

extern "C" __attribute__((visibility("default"))) void TestAddinCalls(int* entryCalls,
                                                                      int* parentWindowCalls) {
    *entryCalls = EntryCalls;
    *parentWindowCalls = ParentWindowCalls;
}
