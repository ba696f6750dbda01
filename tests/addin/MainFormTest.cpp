// The main dialog apart from the walk: its resource and layout, the options and the help, and
// the host's calls around a check.

#include "AddinTest.h"
#include "FakeHost.h"

#include "addin/MainForm.h"
#include "platform/Files.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/dialogs/OpenDialog.h"

#include <gtest/gtest.h>

using addintest::ExpectPlaces;

namespace {

// The base class is built first, so TYRSEL_WINDIR already points to the test's own directory when
// the form is made. The base is also destroyed last, which puts the settings back after the form
// has gone.
class MainFormTest : public addintest::TSettingsTest {
protected:
    // The message box log and the help file outlive a test: the log is emptied here, and the help
    // file is put back by the destructor.
    MainFormTest() {
        FPreviousHelpFile = Application->HelpFile;
        Application->HelpFile = MORVANEL_BIN_DIR "/TYRSEL.HLP";
        ClearMessageBoxLog();
    }
    ~MainFormTest() override { Application->HelpFile = FPreviousHelpFile; }

private:
    // Must stay declared before form, whose constructor needs the registered resources; members
    // are built in the order they are declared.
    bool FRegistered = addintest::RegisterWindows();
    std::string FPreviousHelpFile;

protected:
    TMainForm form{nullptr};
    TScriptedUser user;
};

} // namespace

TEST_F(MainFormTest, TheResourceHasThePartsInTheirPlaces) {
    EXPECT_EQ(form.Caption(), "Tyrsel Checking Expert");
    EXPECT_EQ(form.BorderStyle(), bsDialog);
    EXPECT_EQ(form.BorderIcons, 0u);
    EXPECT_EQ(form.Position, poScreenCenter);
    EXPECT_EQ(form.ClientWidth(), 408);
    // The key line at the foot makes it one line higher; the rest keep their places.
    EXPECT_EQ(form.ClientHeight(), 204);
    EXPECT_EQ(form.Font().Height(), -11);
    EXPECT_EQ(form.Font().Style(), unsigned(fsBold));
    // The three bands fill the client height without a gap: the main panel from 0 to 135, the
    // buttons to 188 and the key line to 204. Bounds are relative to the parent, so the buttons
    // count from the top of their panel.
    ExpectPlaces({
        {form.pnlButtons, &form, Rect(0, 135, 408, 188), nullptr},
        {form.btnCancel, form.pnlButtons, Rect(207, 10, 296, 43), "Close"},
        {form.btnHtlp, form.pnlButtons, Rect(307, 10, 396, 43), "Help"},
        {form.btnOptions, form.pnlButtons, Rect(106, 10, 195, 43), "Options"},
        {form.pnlMain, &form, Rect(0, 0, 408, 135), nullptr},
        {form.Image1, form.pnlMain, Rect(25, 41, 125, 73), nullptr},
        {form.btnCheckStrings, form.pnlMain, Rect(168, 18, 393, 51), "Spell Check Strings"},
        {form.btnCheckComments, form.pnlMain, Rect(168, 63, 393, 96), "Spell Check Comments"},
        {form.cbProject, form.pnlMain, Rect(168, 114, 345, 125), "Check Entire Project"},
        {form.lblKeys, &form, Rect(0, 188, 408, 204),
         "Tab: move  Space: tick  Enter: start  Esc: close"},
    });
    EXPECT_EQ(form.btnCancel->Kind(), bkCancel);
    EXPECT_EQ(form.btnHtlp->Kind(), bkHelp);
    // Both check buttons close the dialog with mrOk, so the modal result alone does not tell which
    // check was chosen.
    EXPECT_EQ(form.btnCheckStrings->ModalResult(), mrOk);
    EXPECT_EQ(form.btnCheckComments->ModalResult(), mrOk);
    EXPECT_TRUE(form.cbProject->Checked());
    for (TBitBtn* button : {form.btnOptions, form.btnCheckStrings, form.btnCheckComments})
        EXPECT_FALSE(button->Glyph().Empty()) << button->Name();
    EXPECT_FALSE(form.Image1->Picture().Empty());
    EXPECT_EQ(form.OpenDialog1->DefaultExt, "PAS");
    EXPECT_EQ(form.OpenDialog1->Filter, "Pascal Files (*.pa?)|*.pa?|Include Files (*.in?)|*.in?|"
                                        "Project Files (*.dpr)|*.dpr");
    // The form alone makes neither of these; they exist only while the dialog is showing, as the
    // next test checks.
    EXPECT_EQ(form.UnitList, nullptr);
    EXPECT_EQ(form.frmOptions, nullptr);
}

