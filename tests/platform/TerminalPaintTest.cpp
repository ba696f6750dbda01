/*
 * Compares painted terminal screens with expected rows of text, cell styles and caret positions.
 * The tests build a form, show it and construct a TPaintedScreen, which is a snapshot: a later
 * change to a control shows only in a new one. Forms and controls are placed in cells, and a form
 * at (1, 1) has its client area there with the frame around it, so a control at client (x, y) is
 * expected at grid (x + 1, y + 1). Cells takes the row, the first column and the column after the
 * last, while At takes the column before the row. Some tests also dispatch input and paint again.
 */
#include "TerminalTestSupport.h"

#include "platform/app/Input.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/Colors.h"

#include <gtest/gtest.h>

namespace {

// The look expected of selected text and items: foreground, background, no attributes. The system
// colours go through ColorToRgb because painted cells are compared by their resolved colours.
const TCellStyle Highlight{ColorToRgb(clHighlightText), ColorToRgb(clHighlight), 0};

} // namespace

TEST(TerminalPaintTest, FormsShowAtTheirPlaceWithFrameAndCaptionTheActiveOneInFront) {
    // The client area covers columns 2 to 13 and rows 2 to 4, so the frame stands one cell further
    // out, on columns 1 and 14 and rows 1 and 5.
    auto back = MakeForm("Back", 2, 2, 12, 3);
    auto front = MakeForm("Word Count", 8, 4, 20, 4);
    back->Show();
    // Shown last, so it is the active form; swapping the two calls would swap the frames and the
    // overlap.
    front->Show();
    TPaintedScreen screen;
    // The inactive form has a single frame, the active one a double frame over it.
    EXPECT_EQ(Cells(screen, 1, 1, 15), "┌─ Back ──[×]┐");
    EXPECT_EQ(Cells(screen, 3, 7, 29), "╔═ Word Count ════[×]╗");
    EXPECT_EQ(Cells(screen, 4, 7, 9), "║ ");
    EXPECT_EQ(Cells(screen, 8, 7, 29), "╚════════════════════╝");
    // Part of the back form is covered by the front one.
    EXPECT_EQ(Cells(screen, 4, 1, 8), "│     ║");
    // Column 9 is the blank before the caption, which shows that the caption's style covers its
    // padding too.
    EXPECT_EQ(screen.At(9, 3).Style, (TCellStyle{clWhite, clNavy, caBold}));
    EXPECT_EQ(screen.At(3, 1).Style.Back, clGray);
    // The client area is in the form's colour, the desktop in the terminal's own.
    EXPECT_EQ(screen.At(10, 5).Style.Back, clSilver);
    // A default style means that nothing was painted on the desktop cell.
    EXPECT_EQ(screen.At(0, 0).Style, TCellStyle{});
}

TEST(TerminalPaintTest, AFocusedEditShowsItsCaretAndSelection) {
    auto form = MakeForm("Edit", 1, 1, 30, 3);
    auto* edit = Place<TEdit>(*form, 2, 1, 15, 1);
    edit->SetText("hello world");
    form->Show();
    edit->SetFocus();
    // The edit starts at grid column 3, so characters 6 to 10 fall on columns 9 to 13, and the
    // caret at position 11 on column 14.
    edit->SetSelection(6, 11); // "world", caret behind it
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 2, 3, 18), "hello world    ");
    EXPECT_EQ(screen.At(3, 2).Style, (TCellStyle{clBlack, clWhite, 0}));
    for (int x = 9; x < 14; ++x)
        EXPECT_EQ(screen.At(x, 2).Style, Highlight) << x;
    ASSERT_TRUE(screen.Grid.Caret());
    EXPECT_EQ(screen.Grid.Caret()->Position, (TPoint{14, 2}));

    // Without the focus the selection is hidden, and no caret shows.
    auto* other = Place<TEdit>(*form, 2, 2, 5, 1);
    // The grid holds a single optional caret. After the focus moves there still is one, but it
    // belongs to the second edit: client row 2, grid row 3.
    other->SetFocus();
    TPaintedScreen unfocused;
    EXPECT_EQ(unfocused.At(9, 2).Style.Back, clWhite);
    ASSERT_TRUE(unfocused.Grid.Caret());
    EXPECT_EQ(unfocused.Grid.Caret()->Position.Y, 3);
}

