// What every look does alike: the codes its buttons store, Esc, the suggestion list and its
// double click, Suggest, the completion list while typing, the accent buttons, the prompt and
// replacement texts, the skip buttons, the focus on the replacement, and glyph removal.

#include "SpellDialogTest.h"

#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"

using namespace dialogtest;

namespace {

// googletest builds the fixture anew for each test, so the dictionary is in place before the
// test's body starts. The tests reach the words through DictionaryManager and do not name the
// field.
class AbsSpellDialogTest : public ::testing::Test {
protected:
    TTestDictionary dictionary;
};

// A look shown with its replacement edit focused, as the check loop leaves it.
std::unique_ptr<TAbsSpellDialog> ShownLook(const std::string& look, const std::string& word) {
    auto dialog = MakeLook(look);
    dialog->MaxSuggestions = 10;
    // The accent buttons type what the chosen icons stand for, so the expected characters of the
    // accent tests rest on this Spanish set until a test chooses another.
    dialog->SetAccentIcons({acSpanish});
    dialog->Show();
    dialog->SetReplacement(word);
    // This comes last because it selects the text the edit holds at that moment; the accent button
    // test relies on the whole word being selected.
    dialog->FocusReplacement();
    return dialog;
}

} // namespace

TEST_F(AbsSpellDialogTest, EachButtonStoresItsActionCode) {
    struct Case {
        const char* look;
        const char* button;
        int code;
    };
    // actNone marks the buttons that suggest, and the last expectation of the loop uses it to
    // choose the expected text. In TTyrselDlg btnReplaceAll stores actReplace, where the other
    // looks that have the button store actReplaceAll.
    const Case cases[] = {
        {"TWPSpellDlg", "btnReplace", actReplace},
        {"TWPSpellDlg", "btnAdd", actAdd},
        {"TWPSpellDlg", "btnSkip", actSkip},
        {"TWPSpellDlg", "btnSkipAll", actSkipAll},
        {"TWPSpellDlg", "btnClose", actCancel},
        {"TWPSpellDlg", "btnSuggest", actNone},
        {"TMSSpellDlg", "btnReplace", actReplace},
        {"TMSSpellDlg", "btnReplaceAll", actReplaceAll},
        {"TMSSpellDlg", "btnAdd", actAdd},
        {"TMSSpellDlg", "btnSkip", actSkip},
        {"TMSSpellDlg", "btnSkipAll", actSkipAll},
        {"TMSSpellDlg", "btnClose", actCancel},
        {"TMSSpellDlg", "btnSuggest", actNone},
        {"TW96SpellDlg", "btnReplace", actReplace},
        {"TW96SpellDlg", "btnReplaceAll", actReplaceAll},
        {"TW96SpellDlg", "btnAdd", actAdd},
        {"TW96SpellDlg", "btnSkip", actSkip},
        {"TW96SpellDlg", "btnSkipAll", actSkipAll},
        {"TW96SpellDlg", "btnClose", actCancel},
        {"TW96SpellDlg", "SpeedButton1", actNone},
        {"TTyrselDlg", "btnReplace", actReplace},
        {"TTyrselDlg", "btnReplaceAll", actReplace},
        {"TTyrselDlg", "btnAdd", actAdd},
        {"TTyrselDlg", "btnSkip", actSkip},
        {"TTyrselDlg", "btnSkipAll", actSkipAll},
        {"TTyrselDlg", "btnClose", actCancel},
        {"TTyrselDlg", "btnSuggest", actNone},
    };
    // The limit of 10 is the one ShownLook sets, so this first entry is the one a click on Suggest
    // has to put into the edit.
    const std::string best = DictionaryManager->GetSuggestions("helo", 10)->Strings(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.look) + "." + c.button);
        // Each case gets a dialog of its own, because the action code and the text left by one
        // click would otherwise still be there for the next.
        auto dialog = ShownLook(c.look, "helo");
        TScriptedUser user;
        user.Click(std::string(dialog->Name()), c.button);
        // Click only queues a step; RunSteps plays the queue. When a step fails the test stops
        // here, since the dialog's state would then say nothing about the button.
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->ActionCode, c.code);
        // The Suggest buttons suggest instead; the others change no text.
        EXPECT_EQ(dialog->GetReplacement(), c.code == actNone ? best : "helo");
    }
}

