// Whole checks of a memo by the component, with a scripted user answering the dialog and the
// boxes: results, the text afterwards, which words were asked about and which boxes showed.

#include "SpellCheckFixture.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/WPSpellDlg.h"
#include "dictionary/DictionaryErrors.h"
#include "engine/AbsBuffer.h"
#include "engine/CEBuffer.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Notebooks.h"

#include <filesystem>
#include <functional>

using namespace spellchecktest;

namespace {

// What the user does about one word in question: the button pressed, after typing `typed` into
// the replacement edit when it is not empty, and the answer to the box that follows, if any.
struct TAnswer {
    // Only compared with Asked after the run. It does not steer the script, so a wrong word here
    // shows as a mismatch and not as a step that waits for that word.
    std::string Word;
    std::string Button;
    // Empty means that nothing is typed, so an answer cannot ask for the replacement edit to be
    // cleared.
    std::string Typed;
    std::string BoxAnswer;
};

// The defaults leave Typed and BoxAnswer empty, and AddAnswers queues no step for either.
// Press("teh", "btnSkip") therefore becomes two steps: note the word, click the button.
TAnswer Press(std::string word, std::string button, std::string typed = "",
              std::string boxAnswer = "") {
    return {std::move(word), std::move(button), std::move(typed), std::move(boxAnswer)};
}

class CheckLoopTest : public SpellCheckTest {
protected:
    // The fixture's constructor has already built the form, memo and component by now, but leaves
    // the form hidden.
    CheckLoopTest() { Form->Show(); }

    // Steps that note the word in question (without suggestions, the replacement edit starts
    // with it), then answer it.
    void AddAnswers(TScriptedUser& user, const std::vector<TAnswer>& answers) {
        // The order within one answer matters. The note comes before the typing, or Asked would
        // hold the typed "Teh" instead of the word "teh" in question.
        for (const TAnswer& answer : answers) {
            // The step runs later, inside user.Run, when a list passed as a temporary is gone. So
            // the lambda captures only the fixture and nothing of the answer.
            user.Do("note the word asked about", [this] {
                Asked.push_back(Speller->Dialog()->GetReplacement());
                EXPECT_EQ(Screen->ActiveControl(),
                          static_cast<TWinControl*>(Speller->Dialog()->edtWord))
                    << "the replacement edit has the keyboard";
            });
            if (!answer.Typed.empty())
                user.Type(answer.Typed);
            // The dialog's name is read now, while the script is being built. Speller must already
            // point to the component under test, with its look chosen.
            user.Click(Speller->Dialog()->Name(), answer.Button);
            if (!answer.BoxAnswer.empty())
                user.Answer(answer.BoxAnswer);
        }
    }

    // Grows across runs on the same fixture. A test that compares it after several checks has to
    // clear it before each one.
    std::vector<std::string> Asked;
};

// One row of the table. Texts, Results and TextsAfter run in step, one entry per text, while
// Answers and Boxes are single lists spanning all the texts of the row.
struct TWholeCheck {
    const char* Name;
    TDialogTypes Look;
    // Checked one after the other by the same component.
    std::vector<std::string> Texts;
    // A text that raises no question adds nothing here. In the Replace All row one answer serves
    // two texts.
    std::vector<TAnswer> Answers;
    // 1 when Replace or Replace All was pressed during that text, even if the word stayed the
    // same; 0 when neither was; 2 when the user closed the check. A replacement made without a
    // question leaves it at 0.
    std::vector<int> Results;
    std::vector<std::string> TextsAfter;
    // Questions and end messages in the order shown. A check that was closed adds no end message,
    // so that row expects none.
    std::vector<std::string> Boxes;
};

const std::string AddBlorf = "Add \"blorf\" to dictionary?";

// In the Replace All row, "teh" is asked about once and "the" also goes over "Teh" without taking
// its capital, giving "the cat the" and 1. The second text is then changed without a question, so
// it gives 0 and the message that no errors were found. Skip All and Add likewise cover other
// spellings in capitals.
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
     {Press("teh", "btnReplace", "the"), Press("wrold", "btnReplace", "world"),
      Press("qwerty", "btnClose")},
     {2},
     {"the world qwerty zzzx"},
     {}},
};

} // namespace