TEST(TerminalPaintTest, ALongTextScrollsSidewaysToKeepTheCaretInView) {
    auto form = MakeForm("Edit", 1, 1, 20, 2);
    auto* edit = Place<TEdit>(*form, 0, 0, 6, 1);
    edit->SetText("abcdefghij");
    form->Show();
    edit->SetFocus();
    // The caret behind the tenth letter needs a cell of its own, so six columns show five letters
    // and a blank. The text starts at letter index 5, and the caret stands at 1 + (10 - 5) = 6.
    edit->SetSelection(10, 10);
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 1, 1, 7), "fghij ");
    EXPECT_EQ(screen.Grid.Caret()->Position, (TPoint{6, 1}));
}

TEST(TerminalPaintTest, AListBoxShowsItsSelectedItemScrolledIntoItsRows) {
    auto form = MakeForm("List", 1, 1, 20, 6);
    auto* list = Place<TListBox>(*form, 1, 1, 10, 4);
    list->SetItemHeight(13); // more items fit the pixels than the terminal's rows
    for (int i = 0; i < 10; ++i)
        list->Items().Add("item " + std::to_string(i));
    // Four rows ending with item 6 must start at item 6 - 4 + 1 = 3, which is the top index
    // checked below.
    list->SetItemIndex(6);
    form->Show();
    list->SetFocus();
    TPaintedScreen screen;
    // Rows 2..5 show items 3..6, the selected one last, and a scroll bar in the last column.
    EXPECT_EQ(Cells(screen, 2, 2, 12), "item 3   ▲");
    EXPECT_EQ(Cells(screen, 5, 2, 12), "item 6   ▼");
    EXPECT_EQ(list->TopIndex(), 3);
    EXPECT_EQ(screen.At(2, 5).Style, Highlight);
    // The highlight fills the row up to column 10, not just the text; column 11 belongs to the
    // scroll bar.
    EXPECT_EQ(screen.At(10, 5).Style, Highlight);
    EXPECT_NE(screen.At(2, 4).Style, Highlight);
    EXPECT_EQ(screen.Grid.Caret()->Position, (TPoint{2, 5}));
}

TEST(TerminalPaintTest, AFocusedListWithNothingSelectedMarksTheItemTheFirstArrowSelects) {
    auto form = MakeForm("List", 1, 1, 20, 6);
    auto* edit = Place<TEdit>(*form, 1, 0, 10, 1);
    auto* list = Place<TListBox>(*form, 1, 1, 10, 4);
    for (const char* item : {"A dress", "Address", "Adores"})
        list->Items().Add(item);
    // Both controls need a tab stop for the Tab key sent below to lead from the edit to the list.
    edit->SetTabStop(true);
    list->SetTabStop(true);
    form->Show();
    edit->SetFocus();
    EXPECT_FALSE(TPaintedScreen().At(2, 2).Style.Attributes & caUnderline)
        << "no mark while the list has no focus";

    DispatchInput(TInputEvent::Stroke(VK_TAB, 0, '\t'));
    ASSERT_EQ(form->FocusedControl(), list);
    const TPaintedScreen entered;
    // The mark spans the full ten columns of the list, beyond the end of the short item text.
    for (int x = 2; x < 12; ++x)
        EXPECT_TRUE(entered.At(x, 2).Style.Attributes & caUnderline) << x;
    EXPECT_FALSE(entered.At(2, 3).Style.Attributes & caUnderline);
    EXPECT_NE(entered.At(2, 2).Style.Back, Highlight.Back) << "marked, not selected";
    // The caret already stands on the marked item although the list has no selection yet.
    EXPECT_EQ(entered.Grid.Caret()->Position, (TPoint{2, 2}));

    // The first Down selects the marked item; the next moves on.
    DispatchInput(TInputEvent::Stroke(VK_DOWN, 0, 0));
    EXPECT_EQ(list->ItemIndex(), 0);
    const TPaintedScreen selected;
    EXPECT_EQ(selected.At(2, 2).Style, Highlight);
    EXPECT_FALSE(selected.At(2, 2).Style.Attributes & caUnderline);
    DispatchInput(TInputEvent::Stroke(VK_DOWN, 0, 0));
    EXPECT_EQ(list->ItemIndex(), 1);
}