TEST_F(AbsSpellDialogTest, EscPressesTheCloseOrCancelButton) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "helo");
        TScriptedUser user;
        // The key is sent to no named control, so it has to work while the replacement edit has
        // the focus, where ShownLook left it.
        user.Press(VK_ESCAPE);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->ActionCode, actCancel);
    }
}

TEST_F(AbsSpellDialogTest, TheWordProcessorLooksLeaveTheirExtraButtonsDisabled) {
    auto dialog = MakeLook("TMSSpellDlg");
    auto& word = static_cast<TMSSpellDlg&>(*dialog);
    // Both halves matter: a button enabled by mistake would do nothing when clicked, and a handler
    // on a disabled one would go unnoticed by a user.
    for (TBitBtn* button : {word.btnAutoCorrect, word.btnOptions, word.btnUndo}) {
        EXPECT_FALSE(button->Enabled()) << button->Name();
        EXPECT_FALSE(button->OnClick) << button->Name() << " has no handler";
    }
}

TEST_F(AbsSpellDialogTest, ADoubleClickStoresReplaceAndCopiesTheItemIfOneIsSelected) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "helo");
        const std::string name(dialog->Name());
        TScriptedUser user;
        // The list is still empty here, so there is no item to copy: the double click must store
        // its code and leave "helo" as it was.
        user.DoubleClick(name, "lstSuggest");
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->ActionCode, actReplace) << "nothing in the list";
        EXPECT_EQ(dialog->GetReplacement(), "helo");

        // The first double click left actReplace behind. Without this reset the second check of
        // the code would pass even if the second double click did nothing.
        dialog->ActionCode = actNone;
        dialog->lstSuggest->Items().Assign(std::vector<std::string>{"hello", "help"});
        // Index 1 is "help", the second item, so a dialog that took the first suggestion whatever
        // was clicked would fail here.
        user.DoubleClickItem(name, "lstSuggest", 1);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->ActionCode, actReplace);
        EXPECT_EQ(dialog->GetReplacement(), "help");
    }
}

TEST_F(AbsSpellDialogTest, SuggestFillsTheListPutsTheBestIntoTheEditAndActivatesReplace) {
    // The expected list comes straight from the dictionary with the limit the dialogs use, so the
    // test holds for whatever order the ranking gives.
    const auto suggestions = DictionaryManager->GetSuggestions("helo", 10);
    const std::vector<std::string> expected(suggestions->begin(), suggestions->end());
    // The loop reads expected[0], which must exist.
    ASSERT_FALSE(expected.empty());
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "helo");
        // The cursor starts as something other than the default, so that putting the old one back
        // can be told from merely setting crDefault.
        Screen->SetCursor(crIBeam);
        TCursor duringSuggest = crDefault;
        TScriptedUser user;
        // Suggest lets pending messages through with the hourglass showing.
        user.When("the hourglass shows", [] { return Screen->Cursor() == crHourGlass; })
            .Do("look at the cursor", [&] { duringSuggest = Screen->Cursor(); });
        // Suggest is called without RunSteps, so the two steps queued above can run only while
        // Suggest itself handles messages. That none is left afterwards shows that it did.
        dialog->Suggest();
        EXPECT_EQ(user.StepsLeft(), 0u);
        EXPECT_EQ(duringSuggest, crHourGlass);
        EXPECT_EQ(Screen->Cursor(), crIBeam) << "the cursor is put back";
        EXPECT_EQ(ItemsOf(*dialog->lstSuggest), expected);
        // The best suggestion goes into the edit without being selected in the list, so no item is
        // marked as chosen by the user.
        EXPECT_EQ(dialog->lstSuggest->ItemIndex(), -1);
        EXPECT_EQ(dialog->GetReplacement(), expected[0]);
        EXPECT_EQ(dialog->ActiveControl(), dialog->btnReplace);

        dialog->MaxSuggestions = 2;
        // Suggest works from the text of the edit, which now holds the best suggestion of the
        // first call, so the misspelling has to be put back. The limit of 2 then cuts the same
        // list short.
        dialog->SetReplacement("helo");
        dialog->Suggest();
        EXPECT_EQ(dialog->lstSuggest->Items().Count(), 2);
        dialog->ClearSuggestions();
        EXPECT_EQ(dialog->lstSuggest->Items().Count(), 0);
    }
}

