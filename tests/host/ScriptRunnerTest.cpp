// A script in a person's place: plain steps at idle points, steps that wait for a condition,
// the standing rules for spelling questions, the end of a script, and failures that name the
// script's line and what was showing.

#include "host/ide/ScriptRunner.h"

#include "dialogs/DialogClasses.h"
#include "dialogs/NewListBox.h"
#include "dialogs/TyrselDlg.h"
#include "dictionary/DictionaryManager.h"
#include "engine/SpellDlg.h"
#include "forms/FormResources.h"
#include "platform/app/Application.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Memo.h"
#include "platform/dialogs/InputQuery.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

struct TQuestion {
    std::string Word;
    std::vector<std::string> Suggestions;
};

struct TAnswer {
    int Code;
    std::string Replacement;
    bool operator==(const TAnswer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TAnswer& answer) {
    return out << answer.Code << " " << answer.Replacement;
}

// Asks about each word as the check loop does: the dialog shows the word and its suggestions
// and the loop waits, processing messages, until an action code is stored or the dialog is
// closed. An add is confirmed with the add question; Close ends the questions.
std::vector<TAnswer> AskAbout(const std::vector<TQuestion>& questions) {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    TTyrselDlg dialog(nullptr);
    dialog.Show();
    std::vector<TAnswer> answers;
    for (const TQuestion& question : questions) {
        dialog.SetFoundLabel("Not found:");
        dialog.SetBadWord(question.Word);
        dialog.SetReplacement(question.Word);
        dialog.lstSuggest->Items().Assign(question.Suggestions);
        dialog.ActionCode = actNone;
        while (true) {
            Application->ProcessMessages();
            if (dialog.ActionCode != actNone || !dialog.Visible())
                break;
            Application->WaitMessage();
        }
        const int code = dialog.Visible() ? int(dialog.ActionCode) : int(actCancel);
        answers.push_back({code, dialog.GetReplacement()});
        if (code == actAdd)
            MessageDlg("Add \"" + question.Word + "\" to dictionary?", mtConfirmation,
                       {mbYes, mbNo}, 0);
        if (code == actCancel)
            break;
    }
    return answers;
}

struct TRun {
    TScriptOutcome Outcome;
    std::string Log;
};

TRun RunScript(const std::string& script, const std::function<void()>& program) {
    TScriptRunner runner(ParseScript(script, "s.txt"));
    TScriptOutcome outcome = runner.Run(program);
    return {outcome, runner.Log()};
}

const std::vector<TQuestion> ThreeQuestions = {
    {"teh", {"the", "tea"}}, {"wrold", {"would", "world"}}, {"xyzzy", {}}};

} // namespace

TEST(ScriptRunnerTest, RulesAnswerEveryQuestionAndCloseTheNth) {
    std::vector<TAnswer> answers;
    TRun run = RunScript("every question: skip\ncancel at question 3\n",
                         [&] { answers = AskAbout(ThreeQuestions); });
    ASSERT_TRUE(run.Outcome.Succeeded) << run.Outcome.Failure;
    EXPECT_EQ(answers,
              (std::vector<TAnswer>{{actSkip, "teh"}, {actSkip, "wrold"}, {actCancel, "xyzzy"}}));
    EXPECT_EQ(run.Log, "question 1 \"teh\": skip\nquestion 2 \"wrold\": skip\n"
                       "question 3 \"xyzzy\": cancel\n");
}

