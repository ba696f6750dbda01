// tyrsel check finds the words the interactive check asks about, in the same order: both run on
// the same files, the interactive check with a scripted user who skips every word.

#include "tests/check/CheckFixture.h"
#include "tests/support/ProgramRun.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/TyrselDlg.h"
#include "dialogs/TyrselDlgComponent.h"
#include "engine/DictionaryManager.h"
#include "engine/SpellCheckClasses.h"
#include "forms/FormResources.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/classes/Form.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/editor/OvcEditor.h"
#include "review/MyBuffer.h"
#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view AbortBox = "Aborting spell check (Invalid word): ";

class InteractiveCheckTest : public ::testing::Test {
protected:
    InteractiveCheckTest() : FWindows("TYRSEL_WINDIR", FFixture.Folder / "windows") {
        RegisterFormResources();
        RegisterSpellCheckClasses();
        FUserWords = FFixture.Folder.Write("USER.DIC", "");
    }
    ~InteractiveCheckTest() override {
        SyntaxList.reset();
        DictionaryManager.reset();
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

    // What the interactive check asks about in `file`: the file in the editor as the walker
    // loads it (a binary form as its text form), its syntax states, a TMyBuffer in the mode,
    // and the review window's component, as the window sets it up, checking the buffer, with a
    // user who skips each word it is asked about, as many as `reported` has, and then answers
    // the boxes.
    std::vector<std::string> Asked(const std::string& file, bool comments,
                                   const std::vector<std::string>& reported) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 640, 220);
        form.Show();
        auto* editor = new TOvcTextFileEditor(&form);
        editor->SetParent(&form);
        editor->SetBounds(8, 8, 600, 160);
        const std::string bytes = ReadFileBytes(file);
        const TFormFileKind kind = FormFileKindOf(bytes);
        const bool binary = kind == TFormFileKind::fkResource || kind == TFormFileKind::fkStream;
        editor->SetText(binary ? FormResourceToText(bytes) : bytes);
        SyntaxList = SyntaxStatesOf(*editor);

        TyrselDlg* speller = CreateComponent<TyrselDlg>(&form);
        speller->DictionaryPath = MORVANEL_BIN_DIR;
        speller->UserDictionary = FUserWords;
        auto& dialog = dynamic_cast<TTyrselDlg&>(*speller->Dialog());

        auto buffer = TMyBuffer::Create(editor);
        buffer->SetMode(comments ? bmComments : bmStrings);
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
        user.Answer("OK"); // the end message
        ClearMessageBoxLog();
        EXPECT_TRUE(user.Run([&] { speller->CheckBuffer(*buffer); })) << user.Failure();
        EXPECT_EQ(user.StepsLeft(), 0u);
        for (const TMessageBoxRecord& box : MessageBoxLog())
            if (box.Request.Text.starts_with(AbortBox))
                asked.push_back("!" + box.Request.Text.substr(AbortBox.size() + 1));
        SyntaxList.reset();
        return asked;
    }

    TCheckFixture FFixture;
    ScopedEnv FWindows;
    std::string FUserWords;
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
