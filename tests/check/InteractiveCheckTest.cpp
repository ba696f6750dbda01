// tyrsel check finds the words the add-in's interactive check asks about, in the same order:
// both run on the same files, the add-in's walk with a scripted user who skips every word. A
// project is walked whole, from its project file; other files go one by one through the
// walker's own turn for a file.

#include "tests/check/CheckFixture.h"
#include "tests/support/ProgramRun.h"

#include "adapters/TyrselDlgComponent.h"
#include "addin/AddinForms.h"
#include "addin/MainForm.h"
#include "addin/Settings.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/TyrselDlg.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/FileNames.h"
#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/CheckBox.h"
#include "review/SyntaxList.h"
#include "review/window/IDESpeller.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view AbortBox = "Aborting spell check (Invalid word): ";

class InteractiveCheckTest : public ::testing::Test {
protected:
    InteractiveCheckTest() : FWindows("TYRSEL_WINDIR", FFixture.Folder / "windows") {
        RegisterAddinForms();
        FUserWords = FFixture.Folder.Write("USER.DIC", "");
        // The add-in's settings as a fresh installation has them, without backups.
        FFixture.Folder.Write("windows/Tyrsel.INI", "[Tyrsel]\r\nBackup=0\r\n");
    }
    ~InteractiveCheckTest() override {
        SyntaxList.reset();
        ClearMessageBoxLog();
    }

    // What tyrsel check reports for `paths`, "FILE: word" with the file's name as the review
    // window's caption shows it, and "FILE: !run" for the run that ended a file's check.
    std::vector<std::string> Reported(const std::string& paths, bool comments) const {
        const TProgramRun run =
            RunShell(ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") +
                     " check --as-addin --format json --suggestions 0 --user-dictionary " +
                     ShellQuote(FUserWords) + (comments ? " --comments " : " --strings ") + paths);
        EXPECT_NE(run.ExitCode, 2) << run.Err;
        const nlohmann::json report = nlohmann::json::parse(run.Out);
        std::vector<std::string> words;
        for (const nlohmann::json& finding : report.at("findings"))
            words.push_back(UpperCase(ExtractFileName(finding.at("file").get<std::string>())) +
                            ": " + (finding.at("kind") == "too-long" ? "!" : "") +
                            finding.at("word").get<std::string>());
        return words;
    }

    // What the add-in's walk asks about, with a user who skips as many words as `reported`
    // has, answers the box of a run too long for a word and, `completion`, the walk's last box.
    // `check` runs the walk once the main dialog is shown and the dictionaries are open.
    std::vector<std::string> Asked(bool comments, const std::vector<std::string>& reported,
                                   bool completion, const std::function<void(TMainForm&)>& check) {
        TMainForm form(nullptr);
        form.Show();
        form.Mode = comments ? bmComments : bmStrings;
        IDESpeller->SpellDlg1->DictionaryPath = MORVANEL_BIN_DIR;
        IDESpeller->SpellDlg1->UserDictionary = FUserWords;
        auto* dialog = dynamic_cast<TTyrselDlg*>(IDESpeller->SpellDlg1->Dialog());
        EXPECT_NE(dialog, nullptr);
        std::vector<std::string> asked;
        TScriptedUser user;
        for (const std::string& word : reported) {
            if (word.find(": !") != std::string::npos) {
                user.Answer("OK");
                continue;
            }
            user.Do("note the word", [&] {
                // The dialog shows code page 1252; the report is UTF-8.
                asked.push_back(ExtractFileName(IDESpeller->Caption()) + ": " +
                                AnsiToUtf8(dialog->edtCurWord->Text()));
            });
            user.Click("TTyrselDlg", "btnSkip");
        }
        if (completion)
            user.Answer("OK");
        ClearMessageBoxLog();
        EXPECT_TRUE(user.Run([&] {
            form.PlaceWindows();
            check(form);
        })) << user.Failure();
        EXPECT_EQ(user.StepsLeft(), 0u);
        for (const TMessageBoxRecord& box : MessageBoxLog())
            if (box.Request.Text.starts_with(AbortBox))
                // The box comes up in the file whose check it ends; the review window still
                // shows that file when the box is the walk's last.
                asked.push_back(ExtractFileName(IDESpeller->Caption()) + ": !" +
                                box.Request.Text.substr(AbortBox.size() + 1));
        form.Close();
        return asked;
    }

    // The walk of the whole project whose project file is `project`, from its folder, as the
    // host starts it.
    std::vector<std::string> Walked(const std::string& project, bool comments,
                                    const std::vector<std::string>& reported) {
        const fs::path previous = fs::current_path();
        fs::current_path(fs::path(project).parent_path());
        return Asked(comments, reported, true, [&](TMainForm& form) {
            form.ProjectFile = form.CurrentFile = project;
            form.cbProject->SetChecked(true);
            form.WalkProject();
            fs::current_path(previous);
        });
    }

    // The walker's turn for each of `files`, one after the other.
    std::vector<std::string> Turns(const std::vector<std::string>& files, bool comments,
                                   const std::vector<std::string>& reported) {
        return Asked(comments, reported, false, [&](TMainForm& form) {
            form.IncludeList = std::make_unique<TStringList>();
            for (const std::string& file : files)
                form.CheckFile(file);
            IDESpeller->SpellDlg1->CloseDictionaries();
        });
    }

    // A copy of the folder `from`, which the walk may write into (a form's text form).
    std::string Copy(const std::string& from, const std::string& name) const {
        std::string to = FFixture.Folder / name;
        fs::copy(from, to, fs::copy_options::recursive);
        return to;
    }

    TCheckFixture FFixture;
    ScopedEnv FWindows;
    std::string FUserWords;
};

TEST_F(InteractiveCheckTest, AProjectWalkedWhole) {
    for (const std::string& project : {Copy(MORVANEL_DEMO_PROJECT, "demo") + "/DEMO.DPR",
                                       Copy(MORVANEL_WALK_PROJECT, "project") + "/PROJECT1.DPR"}) {
        for (bool comments : {false, true}) {
            SCOPED_TRACE(project + (comments ? ", comments" : ", strings"));
            const std::vector<std::string> reported = Reported(ShellQuote(project), comments);
            EXPECT_GE(reported.size(), 5u) << "the project holds words to ask about";
            EXPECT_EQ(reported, Walked(project, comments, reported));
        }
    }
}

TEST_F(InteractiveCheckTest, FilesOneByOne) {
    const std::string tree = FFixture.Tree();
    const std::vector<std::string> sources = {tree + "/UNIT1.PAS", tree + "/DEFS.INC",
                                              tree + "/sub/unit2.pp", tree + "/sub/LONG.PAS"};
    for (bool comments : {false, true}) {
        SCOPED_TRACE(comments ? "comments" : "strings");
        std::vector<std::string> files = sources;
        if (!comments)
            files.push_back(tree + "/FORM1.DFM");
        std::string paths;
        for (const std::string& file : files)
            paths += " " + ShellQuote(file);
        const std::vector<std::string> reported = Reported(paths, comments);
        EXPECT_GE(reported.size(), 3u) << "the files hold words to ask about";
        EXPECT_EQ(reported, Turns(files, comments, reported));
    }
}

} // namespace