TEST_F(AbsSpellDialogTest, SuggestListsInTheRankingChosen) {
    const auto fixed = DictionaryManager->GetSuggestions("teh", 10);
    const auto nearMisses = DictionaryManager->GetNearMisses("teh", 10);
    const std::vector<std::string> inFixed(fixed->begin(), fixed->end());
    const std::vector<std::string> inNearMisses(nearMisses->begin(), nearMisses->end());
    ASSERT_FALSE(inNearMisses.empty());
    EXPECT_EQ(inNearMisses[0], "the") << "a swap of two letters is the nearest miss";
    // If both rankings gave one list for this word, the checks below would pass whichever ranking
    // the dialog used.
    ASSERT_NE(inFixed, inNearMisses) << "the word tells the rankings apart";
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "teh");
        EXPECT_EQ(dialog->SuggestionRanking, srFixed) << "the default";
        dialog->Suggest();
        EXPECT_EQ(ItemsOf(*dialog->lstSuggest), inFixed);
        dialog->SuggestionRanking = srNearMisses;
        // The first Suggest replaced the text with its own best word, and the second ranking must
        // start from the same "teh" to be compared with the list computed above.
        dialog->SetReplacement("teh");
        dialog->Suggest();
        EXPECT_EQ(ItemsOf(*dialog->lstSuggest), inNearMisses);
        EXPECT_EQ(dialog->GetReplacement(), "the");
    }
}

TEST_F(AbsSpellDialogTest, SuggestWithNothingToOfferLeavesTheTextAndAnEmptyList) {
    auto dialog = ShownLook("TWPSpellDlg", "zzxq");
    // The old item shows that Suggest empties the list even when it has nothing to put in its
    // place.
    dialog->lstSuggest->Items().Assign(std::vector<std::string>{"old"});
    dialog->Suggest();
    EXPECT_EQ(dialog->lstSuggest->Items().Count(), 0);
    EXPECT_EQ(dialog->GetReplacement(), "zzxq");
    DictionaryManager.reset();
    // The other tests get suggestions for "helo" from this dictionary, so an empty list here comes
    // from the missing manager and not from the word.
    dialog->SetReplacement("helo");
    dialog->Suggest();
    EXPECT_EQ(dialog->lstSuggest->Items().Count(), 0) << "no dictionary manager: no suggestions";
    EXPECT_EQ(dialog->GetReplacement(), "helo");
}

TEST_F(AbsSpellDialogTest, ReleasingAWordKeyShowsTheCompletionsOfTheText) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "");
        TScriptedUser user;
        // The list changes with the typing, so it is copied after each stage; once the script has
        // ended, only its last state could be seen.
        std::vector<std::string> afterCa, afterCat, afterShiftedS;
        user.Type("ca")
            .Do("note", [&] { afterCa = ItemsOf(*dialog->lstSuggest); })
            .Type("t")
            .Do("note", [&] { afterCat = ItemsOf(*dialog->lstSuggest); })
            .Type("S")
            .Do("note", [&] { afterShiftedS = ItemsOf(*dialog->lstSuggest); });
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(afterCa, (std::vector<std::string>{"cat", "catalog", "cats"}));
        // With "cat" typed in full, the word itself drops out: the list holds longer words that
        // begin with the text, not the text.
        EXPECT_EQ(afterCat, (std::vector<std::string>{"catalog", "cats"}));
        EXPECT_EQ(afterShiftedS, afterCat) << "a key released with Shift held changes nothing";
        EXPECT_EQ(dialog->GetReplacement(), "catS") << "the text is left alone";
        EXPECT_EQ(dialog->ActiveControl(), dialog->edtWord) << "so is the focus";
        EXPECT_EQ(dialog->lstSuggest->ItemIndex(), -1);
    }
}