TEST(TerminalPaintTest, AcceleratorsAreUnderlinedUnlessTheControlIsDisabled) {
    auto form = MakeForm("Keys", 1, 1, 30, 4);
    auto* label = Place<TLabel>(*form, 0, 0, 12, 1);
    // A doubled ampersand stands for a literal one and marks no accelerator, so the caption fills
    // exactly 12 cells.
    label->SetCaption("&Replace && go");
    auto* button = Place<TButton>(*form, 0, 1, 14, 1);
    button->SetCaption("Skip &Once");
    auto* disabled = Place<TButton>(*form, 0, 2, 14, 1);
    disabled->SetCaption("&Add");
    disabled->SetEnabled(false);
    form->Show();
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 1, 1, 13), "Replace & go");
    EXPECT_TRUE(screen.At(1, 1).Style.Attributes & caUnderline);
    EXPECT_FALSE(screen.At(2, 1).Style.Attributes & caUnderline);
    // The brackets leave 12 cells for 9 letters. The odd spare cell goes to the right, so the
    // caption starts at column 3 and its 'O' falls on column 8.
    EXPECT_EQ(Cells(screen, 2, 1, 15), "[ Skip Once  ]");
    EXPECT_TRUE(screen.At(8, 2).Style.Attributes & caUnderline);
    EXPECT_EQ(Cells(screen, 3, 1, 15), "[    Add     ]");
    // Nine spare cells split into four and five, which puts the 'A' on column 6. It would be
    // underlined if the button were enabled.
    EXPECT_FALSE(screen.At(6, 3).Style.Attributes & caUnderline);
    // Disabled: grey and dim.
    EXPECT_EQ(screen.At(6, 3).Style.Fore, clGray);
    EXPECT_TRUE(screen.At(6, 3).Style.Attributes & caDim);
}

TEST(TerminalPaintTest, ButtonsShowWhichIsDefaultWhichHasTheFocusAndTheirPicture) {
    auto form = MakeForm("Buttons", 1, 1, 30, 4);
    auto* ok = Place<TBitBtn>(*form, 0, 0, 10, 2);
    ok->SetKind(bkOK);
    auto* cancel = Place<TBitBtn>(*form, 12, 0, 12, 1);
    cancel->SetKind(bkCancel);
    // Has to follow SetKind, which supplies the picture along with the caption. Without a picture
    // the caption is centred alone.
    cancel->Glyph().Clear();
    form->Show();
    // Focus and default are separate: OK keeps its angle quotes while Cancel, with plain brackets,
    // takes the navy background.
    cancel->SetFocus();
    TPaintedScreen screen;
    // The default button has angle quotes; its picture is a check mark before the caption.
    EXPECT_EQ(Cells(screen, 1, 1, 11), "«  ✓ OK  »");
    EXPECT_EQ(Cells(screen, 1, 13, 25), "[  Cancel  ]");
    EXPECT_EQ(screen.At(13, 1).Style.Back, clNavy);
    EXPECT_EQ(screen.At(1, 1).Style.Back, clSilver);
    // The caret stands on the first letter of the focused caption: column 13, one bracket and two
    // blanks make 16.
    EXPECT_EQ(screen.Grid.Caret()->Position, (TPoint{16, 1}));
}