// The rows share one folder and so one USER.DIC. The row answering No to adding blorf has to come
// before the one answering Yes, and no row after that may expect a question about blorf.
TEST_F(CheckLoopTest, WholeChecksOfAMemo) {
    for (const TWholeCheck& check : WholeChecks) {
        SCOPED_TRACE(check.Name);
        // A new component for each row, so that a Replace All or Skip All lasts for the texts of
        // its own row only: "teh" is asked about again in the last row.
        Speller = CreateComponent<TSpellDlg>(Form.get());
        // Comes before Configure, which places the dialog, and before AddAnswers, which reads its
        // name. Both need the dialog of the chosen look.
        Speller->SetDialogType(check.Look);
        Configure(*Speller);
        ClearMessageBoxLog();
        Asked.clear();

        TScriptedUser user;
        AddAnswers(user, check.Answers);
        // Each text that is not cancelled ends with one message to confirm. These OKs follow all
        // the answers, which fits because the rows with two texts ask only during the first. A
        // question in a second text would need an OK queued between the answers.
        for (size_t i = 0; i < check.Texts.size(); ++i)
            if (check.Results[i] != 2)
                user.Answer("OK");
        std::vector<int> results;
        std::vector<std::string> textsAfter;
        // One script covers all the texts of the row, so the steps carry on from one check into
        // the next.
        ASSERT_TRUE(user.Run([&] {
            for (const std::string& text : check.Texts) {
                Memo->SetText(text);
                results.push_back(Speller->SpellCheck(Memo));
                textsAfter.push_back(Memo->Text());
                EXPECT_FALSE(Speller->Dialog()->Visible()) << "the dialog closes at the end";
            }
        })) << user.Failure();
        // A step left over means that a question or box the row expects did not come.
        EXPECT_EQ(user.StepsLeft(), 0u);
        EXPECT_EQ(results, check.Results);
        EXPECT_EQ(textsAfter, check.TextsAfter);
        EXPECT_EQ(BoxTexts(), check.Boxes);
        std::vector<std::string> expectedAsked;
        for (const TAnswer& a : check.Answers)
            expectedAsked.push_back(a.Word);
        EXPECT_EQ(Asked, expectedAsked);
        // Speller dangles after the last row, so what follows the loop reads only the folder.
        delete Speller;
    }
    // The word added answered Yes is in the user dictionary, saved by the check that added it.
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "blorf\r\n");
}

// The main dictionary's letters are the scanner's while it is open: with one of Latin letters the
// words of its language are whole and known, a capital at the start of a sentence too; with an
// English one, ã and œ are no letters, the words are asked about in pieces (one-letter pieces
// pass), and Ü folds to no ü.
TEST_F(CheckLoopTest, TheDictionarysLettersMakeTheWordsOfItsLanguage) {
    // The memo holds text of one byte per character, so the literal is converted first. Expected
    // words with accents go through the same conversion, while "Stra" and "ur" are plain ASCII and
    // need none.
    const std::string text = *Utf8ToAnsi("Informação, Straße. Über cœur; ÜBER informação");
    // The list has "coeur" and the text "cœur". The Latin case expects no question, so both
    // spellings have to count as the same word.
    WriteDictionary(Folder / "LATIN.DCT", {"informação", "straße", "über", "coeur"}, wlLatin);
    WriteDictionary(Folder / "ENGLISH.DCT", {"über", "straße"});
    // With English letters "Informação" gives "Informaç" and "o", "Straße" gives "Stra" and "e",
    // and "cœur" gives "c" and "ur"; the single letters pass. The last "informação" raises no
    // question because Skip All on "Informaç" covers it in small letters too.
    const struct {
        const char* Dictionary;
        TWordLetters Letters;
        std::vector<TAnswer> Answers;
    } cases[] = {
        {"LATIN.DCT", wlLatin, {}},
        {"ENGLISH.DCT",
         wlEnglish,
         {Press(*Utf8ToAnsi("Informaç"), "btnSkipAll"), Press("Stra", "btnSkip"),
          Press(*Utf8ToAnsi("Über"), "btnSkip"), Press("ur", "btnSkip"),
          Press(*Utf8ToAnsi("ÜBER"), "btnSkip")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dictionary);
        Speller = CreateComponent<TSpellDlg>(Form.get());
        Configure(*Speller);
        // Set after Configure, which would put TEST.DCT back.
        Speller->DictionaryName = c.Dictionary;
        Memo->SetText(text);
        Asked.clear();
        ClearMessageBoxLog();
        TScriptedUser user;
        AddAnswers(user, c.Answers);
        user.Answer("OK");
        ASSERT_TRUE(user.Run([&] { Speller->SpellCheck(Memo); })) << user.Failure();
        std::vector<std::string> expected;
        for (const TAnswer& answer : c.Answers)
            expected.push_back(answer.Word);
        EXPECT_EQ(Asked, expected);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{NoErrors});
        // The check leaves the dictionary open, so its letters are still in the global WordChars
        // here. They have to be compared before CloseDictionaries restores the default set.
        EXPECT_EQ(WordChars, WordCharsOf(c.Letters));
        Speller->CloseDictionaries();
        EXPECT_EQ(WordChars, DefaultWordChars) << "the English letters are back";
        delete Speller;
    }
}

