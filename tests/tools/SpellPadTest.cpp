// spellpad: its text files (encodings and line ends kept), and its form driven by a scripted
// user: the look, a check of every field, saving, a damaged dictionary and closing with changes.

#include "tests/engine/SpellCheckFixture.h"

#include "adapters/OvcSpellDlg.h"
#include "dialogs/LanguageTables.h"
#include "dialogs/MSSpellDlg.h"
#include "dialogs/NewListBox.h"
#include "engine/SpellDlgTexts.h"
#include "platform/Exceptions.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcEditor.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/editor/OvcNotebook.h"
#include "tests/support/UserDictionaryCases.h"
#include "tools/spellpad/SpellPadForm.h"

using namespace spellchecktest;
using namespace userdictionarytest;

// Each case goes round once: the bytes are written, read into a TTextFile, compared field by field
// and written back over the same path. The flags found on reading are what lets the writer restore
// the bytes, since Text alone no longer tells one kind of file from another.
TEST(SpellPadTextFileTest, FilesAreSavedBackAsTheyWereWritten) {
    TempFolder folder;
    const struct {
        const char* Name;
        // Both the input and the expected result of the write.
        std::string Bytes;
        // In memory the text is in code page 1252 with CR LF line ends, whatever the file had: the
        // euro sign is E2 82 AC on disk and the single byte 80 here.
        std::string Text;
        // Plain ASCII and an empty file count as UTF-8. Only the lone E9 before a line feed, which
        // is no valid UTF-8 sequence, makes a file code page 1252.
        bool Utf8;
        // False for the empty file, which has no line end to judge by.
        bool CrLf;
    } cases[] = {
        {"LF", "one\ntwo\n", "one\r\ntwo\r\n", true, false},
        {"CR LF, no final line end", "one\r\ntwo", "one\r\ntwo", true, true},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC\n", "caf\xE9 \x80\r\n", true, false},
        {"code page 1252", "caf\xE9\n", "caf\xE9\r\n", false, false},
        {"empty", "", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = folder.Write("file.txt", c.Bytes);
        TTextFile file = ReadTextFile(path);
        EXPECT_EQ(file.Text, c.Text);
        EXPECT_EQ(file.Utf8, c.Utf8);
        EXPECT_EQ(file.CrLf, c.CrLf);
        WriteTextFile(path, file);
        EXPECT_EQ(TempFolder::Read(path), c.Bytes);
    }
    EXPECT_EQ(ReadTextFile(folder / "new.txt").Text, "") << "a file to be created";
    // CE B1 is valid UTF-8 for the Greek alpha, so the failure comes from the conversion to code
    // page 1252 and not from the decoding.
    folder.Write("greek.txt", "\xCE\xB1\n");
    EXPECT_THROW(ReadTextFile(folder / "greek.txt"), EConvertError)
        << "a character code page 1252 lacks would be lost";
}

namespace {

class SpellPadTest : public SpellCheckTest {
protected:
    SpellPadTest() : Pad(nullptr) {
        Configure(*Pad.SpellDlg1);
        // Named in full: the program's own list, found first in its folder, would put teh right.
        Pad.SpellDlg1->AutoCorrectList = Folder.Write("PAD.ACL", "adn=and\n");
        // The English dictionary lacks "teh", so a check of the memo stops at its first word. The
        // file ends its line with LF alone, which a save has to keep.
        FileName = Folder.Write("text.txt", "teh cat\n");
        Pad.OpenFile(FileName);
    }

    // Shows the pad modally while the user's steps run; false when the script failed.
    bool Run(TScriptedUser& user) {
        // ShowModal returns only when the pad closes, so each script ends by clicking btnClose and
        // answering the question that may follow.
        return user.Run([&] { Pad.ShowModal(); });
    }

    TSpellPadForm Pad;
    std::string FileName;
};

} // namespace

TEST_F(SpellPadTest, ChecksEveryFieldInTheChosenLookAndSavesTheMemo) {
    // The three fields hold one unknown word each: "wrold", "zzzq" and "qwerty". With "teh" in the
    // memo the check stops four times, and the script below answers the stops in that order.
    Pad.edtNotes->SetText("wrold");
    Pad.ovcDraft->SetText("a dog\r\nzzzq");
    Pad.efKeywords->SetAsString("qwerty cat");
    TScriptedUser user;
    // The look is chosen before the check starts, because the later steps address the dialog by
    // the name of this look's form.
    user.Select("SpellPadForm", "lstLook", 1);
    user.Click("SpellPadForm", "btnCheckAll");
    // Runs while the check waits at "teh", so the pad is seen in the middle of a check.
    user.Do("check the look", [&] {
        EXPECT_NE(dynamic_cast<TMSSpellDlg*>(Pad.SpellDlg1->Dialog()), nullptr);
        EXPECT_FALSE(Pad.btnCheckMemo->Enabled()) << "no second check during a check";
    });
    user.Type("the").Click("MSSpellDlg", "btnReplace");
    std::string page;
    // Noted while the dialog asks about "wrold". The check turns to other pages later, so the
    // value is kept here and compared after the run.
    user.Do("note the notebook's page", [&] { page = Pad.nbkPages->ActivePage(); });
    user.Click("MSSpellDlg", "btnSkip");
    std::string draftAsked;
    // The replacement field opens with the unknown word itself, which tells where the check
    // stands: "a dog" was passed without a stop.
    user.Do("note the draft's word",
            [&] { draftAsked = Pad.SpellDlg1->Dialog()->GetReplacement(); });
    user.Click("MSSpellDlg", "btnSkip");
    std::string morePage;
    bool keywordsShowing = false;
    user.Do("note the other notebook's page", [&] {
        morePage = Pad.nbkMore->ActivePage();
        // Has to be read now, since a control on a closed form no longer shows.
        keywordsShowing = Pad.efKeywords->Showing();
    });
    user.Type("query").Click("MSSpellDlg", "btnReplace").Answer("OK");
    // Saving first leaves no changes to ask about, so closing needs no answer and the completion
    // message stays the only box.
    user.Click("SpellPadForm", "btnSave").Click("SpellPadForm", "btnClose");
    ASSERT_TRUE(Run(user)) << user.Failure();
    EXPECT_EQ(page, "Notes");
    EXPECT_EQ(draftAsked, "zzzq");
    EXPECT_EQ(morePage, "Keywords");
    EXPECT_TRUE(keywordsShowing);
    EXPECT_EQ(Pad.tabMore->TabIndex(), 1) << "the tab set follows the page the check turned to";
    EXPECT_EQ(Pad.efKeywords->AsString(), "query cat");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Complete});
    // The memo's CR LF went back to the LF the file was read with.
    EXPECT_EQ(TempFolder::Read(FileName), "the cat\n");
    EXPECT_TRUE(Pad.btnCheckMemo->Enabled());
}