TEST(TerminalPaintTest, CheckBoxesSpinEditsGroupsAndTabsDrawTheirState) {
    auto form = MakeForm("Mixed", 1, 1, 36, 7);
    auto* box = Place<TCheckBox>(*form, 0, 0, 16, 1);
    box->SetCaption("&Backup");
    box->SetChecked(true);
    auto* spin = Place<TSpinEdit>(*form, 18, 0, 5, 1);
    spin->SetValue(10);
    auto* group = Place<TGroupBox>(*form, 0, 1, 20, 3);
    group->SetCaption("Options");
    auto* tabs = Place<TTabSet>(*form, 0, 5, 30, 1);
    // Without a margin the first tab starts in the first column, which the expected columns rely
    // on.
    tabs->StartMargin = 0;
    tabs->Tabs().Add("UNIT1.PAS");
    tabs->Tabs().Add("B");
    tabs->SetTabIndex(1);
    form->Show();
    TPaintedScreen screen(40, 10);
    EXPECT_EQ(Cells(screen, 1, 1, 12), "[X] Backup ");
    EXPECT_EQ(Cells(screen, 1, 19, 24), "10  ↕");
    EXPECT_EQ(Cells(screen, 2, 1, 21), "┌ Options ─────────┐");
    EXPECT_EQ(Cells(screen, 4, 1, 21), "└──────────────────┘");
    EXPECT_EQ(Cells(screen, 6, 1, 15), " UNIT1.PAS  B ");
    // Each tab is its name with a blank on either side. " UNIT1.PAS " takes columns 1 to 11, so
    // the 'B' of the selected tab stands on column 13.
    EXPECT_TRUE(screen.At(13, 6).Style.Attributes & caBold);
    EXPECT_FALSE(screen.At(3, 6).Style.Attributes & caBold);
}

TEST(TerminalPaintTest, PanelsBevelsShapesImagesAndScrollBarsKeepToTheirCells) {
    auto form = MakeForm("Frames", 1, 1, 36, 8);
    auto* panel = Place<TPanel>(*form, 0, 0, 10, 3);
    panel->SetCaption("Panel");
    auto* thin = Place<TPanel>(*form, 11, 0, 8, 1); // too thin for a frame
    thin->SetCaption("thin");
    Place<TBevel>(*form, 20, 0, 6, 1);
    auto* line = Place<TBevel>(*form, 27, 0, 6, 2);
    line->Shape = bsBottomLine;
    Place<TImage>(*form, 0, 4, 3, 1);
    auto* shape = Place<TShape>(*form, 4, 4, 4, 1);
    shape->Brush().SetColor(clBlack);
    auto* bar = Place<TScrollBar>(*form, 10, 4, 12, 1);
    // Position 50 in the range 0 to 100. Between the arrows lie ten track cells, so the thumb has
    // nine steps; halfway is 4.5, and it is drawn four cells in, on column 11 + 1 + 4 = 16.
    bar->SetParams(50, 0, 100);
    auto* notebook = Place<TTabbedNotebook>(*form, 0, 5, 20, 3);
    notebook->Pages().Add("One");
    notebook->Pages().Add("Two");
    notebook->SetPageIndex(1);
    form->Show();
    TPaintedScreen screen(40, 10);
    // The one-row panel shows only its centred caption, and the one-row bevel only its two sides.
    // The bottom-line bevel is two rows high and leaves its first row blank.
    EXPECT_EQ(Cells(screen, 1, 1, 34), "┌────────┐   thin   │    │       ");
    EXPECT_EQ(Cells(screen, 2, 1, 34), "│ Panel  │                 ──────");
    EXPECT_EQ(Cells(screen, 3, 1, 11), "└────────┘");
    // The image, which has no picture, shows as shading, and the black shape as blanks whose
    // background carries the colour.
    EXPECT_EQ(Cells(screen, 5, 1, 23), "░░░       ◄░░░░█░░░░░►");
    EXPECT_EQ(screen.At(5, 5).Style.Back, clBlack);
    EXPECT_FALSE(screen.At(11, 5).Style.Attributes & caDim);
    EXPECT_EQ(Cells(screen, 6, 1, 21), " One       Two      ");
    // Two tabs share the 20 columns, ten each, so the second starts at column 11 and its caption
    // at column 12.
    EXPECT_TRUE(screen.At(12, 6).Style.Attributes & caBold);

    bar->SetEnabled(false);
    TPaintedScreen disabled(40, 10);
    EXPECT_EQ(Cells(disabled, 5, 11, 23), "◄░░░░█░░░░░►");
    EXPECT_TRUE(disabled.At(11, 5).Style.Attributes & caDim);
    // Column 16 is the thumb, so the grey reaches it as well as the arrows.
    EXPECT_EQ(disabled.At(16, 5).Style.Fore, clGray);
}