TEST_F(CheckLoopTest, TheLastWordPassedIsGoneOnceTheTextIsDone) {
    // The dialog shows every word it passes; "cat" is the last before the end of the text. Under
    // the end message, and after a check that keeps the dialog open for the next one (a batch,
    // whose caller may ask its own question then), the dialog shows no word.
    auto* dialog = dynamic_cast<TWPSpellDlg*>(Speller->Dialog());
    // The labels read below belong to this dialog class, so the test relies on it being the
    // component's default look. Another default stops the test here instead of at a null pointer.
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> shown;
    // Joins both labels and the edit into one string, so "||" says that all three are empty at
    // once.
    auto look = [&] {
        shown.push_back(dialog->lblFound->Caption() + "|" + dialog->lblNotFound->Caption() + "|" +
                        dialog->GetReplacement());
    };
    for (const bool keepsDialog : {false, true}) {
        SCOPED_TRACE(keepsDialog ? "the dialog kept open" : "with the end message");
        Memo->SetText("teh cat");
        shown.clear();
        TScriptedUser user;
        AddAnswers(user, {Press("teh", "btnSkip")});
        // Waiting for the message form makes the look happen while the box is up. The OK has to
        // come after it, since it ends the check.
        if (!keepsDialog)
            user.When("the end message shows",
                      [] { return Screen->ActiveForm()->ClassName() == "TMessageForm"; })
                .Do("look at the dialog", look)
                .Answer("OK");
        // With the flag off the check shows no end message and leaves the dialog open, which is
        // the state a batch needs between its controls.
        Speller->FShowEndMessage = !keepsDialog;
        ASSERT_TRUE(user.Run([&] { Speller->CheckBuffer(*TCEBuffer::Create(Memo)); }))
            << user.Failure();
        // No box holds the check up in this case, so the look is taken once CheckBuffer has
        // returned.
        if (keepsDialog) {
            EXPECT_TRUE(dialog->Visible());
            look();
        }
        // Exactly one entry: the look was taken once, whichever of the two ways it came about.
        EXPECT_EQ(shown, std::vector<std::string>{"||"});
        ClearMessageBoxLog();
    }
}

namespace {

// A buffer that hands out the words it was given, one after the other, as a buffer with wider
// word characters than the scanner's (or a scanner of its own) may.
class TGivenWordsBuffer : public TAbsBuffer {
public:
    explicit TGivenWordsBuffer(std::vector<std::string> words)
        : TAbsBuffer(nullptr), FWords(std::move(words)) {}
    bool GetModified() override { return false; }
    void SetModified(bool) override {}
    // An empty string is the end of the text. FNext stops at the size of the list, so further
    // calls give the end again, and an empty word in the list would end the text early.
    std::string GetNextWord() override { return FNext < FWords.size() ? FWords[FNext++] : ""; }
    void BackToWordStart() override {}
    void LoadText() override {}
    // Does nothing, so this buffer suits checks that skip or add words but not one that tests a
    // replacement.
    void ReplaceWord(const std::string&) override {}

private:
    std::vector<std::string> FWords;
    std::size_t FNext = 0;
};

} // namespace

