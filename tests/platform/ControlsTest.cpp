/*
 * Drives the controls from code, by their methods and by window messages, and checks the state
 * that results. Tests put a form on the stack and give it as owner to the controls made with new,
 * so nothing is deleted by hand and everything goes with the form. Event handlers count or record
 * calls, which separates a change made by the program from one made as a user would make it.
 * Screen and Application are shared by all tests, so a form must be gone at the end of its test.
 * Positions and sizes are exact and follow from the font, frame and screen measures.
 */
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/TaskWindows.h"
#include "platform/classes/Canvas.h"
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/SpinEdit.h"
#include "tests/platform/InspectorSizedForm.h"

#include <gtest/gtest.h>

TEST(ControlsTest, EditSelectionAndReplacement) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    std::vector<std::string> changes;
    edit->OnChange = [&](TObject*) { changes.push_back(edit->Text()); };

    edit->SetText("Hello, wrold");
    EXPECT_FALSE(edit->Modified) << "text set by the program is unchanged text";
    // Offsets count from 0: "Hello, " fills 0 to 6, so the five characters from 7 are "wrold". Six
    // characters replace them, which puts the caret at 7 + 6 = 13.
    edit->SetSelStart(7);
    edit->SetSelLength(5);
    EXPECT_EQ(edit->SelText(), "wrold");
    edit->SetSelText("world!");
    EXPECT_EQ(edit->Text(), "Hello, world!");
    EXPECT_TRUE(edit->Modified);
    EXPECT_EQ(edit->SelStart(), 13) << "the caret ends after the new text";
    EXPECT_EQ(edit->SelLength(), 0);
    // The caret stands at 13, the end of the text, so no length is left to select.
    edit->SetSelLength(100);
    EXPECT_EQ(edit->SelLength(), 0) << "a selection never passes the end of the text";
    EXPECT_EQ(changes, (std::vector<std::string>{"Hello, wrold", "Hello, world!"}));

    // The same through the edit messages.
    SendMessage(edit->Handle(), EM_SETSEL, 0, 5);
    SendMessage(edit->Handle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("Howdy"));
    EXPECT_EQ(edit->Text(), "Howdy, world!");
    // Room for five characters and the terminating zero. WM_GETTEXT cuts the text to fit and
    // returns the count without the zero.
    char buffer[6];
    EXPECT_EQ(
        SendMessage(edit->Handle(), WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)),
        5);
    EXPECT_STREQ(buffer, "Howdy");
    EXPECT_EQ(SendMessage(edit->Handle(), WM_GETTEXTLENGTH, 0, 0), 13);
    SendMessage(edit->Handle(), EM_SETMODIFY, 0, 0);
    EXPECT_FALSE(edit->Modified);
}