// The checks inside Do run while the dialog is open, and those after Run once it has closed, which
// covers both ends of the life of UnitList and frmOptions.
TEST_F(MainFormTest, ShowingAlignsTheCheckBoxAndMakesTheOptionsAndTheUnitList) {
    user.Do("look at the dialog",
            [&] {
                // 20 characters of 8 pixels and the box; right edges aligned.
                EXPECT_EQ(form.cbProject->Width(), 180);
                // The resource puts the box at 168 to 345, 177 wide. Showing makes it 20 * 8 + 20
                // = 180 wide and moves it to end with the button above: with that edge at 393, its
                // left becomes 213.
                EXPECT_EQ(form.cbProject->Left() + form.cbProject->Width(),
                          form.btnCheckStrings->Left() + form.btnCheckStrings->Width());
                ASSERT_NE(form.UnitList, nullptr);
                EXPECT_EQ(form.UnitList->Count(), 0);
                EXPECT_NE(form.frmOptions, nullptr);
            })
        .Click("MainForm", "btnHtlp")
        .Press(VK_F1)
        .Click("MainForm", "btnCancel");
    // mrNone is not a result the script leads to, so mrCancel below must come from the dialog.
    TModalResult result = mrNone;
    ASSERT_TRUE(user.Run([&] { result = form.ShowModal(); })) << user.Failure();
    EXPECT_EQ(result, mrCancel);
    ASSERT_EQ(user.HelpLog().size(), 2u) << "the button, then F1";
    for (const THelpTopic& topic : user.HelpLog())
        EXPECT_EQ(topic.Number, TMainForm::HelpTopic);
    EXPECT_EQ(form.UnitList, nullptr) << "freed when the dialog closes";
    EXPECT_EQ(form.frmOptions, nullptr);
}

// Two Tabs are needed because one control lies between the first check button and the check box.
// The box is ticked in the resource, so Space clears it.
TEST_F(MainFormTest, TheKeysOfTheKeyLineMoveTickAndClose) {
    user.Do("the first check button has the focus",
            [&] { EXPECT_EQ(form.FocusedControl(), form.btnCheckStrings); })
        .Press(VK_TAB)
        .Press(VK_TAB)
        .Do("Tab moved to the check box", [&] { EXPECT_EQ(form.FocusedControl(), form.cbProject); })
        .Press(VK_SPACE)
        .Do("Space cleared it", [&] { EXPECT_FALSE(form.cbProject->Checked()); })
        .Press(VK_ESCAPE);
    TModalResult result = mrNone;
    ASSERT_TRUE(user.Run([&] { result = form.ShowModal(); })) << user.Failure();
    EXPECT_EQ(result, mrCancel) << "Esc closed the dialog";
}