// Add takes only a word the user dictionary can hold; the word asked about is cut to 50
// characters, and the refusal is for the word as the buffer gave it.
TEST_F(CheckLoopTest, AddRefusesWhatTheUserDictionaryCannotHold) {
    // One letter over the limit of 50, the shortest word refused for its length.
    const std::string tooLong(51, 'q');
    // The length 8 is given because a string built from the literal alone would stop at the null
    // and hold just "nul".
    TGivenWordsBuffer buffer({"two words", std::string("nul\0byte", 8), tooLong, "blorf"});
    TScriptedUser user;
    // One click and one OK for each of the three words: a refused word is not asked about again,
    // and the check goes on to the next.
    for (int i = 0; i < 3; ++i)
        user.Click(Speller->Dialog()->Name(), "btnAdd").Answer("OK");
    // Yes answers the question about blorf and OK the end message.
    user.Click(Speller->Dialog()->Name(), "btnAdd").Answer("Yes").Answer("OK");
    ASSERT_TRUE(user.Run([&] { EXPECT_EQ(Speller->CheckBuffer(buffer), 0); })) << user.Failure();
    // The 59 counts the bytes of the whole message, with the embedded null as one of them. Without
    // it the expected text would end after "nul".
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{
                  "\"two words\" cannot be added: it holds a blank.",
                  std::string("\"nul\0byte\" cannot be added: it holds the control byte 0x00.", 59),
                  "\"" + tooLong.substr(0, 50) +
                      "\" cannot be added: it is longer than 50 letters, the longest word a "
                      "dictionary holds.",
                  AddBlorf, NoErrors}));
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
    EXPECT_EQ(TempFolder::Read(Folder / "USER.DIC"), "blorf\r\n");
}

// A check saves the user dictionary only when it added a word, so a check without one leaves
// no file where there was none. A save the dictionary refuses is told in a box, once, and the
// check ends as it would.
TEST_F(CheckLoopTest, TheUserDictionaryIsSavedByAChecksAddsAndARefusalIsTold) {
    Memo->SetText("blorf teh");
    TScriptedUser skips;
    skips.Click(Speller->Dialog()->Name(), "btnSkip").Click(Speller->Dialog()->Name(), "btnSkip");
    skips.Answer("OK");
    ASSERT_TRUE(skips.Run([&] { Speller->SpellCheck(Memo); })) << skips.Failure();
    // Both words were skipped, so there was nothing to save.
    EXPECT_FALSE(std::filesystem::exists(Folder / "USER.DIC"));

    // Naming the main dictionary as the user dictionary too is what makes the save refuse: writing
    // the added words there would overwrite the word list in use.
    const std::string dictionary = Folder / "TEST.DCT";
    const std::string before = TempFolder::Read(dictionary);
    Speller->UserDictionary = dictionary;
    // Drops the manager left by the first check, so that the next one is set up with the new user
    // dictionary.
    DictionaryManager.reset();
    ClearMessageBoxLog();
    TScriptedUser adds;
    adds.Click(Speller->Dialog()->Name(), "btnAdd").Answer("Yes");
    adds.Click(Speller->Dialog()->Name(), "btnSkip");
    // One OK for the refusal and one for the end of each check. The second check has no answer
    // queued for "blorf", since the word stays known in memory although it was not saved.
    adds.Answer("OK").Answer("OK").Answer("OK");
    ASSERT_TRUE(adds.Run([&] {
        EXPECT_EQ(Speller->SpellCheck(Memo), 0);
        Memo->SetText("blorf");
        EXPECT_EQ(Speller->SpellCheck(Memo), 0) << "the word stays known";
    })) << adds.Failure();
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{AddBlorf,
                                        "Words added are not saved to the user dictionary " +
                                            dictionary + ": it is the dictionary " + dictionary +
                                            " itself; the file is left as it is.",
                                        NoErrors, NoErrors}));
    // Box 0 is the question whether to add the word; box 1 is the refusal.
    EXPECT_EQ(MessageBoxLog()[1].Request.Type, mtError);
    EXPECT_EQ(TempFolder::Read(dictionary), before);
}

