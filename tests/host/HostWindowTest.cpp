// The host's tool services as the add-in uses them (through its checked callers), and the
// host's own commands around a project.

#include "HostFixture.h"

#include "platform/app/ScriptedUser.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"

namespace fs = std::filesystem;

namespace {

// A change the user makes in the editor.
void Edit(THostWindow& window, const std::string& text) {
    window.edtFile->SetCaretPosition(1, 1);
    window.edtFile->InsertString(text);
}

} // namespace

// The name is given relative to a folder below the project's and in the wrong case, so
// "../demo.dpr" has to come back as the full DEMO.DPR.
TEST_F(HostFixture, NamesAreFullNamesEvenForAProjectGivenRelative) {
    fs::current_path(Folder.Path());
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    Window->OpenProject("../demo.dpr");

    // The expected folder has its symbolic links resolved, because the host's names are compared
    // as real paths and a temporary folder may be reached through a link.
    const std::string folder = fs::canonical(Folder.Path()).string();
    EXPECT_EQ(HostProjectName(), folder + "/DEMO.DPR");
    EXPECT_EQ(HostCurrentFile(), folder + "/DEMO.DPR");
    // Opening moved the current folder from "elsewhere" up to the project's own.
    EXPECT_EQ(fs::current_path(), fs::path(folder));
    EXPECT_EQ(Window->lstFiles->Items().ToVector(),
              (std::vector<std::string>{"DEMO.DPR", "U1.PAS", "U2.PAS"}));
    EXPECT_EQ(HostParentWindow(), Window->Handle());
}

// Opening another file puts the shown one aside with its changes. By the time of the save both
// edited units are out of the editor and the unedited DEMO.DPR is shown, so the save has to reach
// the files kept aside.
TEST_F(HostFixture, SaveWritesTheModifiedFilesShownOrKept) {
    Window->OpenProject(Folder / "DEMO.DPR");
    ASSERT_TRUE(HostOpenFile(Folder / "U1.PAS"));
    Edit(*Window, "{ one }");
    ASSERT_TRUE(HostOpenFile(Folder / "U2.PAS"));
    Edit(*Window, "{ two }");
    ASSERT_TRUE(HostOpenFile(Folder / "DEMO.DPR"));

    ASSERT_TRUE(HostSaveProject());
    EXPECT_EQ(TempFolder::Read(Folder / "U1.PAS"), "{ one }" + std::string(Unit1));
    EXPECT_EQ(TempFolder::Read(Folder / "U2.PAS"), "{ two }" + std::string(Unit2));
    // The project file was shown but not edited, so its text must come through the save unchanged.
    EXPECT_EQ(TempFolder::Read(Folder / "DEMO.DPR"), Project);
    EXPECT_FALSE(Window->edtFile->Modified());
}

// U2.PAS is changed and then put aside, U1.PAS is changed and still shown, so the release has to
// drop the shown change and the close the kept one.
TEST_F(HostFixture, ReleaseAndCloseGiveUpUnsavedChanges) {
    Window->OpenProject(Folder / "DEMO.DPR");
    HostOpenFile(Folder / "U2.PAS");
    Edit(*Window, "{ kept }");
    HostOpenFile(Folder / "U1.PAS");
    Edit(*Window, "{ shown }");

    ASSERT_TRUE(HostReleaseFile(HostCurrentFile()));
    EXPECT_EQ(HostCurrentFile(), "");
    EXPECT_EQ(Editor(), "");
    // With no current file the editor is both empty and disabled, so nothing can be typed that
    // belongs to no file.
    EXPECT_FALSE(Window->edtFile->Enabled());
    ASSERT_TRUE(HostCloseProject());
    EXPECT_EQ(HostProjectName(), "");
    EXPECT_EQ(Window->lstFiles->Items().Count(), 0);

    // Nothing was written, and what comes back is what is on disk.
    EXPECT_EQ(TempFolder::Read(Folder / "U1.PAS"), Unit1);
    EXPECT_EQ(TempFolder::Read(Folder / "U2.PAS"), Unit2);
    // If the kept text outlived the close, the reopened U2.PAS would still begin with "{ kept }".
    ASSERT_TRUE(HostOpenProject(Folder / "DEMO.DPR"));
    ASSERT_TRUE(HostOpenFile(Folder / "U2.PAS"));
    EXPECT_EQ(Editor(), Unit2);
}

TEST_F(HostFixture, ReopeningShowsWhatIsOnDiskNow) {
    Window->OpenProject(Folder / "DEMO.DPR");
    HostOpenFile(Folder / "U1.PAS");
    // Both names are copied first, because the host answers an empty project name once the project
    // is closed. The calls that follow run in the order the test add-in's Check uses: save, close,
    // release, change on disk, reopen.
    const std::string project = HostProjectName(), current = HostCurrentFile();
    HostSaveProject();
    HostCloseProject();
    HostReleaseFile(current);
    // The file changes behind the host's back while it is closed; a text remembered from before
    // would show up in the editor check below.
    Folder.Write("U1.PAS", "unit U1;\r\n{ the first unit }\r\nend.\r\n");

    ASSERT_TRUE(HostOpenProject(project));
    ASSERT_TRUE(HostOpenFile(current));
    EXPECT_EQ(Editor(), "unit U1;\r\n{ the first unit }\r\nend.\r\n");
    // The list starts with the project file at index 0, so U1.PAS is at 1, and opening a file by
    // name moves the selection to it.
    EXPECT_EQ(Window->lstFiles->ItemIndex(), 1);
}