TEST(ScriptRunnerTest, ReplaceTakesTheFirstSuggestionAndAddSaysYesToTheAddQuestion) {
    std::vector<TAnswer> answers;
    TRun replaced = RunScript("every question: replace\n", [&] {
        answers = AskAbout({ThreeQuestions[0], ThreeQuestions[1]});
    });
    ASSERT_TRUE(replaced.Outcome.Succeeded) << replaced.Outcome.Failure;
    EXPECT_EQ(answers, (std::vector<TAnswer>{{actReplace, "the"}, {actReplace, "would"}}));
    EXPECT_EQ(replaced.Log, "question 1 \"teh\": replace with \"the\"\n"
                            "question 2 \"wrold\": replace with \"would\"\n");

    TRun added =
        RunScript("every question: add\n", [&] { answers = AskAbout({ThreeQuestions[0]}); });
    ASSERT_TRUE(added.Outcome.Succeeded) << added.Outcome.Failure;
    EXPECT_EQ(answers, (std::vector<TAnswer>{{actAdd, "teh"}}));
    EXPECT_EQ(added.Log, "question 1 \"teh\": add\n"
                         "box Confirmation \"Add \\\"teh\\\" to dictionary?\" [Yes, No] -> Yes\n");

    // With no suggestion to take, the word is skipped and the run goes on.
    TRun skipped = RunScript("every question: replace\n", [&] {
        answers = AskAbout({ThreeQuestions[2], ThreeQuestions[0]});
    });
    ASSERT_TRUE(skipped.Outcome.Succeeded) << skipped.Outcome.Failure;
    EXPECT_EQ(answers, (std::vector<TAnswer>{{actSkip, "xyzzy"}, {actReplace, "the"}}));
    EXPECT_EQ(skipped.Log, "question 1 \"xyzzy\": skip, no suggestion\n"
                           "question 2 \"teh\": replace with \"the\"\n");
}

TEST(ScriptRunnerTest, ReplaceSaysOkToTheReplaceWordQuery) {
    // As the add-in's buffer asks when a replacement would move a caption's accelerator.
    std::string written;
    bool confirmed = false;
    TRun run = RunScript("every question: replace\n", [&] {
        AskAbout({{"Shure", {"Share"}}});
        written = "Sh&are";
        confirmed = InputQuery("Replace Word", "Replace With:", written);
    });
    ASSERT_TRUE(run.Outcome.Succeeded) << run.Outcome.Failure;
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(written, "Sh&are");
    EXPECT_EQ(run.Log, "question 1 \"Shure\": replace with \"Share\"\n"
                       "query \"Replace Word\" \"Sh&are\" -> OK\n");

    // Another rule leaves the query to the script's own steps: here there are none, so the
    // script ends where the query waits.
    bool answered = false;
    TRun skipped = RunScript("every question: skip\n", [&] {
        AskAbout({{"Shure", {"Share"}}});
        InputQuery("Replace Word", "Replace With:", written);
        answered = true;
    });
    ASSERT_TRUE(skipped.Outcome.Succeeded) << skipped.Outcome.Failure;
    EXPECT_FALSE(answered);
    EXPECT_EQ(skipped.Log, "question 1 \"Shure\": skip\n");
}

TEST(ScriptRunnerTest, AStepThatWaitsForItsQuestionGoesBeforeTheRules) {
    std::vector<TAnswer> answers;
    TRun run = RunScript("every question: skip\n"
                         "when asked wrold: select TyrselDlg lstSuggest 'world'\n"
                         "when asked wrold: click TyrselDlg btnReplace\n",
                         [&] { answers = AskAbout(ThreeQuestions); });
    ASSERT_TRUE(run.Outcome.Succeeded) << run.Outcome.Failure;
    EXPECT_EQ(answers,
              (std::vector<TAnswer>{{actSkip, "teh"}, {actReplace, "world"}, {actSkip, "xyzzy"}}));
}

TEST(ScriptRunnerTest, TheScriptEndsWhereTheProgramWaitsWithNoStepLeft) {
    TempFolder folder;
    Application->HelpFile = folder.Write("TEST.HLP", "#100 The First Topic\nSome help.\n");
    TForm waiting(nullptr);
    waiting.SetCaption("Waiting");
    bool returned = false;
    TRun run = RunScript("answer OK\n", [&] {
        MessageDlg("Hello\r\nthere", mtInformation, {mbOK}, 0);
        Application->HelpContext(100);
        waiting.ShowModal();
        returned = true;
    });
    Application->HelpFile.clear();
    ASSERT_TRUE(run.Outcome.Succeeded) << run.Outcome.Failure;
    EXPECT_FALSE(returned);
    EXPECT_EQ(run.Log, "box Information \"Hello\\r\\nthere\" [OK] -> OK\nhelp " +
                           folder / "TEST.HLP" + " 100 \"The First Topic\"\n");
}

