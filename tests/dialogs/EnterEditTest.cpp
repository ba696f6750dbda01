// The dialogs' own controls: the edit that moves on at Enter and changes case at Ctrl+Up and
// Ctrl+Down, and the list that reports every selection the user makes.

#include "SpellDialogTest.h"

using namespace dialogtest;

TEST(EnterEditTest, CtrlUpAndCtrlDownChangeTheCaseOfAsciiLettersAndInOtherLanguagesAccented) {
    struct Case {
        TLanguages language;
        const char* text;
        WORD key;
        const char* expected;
    };
    const Case cases[] = {
        {lgEnglish, "hello", VK_UP, "HELLO"},
        {lgEnglish, "hELLO", VK_DOWN, "Hello"},
        {lgEnglish, "\xE9t\xE9", VK_UP, "\xE9T\xE9"},   // accented letters stay (été)
        {lgEnglish, "\xC9T\xC9", VK_DOWN, "\xC9t\xC9"}, // ÉTÉ: no capital made, none lost
        {lgEnglish, "o'neil 2x", VK_UP, "O'NEIL 2X"},
        {lgEnglish, "", VK_UP, ""},
        {lgEnglish, "", VK_DOWN, ""},
        {lgFrench, "\xE9t\xE9", VK_UP, "\xC9T\xC9"},                   // été: ÉTÉ
        {lgFrench, "\xC9T\xC9", VK_DOWN, "\xC9t\xE9"},                 // ÉTÉ: Été
        {lgFrench, "\x9Cuvre", VK_UP, "\x8CUVRE"},                     // œuvre: ŒUVRE
        {lgGerman, "stra\337e \344pfel", VK_UP, "STRA\337E \304PFEL"}, // ß has no capital
        {lgGerman, "\xC4PFEL \xD7", VK_DOWN, "\xC4pfel \xD7"},         // the sign × stays
        {lgSwedish, "\xE5\xE4\xF6 \xFF", VK_UP, "\xC5\xC4\xD6 \x9F"},  // åäö ÿ: ÅÄÖ Ÿ
        {lgEnglish, "\xE5sa", VK_DOWN, "\xE5sa"}, // back in English, ASCII only again
    };
    auto dialog = MakeLook("TMSSpellDlg");
    dialog->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Languages[c.language].Code) + " '" + c.text + "' key " +
                     std::to_string(c.key));
        dialog->SetLabelLanguage(c.language);
        dialog->SetReplacement(c.text);
        dialog->FocusReplacement();
        TScriptedUser user;
        user.Press(c.key, ssCtrl);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->GetReplacement(), c.expected);
        EXPECT_EQ(dialog->FocusedControl(), dialog->edtWord);
    }
    // Without Ctrl the arrows only move the caret.
    dialog->SetReplacement("word");
    dialog->FocusReplacement();
    TScriptedUser user;
    user.Press(VK_UP).Press(VK_DOWN, ssShift);
    ASSERT_TRUE(RunSteps(user)) << user.Failure();
    EXPECT_EQ(dialog->GetReplacement(), "word");
}

TEST(EnterEditTest, EnterMovesTheFocusToTheNextControlInTabOrder) {
    // In every look the suggestion list follows the replacement edit.
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = MakeLook(look);
        dialog->Show();
        dialog->SetReplacement("teh");
        dialog->FocusReplacement();
        int keyPresses = 0;
        dialog->edtWord->OnKeyPress = [&](TObject*, char&) { ++keyPresses; };
        TScriptedUser user;
        user.Press(VK_RETURN);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->FocusedControl(), dialog->lstSuggest);
        EXPECT_EQ(dialog->GetReplacement(), "teh");
        EXPECT_EQ(keyPresses, 0) << "the edit consumes Enter before its OnKeyPress";
        EXPECT_EQ(dialog->ActionCode, actNone) << "Enter presses no button";
    }
}

TEST(NewListBoxTest, EverySelectionByTheUserFiresOnChangeAfterOnClick) {
    auto dialog = MakeLook("TMSSpellDlg");
    dialog->Show();
    TNewListBox& list = *dialog->lstSuggest;
    list.Items().Assign(std::vector<std::string>{"one", "two", "three"});
    std::vector<std::string> events;
    list.OnClick = [&](TObject*) { events.push_back("click " + std::to_string(list.ItemIndex())); };
    list.OnChange = [&](TObject*) {
        events.push_back("change " + std::to_string(list.ItemIndex()));
    };
    TScriptedUser user;
    user.Select(dialog->Name(), "lstSuggest", 1)
        .Select(dialog->Name(), "lstSuggest", 1)
        .Press(VK_DOWN)
        .Press(VK_DOWN)
        .Type("o");
    ASSERT_TRUE(RunSteps(user)) << user.Failure();
    EXPECT_EQ(events,
              (std::vector<std::string>{"click 1", "change 1", "click 1", "change 1", "click 2",
                                        "change 2", "click 2", "change 2", "click 0", "change 0"}));
    events.clear();
    list.SetItemIndex(0);
    EXPECT_TRUE(events.empty()) << "a selection by the program fires nothing";
}