TEST(AccentedCompletionsTest, AnAccentedLetterTypedOnANationalKeyboardShowsItsCompletions) {
    // The words are given in UTF-8, while the edit and the list hold code page 1252: the two bytes
    // C3 A9 of é come back as the single byte E9 in the expectations below. The test uses TEST and
    // not the fixture because it needs these words in place of the usual ones.
    TTestDictionary accented({"cafard", "caf\xC3\xA9", "caf\xC3\xA9s", "nacre", "na\xC3\xAFve"});
    auto dialog = ShownLook("TWPSpellDlg", "");
    // The label language decides how a typed accented letter is treated. In French é refreshes the
    // list; the last part of the script repeats the typing in English, where it does not.
    dialog->SetLabelLanguage(lgFrench);
    TScriptedUser user;
    std::vector<std::string> afterCaf, afterCafe, afterNai, inEnglish;
    user.Type("caf")
        .Do("note", [&] { afterCaf = ItemsOf(*dialog->lstSuggest); })
        .Type("\xE9") // as a national keyboard types it
        .Do("note", [&] { afterCafe = ItemsOf(*dialog->lstSuggest); })
        .Do("start again", [&] { dialog->SetReplacement(""); })
        .Type("na\xEF")
        .Do("note", [&] { afterNai = ItemsOf(*dialog->lstSuggest); })
        .Do("back in English",
            [&] {
                dialog->SetLabelLanguage(lgEnglish);
                // The text is emptied so that the word is typed from its start again. The letters
                // c, a and f refresh the list, then é leaves it alone, so it still shows the
                // completions of "caf", café among them.
                dialog->SetReplacement("");
            })
        .Type("caf\xE9")
        .Do("note", [&] { inEnglish = ItemsOf(*dialog->lstSuggest); });
    ASSERT_TRUE(RunSteps(user)) << user.Failure();
    EXPECT_EQ(afterCaf, (std::vector<std::string>{"cafard", "caf\xE9", "caf\xE9s"}));
    EXPECT_EQ(afterCafe, std::vector<std::string>{"caf\xE9s"}) << "the list follows the letter";
    EXPECT_EQ(afterNai, std::vector<std::string>{"na\xEFve"});
    EXPECT_EQ(inEnglish, afterCaf) << "in English only the key code counts, as it always did";
}

TEST_F(AbsSpellDialogTest, OnlyAQualifyingKeyOnAnEmptyTextEmptiesTheList) {
    auto dialog = ShownLook("TMSSpellDlg", "");
    TScriptedUser user;
    // Three Backspaces empty the text, yet the list must still be that of "cat". It is copied at
    // this point because the next key empties it.
    std::vector<std::string> afterBackspaces;
    user.Type("cat")
        .Press(VK_BACK)
        .Press(VK_BACK)
        .Press(VK_BACK)
        .Do("note", [&] { afterBackspaces = ItemsOf(*dialog->lstSuggest); })
        .Press(VK_RIGHT); // its code is the apostrophe's, a word character
    ASSERT_TRUE(RunSteps(user)) << user.Failure();
    EXPECT_EQ(afterBackspaces, (std::vector<std::string>{"catalog", "cats"}))
        << "Backspace is no word key: the list stays";
    EXPECT_EQ(dialog->GetReplacement(), "");
    // The right arrow types nothing, but it counts as a word key, so the list is made anew from
    // the empty text and ends up empty.
    EXPECT_EQ(dialog->lstSuggest->Items().Count(), 0);
}

TEST_F(AbsSpellDialogTest, CompletionsFollowTheKeyCodeAndTheShiftState) {
    // QuickSuggest is called directly below, so no key reaches the edit and the text stays "cat"
    // for all the cases.
    auto dialog = ShownLook("TWPSpellDlg", "cat");
    struct Case {
        WORD key;
        TShiftState shift;
        bool refreshes;
    };
    // The key code is judged as if it were a character. VK_NUMPAD0 + 1 is 0x61, an "a", and VK_F1
    // is 0x70, a "p", so both refresh; VK_DELETE is 0x2E, a full stop, and VK_LEFT 0x25, a percent
    // sign, so neither does. With a letter key, Ctrl, Alt or a held mouse button prevents the
    // refresh.
    const Case cases[] = {
        {'A', 0, true},      {'7', 0, true},        {VK_RIGHT, 0, true}, {VK_NUMPAD0 + 1, 0, true},
        {VK_F1, 0, true},    {VK_NUMLOCK, 0, true}, {VK_BACK, 0, false}, {VK_DELETE, 0, false},
        {VK_LEFT, 0, false}, {'A', ssCtrl, false},  {'A', ssAlt, false}, {'A', ssLeft, false},
        {0x141, 0, true}, // only the low byte counts: 'A'
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " shift " + std::to_string(c.shift));
        // A word the dictionary would not offer for "cat" tells a list left alone from one filled
        // again.
        dialog->lstSuggest->Items().Assign(std::vector<std::string>{"stale"});
        WORD key = c.key;
        dialog->QuickSuggest(dialog->edtWord, key, c.shift);
        const std::vector<std::string> expected = c.refreshes
                                                      ? std::vector<std::string>{"catalog", "cats"}
                                                      : std::vector<std::string>{"stale"};
        EXPECT_EQ(ItemsOf(*dialog->lstSuggest), expected);
    }
}

