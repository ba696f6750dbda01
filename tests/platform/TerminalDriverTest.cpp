/*
 * Drives a TTerminalDriver over a fake terminal and checks both directions: input queued on the
 * fake has to reach forms and controls, and the forms have to appear in the character pictures it
 * receives. A test queues keys or mouse actions, lets Idle, ProcessMessages or a modal loop handle
 * them, and then looks at the controls or the picture. Forms are measured in pixels and the
 * terminal in cells of 8 by 16 pixels, so most expected numbers are conversions between the two.
 * The client area of a form made at cell 1,1 begins there, and its frame is drawn one cell outside
 * it.
 */
#include "TerminalTestSupport.h"

#include "platform/app/Application.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/HelpViewer.h"
#include "platform/terminal/TerminalDriver.h"
#include "tests/platform/InspectorSizedForm.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The driver owns the fake terminal. Terminal is only a pointer into it for queueing input and
// reading pictures, and it dangles once Driver is reset.
struct TerminalDriverTest : ::testing::Test {
    TFakeTerminal* Terminal = nullptr;
    std::unique_ptr<TTerminalDriver> Driver;
    TDisplayDriver* Previous = nullptr;

    void SetUp() override {
        // Must be read before the driver is built, because its constructor installs it as the
        // current display driver.
        Previous = DisplayDriver();
        auto terminal = std::make_unique<TFakeTerminal>();
        // Taken before the move, after which the local pointer is null.
        Terminal = terminal.get();
        Driver = std::make_unique<TTerminalDriver>(std::move(terminal));
    }

