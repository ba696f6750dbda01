/*
 * Runs a test form, message boxes and small dialogs under a script of user actions and checks the
 * focus, text, modal results and handler calls that follow. Steps are queued on a TScriptedUser
 * first and are carried out only inside Run, which executes a piece of program code and feeds it
 * the next step when that code waits for input. Outside a modal loop one WaitMessage uses up one
 * step, so many tests call Run as often as they queued steps. Run returns false when the script
 * fails, and Failure then holds the reason. The form notes its handler calls in Calls, which the
 * tests compare by exact text and order.
 */
#include "TestForm.h"

#include "platform/MessageBoxes.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"

#include <gtest/gtest.h>

#include <memory>

// Each test gets its own form and script, but the message box log outlives a test, so SetUp
// empties it and a test can count its entries from zero. The form is built by its member
// initializer, before SetUp runs, and its creation already leaves "FormCreate" in Calls.
class ScriptedUserTest : public ::testing::Test {
protected:
    // Matches a whole entry. Entries that carry an argument, such as "cbProjectClick:off", are not
    // found by the handler's bare name.
    bool Called(const std::string& call) const {
        return std::find(form->Calls.begin(), form->Calls.end(), call) != form->Calls.end();
    }
    void SetUp() override { ClearMessageBoxLog(); }
    std::unique_ptr<TTestForm> form = std::make_unique<TTestForm>(nullptr);
    TScriptedUser user;
};

TEST_F(ScriptedUserTest, AModalFormReturnsTheModalResultOfItsButton) {
    // A null call means that the case checks only the modal result and that the form is hidden
    // again.
    struct Case {
        const char* what;
        std::function<void(TScriptedUser&)> steps;
        TModalResult expected;
        const char* call;
    };
    const Case cases[] = {
        {"click OK", [](TScriptedUser& u) { u.Click("TestForm", "btnOk"); }, mrOk, nullptr},
        {"Esc presses Cancel", [](TScriptedUser& u) { u.Press(VK_ESCAPE); }, mrCancel,
         "btnCloseClick"},
        {"the close box", [](TScriptedUser& u) { u.Close("Test Form"); }, mrCancel, "FormClose"},
        {"caption click", [](TScriptedUser& u) { u.ClickCaption("OK"); }, mrOk, nullptr},
    };
    for (const Case& c : cases) {
        // All cases share one form, so an entry left by an earlier case would satisfy a later
        // check.
        form->Calls.clear();
        c.steps(user);
        // Reset for each case, so that the result of the previous case cannot pass for this one.
        TModalResult result = mrNone;
        ASSERT_TRUE(user.Run([&] { result = form->ShowModal(); }))
            << c.what << ": " << user.Failure();
        EXPECT_EQ(result, c.expected) << c.what;
        EXPECT_FALSE(form->Visible()) << c.what;
        if (c.call) {
            EXPECT_NE(std::find(form->Calls.begin(), form->Calls.end(), c.call), form->Calls.end())
                << c.what;
        }
    }
}

TEST_F(ScriptedUserTest, EnterPressesTheDefaultButtonOrTheFocusedOne) {
    form->Show();
    user.Press(VK_RETURN);
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_TRUE(Called("btnReplaceClick")) << "focus in the edit: the Default button";
    EXPECT_FALSE(Called("btnCloseClick"));

    form->btnClose->SetFocus();
    user.Press(VK_RETURN);
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(form->Calls.back(), "btnCloseClick") << "focus on a button: that button";
}

TEST_F(ScriptedUserTest, AcceleratorsPressTheirButtonsAndFocusForLabels) {
    form->Show();
    form->memNotes->SetFocus();
    // Five steps are queued here, counting Do and Type as one each, and the loop below runs five
    // idle points to use them up. The move to btnOk has to come before the plain "e": with the
    // focus still in an edit the letter would be typed as text.
    user.Press('R', ssAlt) // Alt+R: &Replace
        .Press('W', ssAlt) // Alt+W: the label &Word: focuses edtWord
        .Do("tab to a button", [&] { form->btnOk->SetFocus(); })
        .Type("e")          // a plain letter on a button: Check &Entire Project
        .Press('O', ssAlt); // the group box &Options focuses its first control
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_TRUE(Called("btnReplaceClick"));
    // The last entry shows that the letter toggled the check box, which had been on. Alt+O comes
    // later but adds no entry, since it only moves the focus.
    EXPECT_EQ(form->Calls.back(), "cbProjectClick:off");
    EXPECT_EQ(form->ActiveControl(), form->cbBackup);
    EXPECT_EQ(form->memNotes->Text(), "one\r\ntwo\r\nthree") << "no key typed into the memo";
}