TEST_F(SpellPadTest, ADamagedDictionaryIsReportedInABoxAndThePadGoesOn) {
    // Overwriting the file after the pad was set up still has an effect, because the dictionary is
    // not read until the check begins.
    TempFolder::WriteFile(Folder / "TEST.DCT", std::string(600, 'x'));
    TScriptedUser user;
    user.Click("SpellPadForm", "btnCheckMemo").Answer("OK");
    user.Do("check the pad", [&] {
        EXPECT_TRUE(Pad.Visible());
        EXPECT_TRUE(Pad.btnCheckMemo->Enabled());
        EXPECT_EQ(Pad.lblStatus->Caption(), "The check stopped at an error.");
    });
    user.Click("SpellPadForm", "btnClose");
    ASSERT_TRUE(Run(user)) << user.Failure();
    // Must stop the test on a mismatch, as the next line reads the first entry of the log.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Dictionary Corrupt."});
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
}

TEST_F(SpellPadTest, ClosingWithChangesAsksWhetherToSaveThem) {
    TScriptedUser user;
    user.Click("SpellPadForm", "memText").Type("x");
    user.Click("SpellPadForm", "btnClose").Answer("Cancel");
    user.Do("check the pad", [&] { EXPECT_TRUE(Pad.Visible()) << "Cancel keeps it open"; });
    user.Click("SpellPadForm", "btnClose").Answer("No");
    ASSERT_TRUE(Run(user)) << user.Failure();
    // One question for each attempt to close: Cancel does not make the pad forget that the memo
    // has changed.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "Save the changes to " + FileName + "?"));
    EXPECT_EQ(TempFolder::Read(FileName), "teh cat\n") << "No leaves the file as it was";
}