TEST(ControlsTest, MemoLinesAndTheLineOfACharacter) {
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    // Exactly three lines high, on which the scroll position below depends.
    memo->SetBounds(0, 0, 200, 3 * FontLineHeight(memo->Font()));
    memo->Lines().Assign(std::vector<std::string>{"alpha", "beta", "gamma", "delta", "epsilon"});
    EXPECT_EQ(memo->Text(), "alpha\r\nbeta\r\ngamma\r\ndelta\r\nepsilon");
    EXPECT_EQ(memo->Lines().Count(), 5);
    memo->SetText("one\r\ntwo\r\n");
    EXPECT_EQ(memo->Lines().Count(), 2) << "the empty line after the last line end does not count";
    memo->Lines().Assign(std::vector<std::string>{"alpha", "beta", "gamma", "delta", "epsilon"});

    int delta = memo->LineIndex(3);
    // The two characters of each line end count: 7 for "alpha", 6 for "beta" and 7 for "gamma"
    // give 20, where "delta" starts.
    EXPECT_EQ(delta, 5 + 2 + 4 + 2 + 5 + 2);
    EXPECT_EQ(memo->LineFromChar(delta + 2), 3);
    memo->SetSelStart(delta + 1);
    EXPECT_EQ(SendMessage(memo->Handle(), EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 3)
        << "-1: the caret's line";
    EXPECT_EQ(memo->FirstVisibleLine(), 0);
    SendMessage(memo->Handle(), EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(memo->FirstVisibleLine(), 1) << "three lines fit, so line 3 shows at the bottom";
    EXPECT_EQ(SendMessage(memo->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    memo->Lines().Put(1, "BETA");
    EXPECT_EQ(memo->LineText(1), "BETA");
}

TEST(ControlsTest, AMemoWithWordWrapCountsAndMovesOnItsWrappedLines) {
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    memo->SetBounds(0, 0, 100, 80); // 12 columns inside its margins
    memo->SetText("the quick brown fox jumps\r\nover");
    ASSERT_TRUE(memo->WordWrap);
    // "the quick " / "brown fox " / "jumps" / "over": the lines of the text, wrapped.
    EXPECT_EQ(memo->LineCount(), 4);
    EXPECT_EQ(memo->Lines().Count(), 2) << "Lines stay the text's own lines";
    // "the quick " keeps its trailing space and so takes offsets 0 to 9. "brown" would need 15
    // columns, more than the 12 there are, and starts the next line at 10.
    EXPECT_EQ(memo->LineIndex(1), 10);
    EXPECT_EQ(memo->LineText(2), "jumps");
    EXPECT_EQ(memo->LineFromChar(10), 1) << "the offset of a break belongs to the next line";
    // "brown fox " takes 10 to 19, "jumps" 20 to 24 and the line end 25 and 26, so 27 is the first
    // character of "over".
    EXPECT_EQ(memo->LineFromChar(27), 3);
    EXPECT_EQ(SendMessage(memo->Handle(), EM_GETLINECOUNT, 0, 0), 4);
    // End stays on the wrapped line; Down keeps the column.
    memo->SetSelStart(2);
    memo->DefaultKeyDown(VK_END, 0);
    // End stops at 9, before the trailing space, because offset 10 already belongs to the next
    // wrapped line.
    EXPECT_EQ(memo->CaretPos(), 9);
    memo->DefaultKeyDown(VK_DOWN, 0);
    // Column 9 of the line that starts at 10.
    EXPECT_EQ(memo->CaretPos(), 19);

    // Setting the field is enough: the lines are counted anew without wrapping at the next
    // question.
    memo->WordWrap = false;
    EXPECT_EQ(memo->LineCount(), 2);
    EXPECT_EQ(memo->LineFromChar(27), 1);
}

TEST(ControlsTest, ListBoxSelectionFollowsItsItems) {
    TForm form(nullptr);
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetItemHeight(13);
    // Room for three items of 13 pixels, so with item 4 selected the top one is 4 - 3 + 1 = 2.
    list->SetBounds(0, 0, 100, 39);
    int clicks = 0;
    list->OnClick = [&](TObject*) { ++clicks; };
    list->Items().Assign(std::vector<std::string>{"a", "b", "c", "d", "e"});
    list->SetItemIndex(4);
    EXPECT_EQ(clicks, 0) << "a selection by the program is no click";
    EXPECT_EQ(list->TopIndex(), 2) << "the selected item is scrolled into view";
    // 14 / 13 gives row 1 of those shown, and 2 + 1 = 3. The click below, at 1, falls in row 0 and
    // so selects item 2.
    EXPECT_EQ(list->ItemAtPos({5, 14}), 3);
    list->MouseClick({5, 1});
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    // A selection moved by key counts as a click, unlike one set by the program.
    list->DefaultKeyDown(VK_DOWN, 0);
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, 2);
    // Item 4 goes first because it isn't selected; deleting item 3 then takes the selection with
    // it.
    list->Items().Delete(4);
    list->Items().Delete(3);
    EXPECT_EQ(list->ItemIndex(), -1) << "the selection went with its item";
    // Three items are left, and an index past them selects nothing.
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST(ControlsTest, FormFramesAndSizeLimits) {
    TInspectorSizedForm form(nullptr);
    // Too wide and too low for this form's limits: the width comes down to 197 and the height goes
    // up to 380. The later height of 9999 meets the upper limit, 480.
    form.SetBounds(588, 139, 200, 365); // the size a resource may give
    form.HandleNeeded();
    EXPECT_EQ(form.Width(), 197) << "making the window applies the limits";
    EXPECT_EQ(form.Height(), 380);
    EXPECT_EQ(form.ClientWidth(), 191) << "3 pixels of frame on each side";
    EXPECT_EQ(form.ClientHeight(), 380 - 6 - TCustomForm::FrameOf(bsSizeable).Caption);
    form.SetBounds(0, 0, 300, 9999);
    EXPECT_EQ(form.Width(), 197);
    EXPECT_EQ(form.Height(), 480);
    form.SetBorderStyle(bsDialog);
    form.SetBounds(0, 0, 300, 200);
    EXPECT_EQ(form.Width(), 300) << "only sizeable windows have limits";
    EXPECT_EQ(form.ClientOrigin().Y, 4 + 18);
}

TEST(ControlsTest, AlignedChildrenFollowTheirParentAndResizeIsTold) {
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 400, 300);
    auto* bottom = new TPanel(&form);
    bottom->SetParent(&form);
    // The height is set before the alignment, which keeps it and takes the width from the parent.
    bottom->SetHeight(50);
    bottom->SetAlign(alBottom);
    auto* main = new TPanel(&form);
    main->SetParent(&form);
    main->SetAlign(alClient);
    main->BorderWidth = 2;
    auto* inner = new TButton(&form);
    inner->SetParent(main);
    inner->SetAlign(alTop);
    int resizes = 0;
    form.OnResize = [&](TObject*) { ++resizes; };

    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 250, 400, 300));
    EXPECT_EQ(main->BoundsRect(), Rect(0, 0, 400, 250));
    form.Show();
    EXPECT_EQ(resizes, 1) << "a form hears its size when its window is made";
    form.SetBounds(0, 0, 500, 200);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 150, 500, 200));
    EXPECT_EQ(main->BoundsRect(), Rect(0, 0, 500, 150));
    // A border of 2 and a bevel of 1 leave 3 pixels on each side: 500 - 3 = 497, and the button's
    // height of 25 ends at 3 + 25 = 28.
    EXPECT_EQ(inner->BoundsRect(), Rect(3, 3, 497, 28)) << "inside the border and the bevel";
    bottom->Hide();
    // A hidden child gives up its space, so the 50 pixels are added to the 150.
    EXPECT_EQ(main->Height(), 200);
}