TEST_F(ScriptedUserTest, TabAndTheNextControlRequestFollowTheTabOrder) {
    form->Show();
    EXPECT_EQ(form->ActiveControl(), form->edtWord) << "the first control takes the focus";
    // From edtWord the two Tabs go to memNotes and to the control after it, and Shift+Tab comes
    // back to memNotes.
    user.Press(VK_TAB).Press(VK_TAB).Press(VK_TAB, ssShift);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(form->ActiveControl(), form->memNotes);

    // The request posted by a handler takes effect at the next message pass.
    form->btnHelp->SetFocus();
    // A posted message only joins the queue, so the focus is still on btnHelp until
    // ProcessMessages runs. The SendMessage calls further down take effect before they return and
    // need no pass.
    PostMessage(form->Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form->ActiveControl(), form->btnHelp);
    Application->ProcessMessages();
    EXPECT_EQ(form->ActiveControl(), form->ScrollBar1);
    // Controls on hidden pages and disabled ones are passed over.
    form->edtAdvanced->SetEnabled(false);
    SendMessage(form->Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form->ActiveControl(), form->Notebook1->PageAt(1)->Controls(0));
    SendMessage(form->Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form->ActiveControl(), form->TabbedNotebook1);
    SendMessage(form->Handle(), WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form->ActiveControl(), form->seSuggestions);
    // With 1 as its first parameter the request goes backwards, so it undoes the step from
    // TabbedNotebook1 to seSuggestions.
    SendMessage(form->Handle(), WM_NEXTDLGCTL, 1, 0);
    EXPECT_EQ(form->ActiveControl(), form->TabbedNotebook1);
}

TEST_F(ScriptedUserTest, ArrowsInASingleLineEditMoveTheCaretNotTheFocus) {
    form->Show();
    // "teh" is all selected on entry: Down goes to its end, Up one back.
    user.Press(VK_DOWN).Press(VK_UP).Type("x");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(form->ActiveControl(), form->edtWord);
    // Down puts the caret at 3 and Up at 2, so the "x" lands between "te" and "h". Had either
    // arrow moved the focus, the edit would still read "teh".
    EXPECT_EQ(form->edtWord->Text(), "texh");
}

TEST_F(ScriptedUserTest, OnExitSeesTheControlThatReceivesTheFocus) {
    form->Show();
    user.Select("TestForm", "lstSuggest", 2);
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    // The exit handler records the active control while it runs. It must already be the list, so
    // the focus changes before OnExit is called and not after it.
    EXPECT_EQ(form->FocusAtExit, form->lstSuggest);
    EXPECT_EQ(form->Calls,
              (std::vector<std::string>{"FormCreate", "edtWordExit", "lstSuggestClick:2"}));
}

TEST_F(ScriptedUserTest, TypingKeysAndListsWorkAsForAPerson) {
    form->Show();
    form->Calls.clear();
    // Entering the edit selected its text, so typing replaces it.
    user.Type("th").Press(VK_LEFT, ssShift).Type("E");
    user.DoubleClickItem("TestForm", "lstSuggest", 3);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(form->edtWord->Text(), "tE");
    EXPECT_TRUE(form->edtWord->Modified);
    // A typed letter makes two entries, the change and then the key up. "t" takes 0 and 1, "h"
    // takes 2 and 3, so the key up of Shift+Left stands at 4 and "E" follows at 5 and 6. Key codes
    // are those of the key, not the character: 84 is the T key for a small "t".
    EXPECT_EQ(form->Calls[0], "edtWordChange:t");
    EXPECT_EQ(form->Calls[1], "edtWordKeyUp:84/0");
    EXPECT_EQ(form->Calls[4], "edtWordKeyUp:37/1") << "key up carries the shift state";
    EXPECT_EQ(form->Calls[5], "edtWordChange:tE");
    EXPECT_EQ(form->Calls[6], "edtWordKeyUp:69/1");
    // Taken from the end: the edit is left first, then the first click selects the item, and the
    // double click is reported last.
    std::vector<std::string> tail(form->Calls.end() - 3, form->Calls.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"edtWordExit", "lstSuggestClick:3", "lstSuggestDblClick"}));
    EXPECT_EQ(form->lstSuggest->ItemIndex(), 3);

    // A speed button acts without taking the focus.
    user.Click("TestForm", "btnA");
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(form->Calls.back(), "AccentClick:\xE1");
    EXPECT_EQ(form->ActiveControl(), form->lstSuggest);
}