TEST_F(AbsSpellDialogTest, TheSameSuggestionChosenTwiceIsCopiedTwice) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "helo");
        const std::string name(dialog->Name());
        dialog->lstSuggest->Items().Assign(std::vector<std::string>{"hello", "help"});
        int changes = 0;
        // The dialog's own handler is kept and called from the counting one, because it is what
        // copies the item into the edit; replacing it outright would break the behaviour under
        // test.
        auto bound = dialog->lstSuggest->OnChange;
        dialog->lstSuggest->OnChange = [&](TObject* sender) {
            ++changes;
            bound(sender);
        };
        TScriptedUser user;
        std::string afterFirst;
        // The second Select picks the index that is already selected. It must still raise
        // OnChange, or the text "typed" would stay in the edit.
        user.Select(name, "lstSuggest", 0)
            .Do("note", [&] { afterFirst = dialog->GetReplacement(); })
            .Do("type over it", [&] { dialog->SetReplacement("typed"); })
            .Select(name, "lstSuggest", 0);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(changes, 2);
        EXPECT_EQ(afterFirst, "hello");
        EXPECT_EQ(dialog->GetReplacement(), "hello") << "the typing is overwritten";
        // A single choice only copies the word; storing actReplace is left to the double click and
        // the Replace button.
        EXPECT_EQ(dialog->ActionCode, actNone);
    }
}

TEST_F(AbsSpellDialogTest, AnAccentButtonReplacesTheSelectionAndKeepsTheFocus) {
    for (std::string look : {"TWPSpellDlg", "TMSSpellDlg", "TW96SpellDlg"}) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "nino");
        const std::string name(dialog->Name());
        TScriptedUser user;
        // The first click replaces the selected "nino" with ñ. After End, btnO adds ó, giving ñó;
        // the caret is then set after the first letter, and btnN2 puts Ñ between the two.
        user.Click(name, "btnN") // the whole text is selected on entry
            .Press(VK_END)
            .Click(name, "btnO")
            .Do("put the caret after the first letter",
                [&] { dialog->edtWord->SetSelection(1, 1); })
            .Click(name, "btnN2");
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->GetReplacement(), "\xF1\xD1\xF3"); // ñÑó in code page 1252
        // The click must not take the focus from the edit, or the user could not type on after an
        // accented letter.
        EXPECT_EQ(dialog->ActiveControl(), dialog->edtWord);
    }
}

TEST_F(AbsSpellDialogTest, TheAccentButtonsTypeTheirCharacters) {
    auto dialog = ShownLook("TMSSpellDlg", "");
    // The clicks are made without selecting anything between them, so each character lands after
    // the one before and the text spells out the order of the buttons.
    for (TSpeedButton* button : {dialog->btnA, dialog->btnE, dialog->btnI, dialog->btnO,
                                 dialog->btnU, dialog->btnN, dialog->btnN2})
        dialog->AccentClick(button);
    EXPECT_EQ(dialog->GetReplacement(), "\xE1\xE9\xED\xF3\xFA\xF1\xD1");
    // btnReplace is a bitmap button, so the handler must ignore it as a sender and leave the seven
    // characters as they are.
    dialog->AccentClick(dialog->btnReplace);
    EXPECT_EQ(dialog->GetReplacement(), "\xE1\xE9\xED\xF3\xFA\xF1\xD1")
        << "only a speed button types";

    dialog->SetReplacement("");
    // The same seven buttons now type other characters: btnA gives ä, btnE ö and btnO ß. Their
    // names therefore say what they type for the Spanish set only.
    dialog->SetAccentIcons({acGerman});
    for (TSpeedButton* button : {dialog->btnA, dialog->btnE, dialog->btnI, dialog->btnO,
                                 dialog->btnU, dialog->btnN, dialog->btnN2})
        dialog->AccentClick(button);
    EXPECT_EQ(dialog->GetReplacement(), "\xE4\xF6\xFC\xDF\xC4\xD6\xDC"); // äöüßÄÖÜ
}