TEST_F(SpellPadTest, AnUnknownTypedWordIsMarkedAndF7AsksAboutItWithItsSuggestions) {
    // Has the suggestions listed as soon as the dialog opens, where the script reads them.
    Pad.SpellDlg1->AutoSuggest = true;
    const std::string mark = "Not in the dictionary: \"wrold\" (F7: suggestions)";
    std::vector<std::string> suggestions;
    TScriptedUser user;
    // Ctrl+End puts the caret on the empty second line, and the space after "wrold" ends the word,
    // which gets it looked up. The "teh" above was loaded and not typed, so F7 passes it over.
    user.Click("SpellPadForm", "memText")
        .Press(VK_END, ssCtrl)
        .Type("wrold ")
        .Do("the word is marked", [&] { EXPECT_EQ(Pad.lblStatus->Caption(), mark); })
        // A slip the auto-correct list knows is put right and leaves the mark; so does a word
        // the dictionary knows.
        .Type("adn cat ")
        .Do("still marked", [&] { EXPECT_EQ(Pad.lblStatus->Caption(), mark); })
        .Press(VK_F7)
        .Do("the dialog asks about the word",
            [&] {
                TAbsSpellDialog* dialog = Pad.SpellDlg1->Dialog();
                EXPECT_TRUE(dialog->Visible());
                // Copied while the dialog still asks about the word, for the comparison after the
                // run.
                suggestions = dialog->lstSuggest->Items().ToVector();
            })
        .Click("WPSpellDlg", "btnReplace")
        .Do("replaced, and the caret is back at the end",
            [&] {
                EXPECT_FALSE(Pad.SpellDlg1->Dialog()->Visible());
                // "world" comes from the dialog and "and" from the auto-correct list, while "teh"
                // stays as it was loaded.
                EXPECT_EQ(Pad.memText->Text(), "teh cat\r\nworld and cat ");
                EXPECT_EQ(Pad.memText->SelStart(), static_cast<int>(Pad.memText->Text().size()));
                EXPECT_EQ(Pad.lblStatus->Caption(), "The check made replacements.");
            })
        .Press(VK_F7)
        .Do("nothing is marked any more",
            [&] {
                EXPECT_EQ(Pad.lblStatus->Caption(),
                          "F7 asks about the unknown word last typed; there is none.");
            })
        .Type("wrold ")
        .Press(VK_HOME, ssCtrl)
        .Type("x")
        .Press(VK_F7)
        .Do("a word that moved is not asked about",
            [&] {
                // The second "wrold" was typed at offset 23, after 9 characters of the first line
                // and 14 of the second. The "x" put in at the very start moves it to 24.
                EXPECT_EQ(Pad.lblStatus->Caption(), "\"wrold\" is no longer where it was typed.");
                EXPECT_FALSE(Pad.SpellDlg1->Dialog()->Visible());
            })
        .Click("SpellPadForm", "btnClose")
        .Answer("No");
    ASSERT_TRUE(Run(user)) << user.Failure();
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions[0], "world") << "in the near-miss ranking the form gives the component";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save the changes to " + FileName + "?"})
        << "the check of one word ends without the end message";
}

TEST_F(SpellPadTest, TheBoxChoosesTheRankingOfTheSuggestions) {
    TScriptedUser user;
    user.Do("the form's ranking is shown",
            [&] {
                EXPECT_EQ(Pad.SpellDlg1->SuggestionRanking(), srNearMisses);
                EXPECT_TRUE(Pad.cbNearMisses->Checked());
            })
        .Click("SpellPadForm", "cbNearMisses")
        .Do("the fixed ranking",
            [&] { EXPECT_EQ(Pad.SpellDlg1->Dialog()->SuggestionRanking, srFixed); })
        .Click("SpellPadForm", "cbNearMisses")
        .Do("near misses again",
            [&] { EXPECT_EQ(Pad.SpellDlg1->Dialog()->SuggestionRanking, srNearMisses); })
        .Click("SpellPadForm", "btnClose");
    ASSERT_TRUE(Run(user)) << user.Failure();
}

