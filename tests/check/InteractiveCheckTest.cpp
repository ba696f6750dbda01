// tyrsel check finds the words the interactive check asks about, in the same order: both run on
// the same files, the interactive check in the review window with a scripted user who skips
// every word.

#include "tests/check/CheckFixture.h"
#include "tests/support/ProgramRun.h"

#include "addin/Settings.h"
#include "dialogs/EnterEdit.h"
#include "dialogs/TyrselDlg.h"
#include "dialogs/TyrselDlgComponent.h"
#include "engine/SpellCheckClasses.h"
#include "forms/FormResources.h"
#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/dfm/FormConversion.h"
#include "platform/editor/OvcEditor.h"
#include "review/IDESpeller.h"
#include "review/MyBuffer.h"
#include "review/SyntaxList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view AbortBox = "Aborting spell check (Invalid word): ";

class InteractiveCheckTest : public ::testing::Test {
protected:
    InteractiveCheckTest() : FWindows("TYRSEL_WINDIR", FFixture.Folder / "windows") {
        RegisterFormResources();
        RegisterSpellCheckClasses();
        SyntaxHi = AutoSuggest = ShowGlyphs = true;
        Suggestions = 10;
        FUserWords = FFixture.Folder.Write("USER.DIC", "");
    }
    ~InteractiveCheckTest() override {
        if (FWindow)
            FWindow->SpellDlg1->CloseDictionaries();
        FWindow.reset();
        SyntaxList.reset();
        ClearMessageBoxLog();
    }

    // What tyrsel check reports for `file` in one mode: each word, and "!" with the run that
    // ended the file's check.
    std::vector<std::string> Reported(const std::string& file, bool comments) const {
        const TProgramRun run = RunShell(
            ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") +
            " check --format json --suggestions 0 --user-dictionary " + ShellQuote(FUserWords) +
            (comments ? " --comments " : " --strings ") + ShellQuote(file));
        EXPECT_NE(run.ExitCode, 2) << run.Err;
        const nlohmann::json report = nlohmann::json::parse(run.Out);
        std::vector<std::string> words;
        for (const nlohmann::json& finding : report.at("findings"))
            words.push_back((finding.at("kind") == "too-long" ? "!" : "") +
                            finding.at("word").get<std::string>());
        return words;
    }

    // What the interactive check asks about in `file`, taken as the project walker takes a
    // file through the review window: a form is turned into its text form beside it, which the
    // window loads and converts to the OEM set; the window's component checks a TMyBuffer over
    // its editor, with a user who skips each word it is asked about, as many as `reported` has,
    // and answers the box of a run too long for a word.
    std::vector<std::string> Asked(const std::string& file, bool comments,
                                   const std::vector<std::string>& reported) {
        if (!FWindow) {
            FWindow = std::make_unique<TIDESpeller>(nullptr);
            FWindow->SpellDlg1->DictionaryPath = MORVANEL_BIN_DIR;
            FWindow->SpellDlg1->UserDictionary = FUserWords;
            FWindow->SetBounds(210, 119, 430, 300);
            FWindow->Show();
            FWindow->SpellDlg1->FShowEndMessage = false;
            EXPECT_TRUE(FWindow->SpellDlg1->InitDictionaries());
        }
        const bool form = file.ends_with(".DFM");
        const std::string text = FFixture.Folder / "FORM.TXT";
        if (form)
            ObjectFormToText(file, text);
        FWindow->LoadReviewFile(form ? text : file);
        FWindow->PrepareView(file);
        if (form)
            FWindow->LinesAnsiToOem();
        auto buffer = TMyBuffer::Create(FWindow->Editor1);
        buffer->SetMode(comments ? bmComments : bmStrings);

        auto& dialog = dynamic_cast<TTyrselDlg&>(*FWindow->SpellDlg1->Dialog());
        std::vector<std::string> asked;
        TScriptedUser user;
        for (const std::string& word : reported) {
            if (word.starts_with("!")) {
                user.Answer("OK");
                continue;
            }
            user.Do("note the word", [&] { asked.push_back(dialog.edtCurWord->Text()); });
            user.Click(dialog.Name(), "btnSkip");
        }
        ClearMessageBoxLog();
        EXPECT_TRUE(user.Run([&] { FWindow->SpellDlg1->CheckBuffer(*buffer); })) << user.Failure();
        EXPECT_EQ(user.StepsLeft(), 0u);
        for (const TMessageBoxRecord& box : MessageBoxLog())
            if (box.Request.Text.starts_with(AbortBox))
                asked.push_back("!" + box.Request.Text.substr(AbortBox.size() + 1));
        return asked;
    }

    TCheckFixture FFixture;
    ScopedEnv FWindows;
    std::string FUserWords;
    std::unique_ptr<TIDESpeller> FWindow;
};

TEST_F(InteractiveCheckTest, TheSameWordsInTheSameOrder) {
    const std::string demo = MORVANEL_DEMO_PROJECT;
    const std::string tree = FFixture.Tree();
    const std::vector<std::string> forms = {demo + "/MAIN.DFM", demo + "/ABOUT.DFM",
                                            tree + "/FORM1.DFM"};
    const std::vector<std::string> sources = {
        demo + "/DEMO.DPR",  demo + "/MAIN.PAS",     demo + "/ABOUT.PAS",
        demo + "/TALLY.PAS", demo + "/TALLY.INC",    tree + "/UNIT1.PAS",
        tree + "/DEFS.INC",  tree + "/sub/unit2.pp", tree + "/sub/LONG.PAS"};
    std::size_t words = 0;
    for (bool comments : {false, true}) {
        for (const std::string& file : sources) {
            SCOPED_TRACE(file + (comments ? ", comments" : ", strings"));
            const std::vector<std::string> reported = Reported(file, comments);
            EXPECT_EQ(reported, Asked(file, comments, reported));
            words += reported.size();
        }
    }
    for (const std::string& file : forms) {
        SCOPED_TRACE(file);
        const std::vector<std::string> reported = Reported(file, false);
        EXPECT_EQ(reported, Asked(file, false, reported));
        words += reported.size();
    }
    EXPECT_GE(words, 25u) << "the files hold words to ask about";
}

} // namespace