    bool AnyScreenShows(const std::string& text) const {
        // Searches all recorded screens, so that text which was visible only for a while, before a
        // dialog closed, is found too.
        for (const std::string& screen : Terminal->Screens)
            if (screen.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// An edit, and an OK button after it in tab order.
struct TDialog {
    // Must stay the first member: members are initialized in the order of their declaration, and
    // the two controls below are placed on this form.
    std::unique_ptr<TForm> Form = MakeForm("Dialog", 1, 1, 30, 6);
    TEdit* Edit = Place<TEdit>(*Form, 1, 1, 12, 1);
    TButton* Ok = Place<TButton>(*Form, 1, 3, 10, 1);
    TDialog() {
        Edit->SetTabStop(true);
        Ok->SetCaption("&OK");
        Ok->SetModalResult(mrOk);
        Ok->SetTabStop(true);
        Ok->SetTabOrder(1);
    }
};

} // namespace

TEST_F(TerminalDriverTest, InstallsItselfForItsLifetime) {
    EXPECT_EQ(DisplayDriver(), Driver.get());
    Terminal->SetSize({100, 37});
    // 100 columns of 8 pixels make 800, and 37 rows of 16 make 592.
    EXPECT_EQ(Driver->ScreenSize(), (TPoint{800, 592}));
    EXPECT_EQ(Screen->Width(), 800);
    Driver.reset();
    EXPECT_EQ(DisplayDriver(), Previous);
}

TEST_F(TerminalDriverTest, TypingTabbingAndEnterWorkAModalDialog) {
    TDialog dialog;
    // All input is queued before ShowModal, which does not return until the Enter at the end
    // presses OK.
    Terminal->Type(U"hé");
    Terminal->Press(TTerminalKey::Tab);
    Terminal->Press(TTerminalKey::Enter);
    EXPECT_EQ(dialog.Form->ShowModal(), mrOk);
    // The edit stores the accented letter as the single byte E9, although it came in as a 32-bit
    // character.
    EXPECT_EQ(dialog.Edit->Text(), "h\xE9");
    // The typed text showed in the edit, and the focus moved to the button before Enter.
    EXPECT_TRUE(AnyScreenShows("║ hé"));
    ASSERT_TRUE(Terminal->Last);
    // The button is at 1,3 in the client area, which begins at cell 1,1, so it is drawn from cell
    // 2,4. The caret and the navy background there show that it had the focus.
    EXPECT_EQ(Terminal->Last->Caret()->Position.Y, 4);
    EXPECT_EQ(Terminal->Last->At(2, 4).Style.Back, clNavy);
    // Every idle point waited for input with the driver's timeout rather than spinning.
    EXPECT_EQ(Terminal->Waits, 4);
}

TEST_F(TerminalDriverTest, AltAndTheAcceleratorPressTheButton) {
    TDialog dialog;
    TTerminalInput alt;
    // The small letter has to match the capital in "&OK". The focus stays in the edit, so the
    // button is pressed by the accelerator alone.
    alt.Character = U'o';
    alt.Alt = true;
    Terminal->Inputs.push_back(alt);
    EXPECT_EQ(dialog.Form->ShowModal(), mrOk);
}

TEST_F(TerminalDriverTest, EachKeyComesDownAndUpWithItsVirtualKeyCodeAndShiftState) {
    TDialog dialog;
    std::vector<std::pair<WORD, TShiftState>> downs, ups;
    dialog.Edit->OnKeyDown = [&](TObject*, WORD& key, TShiftState shift) {
        downs.push_back({key, shift});
    };
    dialog.Edit->OnKeyUp = [&](TObject*, WORD& key, TShiftState shift) {
        ups.push_back({key, shift});
    };
    dialog.Form->Show();
    dialog.Edit->SetFocus();
    Terminal->ThrowWhenEmpty = false;
    // The capital "A" arrives without a shift flag, and the driver has to derive Shift from the
    // letter. The backspace removes the "7" again, so only "aA" is left before the keypad key.
    Terminal->Type(U"aA7\b");
    TTerminalInput keypad;
    keypad.Kind = TTerminalInput::tiKey;
    keypad.Key = TTerminalKey::Keypad;
    keypad.Number = 5;
    keypad.Character = U'5';
    Terminal->Inputs.push_back(keypad);
    // The copy still carries the character "5", yet a function key must not type it: the final
    // text has a single 5, from the keypad. The codes follow from the numbers, 96 + 5 = 101 for
    // the keypad and 111 + 11 = 122 for F11.
    TTerminalInput f11 = keypad;
    f11.Key = TTerminalKey::Function;
    f11.Number = 11;
    Terminal->Inputs.push_back(f11);
    // The caret is at the end of the text, so Delete is reported to the handlers but removes
    // nothing.
    Terminal->Press(TTerminalKey::Delete);
    TTerminalInput ctrlUp;
    ctrlUp.Kind = TTerminalInput::tiKey;
    ctrlUp.Key = TTerminalKey::Up;
    ctrlUp.Ctrl = true;
    Terminal->Inputs.push_back(ctrlUp);
    while (!Terminal->Inputs.empty())
        Driver->Idle();
    const std::vector<std::pair<WORD, TShiftState>> expected = {
        {'A', 0}, {'A', ssShift}, {'7', 0}, {8, 0}, {101, 0}, {122, 0}, {46, 0}, {38, ssCtrl}};
    EXPECT_EQ(downs, expected);
    EXPECT_EQ(ups, expected) << "every key is released right after it was pressed";
    EXPECT_EQ(dialog.Edit->Text(), "aA5");
}

TEST_F(TerminalDriverTest, ClicksReachTheControlAndTheListItemDrawnUnderTheMouse) {
    auto form = MakeForm("List", 1, 1, 30, 8);
    auto* edit = Place<TEdit>(*form, 0, 0, 10, 1);
    auto* list = Place<TListBox>(*form, 0, 2, 12, 4);
    // Deliberately not the 16 pixels of a row. The list draws one item per row, so a click must be
    // resolved by rows: the middle of row 2 is 40 pixels down, and dividing that by 13 would give
    // row 3 and the wrong item.
    list->SetItemHeight(13);
    for (const char* item : {"zero", "one", "two", "three", "four", "five", "six"})
        list->Items().Add(item);
    int doubleClicks = 0;
    list->OnDblClick = [&](TObject*) { ++doubleClicks; };
    form->Show();
    edit->SetFocus();
    list->SetTopIndex(2);
    Terminal->ThrowWhenEmpty = false;

    // Row 2 of the list (grid row 1 + 2 + 2) shows "four".
    Terminal->Click(3, 5);
    Driver->Idle();
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_TRUE(list->Focused());
    // Grid row 3 is the first row of the list, which shows item 2 because that is the top index.
    Terminal->Click(3, 3, true);
    Driver->Idle();
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(doubleClicks, 1);
    // A click in the edit puts its caret under the mouse.
    edit->SetText("abcdef");
    // The edit begins at grid column 1, so column 4 is three characters in.
    Terminal->Click(4, 1);
    Driver->Idle();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->CaretPos(), 3);
    // A click on the last cell of a tab chooses that tab.
    auto* tabs = Place<TTabSet>(*form, 14, 0, 16, 1);
    tabs->Tabs().Add("ONE.PAS"); // cells 16..24 of the grid, after the 5-pixel margin
    tabs->Tabs().Add("B");       // cells 25..27
    tabs->SetTabIndex(0);
    // Column 27 is the last cell of the second tab. A tab width that came out one cell short would
    // miss it.
    Terminal->Click(27, 1);
    Driver->Idle();
    EXPECT_EQ(tabs->TabIndex(), 1);
}

TEST_F(TerminalDriverTest, TheCloseBoxClosesAndTheFrameBringsAFormForward) {
    auto back = MakeForm("Back", 1, 1, 12, 3);
    auto front = MakeForm("Front", 16, 1, 12, 3);
    back->Show();
    front->Show();
    Terminal->ThrowWhenEmpty = false;
    // The front form was shown last and is active, so the change of the active form can only come
    // from this click.
    Terminal->Click(3, 0); // the back form's caption
    Driver->Idle();
    EXPECT_EQ(Screen->ActiveForm(), back.get());
    // The client area of this form covers columns 16 to 27, so its frame runs from 15 to 28 and
    // the close box sits just inside the right corner. It works although the back form is now the
    // active one.
    Terminal->Click(27, 0); // the front form's close box
    Driver->Idle();
    EXPECT_FALSE(front->Visible());
}

TEST_F(TerminalDriverTest, ABusyProgramIsRepaintedEveryFewTensOfMillisecondsAndTakesInput) {
    TDialog dialog;
    dialog.Form->Show();
    dialog.Edit->SetFocus();
    Terminal->Burst = true;
    Terminal->ThrowWhenEmpty = false;
    Terminal->Type(U"x");
    auto start = std::chrono::steady_clock::now();
    long passes = 0;
    // The steady clock cannot be set back, so the loop lasts its 100 milliseconds whatever happens
    // to the system time.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(100)) {
        Application->ProcessMessages();
        ++passes;
    }
    // Far fewer paintings than passes, but more than one: progress shows.
    EXPECT_GE(Terminal->Shows, 2);
    // The limit is computed from RepaintInterval and so follows a change of that constant. The
    // extra 2 leaves room for a first painting and for a last pass that ends late.
    EXPECT_LE(Terminal->Shows, 100 / TTerminalDriver::RepaintInterval.count() + 2);
    EXPECT_GT(passes, 10 * Terminal->Shows);
    EXPECT_EQ(dialog.Edit->Text(), "x");
    EXPECT_EQ(Terminal->Waits, 0);
}