TEST(TerminalPaintTest, AnEditorLinePainterDrawsColouredRunsThroughTheCanvas) {
    auto form = MakeForm("Review", 1, 1, 30, 4);
    auto* editor = Place<TOvcCustomEditor>(*form, 0, 0, 30, 3);
    editor->SetText("x := 'abc';\r\nsecond\r\n");
    // Strings in red on yellow and bold, the rest as the editor's font says.
    editor->OnDrawLine = [](TObject*, TCanvas* canvas, TRect rect, const char* s, int len, int, int,
                            int, int, int, int, int, bool& wasDrawn) {
        // Takes the length from the editor instead of relying on a terminating zero.
        std::string text(s, static_cast<size_t>(len));
        size_t quote = text.find('\'');
        // Clears the line before the brush turns yellow, so that only the cells under the quoted
        // run get the new background.
        canvas->FillRect(rect);
        int x = rect.Left;
        // Without a quote, the position is npos and substr returns the whole line, so this one
        // call paints it.
        canvas->TextOut(x, rect.Top + 1, text.substr(0, quote));
        // On a line without a quote, substr(npos) would throw std::out_of_range.
        if (quote != std::string::npos) {
            x += canvas->TextWidth(text.substr(0, quote));
            canvas->Font().SetColor(clRed);
            canvas->Brush().SetColor(clYellow);
            canvas->Font().SetStyle(fsBold);
            canvas->TextOut(x, rect.Top + 1, text.substr(quote));
        }
        // Tells the editor that the line is finished, so its own drawing does not replace the
        // colours.
        wasDrawn = true;
    };
    form->Show();
    editor->SetFocus();
    // Line first, then column, both counted from 1, whereas the grid position below has the column
    // first.
    editor->SetCaretPosition(2, 3);
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 1, 1, 13), "x := 'abc'; ");
    EXPECT_EQ(Cells(screen, 2, 1, 8), "second ");
    EXPECT_EQ(screen.At(1, 1).Style.Fore, clBlack);
    // "x := " takes columns 1 to 5, and the run from the quote to the line's end, semicolon
    // included, columns 6 to 11.
    for (int x = 6; x < 12; ++x)
        EXPECT_EQ(screen.At(x, 1).Style, (TCellStyle{clRed, clYellow, caBold})) << x;
    EXPECT_EQ(screen.Grid.Caret()->Position, (TPoint{3, 2}));
}

TEST(TerminalPaintTest, WithoutALinePainterTheEditorDrawsItsSelection) {
    auto form = MakeForm("Review", 1, 1, 20, 3);
    auto* editor = Place<TOvcCustomEditor>(*form, 0, 0, 20, 2);
    editor->SetText("one two\r\n");
    form->Show();
    editor->SetFocus();
    // From column 5 up to, but not including, column 8, which is the word "two". The editor starts
    // at grid column 1, so its own columns and the grid's agree here.
    editor->SetSelection(1, 5, 1, 8, true);
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 1, 1, 9), "one two ");
    EXPECT_NE(screen.At(3, 1).Style.Back, clNavy);
    EXPECT_EQ(screen.At(5, 1).Style, Highlight);
    EXPECT_EQ(screen.At(7, 1).Style, Highlight);

    // A disabled editor is dimmed like any other disabled control.
    editor->SetEnabled(false);
    TPaintedScreen disabled;
    EXPECT_EQ(Cells(disabled, 1, 1, 9), "one two ");
    // One cell outside the selection and one inside it: the grey text colour has to apply to both.
    for (int x : {1, 5})
        EXPECT_EQ(disabled.At(x, 1).Style.Fore, clGray) << x;
    EXPECT_TRUE(disabled.At(1, 1).Style.Attributes & caDim);
}