TEST_F(AbsSpellDialogTest, PromptWordInQuestionAndReplacementGoToEachLooksControls) {
    struct Case {
        const char* look;
        std::function<std::string(TAbsSpellDialog&)> badWord; // empty: the look shows none
    };
    // The nullptr makes an empty std::function, which the loop tests before calling it. The other
    // looks show the word in a label or in an edit of their own, hence the casts to the concrete
    // class.
    const Case cases[] = {
        {"TWPSpellDlg",
         [](TAbsSpellDialog& d) { return static_cast<TWPSpellDlg&>(d).lblNotFound->Caption(); }},
        {"TMSSpellDlg",
         [](TAbsSpellDialog& d) { return static_cast<TMSSpellDlg&>(d).edtCurWord->Text(); }},
        {"TW96SpellDlg", nullptr},
        {"TTyrselDlg",
         [](TAbsSpellDialog& d) { return static_cast<TTyrselDlg&>(d).edtCurWord->Text(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // The dialog is never shown here, so the setters must work before Show. The word in
        // question and the replacement differ, so a mix-up of the two controls would be seen.
        auto dialog = MakeLook(c.look);
        dialog->SetFoundLabel("Not found:");
        dialog->SetBadWord("teh");
        dialog->SetReplacement("the");
        EXPECT_EQ(dialog->lblFound->Caption(), "Not found:");
        if (c.badWord) {
            EXPECT_EQ(c.badWord(*dialog), "teh");
        }
        EXPECT_EQ(dialog->edtWord->Text(), "the");
        EXPECT_EQ(dialog->GetReplacement(), "the");
    }
}

TEST_F(AbsSpellDialogTest, TheSkipButtonsAreDisabledAndEnabledTogether) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = MakeLook(look);
        dialog->DisableSkipButtons();
        EXPECT_FALSE(dialog->btnSkip->Enabled());
        EXPECT_FALSE(dialog->btnSkipAll->Enabled());
        // Disabling is limited to the two skip buttons: the user must still be able to replace the
        // word.
        EXPECT_TRUE(dialog->btnReplace->Enabled());
        dialog->EnableSkipButtons();
        EXPECT_TRUE(dialog->btnSkip->Enabled());
        EXPECT_TRUE(dialog->btnSkipAll->Enabled());
    }
}

TEST_F(AbsSpellDialogTest, FocusReplacementEntersTheEditAnewWithItsTextSelected) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = ShownLook(look, "teh");
        // The caret goes to the end with nothing selected while the edit already has the focus.
        // FocusReplacement must therefore select the text again and not stop because the focus is
        // where it should be; the length of 3 is all of "teh".
        dialog->edtWord->SetSelection(3, 3);
        dialog->FocusReplacement();
        EXPECT_EQ(dialog->FocusedControl(), dialog->edtWord);
        EXPECT_EQ(dialog->edtWord->SelStart(), 0);
        EXPECT_EQ(dialog->edtWord->SelLength(), 3);
    }
}

TEST_F(AbsSpellDialogTest, RemoveGlyphsLeavesNoPictureOnABitmapButton) {
    for (const std::string& look : Looks) {
        SCOPED_TRACE(look);
        auto dialog = MakeLook(look);
        std::vector<TBitBtn*> buttons;
        // The buttons are found by type among the form's components, so the test needs no list of
        // names for each look. Speed buttons are of another class and are not gathered.
        for (int i = 0; i < dialog->ComponentCount(); ++i)
            if (auto* button = dynamic_cast<TBitBtn*>(dialog->Components(i)))
                buttons.push_back(button);
        // Without a lower bound, a look in which no button was found would pass the loops below
        // without checking anything.
        ASSERT_GE(buttons.size(), 6u);
        // An empty glyph after RemoveGlyphs proves something only if there was a picture before.
        for (TBitBtn* button : buttons)
            ASSERT_FALSE(button->Glyph().Empty()) << button->Name() << " starts with its picture";
        dialog->RemoveGlyphs();
        for (TBitBtn* button : buttons)
            EXPECT_TRUE(button->Glyph().Empty()) << button->Name();
        // The cast gives null for the other looks, so this part runs for the one that has
        // SpeedButton1.
        if (auto* wordPro = dynamic_cast<TW96SpellDlg*>(dialog.get())) {
            EXPECT_FALSE(wordPro->SpeedButton1->Glyph().Empty()) << "speed buttons keep theirs";
        }
        if (auto* inspector = dynamic_cast<TTyrselDlg*>(dialog.get())) {
            EXPECT_EQ(inspector->Image1->Picture().Width(), 100) << "the logo stays";
            EXPECT_EQ(inspector->Image1->Picture().Height(), 32);
        }
    }
}