TEST_F(TerminalDriverTest, AControlsRepaintShowsItAtOnceButNeverFloodsTheTerminal) {
    TDialog dialog;
    dialog.Form->Show();
    Terminal->ThrowWhenEmpty = false;
    // Without this pause the first request could come too soon after an earlier painting and be
    // put off, and the check for one showing would fail.
    std::this_thread::sleep_for(TTerminalDriver::RepaintSoonest);
    dialog.Edit->SetText("now");
    dialog.Edit->Repaint();
    EXPECT_EQ(Terminal->Shows, 1);
    EXPECT_NE(Terminal->Last->Text().find("now"), std::string::npos);
    // Right after a painting a request waits for a message pass that comes RepaintSoonest
    // after it.
    dialog.Edit->SetText("soon");
    dialog.Edit->Repaint();
    EXPECT_EQ(Terminal->Shows, 1);
    // This pass comes before RepaintSoonest is over, so it must not paint. The request is kept,
    // however: the pass after the next pause paints without another call to Repaint.
    Application->ProcessMessages();
    EXPECT_EQ(Terminal->Shows, 1);
    std::this_thread::sleep_for(TTerminalDriver::RepaintSoonest);
    Application->ProcessMessages();
    EXPECT_EQ(Terminal->Shows, 2);
    EXPECT_NE(Terminal->Last->Text().find("soon"), std::string::npos);
}

TEST_F(TerminalDriverTest, ResizingTheTerminalRedrawsAtItsNewSize) {
    auto form = MakeForm("Sized", 1, 1, 10, 2);
    form->Show();
    Terminal->ThrowWhenEmpty = false;
    Driver->Idle();
    EXPECT_EQ(Terminal->Last->Width(), 40);
    // Changing the size is not enough. The driver learns of it from the resize input queued below,
    // as it would from a real terminal.
    Terminal->SetSize({60, 20});
    TTerminalInput resize;
    resize.Kind = TTerminalInput::tiResize;
    Terminal->Inputs.push_back(resize);
    Driver->Idle();
    EXPECT_EQ(Terminal->Last->Width(), 60);
    EXPECT_EQ(Terminal->Last->Height(), 20);
}