TEST(ControlsTest, ShowingCentresActivatesAndClosingFollowsTheAction) {
    TForm first(nullptr);
    first.Show();
    // Made with new because caFree will delete it; a form on the stack would be destroyed twice.
    auto* second = new TForm(nullptr);
    second->SetBounds(0, 0, 200, 100);
    second->Position = poScreenCenter;
    std::vector<std::string> events;
    second->OnShow = [&](TObject*) { events.push_back("show"); };
    second->OnClose = [&](TObject*, TCloseAction& action) {
        events.push_back("close");
        action = caFree;
    };
    second->Show();
    // The screen measures 640 by 480: (640 - 200) / 2 = 220, and (480 - 100) / 2 = 190 for the
    // top.
    EXPECT_EQ(second->Left(), 220);
    EXPECT_EQ(second->Top(), 190);
    EXPECT_EQ(Screen->ActiveForm(), second);
    first.Show();
    EXPECT_EQ(Screen->ActiveForm(), &first) << "showing a visible form brings it to the front";
    second->SetFocus();
    EXPECT_EQ(Screen->ActiveForm(), second) << "focusing a window activates it";
    // Taken while the form lives. After the message pass the pointer dangles, and only this handle
    // can tell that the form is gone.
    auto life = second->Life();
    second->Close();
    EXPECT_TRUE(life.Alive()) << "caFree destroys the form at the next message pass";
    Application->ProcessMessages();
    EXPECT_FALSE(life.Alive());
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
    EXPECT_EQ(Screen->ActiveForm(), &first);
}

