/*
 * Drives modal dialogs with a scripted user and checks what they return and leave behind. Each
 * test queues the user's actions first and then passes the blocking call to Run, which plays them
 * while the dialog is open; a false result is explained by Failure. Message boxes are recorded in
 * a global log and help topics in the user's own log. The fixture gives each test a temporary
 * folder for help files and files to open, and resets the global state around it.
 */
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/InputQuery.h"
#include "platform/dialogs/OpenDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class ModalDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by the whole program, so boxes shown by earlier tests would upset the
        // counts below.
        ClearMessageBoxLog();
        folder =
            fs::temp_directory_path() /
            ("modal-dialogs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run may have left its folder behind, and stray files would show up in the
        // dialog's listing.
        fs::remove_all(folder);
        fs::create_directories(folder / "Sub");
    }
    void TearDown() override {
        // The application object outlives the test, and its help file would point into the folder
        // deleted next.
        Application->HelpFile.clear();
        fs::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps line ends as written. The temporary stream closes at the end of the
        // statement, so the file is complete before anything reads it.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    fs::path folder;
    TScriptedUser user;
};

TEST_F(ModalDialogsTest, TheHelpButtonOfABoxOpensItsTopic) {
    // A topic starts with "#number title" and runs to the next one. The line starting with ";"
    // belongs to no topic, and the blank line before #200 is not part of topic 100's lines.
    Write("TYRSEL.HLP", "; help of the tests\n#100 Tyrsel Checking Expert\nChecks strings.\n\n"
                        "#200 Tyrsel Options\nSettings.\n");
    Application->HelpFile = (folder / "TYRSEL.HLP").string();
    // Two answers are needed because Help opens the topic but leaves the box open; only OK closes
    // it.
    user.Answer("Help").Answer("OK");
    int answer = mrNone;
    ASSERT_TRUE(user.Run([&] {
        answer =
            MessageDlg("Project must by open for spell checking", mtError, {mbOK, mbHelp}, 100);
    })) << user.Failure();
    EXPECT_EQ(answer, mrOk);
    ASSERT_EQ(user.HelpLog().size(), 1u);
    EXPECT_EQ(user.HelpLog()[0].Number, 100);
    EXPECT_EQ(user.HelpLog()[0].Title, "Tyrsel Checking Expert");
    EXPECT_EQ(user.HelpLog()[0].Lines, (std::vector<std::string>{"Checks strings."}));
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Request.HelpContext, 100);
}

TEST_F(ModalDialogsTest, F1InABoxOpensItsTopicOrTheContentsAndABoxWithoutHelpHasNone) {
    Write("TYRSEL.HLP", "#100 Contents\nEvery window.\n#200 Options\nSettings.\n");
    Application->HelpFile = (folder / "TYRSEL.HLP").string();
    struct TCase {
        TMsgDlgButtons Buttons;
        int HelpContext;
        int Shown; // the topic F1 opens, 0 for none
    };
    // A context opens its own topic with or without a Help button. With context 0 the button
    // decides: if there is one, F1 opens the contents, here topic 100, the first in the file; if
    // not, nothing opens.
    const TCase cases[] = {
        {{mbOK, mbHelp}, 200, 200},
        {{mbOK, mbHelp}, 0, 100},
        {{mbOK}, 200, 200},
        {{mbOK}, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Buttons.size()) + " buttons, context " +
                     std::to_string(c.HelpContext));
        // A new user for each case starts with an empty help log, so the count below belongs to
        // this case alone.
        TScriptedUser box;
        box.Press(VK_F1).Answer("OK");
        ASSERT_TRUE(box.Run([&] {
            MessageDlg("Go on?", mtConfirmation, c.Buttons, c.HelpContext);
        })) << box.Failure();
        ASSERT_EQ(box.HelpLog().size(), c.Shown == 0 ? 0u : 1u);
        if (c.Shown != 0) {
            EXPECT_EQ(box.HelpLog()[0].Number, c.Shown);
        }
    }
}

TEST_F(ModalDialogsTest, AMissingHelpFileOrTopicGivesAnErrorBox) {
    Write("TYRSEL.HLP", "#100 Only topic\ntext\n");
    struct Case {
        std::string file;
        int topic;
        std::string text;
    };
    const Case cases[] = {
        {"", 100, "No help file is set for this application."},
        {(folder / "NONE.HLP").string(), 100,
         "Cannot find the help file " + (folder / "NONE.HLP").string() + "."},
        {(folder / "TYRSEL.HLP").string(), 200,
         "The help file " + (folder / "TYRSEL.HLP").string() + " has no topic 200."},
    };
    for (const Case& c : cases) {
        // One fixture serves all cases, so the log is emptied to keep the expected count at one
        // box.
        ClearMessageBoxLog();
        Application->HelpFile = c.file;
        // The error box is modal too and needs an answer before HelpContext can return.
        user.Answer("OK");
        // Starts as true so that the false expected below can only come from the call.
        bool shown = true;
        ASSERT_TRUE(user.Run([&] { shown = Application->HelpContext(c.topic); })) << user.Failure();
        EXPECT_FALSE(shown);
        ASSERT_EQ(MessageBoxLog().size(), 1u);
        EXPECT_EQ(MessageBoxLog()[0].Request.Text, c.text);
        EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
    }
    // The contents of a file without topics.
    Write("EMPTY.HLP", "; nothing yet\n");
    Application->HelpFile = (folder / "EMPTY.HLP").string();
    ClearMessageBoxLog();
    user.Answer("OK");
    bool shown = true;
    ASSERT_TRUE(user.Run([&] { shown = Application->HelpContents(); })) << user.Failure();
    EXPECT_FALSE(shown);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Request.Text,
              "The help file " + Application->HelpFile + " has no topics.");
    EXPECT_TRUE(user.HelpLog().empty());
}

