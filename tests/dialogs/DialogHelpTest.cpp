// The help of the spelling dialogs: their Help button and F1 open the dialog's help topic when it
// has one (the component hands its HelpContext on), else the help file's contents; a look without
// a Help button has help only through a topic.

#include "SpellDialogTest.h"

#include "dialogs/AbsSpellDialog.h"

#include <gtest/gtest.h>

using namespace dialogtest;

namespace {

class DialogHelpTest : public ::testing::Test {
protected:
    DialogHelpTest() {
        Application->HelpFile = Folder.Write("TEST.HLP", "; the tests' help\n#100 Contents\n"
                                                         "Every window.\n#300 Spelling\nWords.\n");
    }
    ~DialogHelpTest() override { Application->HelpFile = FPreviousHelpFile; }

    TempFolder Folder;

private:
    std::string FPreviousHelpFile = Application->HelpFile;
};

} // namespace

TEST_F(DialogHelpTest, TheHelpButtonAndF1OpenTheTopicOrTheContents) {
    struct TCase {
        const char* Look;
        int HelpContext;
        bool ByKey;
        int Shown; // the topic opened, 0 for none
    };
    const TCase cases[] = {
        {"TMSSpellDlg", 300, false, 300}, {"TMSSpellDlg", 300, true, 300},
        {"TMSSpellDlg", 0, false, 100},   {"TMSSpellDlg", 0, true, 100},
        {"TTyrselDlg", 300, false, 300},  {"TTyrselDlg", 0, false, 100},
        {"TTyrselDlg", 0, true, 100},     {"TWPSpellDlg", 300, true, 300},
        {"TWPSpellDlg", 0, true, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Look) + " context " + std::to_string(c.HelpContext) +
                     (c.ByKey ? " by F1" : " by its button"));
        ClearMessageBoxLog();
        std::unique_ptr<TAbsSpellDialog> dialog = MakeLook(c.Look);
        dialog->HelpContext = c.HelpContext;
        dialog->Show();
        dialog->FocusReplacement();
        TScriptedUser user;
        if (c.ByKey)
            user.Press(VK_F1);
        else
            user.Click(dialog->Name(), "btnHelp");
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        if (c.Shown == 0) {
            EXPECT_TRUE(user.HelpLog().empty());
            continue;
        }
        ASSERT_EQ(user.HelpLog().size(), 1u);
        EXPECT_EQ(user.HelpLog()[0].Number, c.Shown);
        EXPECT_TRUE(MessageBoxLog().empty()) << MessageBoxLog()[0].Request.Text;
    }
}