TEST(ControlsTest, TaskWindowsAreDisabledAndRestoredExactly) {
    TForm a(nullptr), b(nullptr), c(nullptr);
    a.Show();
    b.Show();
    b.SetEnabled(false); // already disabled by someone else
    c.Show();
    // The window given is spared. The list returned holds what this call disabled, so b, which was
    // disabled already, isn't in it and isn't enabled later.
    auto list = DisableTaskWindows(c.Handle());
    EXPECT_FALSE(a.Enabled());
    EXPECT_TRUE(c.Enabled());
    EnableTaskWindows(std::move(list));
    EXPECT_TRUE(a.Enabled());
    EXPECT_FALSE(b.Enabled()) << "what was disabled before stays disabled";
}

TEST(ControlsTest, SpinEditKeepsItsValueInRange) {
    TForm form(nullptr);
    auto* spin = new TSpinEdit(&form);
    spin->SetParent(&form);
    spin->SetMinValue(0);
    spin->SetMaxValue(99);
    spin->SetValue(120);
    EXPECT_EQ(spin->Value(), 99);
    spin->SetText("abc");
    EXPECT_EQ(spin->Value(), 0) << "no number reads as the minimum";
    // Written over the "abc", so that the Up key has a number to count from.
    spin->SetValue(5);
    spin->DefaultKeyDown(VK_UP, 0);
    EXPECT_EQ(spin->Text(), "6");
}

TEST(ControlsTest, FontsAndTextMeasure) {
    TFont font;
    font.SetHeight(-11);
    // A negative height is that of the characters alone: 11 * 72 / 96 = 8.25, rounded to 8 points.
    // The other way, 9 * 96 / 72 = 12 gives -12.
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(9);
    EXPECT_EQ(font.Height(), -12);
    EXPECT_EQ(font.PixelsPerInch(), 96);
    TForm form(nullptr);
    form.Font().SetStyle(fsBold);
    // Twenty characters in 160 pixels, 8 each on average. The style was set on the form's font,
    // and the canvas follows it.
    EXPECT_EQ(form.Canvas().TextWidth("Check Entire Project"), 160);
    EXPECT_EQ(form.Canvas().Font().Style(), fsBold);
    EXPECT_EQ(AcceleratorOf("Sugg&estions"), 'E');
    // A doubled ampersand stands for the character itself and marks no hotkey, which is why the
    // last caption gives 0.
    EXPECT_EQ(StripHotkey("Fish && &Chips"), "Fish & Chips");
    EXPECT_EQ(AcceleratorOf("Fish && Chips"), 0);
}

TEST(ControlsTest, NotebookPagesByCaption) {
    TForm form(nullptr);
    auto* book = new TTabbedNotebook(&form);
    book->SetParent(&form);
    book->Pages().Assign(std::vector<std::string>{"General", "Advanced"});
    EXPECT_EQ(book->PageIndex(), 0);
    int changes = 0;
    // Set after the pages are filled, so that the first page's selection isn't counted.
    book->OnPageChanged = [&](TObject*) { ++changes; };
    // Captions are matched without regard to case.
    book->SetActivePage("advanced");
    EXPECT_EQ(book->PageIndex(), 1);
    EXPECT_TRUE(book->PageAt(1)->Visible());
    EXPECT_FALSE(book->PageAt(0)->Visible());
    book->SetActivePage("Missing");
    EXPECT_EQ(book->PageIndex(), 1) << "a caption that names no page changes nothing";
    EXPECT_EQ(changes, 1);
    // The page shown moves from index 1 to 2. Index 1 is now "General", which is hidden but still
    // placed below the tabs.
    book->Pages().Insert(0, "First");
    EXPECT_EQ(book->ActivePage(), "Advanced") << "the page shown stays shown";
    EXPECT_EQ(book->PageAt(1)->Top(), TTabbedNotebook::TabHeight);
}