TEST_F(CheckLoopTest, AControlThatIsNoEditIsRefused) {
    auto* label = AddControl<TLabel>(*Form, 8, 180, 100, 13);
    // Two unknown words, so a check that got as far as reading the caption would have something to
    // ask about.
    label->SetCaption("teh wrold");
    EXPECT_EQ(Speller->SpellCheck(label), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error : Unknown control."});
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
    // An empty manager shows that the control is turned down before a dictionary is opened.
    EXPECT_FALSE(DictionaryManager) << "nothing else happens";
}

// The memo passes without a question, "teh" in the first edit is replaced, and Close on "wrold" in
// the second gives 2. The third edit is never reached, so "qwerty" is not asked about.
TEST_F(CheckLoopTest, CheckAllFieldsStopsAtTheFirstCancelledEdit) {
    Memo->SetText("the cat");
    std::vector<TEdit*> edits;
    for (const char* text : {"teh", "wrold", "qwerty"}) {
        edits.push_back(AddControl<TEdit>(*Form, 8, 180, 200, 24));
        edits.back()->SetText(text);
    }
    TScriptedUser user;
    AddAnswers(user, {Press("teh", "btnReplace", "the"), Press("wrold", "btnClose")});
    // No check here returns -1, so a result that was not assigned cannot pass for a real one.
    int result = -1;
    ASSERT_TRUE(user.Run([&] { result = Speller->CheckAllFields(Form.get(), true); }))
        << user.Failure();
    EXPECT_EQ(result, 2);
    EXPECT_EQ(Asked, (std::vector<std::string>{"teh", "wrold"}));
    EXPECT_EQ(edits[0]->Text(), "the");
    EXPECT_EQ(edits[2]->Text(), "qwerty");
    EXPECT_TRUE(BoxTexts().empty()) << "no end message after a cancel";
    EXPECT_FALSE(Speller->Dialog()->Visible());
    EXPECT_FALSE(DictionaryManager) << "the run closes the dictionaries";
    // The flag has to be on after a cancelled run too, or later checks with this component would
    // end without their message.
    EXPECT_TRUE(Speller->FShowEndMessage);

    // A form without edit controls: nothing to check, and one end message.
    TForm empty(nullptr);
    ClearMessageBoxLog();
    TScriptedUser again;
    again.Answer("OK");
    ASSERT_TRUE(again.Run([&] { result = Speller->CheckAllFields(&empty, true); }))
        << again.Failure();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{NoErrors});
}

TEST_F(CheckLoopTest, AWordOnAHiddenNotebookPageBringsItsPageToTheFront) {
    auto* tabbed = AddControl<TTabbedNotebook>(*Form, 8, 8, 300, 150);
    auto* plain = AddControl<TNotebook>(*Form, 320, 8, 300, 150);
    // The list type is spelled out because the two pointers have different types, from which a
    // bare braced list could not deduce a common one.
    for (TCustomNotebook* notebook : std::initializer_list<TCustomNotebook*>{tabbed, plain}) {
        SCOPED_TRACE(notebook->ClassName());
        notebook->Pages().Add("First");
        notebook->Pages().Add("Second");
        notebook->SetActivePage("First");
        auto* edit = AddControl<TEdit>(*notebook->PageAt(1), 8, 8, 200, 24);
        edit->SetText("teh");
        // If the edit were already showing, the test would prove nothing about turning the page.
        ASSERT_FALSE(edit->Showing());

        TScriptedUser user;
        std::string pageWhenAsked;
        bool showingWhenAsked = false;
        // Noted while the question is open. The state after the check would not tell whether the
        // page was turned in time for the user to see the word.
        user.Do("note the page shown", [&] {
            pageWhenAsked = notebook->ActivePage();
            showingWhenAsked = edit->Showing();
        });
        user.Click(Speller->Dialog()->Name(), "btnSkip").Answer("OK");
        ASSERT_TRUE(user.Run([&] { Speller->SpellCheck(edit); })) << user.Failure();
        EXPECT_EQ(pageWhenAsked, "Second");
        EXPECT_TRUE(showingWhenAsked);
    }
}