TEST_F(AbsSpellDialogTest, EnglishLabelsLeaveTheFormsCaptionAndSetTheTablesTexts) {
    struct Case {
        const char* look;
        const char* caption;
        std::function<TControl*(TAbsSpellDialog&)> control;
        const char* formText;
        const char* tableText;
    };
    // These casts are sound because each row calls its function only with a dialog made for the
    // look named in that row.
    auto ms = [](TAbsSpellDialog& d) -> TMSSpellDlg& { return static_cast<TMSSpellDlg&>(d); };
    auto wp = [](TAbsSpellDialog& d) -> TWPSpellDlg& { return static_cast<TWPSpellDlg&>(d); };
    auto w96 = [](TAbsSpellDialog& d) -> TW96SpellDlg& { return static_cast<TW96SpellDlg&>(d); };
    // Each row gives the text the form starts with and the one the label table sets. Often they
    // differ only in the access key, as "&Change All" and "C&hange All"; the last row has the same
    // text twice.
    const Case cases[] = {
        {"TMSSpellDlg", "Spelling", [&](auto& d) { return ms(d).lblFound; },
         "Not in Dictionary:", "In Dictionary:"},
        {"TMSSpellDlg", "Spelling", [&](auto& d) { return ms(d).btnReplaceAll; }, "&Change All",
         "C&hange All"},
        {"TMSSpellDlg", "Spelling", [&](auto& d) { return ms(d).btnOptions; }, "&Options...",
         "&Options"},
        {"TMSSpellDlg", "Spelling", [&](auto& d) { return ms(d).btnUndo; }, "Undo Last",
         "&Undo Last"},
        {"TMSSpellDlg", "Spelling", [&](auto& d) { return ms(d).btnHelp; }, "&Help", "Help"},
        {"TWPSpellDlg", "Spell Checker", [&](auto& d) { return wp(d).lblReplace; },
         "Replace &With:", "Replace &With"},
        {"TWPSpellDlg", "Spell Checker", [&](auto& d) { return wp(d).btnSkipAll; }, "Skip A&lways",
         "Skip &Always"},
        {"TWPSpellDlg", "Spell Checker", [&](auto& d) { return wp(d).lblFound; },
         "Not found:", "Found"},
        {"TW96SpellDlg", "Spelling", [&](auto& d) { return w96(d).btnClose; }, "Close", "&Done"},
        {"TW96SpellDlg", "Spelling", [&](auto& d) { return w96(d).lblFound; },
         "&Word in Question:", "Word Found:"},
        {"TW96SpellDlg", "Spelling", [&](auto& d) { return w96(d).btnSkipAll; }, "S&kip All",
         "Skip &Always"},
        {"TTyrselDlg", "Object Inspector", [&](auto& d) { return d.lblFound; },
         "Not Found:", "Not Found:"},
    };
    for (const Case& c : cases) {
        // A new dialog is made for each row, since setting the language overwrites the form's own
        // texts and they could not be read a second time.
        auto dialog = MakeLook(c.look);
        TControl* control = c.control(*dialog);
        SCOPED_TRACE(std::string(c.look) + "." + control->Name());
        EXPECT_EQ(control->Caption(), c.formText);
        // English is set explicitly although the forms are in English already: that alone must
        // replace the control's text, while the window's caption stays as the form has it.
        dialog->SetLabelLanguage(lgEnglish);
        EXPECT_EQ(dialog->LabelLanguage(), lgEnglish);
        EXPECT_EQ(control->Caption(), c.tableText);
        EXPECT_EQ(dialog->Caption(), c.caption);
    }
}
