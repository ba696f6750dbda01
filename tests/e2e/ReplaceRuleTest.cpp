// The standing rule "every question: replace" in headless runs of the host program with the
// add-in: the first suggestion it takes follows the ranking of the settings; a whole check of the
// demo, strings or comments, runs to its end; a word without a suggestion is skipped, and the
// query a replacement raises when it would move a caption's accelerator is answered OK; both are
// in the log.

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const ReplaceEveryQuestion = "every question: replace\n"
                                         "click 'Spell check...'\n";

void CopyDemo(const TempFolder& folder) {
    for (const auto& entry : fs::directory_iterator(MORVANEL_DEMO_SOURCE))
        fs::copy_file(entry.path(), folder / entry.path().filename().string());
}

// Runs tyrsel headless in `folder` on `project` with `script`, the settings in its folder
// "windows".
TProgramRun RunTyrsel(const TempFolder& folder, const std::string& project,
                      const std::string& script) {
    const std::string scriptFile = folder.Write("script.txt", script);
    return RunShell("cd " + ShellQuote(folder.Path()) +
                    " && TYRSEL_WINDIR=" + ShellQuote(folder / "windows") + " " +
                    ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") +
                    " --headless --script " + ShellQuote(scriptFile) + " " + project);
}

// The lines of `log` that tell of a spelling question.
int Questions(const std::string& log) {
    const std::string text = "\n" + log;
    int count = 0;
    for (size_t at = text.find("\nquestion "); at != std::string::npos;
         at = text.find("\nquestion ", at + 1))
        ++count;
    return count;
}

} // namespace

TEST(ReplaceRuleTest, TheFirstSuggestionFollowsTheRankingOfTheSettings) {
    const struct {
        const char* Settings;
        const char* First;
    } cases[] = {
        {"", "Address"}, // no Tyrsel.INI: near misses
        {"[Morvanel]\r\nNearMisses=1\r\n", "Address"},
        {"[Morvanel]\r\nNearMisses=0\r\n", "A dress"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Settings);
        TempFolder folder;
        CopyDemo(folder);
        if (*c.Settings)
            folder.Write("windows/Tyrsel.INI", c.Settings);
        const TProgramRun run =
            RunTyrsel(folder, "DEMO.DPR",
                      std::string(ReplaceEveryQuestion) + "cancel at question 2\n"
                                                          "click MainForm btnCheckStrings\n");
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_TRUE(run.Out.starts_with("question 1 \"Adress\": replace with \"" +
                                        std::string(c.First) + "\"\n"))
            << run.Out;
    }
}

TEST(ReplaceRuleTest, AWholeCheckOfTheDemoRunsToItsEnd) {
    const struct {
        const char* Button;
        const char* Answers; // the boxes the check asks besides the questions
        int Questions;
    } checks[] = {
        {"btnCheckStrings", "answer Yes\nanswer Yes\n", 10},
        {"btnCheckComments", "", 7},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.Button);
        TempFolder folder;
        CopyDemo(folder);
        const TProgramRun run = RunTyrsel(folder, "DEMO.DPR",
                                          std::string(ReplaceEveryQuestion) + "click MainForm " +
                                              check.Button + "\n" + check.Answers + "answer OK\n");
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(Questions(run.Out), check.Questions) << run.Out;
        EXPECT_TRUE(run.Out.ends_with("box Information \"Tyrsel Checking Complete.\" [OK] -> OK\n"))
            << run.Out;
    }
}

TEST(ReplaceRuleTest, AWordWithoutSuggestionsIsSkippedAndTheReplaceWordQueryAnsweredOk) {
    TempFolder folder;
    folder.Write("P.DPR", "program P;\r\nuses\r\n  Main in 'MAIN.PAS';\r\nbegin\r\nend.\r\n");
    // The accelerator of 'Sh&ure' is u; of the first suggestion Share with the ampersand in the
    // same place, a.
    const std::string unit = "unit Main;\r\ninterface\r\nconst\r\n  Caption = 'Sh&ure';\r\n"
                             "  Noise = 'qzxqzv';\r\nimplementation\r\nend.\r\n";
    folder.Write("MAIN.PAS", unit);
    const TProgramRun run = RunTyrsel(folder, "P.DPR",
                                      std::string(ReplaceEveryQuestion) +
                                          "click MainForm btnCheckStrings\nanswer OK\n");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "question 1 \"Shure\": replace with \"Share\"\n"
                       "query \"Replace Word\" \"Sh&are\" -> OK\n"
                       "question 2 \"qzxqzv\": skip, no suggestion\n"
                       "box Information \"Tyrsel Checking Complete.\" [OK] -> OK\n");
    std::string corrected = unit;
    corrected.replace(corrected.find("Sh&ure"), 6, "Sh&are");
    EXPECT_EQ(TempFolder::Read(folder / "MAIN.PAS"), corrected);
}
