// Whole checks of a memo by the component, with a scripted user answering the dialog and the
// boxes: results, the text afterwards, which words were asked about and which boxes showed.

#include "SpellCheckFixture.h"

#include "dialogs/EnterEdit.h"
#include "dictionary/DictionaryErrors.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Notebooks.h"

#include <functional>

using namespace spellchecktest;

namespace {

// What the user does about one word in question: the button pressed, after typing `typed` into
// the replacement edit when it is not empty, and the answer to the box that follows, if any.
struct TAnswer {
    std::string Word;
    std::string Button;
    std::string Typed;
    std::string BoxAnswer;
};

TAnswer Press(std::string word, std::string button, std::string typed = "",
              std::string boxAnswer = "") {
    return {std::move(word), std::move(button), std::move(typed), std::move(boxAnswer)};
}

class CheckLoopTest : public SpellCheckTest {
protected:
    CheckLoopTest() { Form->Show(); }

    // Steps that note the word in question (the word the check selected in its control), then
    // answer it.
    void AddAnswers(TScriptedUser& user, const std::vector<TAnswer>& answers) {
        for (const TAnswer& answer : answers) {
            user.Do("note the word asked about", [this] {
                Asked.push_back(Memo->SelText());
                EXPECT_EQ(Screen->ActiveControl(), static_cast<TWinControl*>(Speller->Dialog()->edtWord))
                    << "the replacement edit has the keyboard";
            });
            if (!answer.Typed.empty())
                user.Type(answer.Typed);
            user.Click(Speller->Dialog()->Name(), answer.Button);
            if (!answer.BoxAnswer.empty())
                user.Answer(answer.BoxAnswer);
        }
    }

    std::vector<std::string> Asked;
};

struct TWholeCheck {
    const char* Name;
    TDialogTypes Look;
    // Checked one after the other by the same component.
    std::vector<std::string> Texts;
    std::vector<TAnswer> Answers;
    std::vector<int> Results;
    std::vector<std::string> TextsAfter;
    std::vector<std::string> Boxes;
};

const std::string AddBlorf = "Add \"blorf\" to dictionary?";

const TWholeCheck WholeChecks[] = {
    {"an empty text", dtWordPerfect, {""}, {}, {0}, {""}, {NoErrors}},
    {"skipping every unknown word",
     dtWordPerfect,
     {"teh cat wrold"},
     {Press("teh", "btnSkip"), Press("wrold", "btnSkip")},
     {0},
     {"teh cat wrold"},
     {NoErrors}},
    {"one-letter words and numbers pass, 1996a is asked about",
     dtWordPerfect,
     {"x 1996 1996a"},
     {Press("1996a", "btnSkip")},
     {0},
     {"x 1996 1996a"},
     {NoErrors}},
    {"Replace with the word itself",
     dtWordPerfect,
     {"teh cat"},
     {Press("teh", "btnReplace")},
     {1},
     {"teh cat"},
     {Complete}},
    {"Replace with Teh for teh",
     dtWordPerfect,
     {"teh cat"},
     {Press("teh", "btnReplace", "Teh")},
     {1},
     {"teh cat"},
     {Complete}},
    {"Replace changes this occurrence only",
     dtWordPerfect,
     {"teh cat teh"},
     {Press("teh", "btnReplace", "the"), Press("teh", "btnSkip")},
     {1},
     {"the cat teh"},
     {Complete}},
    {"Replace All across two texts",
     dtMSWord,
     {"teh cat Teh", "a teh"},
     {Press("teh", "btnReplaceAll", "the")},
     {1, 0},
     {"the cat the", "a the"},
     {Complete, NoErrors}},
    {"Skip All of Qwerty",
     dtWordPerfect,
     {"Qwerty cat qwerty", "QWERTY"},
     {Press("Qwerty", "btnSkipAll")},
     {0, 0},
     {"Qwerty cat qwerty", "QWERTY"},
     {NoErrors, NoErrors}},
    {"Add answered No",
     dtWordPerfect,
     {"blorf cat blorf"},
     {Press("blorf", "btnAdd", "", "No"), Press("blorf", "btnSkip")},
     {0},
     {"blorf cat blorf"},
     {AddBlorf, NoErrors}},
    {"Add answered Yes",
     dtWordPerfect,
     {"blorf cat Blorf", "blorf"},
     {Press("blorf", "btnAdd", "", "Yes")},
     {0, 0},
     {"blorf cat Blorf", "blorf"},
     {AddBlorf, NoErrors, NoErrors}},
    {"Close on the third unknown word",
     dtWordPerfect,
     {"teh wrold qwerty zzzx"},
     {Press("teh", "btnReplace", "the"),
      Press("wrold", "btnReplace", "world"),
      Press("qwerty", "btnClose")},
     {2},
     {"the world qwerty zzzx"},
     {}},
};

} // namespace

TEST_F(CheckLoopTest, WholeChecksOfAMemo) {
    for (const TWholeCheck& check : WholeChecks) {
        SCOPED_TRACE(check.Name);
        Speller = CreateComponent<TSpellDlg>(Form.get());
        Speller->SetDialogType(check.Look);
        Configure(*Speller);
        ClearMessageBoxLog();
        Asked.clear();

        TScriptedUser user;
        AddAnswers(user, check.Answers);
        for (size_t i = 0; i < check.Texts.size(); ++i)
            if (check.Results[i] != 2)
                user.Answer("OK");
        std::vector<int> results;
        std::vector<std::string> textsAfter;
        ASSERT_TRUE(user.Run([&] {
            for (const std::string& text : check.Texts) {
                Memo->SetText(text);
                results.push_back(Speller->SpellCheck(Memo));
                textsAfter.push_back(Memo->Text());
                EXPECT_FALSE(Speller->Dialog()->Visible()) << "the dialog closes at the end";
            }
        })) << user.Failure();
        EXPECT_EQ(user.StepsLeft(), 0u);
        EXPECT_EQ(results, check.Results);
        EXPECT_EQ(textsAfter, check.TextsAfter);
        EXPECT_EQ(BoxTexts(), check.Boxes);
        std::vector<std::string> expectedAsked;
        for (const TAnswer& a : check.Answers)
            expectedAsked.push_back(a.Word);
        EXPECT_EQ(Asked, expectedAsked);
        delete Speller;
    }
    // The word added answered Yes is in the user dictionary, which every check saves.
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "blorf\r\n");
}