TEST_F(ScriptedUserTest, ABoxAnsweredByTheScriptReturnsThatAnswerAndIsLogged) {
    // The answer is queued before the box exists. MessageDlg waits for input in its own modal
    // loop, and there the step finds the box and presses its button.
    user.Answer("No");
    int answer = mrNone;
    ASSERT_TRUE(user.Run([&] {
        answer = MessageDlg("Overwrite?", mtConfirmation, {mbYes, mbNo}, 0);
    })) << user.Failure();
    EXPECT_EQ(answer, mrNo);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Request.Text, "Overwrite?");
    EXPECT_EQ(MessageBoxLog()[0].Answer, mrNo);
    EXPECT_EQ(Screen->ActiveForm(), nullptr) << "the box is gone";

    // A script that succeeded can be given more steps and run again.
    user.Press(VK_RETURN);
    ASSERT_TRUE(user.Run([&] { answer = MessageBox("Line one\rLine two", "Tyrsel", MB_YESNO); }));
    EXPECT_EQ(answer, IDYES) << "Enter presses the first button";
}

TEST_F(ScriptedUserTest, AnIdlePointWithNoStepLeftFailsAtOnceWithWhatShows) {
    TForm other(nullptr);
    other.SetCaption("Behind");
    other.Show();
    // The script is empty, so the first wait inside ShowModal ends the run. ShowModal is left
    // without a modal result, yet it has to hide its form and enable the window behind it, as the
    // checks below require.
    EXPECT_FALSE(user.Run([&] { form->ShowModal(); }));
    EXPECT_NE(user.Failure().find("script has no step left"), std::string::npos) << user.Failure();
    EXPECT_NE(user.Failure().find("TTestForm TestForm 'Test Form' (active), focus on edtWord"),
              std::string::npos)
        << user.Failure();
    EXPECT_NE(user.Failure().find("'Behind' (disabled)"), std::string::npos) << user.Failure();
    EXPECT_FALSE(form->Visible()) << "the modal loop cleaned up on the way out";
    EXPECT_TRUE(other.Enabled()) << "and enabled the other windows again";
    EXPECT_FALSE(user.Run([] { Application->ProcessMessages(); }))
        << "a failed script stays failed";
}

TEST_F(ScriptedUserTest, AStepThatNoPersonCouldTakeFails) {
    struct Case {
        std::function<void(TScriptedUser&)> steps;
        const char* expected;
    };
    const Case cases[] = {
        {[](TScriptedUser& u) { u.Click("TestForm", "btnReplace"); }, "btnReplace is disabled"},
        {[](TScriptedUser& u) { u.Click("TestForm", "btnNone"); }, "has no control btnNone"},
        {[](TScriptedUser& u) { u.Click("Nowhere", "btnOk"); }, "no form Nowhere is showing"},
        {[](TScriptedUser& u) { u.Click("TestForm", "edtAdvanced"); },
         "edtAdvanced is not visible"},
        {[](TScriptedUser& u) { u.Answer("OK"); }, "no message box is showing"},
        {[](TScriptedUser& u) { u.Select("TestForm", "lstSuggest", 9); }, "has no item 9"},
        {[](TScriptedUser& u) { u.When("the word is typed", [] { return false; }).Type("x"); },
         "next step waits for: the word is typed"},
    };
    // The first case relies on this. It comes before the loop because all the cases share the
    // form.
    form->btnReplace->SetEnabled(false);
    form->Show();
    for (const Case& c : cases) {
        // A failed script cannot be used again, so each case needs its own.
        TScriptedUser fresh;
        c.steps(fresh);
        EXPECT_FALSE(fresh.Run([] { Application->WaitMessage(); }));
        EXPECT_NE(fresh.Failure().find(c.expected), std::string::npos) << fresh.Failure();
    }
}

TEST_F(ScriptedUserTest, AStepWithAConditionRunsWhileTheProgramIsBusy) {
    int passes = 0;
    bool stopped = false;
    // A step with a condition does not need an idle point: it is also tried during
    // ProcessMessages. The counter is raised before the pass, so the condition first holds in pass
    // 100, where the step ends the loop and the count stays at exactly 100.
    user.When("a hundred passes went by", [&] { return passes >= 100; }).Do("stop", [&] {
        stopped = true;
    });
    ASSERT_TRUE(user.Run([&] {
        while (!stopped) {
            ++passes;
            Application->ProcessMessages();
        }
    })) << user.Failure();
    EXPECT_EQ(passes, 100);

    // The loop below has no exit of its own. Only the driver's limit on passes without a wait can
    // end it, and Run then returns false although the function never finished.
    user.Driver().BusyLimit = 1000;
    EXPECT_FALSE(user.Run([] {
        while (true)
            Application->ProcessMessages();
    }));
    EXPECT_NE(user.Failure().find("1000 message passes without waiting"), std::string::npos);
}