// Three showings of the main dialog follow a change to the backup box. Within one showing the
// options dialog is kept, so a cancelled change is still on its controls; closing the main dialog
// frees it, and the next showing starts again from the file.
TEST_F(MainFormTest, OptionsSavedOnOkOnly) {
    TFakeHost host;
    host.ProjectName = "C:\\P\\PROJECT1.DPR";
    host.CurrentFile = "C:\\P\\UNIT1.PAS";
    host.Install();
    // The first click clears the box, which starts ticked, and the cancel writes nothing. The
    // second visit changes nothing more, yet its Ok saves the box as it was left.
    user.Click("MainForm", "btnOptions")
        .Click("frmOptions", "cbBackup")
        .Click("frmOptions", "btnCancel")
        .Do("nothing written", [&] { EXPECT_FALSE(FileExists(IniPath())); })
        .Click("MainForm", "btnOptions")
        .Do("the cancelled change is still shown",
            [&] { EXPECT_FALSE(form.frmOptions->cbBackup->Checked()); })
        .Click("frmOptions", "btnOk")
        .Click("MainForm", "btnCancel");
    ASSERT_TRUE(user.Run([&] { form.ShowModal(); })) << user.Failure();
    // The whole text is compared, so the order of sections and keys, the CR LF line ends and the
    // blank lines between sections all count. Backup=0 is the one setting the script changed; the
    // [Project] names come from the host.
    EXPECT_EQ(TempFolder::Read(IniPath()),
              "[Morvanel]\r\nAutoSuggest=1\r\nShowGlyphs=1\r\nSuggestions=10\r\nNearMisses=1\r\n"
              "Language=en\r\n\r\n"
              "[Tyrsel]\r\nOverWrite=0\r\nBackup=0\r\nSyntaxHi=1\r\n\r\n"
              "[Project]\r\nProjectFile=C:\\P\\PROJECT1.DPR\r\nCurrentFile=C:\\P\\UNIT1.PAS\r\n");
    // The options were opened twice, but the host was asked for its names only once: the current
    // file, then the project.
    EXPECT_EQ(host.Slots(), (std::vector<int>{18, 13}));

    // The next showing has a new options dialog, read from the file.
    user.Click("MainForm", "btnOptions")
        .Do("the saved settings are shown",
            [&] { EXPECT_FALSE(form.frmOptions->cbBackup->Checked()); })
        .Click("frmOptions", "cbBackup")
        .Click("frmOptions", "btnCancel")
        .Click("MainForm", "btnCancel");
    // This showing ticks the box and cancels, so the file still says Backup=0. The third showing
    // must therefore find the box clear again.
    ASSERT_TRUE(user.Run([&] { form.ShowModal(); })) << user.Failure();
    user.Click("MainForm", "btnOptions")
        .Do("a cancelled change is gone after the dialog closed",
            [&] { EXPECT_FALSE(form.frmOptions->cbBackup->Checked()); })
        .Click("frmOptions", "btnCancel")
        .Click("MainForm", "btnCancel");
    ASSERT_TRUE(user.Run([&] { form.ShowModal(); })) << user.Failure();
}

// Going by slot numbers, PrepareHost reads the current file and the project (18, 13), saves (5),
// reads both again, closes the project (2) and releases the file (7). RestoreHost opens the
// project (3), then the file (8). Without a current file, 7 and 8 are left out.
TEST_F(MainFormTest, TheHostSavesAndClosesBeforeAndReopensAfter) {
    using TCalls = std::vector<THostCall>;
    struct TCase {
        const char* what;
        std::string current;
        TCalls before, after;
    };
    // Used both as the host's answer and in the expected calls, so the two cannot drift apart.
    const std::string project = "C:\\P\\PROJECT1.DPR";
    const TCase cases[] = {
        {"a unit is current",
         "C:\\P\\UNIT1.PAS",
         {{18, ""}, {13, ""}, {5, ""}, {18, ""}, {13, ""}, {2, ""}, {7, "C:\\P\\UNIT1.PAS"}},
         {{3, project}, {8, "C:\\P\\UNIT1.PAS"}}},
        {"no file is current",
         "",
         {{18, ""}, {13, ""}, {5, ""}, {18, ""}, {13, ""}, {2, ""}},
         {{3, project}}},
        {"a form is current: its unit is reopened",
         "C:\\P\\FORM1.dfm",
         {{18, ""}, {13, ""}, {5, ""}, {18, ""}, {13, ""}, {2, ""}, {7, "C:\\P\\FORM1.dfm"}},
         {{3, project}, {8, "C:\\P\\FORM1.PAS"}}},
    };
    // One form serves all the cases, so the empty current file of the second also shows that the
    // unit of the first does not linger in the form.
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.what);
        TFakeHost host;
        host.ProjectName = project;
        host.CurrentFile = test.current;
        // The host forgets the project when it closes it, as a real one does.
        host.OnCall = [&](const THostCall& call) {
            // Slot 7 comes after this one and is still expected to carry the file's name, so the
            // form has to work from the names it read before the close. The same goes for both
            // names in RestoreHost.
            if (call.Slot == 2)
                host.ProjectName = host.CurrentFile = "";
        };
        host.Install();
        ASSERT_TRUE(form.PrepareHost());
        EXPECT_EQ(host.Calls, test.before);
        EXPECT_EQ(form.ProjectFile, project);
        // The form keeps the name as the host gave it, .dfm included; the change to .PAS shows
        // only in the reopening call.
        EXPECT_EQ(form.CurrentFile, test.current);
        // Leaves in the record only what RestoreHost calls.
        host.Calls.clear();
        form.RestoreHost();
        EXPECT_EQ(host.Calls, test.after);
    }
}