TEST_F(SpellPadTest, TheLanguageListChoosesTheDictionaryTheDialogsWordsAndItsAccents) {
    // The German dictionary knows the memo's words, the English one not "teh".
    WriteDictionary(Folder / "GERMAN.DCT", {"cat", "teh"});
    TScriptedUser user;
    // The list's items stand in the order of the language constants, so a constant serves as an
    // index here and in the selections below.
    user.Do("the form's language is shown",
            [&] { EXPECT_EQ(Pad.lstLanguage->ItemIndex(), lgEnglish); })
        .Select("SpellPadForm", "lstLanguage", lgGerman)
        .Do("the dialog speaks German and offers its letters",
            [&] {
                TAbsSpellDialog& dialog = *Pad.SpellDlg1->Dialog();
                EXPECT_EQ(dialog.Caption(), CaptionTexts[lgGerman]);
                EXPECT_EQ(Pad.SpellDlg1->AccentIcons(), TAccentSet{acGerman});
                EXPECT_TRUE(dialog.pnlIcons->Visible());
            })
        .Select("SpellPadForm", "lstLook", dtMSWord)
        .Do("another look in the same language",
            [&] {
                // The dialog is fetched afresh in each step, because another look brings another
                // dialog. The caption and the accent letters have to carry over to it.
                EXPECT_EQ(Pad.SpellDlg1->Dialog()->Caption(), CaptionTexts[lgGerman]);
                EXPECT_TRUE(Pad.SpellDlg1->Dialog()->pnlIcons->Visible());
            })
        .Click("SpellPadForm", "btnCheckMemo")
        .Answer("OK")
        .Select("SpellPadForm", "lstLanguage", lgEnglish)
        .Do("back in English",
            [&] {
                EXPECT_EQ(Pad.SpellDlg1->Dialog()->Caption(), "Spelling");
                EXPECT_FALSE(Pad.SpellDlg1->Dialog()->pnlIcons->Visible());
            })
        .Click("SpellPadForm", "btnClose");
    ASSERT_TRUE(Run(user)) << user.Failure();
    // Shows two things at once: the check accepted "teh", so it used the German dictionary, and
    // its end message is in German.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(NoErrorsTexts[lgGerman])});
    EXPECT_EQ(Pad.SpellDlg1->DictionaryType, lgEnglish);
    EXPECT_EQ(Pad.SpellDlg1->DictionaryName, "") << "made from the language at the next load";
}

// Add in the pad's check: a user dictionary that a save would destroy is refused in a box and
// left as it was; one it may write gets the word. (The same files as for every other program,
// tests/e2e/UserDictionarySaveTest.cpp.)
TEST_F(SpellPadTest, AddRefusesToDestroyTheUserDictionaryAndSavesAWordList) {
    namespace fs = std::filesystem;
    const std::string place = Folder / "user";
    // The path is made canonical before the cases are built, which requires that TEST.DCT already
    // exists.
    for (const TUserDictionaryCase& file :
         UserDictionaryCases(fs::canonical(Folder / "TEST.DCT").string())) {
        SCOPED_TRACE(file.Name);
        // The last case's manager goes first: it would save its words at its end.
        DictionaryManager.reset();
        // Removes what the case before left, so that each one starts from an empty folder.
        fs::remove_all(place);
        fs::create_directories(place + "/elsewhere");
        const std::string userDictionary = place + "/USER.DIC";
        file.Make(userDictionary, place + "/elsewhere");
        // Taken before the pad touches the file, for the comparison after a refusal.
        const std::string before = Standing(userDictionary);
        Pad.SpellDlg1->UserDictionary = userDictionary;
        Pad.memText->SetText(AddedWord);
        // The same pad and log serve all cases. Without this, the box numbers below would count
        // from the first case.
        ClearMessageBoxLog();
        TScriptedUser user;
        user.Click("SpellPadForm", "btnCheckMemo");
        user.Click(Pad.SpellDlg1->Dialog()->Name(), "btnAdd").Answer("Yes");
        // A refusal puts one more box between the question about adding and the end message, so
        // the script needs one more OK.
        if (!file.Reason.empty())
            user.Answer("OK");
        // The OK answers the end message. The No is for the memo, whose text was set above and
        // differs from the file.
        user.Answer("OK").Click("SpellPadForm", "btnClose").Answer("No");
        ASSERT_TRUE(Run(user)) << user.Failure();
        const std::vector<std::string> boxes = BoxTexts();
        // The first box is the question about adding; the second, read below, tells the outcome.
        ASSERT_GE(boxes.size(), 2u);
        if (file.Reason.empty()) {
            EXPECT_EQ(boxes[1], NoErrors);
            EXPECT_EQ(TempFolder::Read(userDictionary), file.Saved);
        } else {
            EXPECT_TRUE(boxes[1].starts_with(Refusal(userDictionary, file.Reason))) << boxes[1];
            EXPECT_EQ(Standing(userDictionary), before);
        }
    }
}