TEST_F(HostFixture, AFileThatCannotBeOpenedIsReportedAndAnswersFalse) {
    Window->OpenProject(Folder / "DEMO.DPR");
    EXPECT_FALSE(HostOpenFile(Folder / "GONE.PAS"));
    // This has to be an ASSERT, since the next lines read entry 0 of the log.
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
    EXPECT_NE(MessageBoxLog()[0].Request.Text.find("GONE.PAS"), std::string::npos);
    // A failed open changes nothing: the project file shown before is still current, and below the
    // open project outlives a failed project open.
    EXPECT_EQ(HostCurrentFile(), Folder / "DEMO.DPR");
    EXPECT_FALSE(HostOpenProject(Folder / "GONE.DPR"));
    EXPECT_EQ(HostProjectName(), Folder / "DEMO.DPR");
}

TEST_F(HostFixture, ANameTooLongForTheTableIsAnsweredEmptyAndRefused) {
    // Two folder names of 200 characters make the path longer than 400, while each stays within
    // the 255 bytes that common file systems allow for one name.
    const std::string deep = std::string(200, 'a') + "/" + std::string(200, 'b');
    Folder.Write(deep + "/DEMO.DPR", "program Demo;\r\nbegin\r\nend.\r\n");
    Window->OpenProject(Folder / (deep + "/DEMO.DPR"));
    // The project does open, but a name that does not fit is answered as empty rather than cut
    // short, which could name another file.
    EXPECT_EQ(HostProjectName(), "");
    EXPECT_EQ(HostCurrentFile(), "");
    EXPECT_FALSE(AddinNamesFit(*Window));
}

TEST_F(HostFixture, CommandsAskBeforeUnsavedChangesAreGivenUp) {
    Window->OpenProject(Folder / "DEMO.DPR");
    // The steps are only listed here and run later, inside user.Run. Their lambdas refer to locals
    // of the test, so the run has to finish before the test returns.
    TScriptedUser user;
    user.Select("HostWindow", "lstFiles", "U1.PAS")
        .Press(VK_RETURN) // opens the file; the editor takes the focus
        .Type("X")
        .Click("HostWindow", "btnCloseProject")
        .Answer("Cancel")
        .Do("the project stays open", [&] { EXPECT_EQ(HostCurrentFile(), Folder / "U1.PAS"); })
        .Click("HostWindow", "btnCloseProject")
        .Answer("Yes")
        .Do("saved and closed",
            [&] {
                // The first close was cancelled and wrote nothing visible to the user; this one
                // saved the typed "X" in front of the unit before closing.
                EXPECT_EQ(TempFolder::Read(Folder / "U1.PAS"), "X" + std::string(Unit1));
                EXPECT_EQ(HostProjectName(), "");
            })
        .Click("HostWindow", "btnReopen")
        .Do("the file is back", [&] { EXPECT_EQ(Editor(), "X" + std::string(Unit1)); })
        .Click("HostWindow", "btnExit");
    ASSERT_TRUE(user.Run([&] { Window->ShowModal(); })) << user.Failure();
    EXPECT_EQ(user.StepsLeft(), 0u);
    // One box for each click on btnCloseProject, Cancel and then Yes. Reopening and leaving ask
    // nothing, since by then no change is unsaved.
    ASSERT_EQ(user.BoxLog().size(), 2u);
    EXPECT_EQ(user.BoxLog()[0].Request.Text, "Save the changes to U1.PAS?");
}

TEST_F(HostFixture, TheListAndTheStatusLineMarkTheModifiedFiles) {
    Window->OpenProject(Folder / "DEMO.DPR");
    const std::string unit1 = Folder / "U1.PAS";
    // The list marks a modified file with " *" after its name, the status line with "Modified: "
    // before the full name of the shown file.
    auto marks = [&](const std::vector<std::string>& list, const std::string& status) {
        EXPECT_EQ(Window->lstFiles->Items().ToVector(), list);
        EXPECT_EQ(Window->lblStatus->Caption(), status);
    };
    TScriptedUser user;
    user.Select("HostWindow", "lstFiles", "U1.PAS")
        .Press(VK_RETURN)
        .Type("X")
        .Do("the typed file is marked in both",
            [&] {
                marks({"DEMO.DPR", "U1.PAS *", "U2.PAS"}, "Modified: " + unit1);
            })
        .Press('Z', ssCtrl)
        .Do("undone back to the file as read, the marks go",
            [&] {
                // The mark follows the text and not the fact that something was typed: undoing the
                // "X" makes the file unmodified again.
                marks({"DEMO.DPR", "U1.PAS", "U2.PAS"}, unit1);
            })
        .Type("Y")
        .Select("HostWindow", "lstFiles", "U2.PAS")
        .Press(VK_RETURN)
        .Do("a file kept with its changes stays marked in the list",
            [&] {
                // The status line speaks for the shown file alone, so it has no mark for U2.PAS
                // while the list still marks U1.PAS.
                marks({"DEMO.DPR", "U1.PAS *", "U2.PAS"}, Folder / "U2.PAS");
            })
        .Click("HostWindow", "btnSave")
        .Do("saved, nothing is marked",
            [&] {
                marks({"DEMO.DPR", "U1.PAS", "U2.PAS"}, Folder / "U2.PAS");
            })
        .Click("HostWindow", "btnExit");
    ASSERT_TRUE(user.Run([&] { Window->ShowModal(); })) << user.Failure();
    // Only the "Y" is on disk, because the "X" was undone before the save.
    EXPECT_EQ(TempFolder::Read(Folder / "U1.PAS"), "Y" + std::string(Unit1));
}