TEST(ScriptRunnerTest, AStepThatCannotBeTakenNamesItsLineAndWhatWasShowing) {
    struct {
        const char* Script;
        const char* Failure;
    } cases[] = {
        {"# no rule\n\nclick TyrselDlg btnNothing\n",
         "line 3 'click TyrselDlg btnNothing': form TyrselDlg has no control btnNothing; "
         "showing:"},
        // The program waits while the next step waits for another question.
        {"when asked nothing: click TyrselDlg btnSkip\n",
         "line 1 'when asked nothing: click TyrselDlg btnSkip': the program waits for the user, "
         "but the next step waits for"},
    };
    for (const auto& c : cases) {
        TRun run = RunScript(c.Script, [] { AskAbout({{"teh", {"the"}}}); });
        EXPECT_FALSE(run.Outcome.Succeeded) << c.Script;
        EXPECT_TRUE(run.Outcome.Failure.starts_with(c.Failure)) << run.Outcome.Failure;
        EXPECT_NE(run.Outcome.Failure.find("TTyrselDlg TyrselDlg 'Object Inspector' (active)"),
                  std::string::npos)
            << run.Outcome.Failure;
    }

    TRun early = RunScript("every question: skip\nclose Somewhere\n", [] {
        AskAbout({{"teh", {"the"}}});
    });
    EXPECT_FALSE(early.Outcome.Succeeded);
    EXPECT_TRUE(
        early.Outcome.Failure.starts_with("the program ended before line 2 'close Somewhere'"))
        << early.Outcome.Failure;
}

// The component's own check loop asks the questions, inside the handler of a button that a step
// clicked: rules and steps that wait for a question act only where the loop waits for the user,
// never while it shows a word, fills the suggestions or carries out an answer.
TEST(ScriptRunnerTest, TheRulesAnswerTheQuestionsOfTheCheckLoop) {
    TempFolder folder;
    ScopedEnv windir("TYRSEL_WINDIR", folder.Path());
    RegisterFormResources();
    RegisterSpellDialogClasses();
    TForm form(nullptr);
    form.SetName("Form");
    form.SetBounds(0, 0, 640, 230);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(8, 8, 600, 160);
    memo->SetText("teh cat wrold qqzx");
    TSpellDlg* speller = CreateComponent<TSpellDlg>(&form);
    speller->DictionaryPath = MORVANEL_BIN_DIR;
    speller->UserDictionary = folder / "CUSTOM.DIC";
    int result = -1;
    auto* check = new TButton(&form);
    check->SetName("btnCheck");
    check->SetParent(&form);
    check->SetBounds(8, 172, 80, 24);
    check->OnClick = [&](TObject*) { result = speller->SpellCheck(memo); };

    const std::string dialog = speller->Dialog()->Name();
    TRun run = RunScript("every question: skip\n"
                         "cancel at question 3\n"
                         "click Form btnCheck\n"
                         "when asked teh: select " +
                             dialog +
                             " lstSuggest 'the'\n"
                             "when asked teh: click " +
                             dialog + " btnReplace\n",
                         [&] { form.ShowModal(); });
    DictionaryManager.reset();
    ASSERT_TRUE(run.Outcome.Succeeded) << run.Outcome.Failure;
    EXPECT_EQ(result, 2);
    EXPECT_EQ(memo->GetText(), "the cat wrold qqzx");
    EXPECT_EQ(run.Log, "question 2 \"wrold\": skip\nquestion 3 \"qqzx\": cancel\n");
}