TEST(TerminalPaintTest, AScreenSmallerThanTheFormsScrollsToTheFocusAndClipsTheRest) {
    auto form = MakeForm("Wide", 3, 2, 60, 20);
    auto* edit = Place<TEdit>(*form, 50, 15, 8, 1);
    edit->SetText("far");
    form->Show();
    edit->SetFocus();
    TCellGrid grid(20, 6);
    THitMap hits;
    // On the desktop the edit covers columns 53 to 60 of row 17. To fit it into 20 by 6 cells, the
    // view starts at column 61 - 20 = 41 and row 18 - 6 = 12.
    TPoint offset = ViewOffset({20, 6});
    PaintScreen(grid, hits, offset);
    // The view starts at the form's corner and scrolls on until the focused edit shows.
    EXPECT_EQ(offset, (TPoint{41, 12}));
    // With that offset the edit lands on column 53 - 41 = 12 and row 17 - 12 = 5, touching the
    // right and bottom edges.
    EXPECT_EQ(grid.RowText(5).substr(12), "far     ");
    // Entering the edit selected its text, with the caret behind it.
    EXPECT_EQ(grid.Caret()->Position, (TPoint{15, 5}));
    // At the form's corner the frame shows, clipped at the grid's edge.
    PaintScreen(grid, hits, {0, 0});
    EXPECT_EQ(grid.RowText(1), "  ╔═ Wide ══════════");
}

TEST(TerminalPaintTest, TheHourglassShowsInTheBottomRow) {
    auto form = MakeForm("Busy", 1, 1, 10, 2);
    form->Show();
    Screen->SetCursor(crHourGlass);
    TPaintedScreen busy;
    // The cursor belongs to the global Screen object. It has to be reset for the second snapshot,
    // and would otherwise carry over into later tests; the busy snapshot keeps what it painted.
    Screen->SetCursor(crDefault);
    TPaintedScreen idle;
    EXPECT_NE(busy.Row(11).find("Working..."), std::string::npos);
    EXPECT_EQ(idle.Row(11).find("Working..."), std::string::npos);
}

TEST(TerminalPaintTest, TheEditorsScrollBarFollowsItsTopLineAndAClickOnItScrolls) {
    auto form = MakeForm("Review", 1, 1, 20, 6);
    auto* editor = Place<TOvcCustomEditor>(*form, 0, 0, 20, 6);
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    editor->SetText(text);
    form->Show();
    const int bar = 20; // the editor's last column on the grid
    // Collects the bar from top to bottom: an arrow, four track cells with the thumb among them,
    // and an arrow.
    auto column = [&](const TPaintedScreen& screen) {
        std::string shown;
        for (int y = 1; y <= 6; ++y)
            shown += Utf8Of(screen.At(bar, y).Character);
        return shown;
    };
    EXPECT_EQ(column(TPaintedScreen()), "▲█░░░▼");
    editor->SetTopLine(15); // the last top line: 20 lines, 6 rows
    EXPECT_EQ(column(TPaintedScreen()), "▲░░░█▼");
    EXPECT_EQ(Cells(TPaintedScreen(), 1, 1, 21), "line 15            ▲");

    // A click on the upper arrow scrolls a line, one on the track above the thumb a page; the
    // caret stays where it was.
    auto click = [&](int y) {
        // Paints afresh for each click, so that the hit map matches the current scroll position.
        TPaintedScreen screen;
        const THit* hit = screen.Hits.Find({bar, y});
        // A fatal assertion leaves only this lambda; the test itself goes on to the checks after
        // the click.
        ASSERT_NE(hit, nullptr);
        DispatchInput(TInputEvent::ClickAt(hit->ToScreen({bar, y})));
    };
    click(1);
    EXPECT_EQ(editor->TopLine(), 14);
    // A page is the six visible rows, so the top line goes from 14 to 8.
    click(2);
    EXPECT_EQ(editor->TopLine(), 8);
    EXPECT_EQ(editor->CaretPosition(), (EditorPoint{1, 1}));
}

TEST(TerminalPaintTest, AMemoShowsItsWrappedLines) {
    auto form = MakeForm("Notes", 1, 1, 20, 4);
    auto* memo = Place<TMemo>(*form, 0, 0, 12, 3); // wraps at 11 columns inside its margins
    memo->SetText("the quick brown fox\r\njumps");
    form->Show();
    TPaintedScreen screen;
    // Adding "brown" would make 15 columns, so the line breaks after "quick". The word "jumps"
    // starts a row through the line break in the text itself.
    EXPECT_EQ(Cells(screen, 1, 1, 13), "the quick   ");
    EXPECT_EQ(Cells(screen, 2, 1, 13), "brown fox   ");
    EXPECT_EQ(Cells(screen, 3, 1, 13), "jumps       ");
}
