// The program tyrsel as a user starts it: its command line, a headless run from a script file
// with its exit code and log, and the demo opened on a copy.

#include "platform/CommandLine.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Runs tyrsel with `arguments` (already quoted for the shell) in `folder`.
TProgramRun Tyrsel(const std::string& arguments, const std::string& folder = MORVANEL_BIN_DIR) {
    // The folder is entered first so that relative names in the arguments resolve there, and "&&"
    // keeps the program from starting in the wrong folder if that fails.
    return RunShell("cd " + ShellQuote(folder) + " && " + ShellQuote(TYRSEL_PROGRAM) + " " +
                    arguments);
}

// Gives each test a folder of its own with a small project, whose unit holds a "teh" for the test
// add-in to correct.
class TyrselProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder.Write("DEMO.DPR", "program Demo;\r\nuses\r\n  U1 in 'U1.PAS';\r\nbegin\r\nend.\r\n");
        Folder.Write("U1.PAS", "unit U1;\r\n{ teh first unit }\r\nend.\r\n");
    }
    // Runs in the project's folder, so the script and the project can go by their bare names. The
    // module may lie anywhere and is quoted for the shell.
    TProgramRun Run(const std::string& script, const std::string& module = TEST_ADDIN) {
        Folder.Write("script.txt", script);
        return Tyrsel("--headless --script script.txt --module " + ShellQuote(module) + " DEMO.DPR",
                      Folder.Path());
    }

    TempFolder Folder;
};

} // namespace

TEST_F(TyrselProgramTest, TheCommandLine) {
    TProgramRun help = Tyrsel("--help");
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_TRUE(help.Out.starts_with("usage: tyrsel")) << help.Out;
    EXPECT_EQ(Tyrsel("--version").Out, "tyrsel (Morvanel) " + std::string(MorvanelVersion) + "\n");

    // A wrong command line exits with 2 and explains itself on the error output, leaving the
    // standard output empty.
    TProgramRun wrong = Tyrsel("--colour DEMO.DPR");
    EXPECT_EQ(wrong.ExitCode, 2);
    EXPECT_TRUE(wrong.Err.starts_with("tyrsel: unknown option --colour\nusage: tyrsel"))
        << wrong.Err;
    EXPECT_EQ(wrong.Out, "");

    TProgramRun missing = Tyrsel("NOWHERE.DPR");
    EXPECT_EQ(missing.ExitCode, 2);
    // The command line itself is well formed here, so the usage text does not follow the message.
    EXPECT_EQ(missing.Err, "tyrsel: there is no project file NOWHERE.DPR\n");

    // A script that cannot be read also exits with 2, as a wrong command line does; 1 is for a
    // script that stops at a step while running.
    TProgramRun badScript = Run("click\n");
    EXPECT_EQ(badScript.ExitCode, 2);
    EXPECT_EQ(badScript.Err, "tyrsel: script.txt:1: expected 'click FORM CONTROL' or 'click "
                             "CAPTION'\n");
}

TEST_F(TyrselProgramTest, AScriptedRunEndsWellWhereItsStepsEnd) {
    // The script is UTF-8; what is typed reaches the editor in code page 1252. The add-in has
    // the host save the typing before it corrects the file.
    TProgramRun run = Run("select HostWindow lstFiles U1.PAS\n"
                          "press Enter\n"
                          "type '\xC3\xA9 '\n"
                          "click 'Spell check...'\n"
                          "click TestAddin btnCheck\n");
    // No step closes the host's window. The run ends with 0 because the steps are used up while
    // the program waits for the user.
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // The two UTF-8 bytes C3 A9 became the single byte E9, and "teh" was corrected in the same
    // file, so neither the typing nor the correction overwrote the other.
    EXPECT_EQ(TempFolder::Read(Folder / "U1.PAS"),
              "\xE9 unit U1;\r\n{ the first unit }\r\nend.\r\n");
}

TEST_F(TyrselProgramTest, AStepThatCannotBeTakenEndsTheRunWithWhatWasShowing) {
    TProgramRun run = Run("click 'Spell check...'\nclick TestAddin btnNothing\n");
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.starts_with("tyrsel: the script stopped: line 2 'click TestAddin "
                                    "btnNothing': form TestAddin has no control btnNothing; "
                                    "showing:\n  TForm TestAddin 'Test Add-in' (active)"))
        << run.Err;
}

TEST_F(TyrselProgramTest, AMissingModuleIsReportedInABox) {
    // Nothing writes this module into the test's folder, so the host finds no file to load when
    // the button is clicked.
    TProgramRun run = Run("click 'Spell check...'\nanswer OK\n", Folder / "DURAZUVE.so");
    // A missing module does not fail the run: the script answers the box and ends well.
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The log keeps a box on one line, so the line break in its text appears as a backslash and an
    // "n".
    EXPECT_EQ(run.Out, "box Error \"Tyrsel\" \"The add-in module is missing:\\n" +
                           Folder / "DURAZUVE.so" + ".\" [OK] -> OK\n");
}

TEST(TyrselDemoTest, TheDemoOpensOnACopy) {
    TProgramRun run = Tyrsel("--demo --headless");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::smatch found;
    // The group captures an absolute path without spaces up to its last slash, which is the folder
    // the copy was made in.
    ASSERT_TRUE(std::regex_search(run.Out, found,
                                  std::regex("The demo project is copied to (/[^ ]+/) \\(")))
        << run.Out;
    const fs::path copy = found[1].str();
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(DEMO_SOURCE)) {
        const std::string name = entry.path().filename().string();
        // Hidden files in the source folder are not expected in the copy.
        if (name.starts_with('.'))
            continue;
        ++files;
        EXPECT_EQ(TempFolder::Read(copy / name), TempFolder::Read(entry.path().string())) << name;
    }
    // A lower bound on the count, since a loop over an empty or wrong source folder would compare
    // nothing and still pass.
    EXPECT_GE(files, 8u);
    EXPECT_TRUE(fs::exists(copy / "DEMO.DPR"));
    // The copy is still there after the program has ended, as the checks above need, so the test
    // removes it itself.
    fs::remove_all(copy);
}