TEST_F(CheckLoopTest, AutoShiftMovesTheDialogAwayFromTheWordAndThePointerWithIt) {
    struct TCase {
        const char* Name;
        int FormTop;   // the memo's form, and with it the word's line
        int DialogTop; // where the dialog goes
    };
    TAbsSpellDialog& dialog = *Speller->Dialog();
    // The lower place keeps 10 pixels free below the dialog on a screen 480 high; the upper place
    // is 10 from the top.
    const int bottom = 480 - dialog.Height() - 10;
    // The memo sits near the top of its form. With the form at 0 the word is high on the screen
    // and the dialog belongs below; at 260 the word is past the middle, 240, and the dialog
    // belongs above.
    const TCase cases[] = {{"a word in the upper half", 0, bottom},
                           {"a word in the lower half", 260, 10}};
    Speller->AutoShift = true;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Form->SetTop(c.FormTop);
        Memo->SetText("teh");
        // Each case starts from the same place, touching the bottom edge. In the first the dialog
        // moves up by just 10, so the pointer goes from 200 to 190.
        PlaceDialog(*Speller);
        // Read after placing the dialog and before the check moves it, as the pointer's shift is
        // measured from here.
        const int oldTop = dialog.Top();
        SetCursorPos(300, 200);
        TScriptedUser user;
        int dialogTop = 0;
        TPoint pointer;
        user.Do("note the places", [&] {
            dialogTop = dialog.Top();
            GetCursorPos(pointer);
        });
        user.Click(dialog.Name(), "btnSkip").Answer("OK");
        ASSERT_TRUE(user.Run([&] { Speller->SpellCheck(Memo); })) << user.Failure();
        EXPECT_EQ(dialogTop, c.DialogTop);
        EXPECT_EQ(pointer.Y, 200 + c.DialogTop - oldTop);
        EXPECT_EQ(pointer.X, 300);
    }
}

TEST_F(CheckLoopTest, AMissingDictionaryIsReportedAndTheModifiedFlagPutBack) {
    Speller->DictionaryName = "MISSING.DCT";
    Memo->SetText("teh");
    // Set beforehand, so that a check which clears the flag and gives up without restoring it is
    // caught.
    Memo->Modified = true;
    TScriptedUser user;
    user.Answer("OK");
    int result = -1;
    ASSERT_TRUE(user.Run([&] { result = Speller->SpellCheck(Memo); })) << user.Failure();
    // The same result as a check the user closed.
    EXPECT_EQ(result, 2);
    // The message gives the folder in capitals, joined to the file name with a backslash.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error opening dictionary " +
                                                   UpperCase(Folder.Path()) + "\\MISSING.DCT"});
    EXPECT_TRUE(Memo->Modified);
    EXPECT_FALSE(Speller->Dialog()->Visible());
    EXPECT_FALSE(DictionaryManager);
}

TEST_F(CheckLoopTest, ADamagedDictionaryRaisesOutOfTheCheckBeforeAnyWord) {
    // The file is there but is no dictionary. Unlike a missing one, this raises an exception and
    // shows no box.
    TempFolder::WriteFile(Folder / "TEST.DCT", std::string(600, 'x'));
    Memo->SetText("teh");
    Memo->Modified = true;
    EXPECT_THROW(Speller->SpellCheck(Memo), TEDictionaryCorrupt);
    EXPECT_TRUE(Memo->Modified);
    EXPECT_FALSE(Speller->Dialog()->Visible());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CheckLoopTest, ForceModalHoldsOtherWindowsDisabledAndAlwaysEnablesThemAgain) {
    TForm other(nullptr);
    other.SetName("Other");
    other.SetBounds(400, 0, 200, 100);
    other.Show();
    Form->Show();
    Speller->ForceModal = true;
    Memo->SetText("teh");
    // The second pass leaves the check through an exception, so the windows, dialog and cursor
    // must be put back on that path as well.
    for (bool userDictionaryWritable : {true, false}) {
        SCOPED_TRACE(userDictionaryWritable ? "a check that ends" : "a check that raises");
        // The folder does not exist, so creating the file fails when the added word is saved.
        if (!userDictionaryWritable)
            Speller->UserDictionary = Folder / "no such folder/USER.DIC";
        TScriptedUser user;
        bool disabledWhenAsked = false;
        bool memoFormDisabled = false;
        // Noted during the question, the only time the windows are expected to be disabled. The
        // memo's own form is held as well.
        user.Do("note the windows", [&] {
            disabledWhenAsked = !other.Enabled();
            memoFormDisabled = !Form->Enabled();
        });
        // An added word is saved when the check ends, which raises where it cannot be.
        user.Click(Speller->Dialog()->Name(), userDictionaryWritable ? "btnSkip" : "btnAdd");
        // Yes answers the question about adding the word. No OK follows it, because the exception
        // comes before an end message.
        user.Answer(userDictionaryWritable ? "OK" : "Yes");
        ASSERT_TRUE(user.Run([&] {
            if (userDictionaryWritable)
                Speller->SpellCheck(Memo);
            else
                EXPECT_THROW(Speller->SpellCheck(Memo), EFCreateError);
        })) << user.Failure();
        EXPECT_TRUE(disabledWhenAsked);
        EXPECT_TRUE(memoFormDisabled);
        EXPECT_TRUE(other.Enabled());
        EXPECT_TRUE(Form->Enabled());
        EXPECT_FALSE(Speller->Dialog()->Visible());
        EXPECT_EQ(Screen->Cursor(), crDefault);
    }
}