TEST_F(TerminalDriverTest, HelpOpensInAScrollableViewerThatEscCloses) {
    THelpTopic topic;
    topic.Title = "Tyrsel Options";
    for (int i = 1; i <= 40; ++i)
        topic.Lines.push_back("line " + std::to_string(i));
    TDialog dialog;
    dialog.Form->Show();
    // Returns while the viewer is open, so the viewer is worked through the driver like any other
    // form.
    Driver->ShowHelp(topic);
    THelpViewer* viewer = Driver->HelpViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Screen->ActiveForm(), viewer);
    // A window that keeps itself in front, as a waiting spelling dialog does, stays behind it.
    Screen->BringToFront(dialog.Form.get());
    EXPECT_EQ(Screen->VisibleForms().front(), viewer);
    Terminal->ThrowWhenEmpty = false;
    Terminal->Press(TTerminalKey::Down);
    Driver->Idle();
    Terminal->Press(TTerminalKey::PageDown);
    Driver->Idle();
    const int rows = viewer->Text().Rows();
    EXPECT_EQ(viewer->Text().TopLine(), 1 + rows);
    Driver->Repaint();
    EXPECT_NE(Driver->Picture().Text().find("Help: Tyrsel Options"), std::string::npos);
    EXPECT_NE(Driver->Picture().Text().find("line " + std::to_string(2 + rows)), std::string::npos);
    EXPECT_EQ(Driver->Picture().Text().find("line 1 "), std::string::npos);

    Terminal->Press(TTerminalKey::Escape);
    Driver->Idle();
    // The viewer is looked for only after this further message pass. The local pointer to it is
    // not used from here on.
    Application->ProcessMessages();
    EXPECT_EQ(Driver->HelpViewer(), nullptr);
    EXPECT_EQ(Screen->ActiveForm(), dialog.Form.get());
}

namespace {

class TInspectorForm : public TInspectorSizedForm {
public:
    TInspectorForm() : TInspectorSizedForm(nullptr) {
        SetCaption("Object Inspector");
        // In pixels: 8 and 16 put the form at cell 1,1. The least height and the fixed width that
        // the tests run into come from the base class.
        SetBounds(8, 16, 197, 380);
    }
};

TTerminalInput AltSpace() {
    TTerminalInput input;
    input.Character = U' ';
    input.Alt = true;
    return input;
}

} // namespace

TEST_F(TerminalDriverTest, TheMouseMovesAFormByItsCaptionAndSizesItByItsBorderWithinItsLimits) {
    Terminal->SetSize({80, 30});
    Terminal->ThrowWhenEmpty = false;
    TInspectorForm form;
    form.Show();
    // A single Idle handles the whole drag, from pressing the button to letting it go. Each
    // gesture begins where the one before left the edge, so their order cannot be changed.
    auto gesture = [&](TPoint from, TPoint to) {
        Terminal->Drag(from, to);
        Driver->Idle();
    };
    // Its frame takes the cells 1..26 by 1..24.
    gesture({5, 1}, {10, 3});
    // Five columns to the right add 40 pixels to 8, and two rows down add 32 to 16.
    EXPECT_EQ(form.Left(), 48);
    EXPECT_EQ(form.Top(), 48);
    gesture({10, 26}, {10, 28}); // the bottom edge, two rows down
    EXPECT_EQ(form.Height(), 412);
    gesture({31, 10}, {40, 10}); // the right edge: the width is fixed
    EXPECT_EQ(form.Width(), 197);
    gesture({10, 28}, {10, 12}); // never lower than its least height
    EXPECT_EQ(form.Height(), 380);
    // The least height has put the bottom edge back on row 26, which is why the drag starts there
    // and not on row 28.
    gesture({10, 26}, {10, 45}); // as high as the terminal's rows allow, its top where it was
    EXPECT_EQ(form.Height(), 416);
    Driver->Repaint();
    // The left edge at 48 pixels is column 6, and the six cells before it are blanks of one byte,
    // so the byte position equals the column. The bottom edge in the next check is on row 29, the
    // last of the 30.
    EXPECT_EQ(Driver->Picture().RowText(3).find("╔═ Object Inspector"), 6u);
    EXPECT_EQ(Driver->Picture().RowText(29).find("╚═══"), 6u);
    EXPECT_EQ(form.Left(), 48) << "sizing from the bottom leaves the place";
}