// A save can give a unit its real name. If the form kept the names read before slot 5, it would
// release and check UNTITLED.PAS, which the host no longer has.
TEST_F(MainFormTest, TheNamesAreReadAgainAfterTheSave) {
    TFakeHost host;
    host.ProjectName = "C:\\P\\PROJECT1.DPR";
    host.CurrentFile = "C:\\P\\UNTITLED.PAS";
    // Saving names the new unit.
    host.OnCall = [&](const THostCall& call) {
        // Runs during the save, between the first reading of the names and the second.
        if (call.Slot == 5)
            host.CurrentFile = "C:\\P\\TALLY.PAS";
    };
    host.Install();
    ASSERT_TRUE(form.PrepareHost());
    EXPECT_EQ(form.CurrentFile, "C:\\P\\TALLY.PAS");
    EXPECT_EQ(form.UnitFile, "C:\\P\\TALLY.PAS");
    // The release is the last call of PrepareHost, and it too must use the new name.
    EXPECT_EQ(host.Calls.back(), (THostCall{7, "C:\\P\\TALLY.PAS"}));
}

TEST_F(MainFormTest, AProjectTheHostCouldNotSaveIsLeftOpen) {
    TFakeHost host;
    host.ProjectName = "C:\\P\\PROJECT1.DPR";
    host.CurrentFile = "C:\\P\\UNIT1.PAS";
    // Makes each operation answer 0, while the names are still answered as usual.
    host.Succeeds = false;
    host.Install();
    EXPECT_FALSE(form.PrepareHost());
    // The sequence stops at the failed save: the names are not read again, and nothing is closed
    // or released, so unsaved work stays in the host.
    EXPECT_EQ(host.Slots(), (std::vector<int>{18, 13, 5}));
}

TEST_F(MainFormTest, NoOpenProjectIsReportedWithItsHelp) {
    TFakeHost host;
    // A current file does not stand in for a project: with ProjectName empty, the check is refused
    // all the same.
    host.CurrentFile = "C:\\P\\NOTES.TXT";
    host.Install();
    bool prepared = true;
    // Two answers for one box: Help shows the topic and leaves the box open, and OK then closes
    // it. That is why the box is logged once below.
    user.Answer("Help").Answer("OK");
    ASSERT_TRUE(user.Run([&] { prepared = form.PrepareHost(); })) << user.Failure();
    EXPECT_FALSE(prepared);
    // Only the names were read; without a project no save is tried.
    EXPECT_EQ(host.Slots(), (std::vector<int>{18, 13}));
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    const TMessageBoxRequest& box = MessageBoxLog()[0].Request;
    EXPECT_EQ(box.Text, "Project must by open for spell checking");
    EXPECT_EQ(box.Type, mtError);
    EXPECT_EQ(box.Buttons, (TMsgDlgButtons{mbOK, mbHelp}));
    ASSERT_EQ(user.HelpLog().size(), 1u);
    EXPECT_EQ(user.HelpLog()[0].Number, TMainForm::HelpTopic);
}

// No fake is installed here. A missing host is not a failure: PrepareHost still lets the check go
// on, with the project file the form already has.
TEST_F(MainFormTest, WithoutAHostNothingIsAskedOrChanged) {
    // A recognisable name, so that overwriting it with an empty answer would show.
    form.ProjectFile = "KEPT.DPR";
    EXPECT_TRUE(form.PrepareHost());
    form.RestoreHost();
    EXPECT_EQ(form.ProjectFile, "KEPT.DPR");
    EXPECT_TRUE(MessageBoxLog().empty());
}