TEST_F(ModalDialogsTest, InputQueryGivesBackTheTextOnlyOnOk) {
    std::string value = "old";
    user.Type("new").Press(VK_RETURN);
    bool ok = false;
    ASSERT_TRUE(user.Run([&] { ok = InputQuery("Add Word", "Word:", value); })) << user.Failure();
    EXPECT_TRUE(ok);
    EXPECT_EQ(value, "new") << "the old text was selected and typed over";

    user.Type("other").Press(VK_ESCAPE);
    // The value passed in is now "new". Escape must leave it alone even though "other" was typed,
    // and must turn ok, still true from the first round, to false.
    ASSERT_TRUE(user.Run([&] { ok = InputQuery("Add Word", "Word:", value); })) << user.Failure();
    EXPECT_FALSE(ok);
    EXPECT_EQ(value, "new");
}

TEST_F(ModalDialogsTest, TheOpenDialogFiltersPicksAndAddsTheDefaultExtension) {
    Write("UNIT1.PAS", "unit");
    Write("DEFS.INC", "{}");
    Write("README", "");
    TOpenDialog dialog(nullptr);
    dialog.Title = "Open UNIT9.PAS";
    dialog.InitialDir = folder.string();
    dialog.FileName = "*.PAS";
    dialog.DefaultExt = "PAS";
    // Descriptions and masks alternate, separated by bars, so this text holds two filters.
    dialog.Filter = "Pascal Files (*.pa?)|*.pa?|Include Files (*.in?)|*.in?";

    std::vector<std::string> first, listed;
    // Reads the list from the active form, so it works only while the dialog is open, from inside
    // a Do step.
    auto files = [&] {
        return static_cast<TListBox*>(Screen->ActiveForm()->FindComponent("lstFiles"))
            ->Items()
            .ToVector();
    };
    // The first listing is taken before the file type changes. Index 1 is the second filter,
    // *.in?, so the list has to be refilled before DEFS.INC can be selected in it.
    user.Do("look", [&] { first = files(); })
        .Select("OpenDialog", "lstTypes", 1)
        .Do("look again", [&] { listed = files(); })
        .Select("OpenDialog", "lstFiles", "DEFS.INC")
        .ClickCaption("OK");
    bool picked = false;
    ASSERT_TRUE(user.Run([&] { picked = dialog.Execute(); })) << user.Failure();
    EXPECT_TRUE(picked);
    EXPECT_EQ(dialog.FileName, (folder / "DEFS.INC").string());
    // README and DEFS.INC do not match *.PAS and are left out, while folders are listed after the
    // files whatever the mask.
    EXPECT_EQ(first, (std::vector<std::string>{"UNIT1.PAS", "[..]", "[Sub]"}))
        << "a file name with wildcards is the first filter";
    EXPECT_EQ(listed, (std::vector<std::string>{"DEFS.INC", "[..]", "[Sub]"}));

    // A name without extension gets the default one; a folder's name, in any case, opens the
    // folder.
    user.Type("sub").Press(VK_RETURN).Type("NEWUNIT").Press(VK_RETURN);
    ASSERT_TRUE(user.Run([&] { picked = dialog.Execute(); })) << user.Failure();
    EXPECT_TRUE(picked);
    // The first Return entered the folder, found as "Sub" though typed "sub", and kept the dialog
    // open. The second accepted NEWUNIT with the default extension added, although no such file
    // exists.
    EXPECT_EQ(dialog.FileName, (folder / "Sub" / "NEWUNIT.PAS").string());

    // The folder part of a file name ends in a separator; [..] still leaves that folder.
    dialog.InitialDir = ExtractFilePath(dialog.FileName);
    // Item 0 is [..] because Sub holds no files that would be listed ahead of it: accepting
    // NEWUNIT.PAS did not create it.
    user.DoubleClickItem("OpenDialog", "lstFiles", 0)
        .Do("look above", [&] { listed = files(); })
        .Press(VK_ESCAPE);
    ASSERT_TRUE(user.Run([&] { picked = dialog.Execute(); })) << user.Failure();
    EXPECT_FALSE(picked);
    // The listing is that of the parent folder again, still filtered to Pascal files.
    EXPECT_EQ(listed, (std::vector<std::string>{"UNIT1.PAS", "[..]", "[Sub]"}));
}

TEST(MatchesMaskTest, Wildcards) {
    EXPECT_TRUE(MatchesMask("UNIT1.PAS", "*.pa?"));
    EXPECT_TRUE(MatchesMask("unit1.pas", "*.PAS"));
    EXPECT_FALSE(MatchesMask("UNIT1.PAS", "*.inc"));
    EXPECT_TRUE(MatchesMask("A", "*"));
    // A question mark stands for exactly one character, so two are too many and, below, none is
    // too few. A star also matches nothing at all.
    EXPECT_FALSE(MatchesMask("AB", "?"));
    EXPECT_TRUE(MatchesMask("", "*"));
    EXPECT_FALSE(MatchesMask("", "?"));
    // Here the first star takes "NIT", the second takes nothing between "1" and the dot, and the
    // question mark takes "A".
    EXPECT_TRUE(MatchesMask("UNIT1.PAS", "U*1*.P?S"));
    EXPECT_FALSE(MatchesMask("UNIT1.PAS", "U*2*"));
    // A typed mask of many stars over a long name answers at once.
    EXPECT_FALSE(MatchesMask(std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
    // The final "b" is all the previous text lacked. Trying every way to divide the letters among
    // the stars would take far too long before giving up.
    EXPECT_TRUE(MatchesMask(std::string(200, 'a') + "b", "*a*a*a*a*a*a*a*a*a*a*a*a*b"));
}