TEST_F(ScriptedUserTest, ModalWindowsShutOutTheOthers) {
    form->Show();
    user.Click("TestForm", "btnReplace");
    int answer = mrNone;
    // The click was queued while the form was still enabled, but it is carried out at the box's
    // first idle point, when the box has disabled the form. The failure then has to end the box
    // and enable the form again.
    EXPECT_FALSE(user.Run([&] { answer = MessageDlg("Busy", mtInformation, {mbOK}, 0); }));
    EXPECT_NE(user.Failure().find("form TestForm is disabled, behind a modal window"),
              std::string::npos)
        << user.Failure();
    EXPECT_TRUE(form->Enabled());
}

TEST_F(ScriptedUserTest, AnExceptionInAHandlerIsReportedInAnErrorBox) {
    form->Show();
    form->btnReplace->OnClick = [](TObject*) {
        throw EConvertError("'x' is not a valid integer value");
    };
    // One Run is enough for both steps: the click raises the exception, the error box waits in its
    // own loop, and that wait takes the answer. The logged text ends in a full stop that the
    // exception's text does not have.
    user.Click("TestForm", "btnReplace").Answer("OK");
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(MessageBoxLog()[0].Request.Text, "'x' is not a valid integer value.");
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
}

TEST_F(ScriptedUserTest, AnAcceleratorSharedByTwoControlsMovesTheFocusBetweenThemAndPressesNone) {
    TForm dialog(nullptr);
    dialog.SetCaption("Spell Checker");
    std::vector<std::string> pressed;
    auto button = [&](const std::string& caption, int tabOrder) {
        auto* b = new TButton(&dialog);
        b->SetParent(&dialog);
        b->SetCaption(caption);
        b->SetBounds(10, 10 + 30 * tabOrder, 90, 25);
        b->SetTabOrder(tabOrder);
        // The caption is copied because the parameter is gone once the helper returns, while the
        // handler runs later. The list is captured by reference and outlives the run.
        b->OnClick = [&pressed, caption](TObject*) { pressed.push_back(caption); };
        return b;
    };
    auto* edit = new TEdit(&dialog);
    edit->SetParent(&dialog);
    edit->SetTabOrder(0);
    TButton* replace = button("&Replace", 1);
    TButton* add = button("&Add", 2);
    button("Skip &Once", 3);
    TButton* skipAll = button("Skip &Always", 4);
    TButton* close = button("Close", 5);
    close->SetCancel(true);
    dialog.Show();
    std::vector<TWinControl*> focus;
    auto look = [&] { focus.push_back(dialog.ActiveControl()); };
    // A look after each key records where that key left the focus. From the edit, Alt+A goes to
    // Add, then to Skip Always, and then round to Add again, and none of the three adds to
    // pressed.
    user.Press('A', ssAlt).Do("look", look).Press('A', ssAlt).Do("look", look);
    user.Press('A', ssAlt).Do("look", look);
    // A letter that only one control has presses it; Esc presses the Cancel button.
    user.Press('R', ssAlt).Do("look", look).Press(VK_ESCAPE);
    // Nine steps are queued, five keys and four looks. Asking for the steps left avoids a count
    // that would have to change with the script.
    while (user.StepsLeft() > 0)
        ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_EQ(focus, (std::vector<TWinControl*>{add, skipAll, add, replace}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"&Replace", "Close"}));
    EXPECT_FALSE(edit->Focused());
}

TEST_F(ScriptedUserTest, AFormWithoutACloseBoxCannotBeClosedByTheScript) {
    for (TFormBorderStyle border : {bsDialog, bsNone}) {
        TForm dialog(nullptr);
        dialog.SetName("MainForm");
        dialog.SetBorderStyle(border);
        // Each form lacks one of the two things a close box needs: the first has a border but no
        // system menu icon, the second has the icon but no border.
        dialog.BorderIcons = border == bsNone ? TBorderIcons{biSystemMenu} : 0;
        TScriptedUser fresh;
        fresh.Close("MainForm");
        EXPECT_FALSE(fresh.Run([&] { dialog.ShowModal(); }));
        EXPECT_NE(fresh.Failure().find("form MainForm has no close box"), std::string::npos)
            << fresh.Failure();
    }
}

TEST_F(ScriptedUserTest, DraggingOverAnEditSelectsFromWhereTheButtonWentDown) {
    form->Show();
    const int line = FontLineHeight(form->memNotes->Font());
    // "one\r\ntwo\r\nthree": from behind "o" on the first line to behind "tw" on the second.
    user.Drag("TestForm", "memNotes", {2 + 8 + 1, 2}, {2 + 16 + 1, line + 2});
    ASSERT_TRUE(user.Run([] { Application->WaitMessage(); })) << user.Failure();
    EXPECT_TRUE(form->memNotes->Focused());
    EXPECT_EQ(form->memNotes->SelText(), "ne\r\ntw");
}