TEST_F(CheckLoopTest, TypingIntoTheMemoDuringTheWaitReachesItAndIsCheckedNext) {
    Memo->SetText("teh cat");
    // Ctrl+End puts the new word after "cat", ahead of the scan, so it is reached in the same
    // check. The answer for "teh" is not queued through AddAnswers, which expects the keyboard in
    // the replacement edit while the click has moved it to the memo.
    TScriptedUser user;
    // While teh is asked about.
    user.Click("MainForm", "Memo").Press(VK_END, ssCtrl).Type(" zzzq");
    TCustomForm* front = nullptr;
    TCustomForm* active = nullptr;
    user.Do("note the windows", [&] {
        front = Screen->VisibleForms().front();
        active = Screen->ActiveForm();
    });
    user.Click(Speller->Dialog()->Name(), "btnSkip");
    // Also checks that the next question takes the keyboard back to the replacement edit.
    AddAnswers(user, {Press("zzzq", "btnSkip")});
    user.Answer("OK");
    int result = -1;
    ASSERT_TRUE(user.Run([&] { result = Speller->SpellCheck(Memo); })) << user.Failure();
    EXPECT_EQ(front, Speller->Dialog()) << "the wait keeps the dialog in front";
    EXPECT_EQ(active, Form.get()) << "and the keyboard where the user clicked";
    EXPECT_EQ(Memo->Text(), "teh cat zzzq");
    EXPECT_EQ(Asked, std::vector<std::string>{"zzzq"});
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Memo->Modified) << "the user's typing modified the memo";
}

TEST_F(CheckLoopTest, TheDialogClosedWhileKnownWordsGoBy) {
    struct TCase {
        const char* Name;
        bool CloseButton; // else the window's close box
        int Result;
        std::vector<std::string> Asked;
    };
    const TCase cases[] = {
        {"Close ends the check", true, 2, {}},
        {"the close box only hides the dialog until the next question", false, 0, {"teh"}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The only unknown word comes last, so "sat" passes well before a question opens.
        Memo->SetText("the cat sat on the mat teh");
        Asked.clear();
        TScriptedUser user;
        TAbsSpellDialog& dialog = *Speller->Dialog();
        // Holds the script until the scan shows this word, so the dialog is closed between
        // questions and not during one.
        user.When("the dialog shows sat", [&] { return dialog.GetReplacement() == "sat"; });
        if (c.CloseButton)
            user.Click(dialog.Name(), "btnClose");
        else
            user.Close(dialog.Name());
        // After Close there is neither a question nor an end message, so queuing these steps would
        // leave them unused.
        if (!c.Asked.empty()) {
            AddAnswers(user, {Press("teh", "btnSkip")});
            user.Answer("OK");
        }
        int result = -1;
        ASSERT_TRUE(user.Run([&] { result = Speller->SpellCheck(Memo); })) << user.Failure();
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(Asked, c.Asked);
        EXPECT_EQ(user.StepsLeft(), 0u);
    }
}
