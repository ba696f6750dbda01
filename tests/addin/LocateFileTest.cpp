// A file of the walk that is not there: skipped, or replaced by one the user picks.

#include "AddinTest.h"

#include "addin/MainForm.h"
#include "platform/Files.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/dialogs/OpenDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

using addintest::ScopedCurrentFolder;

namespace {

// The order of the members matters: the folder must exist before it becomes the current one, and
// the windows must be registered before the form is built. Destruction runs backwards, so the
// current folder is put back before the temporary one goes.
class LocateFileTest : public ::testing::Test {
protected:
    LocateFileTest() {
        ClearMessageBoxLog();
        FProject.Write("Sub/OTHER.PAS", "unit Other;");
        FProject.Write("Sub/NOTES.TXT", "not Pascal");
    }

    // What the open-file dialog shows: its title, folder and file name.
    struct TShown {
        std::string Title, Folder, Name;
    };
    // Queues a step that copies what the dialog shows into Shown while it is open, since the
    // dialog can only be looked at during user.Run(). Call it before queuing the steps that close
    // the dialog.
    void RecordDialog() {
        user.When(
                "the open-file dialog shows",
                [] { return Screen->ActiveForm() && Screen->ActiveForm()->Name() == "OpenDialog"; })
            .Do("look at it", [this] {
                TCustomForm& dialog = *Screen->ActiveForm();
                Shown = {dialog.Caption(),
                         static_cast<TLabel*>(dialog.FindComponent("lblFolder"))->Caption(),
                         static_cast<TEdit*>(dialog.FindComponent("edtFileName"))->Text()};
            });
    }

    TempFolder FProject;
    ScopedCurrentFolder FCurrent{FProject.Path()};
    bool FRegistered = addintest::RegisterWindows();
    TMainForm form{nullptr};
    TScriptedUser user;
    TShown Shown;
};

} // namespace

TEST_F(LocateFileTest, AFileThatExistsIsTakenAsItIs) {
    // The file on disk is Sub/OTHER.PAS: the name is found despite its backslash and other case,
    // and comes back exactly as it was given.
    std::string name = "SUB\\other.pas";
    EXPECT_TRUE(form.LocateFile(name));
    EXPECT_EQ(name, "SUB\\other.pas");
    EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(LocateFileTest, AMissingFileIsSkippedOnYes) {
    std::string name = "SUB\\GONE.PAS";
    // Starts as the opposite of what is expected, so the false below must come from LocateFile.
    bool located = true;
    // The question is whether to ignore the file, so Yes means skip it and No leads to the dialog.
    user.Answer("Yes");
    ASSERT_TRUE(user.Run([&] { located = form.LocateFile(name); })) << user.Failure();
    EXPECT_FALSE(located);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    const TMessageBoxRequest& box = MessageBoxLog()[0].Request;
    EXPECT_EQ(box.Text, "SUB\\GONE.PAS not found... Ignore file?");
    EXPECT_EQ(box.Type, mtError);
    EXPECT_EQ(box.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
}

TEST_F(LocateFileTest, OnNoTheUserPicksAnotherFileInTheMissingOnesFolder) {
    std::string name = "SUB\\GONE.PAS";
    bool located = false;
    user.Answer("No");
    RecordDialog();
    user.Select("OpenDialog", "lstFiles", "OTHER.PAS").Click("OpenDialog", "btnOK");
    ASSERT_TRUE(user.Run([&] { located = form.LocateFile(name); })) << user.Failure();
    EXPECT_TRUE(located);
    // The name asked for says SUB, but the dialog shows the folder as it stands on disk, so the
    // expected path is taken from there.
    const std::string folder = std::filesystem::canonical(FProject / "Sub").string();
    EXPECT_EQ(name, folder + "/OTHER.PAS");
    EXPECT_EQ(Shown.Title, "Open SUB\\GONE.PAS");
    EXPECT_EQ(Shown.Folder, folder);
    // The mask takes the extension of the missing file, capitals included, so NOTES.TXT in the
    // same folder does not match it.
    EXPECT_EQ(Shown.Name, "*.PAS");
    EXPECT_EQ(form.OpenDialog1->DefaultExt, "PAS");

    // Cancelling the dialog skips the file too.
    name = "SUB\\GONE.PAS";
    // located is still true from the first pick, so the false below shows that the cancel was
    // reported. The name must also stay as it was given.
    user.Answer("No").Click("OpenDialog", "btnCancel");
    ASSERT_TRUE(user.Run([&] { located = form.LocateFile(name); })) << user.Failure();
    EXPECT_FALSE(located);
    EXPECT_EQ(name, "SUB\\GONE.PAS");
}

TEST_F(LocateFileTest, NoNameGoesToTheDialogForAnyUnit) {
    // Stands for an earlier use of the dialog. With no name to put in the title, LocateFile leaves
    // this one alone.
    form.OpenDialog1->Title = "Open C:\\EARLIER.PAS";
    std::string name;
    bool located = false;
    RecordDialog();
    user.Click("OpenDialog", "btnCancel");
    ASSERT_TRUE(user.Run([&] { located = form.LocateFile(name); })) << user.Failure();
    EXPECT_FALSE(located);
    EXPECT_TRUE(MessageBoxLog().empty()) << "no question about an empty name";
    EXPECT_EQ(Shown.Title, "Open C:\\EARLIER.PAS") << "the title as last used";
    // Without a name there is no extension to copy, so the mask is the general one, in small
    // letters, where GONE.PAS gave *.PAS.
    EXPECT_EQ(Shown.Name, "*.pas");
}
