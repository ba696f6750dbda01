// A strings check of a copy of the demo project, by the host program and the add-in it loads,
// with a script in the user's place (data/DemoStringsCheck.txt) that corrects every
// misspelling. Afterwards each file differs from the demo's only in the corrected words, and
// each checked file has its backup.

#include "platform/dfm/FormConversion.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TCorrected {
    const char* File;
    const char* Backup; // empty for a file the check does not cover
    std::vector<std::pair<std::string, std::string>> Words; // in the order they stand
};

const TCorrected Demo[] = {
    {"DEMO.DPR", "DEMO.~DP", {{"'Adress Book'", "'Address Book'"}}},
    {"MAIN.PAS", "MAIN.~PA", {{"allready", "already"}, {"shure", "sure"}}},
    {"MAIN.DFM",
     "MAIN.~DF",
     {{"'Adress Book'", "'Address Book'"}, {"'&Nmae:'", "'&Name:'"}, {"'&Delte'", "'&Delete'"}}},
    {"ABOUT.PAS", "ABOUT.~PA", {}},
    {"ABOUT.DFM",
     "ABOUT.~DF",
     {{"'Abuot'", "'About'"},
      {"'Adress Book'", "'Address Book'"},
      {"'Vesion 1.0'", "'Version 1.0'"}}},
    {"TALLY.PAS", "TALLY.~PA", {{"entires", "entries"}}},
    {"TALLY.INC", "TALLY.~IN", {}},
    {"DEMO.DSK", "", {}},
};

// The text of a file as the corrections are seen in it: a binary form in its text form.
std::string Readable(const std::string& file, const std::string& bytes) {
    return file == "MAIN.DFM" ? FormResourceToText(bytes) : bytes;
}

} // namespace

TEST(DemoStringsCheckTest, OnlyTheCorrectedWordsChangeAndEveryCheckedFileHasItsBackup) {
    TempFolder folder, windows;
    for (const TCorrected& file : Demo)
        fs::copy_file(std::string(MORVANEL_DEMO_SOURCE) + "/" + file.File, folder / file.File);

    TProgramRun run = RunShell(
        "cd " + ShellQuote(folder.Path()) + " && TYRSEL_WINDIR=" + ShellQuote(windows.Path()) +
        " " + ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") + " --headless --script " +
        ShellQuote(std::string(MORVANEL_TEST_DATA) + "/DemoStringsCheck.txt") + " DEMO.DPR");
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, "box Confirmation \"MAIN.DFM already exists. Overwrite?\" [Yes, No] -> Yes\n"
                       "box Confirmation \"ABOUT.DFM already exists. Overwrite?\" [Yes, No] -> "
                       "Yes\n"
                       "box Information \"Tyrsel Checking Complete.\" [OK] -> OK\n");

    for (const TCorrected& file : Demo) {
        const std::string original =
            TempFolder::Read(std::string(MORVANEL_DEMO_SOURCE) + "/" + file.File);
        std::string expected = Readable(file.File, original);
        size_t at = 0;
        for (const auto& [wrong, right] : file.Words) {
            at = expected.find(wrong, at);
            ASSERT_NE(at, std::string::npos) << file.File << ": " << wrong;
            expected.replace(at, wrong.size(), right);
            at += right.size();
        }
        const std::string after = TempFolder::Read(folder / file.File);
        EXPECT_EQ(Readable(file.File, after), expected) << file.File;
        if (*file.Backup) {
            EXPECT_EQ(TempFolder::Read(folder / file.Backup), original) << file.Backup;
        }
    }
    // The binary form is still binary.
    EXPECT_EQ(TempFolder::Read(folder / "MAIN.DFM").substr(0, 2), "\xFF\x0A");
}