TEST_F(TerminalDriverTest, TheWindowMenuMovesSizesAndClosesAFormFromTheKeyboard) {
    Terminal->SetSize({80, 30});
    Terminal->ThrowWhenEmpty = false;
    TInspectorForm form;
    bool closed = false;
    // The handler leaves the close action as it is, so the form is hidden, as the last check
    // expects.
    form.OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    form.Show();
    // One Idle per key, because each key depends on what the one before did: opened the menu,
    // moved its bar or began sizing.
    auto keys = [&](const std::vector<TTerminalInput>& inputs) {
        for (const TTerminalInput& input : inputs) {
            Terminal->Inputs.push_back(input);
            Driver->Idle();
        }
    };
    auto key = [](TTerminalKey k) {
        TTerminalInput input;
        input.Kind = TTerminalInput::tiKey;
        input.Key = k;
        return input;
    };
    auto letter = [](char32_t c) {
        TTerminalInput input;
        input.Character = c;
        return input;
    };
    keys({AltSpace()});
    Driver->Repaint();
    // Under the caption, right of the form's left frame (bytes: a blank and a frame line).
    EXPECT_EQ(Driver->Picture().RowText(3).find("║│ Move  │"), 1u);
    EXPECT_EQ(Driver->Picture().RowText(4).find("║│ Size  │"), 1u);
    EXPECT_EQ(Driver->Picture().RowText(5).find("║│ Close │"), 1u);
    // Size by the arrows, then Esc puts it back.
    keys({key(TTerminalKey::Down), key(TTerminalKey::Enter), key(TTerminalKey::Down),
          key(TTerminalKey::Down), key(TTerminalKey::Right)});
    EXPECT_EQ(form.Height(), 412);
    EXPECT_EQ(form.Width(), 197);
    Driver->Repaint();
    EXPECT_NE(Driver->Picture().RowText(29).find("Size: the arrow keys"), std::string::npos);
    keys({key(TTerminalKey::Escape)});
    EXPECT_EQ(form.Height(), 380);
    // Move by its letter; Enter keeps the place.
    keys({AltSpace(), letter(U'm'), key(TTerminalKey::Right), key(TTerminalKey::Right),
          key(TTerminalKey::Down), key(TTerminalKey::Enter)});
    // Two columns to the right make 8 + 16 = 24, and one row down makes 16 + 16 = 32.
    EXPECT_EQ(form.Left(), 24);
    EXPECT_EQ(form.Top(), 32);
    // Keys reach the form again, and Close asks it to close.
    keys({AltSpace(), letter(U'c')});
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form.Visible());
}

TEST_F(TerminalDriverTest, TheWindowMenuOffersWhatTheFormHas) {
    Terminal->ThrowWhenEmpty = false;
    auto dialog = MakeForm("Dialog", 1, 1, 30, 6); // a single frame with a system menu
    dialog->Show();
    // Paints first, so that the returned text shows the state after the last key and not an older
    // picture.
    auto shown = [&] {
        Driver->Repaint();
        return Driver->Picture().Text();
    };
    Terminal->Inputs.push_back(AltSpace());
    Driver->Idle();
    EXPECT_NE(shown().find("│ Move  │"), std::string::npos);
    EXPECT_NE(shown().find("│ Close │"), std::string::npos);
    // The form has a single frame that cannot be sized, so the menu leaves the entry out.
    EXPECT_EQ(shown().find("Size"), std::string::npos);
    Terminal->Press(TTerminalKey::Escape);
    Driver->Idle();
    EXPECT_EQ(shown().find("Move"), std::string::npos);
    EXPECT_TRUE(dialog->Visible()) << "Esc closed the menu, not the form";
    // A form without a frame has no window menu: it cannot be moved.
    dialog->SetBorderStyle(bsNone);
    Terminal->Inputs.push_back(AltSpace());
    Driver->Idle();
    EXPECT_EQ(shown().find("Move"), std::string::npos);
}

TEST_F(TerminalDriverTest, DraggingOverTheEditorSelectsAndScrollsPastItsLastRow) {
    Terminal->ThrowWhenEmpty = false;
    auto form = MakeForm("Review", 1, 1, 30, 4);
    auto* editor = Place<TOvcCustomEditor>(*form, 0, 0, 30, 3);
    editor->SetText("one two three\r\nfour five\r\nsix\r\nseven\r\neight");
    form->Show();
    editor->SetFocus();
    Terminal->Drag({5, 1}, {5, 2}); // from "two" to "five"
    Driver->Idle();
    EXPECT_EQ(editor->SelectionStart(), (EditorPoint{1, 5}));
    EXPECT_EQ(editor->SelectionEnd(), (EditorPoint{2, 5}));
    // Below the editor the selection goes on and the view follows.
    Terminal->Drag({1, 1}, {3, 5});
    Driver->Idle();
    EXPECT_EQ(editor->SelectionStart(), (EditorPoint{1, 1}));
    EXPECT_EQ(editor->SelectionEnd(), (EditorPoint{5, 3}));
    EXPECT_EQ(editor->TopLine(), 3);
}
