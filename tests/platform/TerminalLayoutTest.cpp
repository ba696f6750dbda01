// Controls on character cells: the one mapping from pixels to rows and columns, controls kept
// off their container's frame, captions that run on beside labels and check boxes, and buttons
// that keep their whole caption.
#include "TerminalTestSupport.h"

#include "platform/MessageBoxes.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/terminal/FormLayout.h"

#include <gtest/gtest.h>

namespace {

// A control at pixel bounds within `parent`'s client area.
template <class T> T* At(TWinControl& parent, int left, int top, int width, int height) {
    auto* control = new T(&parent);
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TLabel* FixedLabel(TWinControl& parent, int left, int top, int width, const std::string& caption,
                   TAlignment alignment = taLeftJustify) {
    auto* label = At<TLabel>(parent, left, top, width, 13);
    label->SetAutoSize(false);
    label->Alignment = alignment;
    label->SetCaption(caption);
    return label;
}

} // namespace

TEST(TerminalLayoutTest, RowsComeFromTheVerticalCentreAndColumnsFromTheEdges) {
    const struct {
        const char* What;
        TRect Pixels;
        TRect Cells;
    } cases[] = {
        {"label beside an edit", {2, 8, 81, 21}, {0, 0, 10, 1}},
        {"the edit", {92, 4, 190, 24}, {12, 0, 24, 1}},
        {"a check box of 17 pixels", {64, 24, 353, 41}, {8, 2, 44, 3}},
        // The inspector's button column: evenly spaced rows though the tops are 28 pixels apart.
        {"button 1 of a column", {2, 193, 96, 221}, {0, 12, 12, 13}},
        {"button 2", {2, 221, 96, 249}, {0, 14, 12, 15}},
        {"button 3", {2, 249, 96, 277}, {0, 16, 12, 17}},
        {"button 4", {2, 277, 96, 305}, {0, 18, 12, 19}},
        // 33 pixels hold two rows, centred on the button's centre.
        {"33-high button", {168, 18, 393, 51}, {21, 1, 49, 3}},
        {"the next one", {168, 63, 393, 96}, {21, 4, 49, 6}},
        {"a list", {119, 72, 296, 209}, {15, 5, 37, 13}},
        {"thinner than a cell", {0, 20, 3, 24}, {0, 1, 1, 2}},
        {"no height", {0, 20, 30, 20}, {0, 1, 4, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellsOfPixels(c.Pixels), c.Cells) << c.What;
}

TEST(TerminalLayoutTest, ControlsOnTheirContainersFrameMoveInsideWhereThereIsRoom) {
    // Containers of three or four rows; pixel tops that map onto their frame rows.
    auto form = MakeForm("Frames", 1, 1, 66, 10);
    auto* group = At<TGroupBox>(*form, 0, 0, 160, 64); // rows 0-3
    auto* upper = At<TCheckBox>(*group, 16, 8, 100, 17);
    auto* lower = At<TCheckBox>(*group, 16, 40, 100, 17);
    auto* column = At<TGroupBox>(*form, 176, 0, 160, 96); // rows 0-5
    auto* first = At<TButton>(*column, 16, 0, 64, 16);
    auto* second = At<TButton>(*column, 16, 32, 64, 16);
    auto* buttons = At<TPanel>(*form, 352, 0, 176, 48); // rows 0-2
    auto* tall = At<TButton>(*buttons, 8, 0, 80, 33);
    auto* wide = At<TButton>(*buttons, 96, 8, 80, 16);
    auto* full = At<TPanel>(*form, 0, 112, 160, 48); // rows 7-9
    auto* taken = At<TEdit>(*full, 8, 16, 64, 16);
    auto* stays = At<TEdit>(*full, 8, 32, 64, 16);
    At<TBevel>(*form, 176, 112, 160, 48); // rows 7-9, holding the label above it
    TLabel* inBevel = FixedLabel(*form, 184, 114, 80, "Bevelled");
    for (TButton* button : {first, second, tall, wide})
        button->SetCaption("Go");
    for (TCheckBox* box : {upper, lower})
        box->SetCaption("Box");
    form->Show();
    TPaintedScreen screen(70, 12);
    const struct {
        const char* What;
        TControl* Control;
        TRect Cells; // on the grid: the client area starts at cell (1, 1)
    } cases[] = {
        {"a check box clear of the frame stays", upper, {3, 2, 16, 3}},
        {"one on the bottom frame moves up into the free row", lower, {3, 3, 16, 4}},
        {"a column that fits moves as one, evenly spaced", first, {25, 2, 33, 3}},
        {"its second control", second, {25, 4, 33, 5}},
        {"a button taller than the inside is cut to it", tall, {46, 2, 56, 3}},
        {"and one on the right frame moves left", wide, {56, 2, 66, 3}},
        {"the row inside is free", taken, {2, 9, 10, 10}},
        {"a full container: the control stays on its frame", stays, {2, 10, 10, 11}},
        {"a box bevel keeps a label off its frame", inBevel, {24, 9, 34, 10}},
    };
    for (const auto& c : cases) {
        const THit* hit = screen.Hits.FindControl(c.Control);
        ASSERT_NE(hit, nullptr) << c.What;
        EXPECT_EQ(hit->Cells, c.Cells) << c.What;
        // A click where it is drawn reaches it: the hit map and a point within its pixels.
        const TPoint cell{c.Cells.Left, c.Cells.Top};
        if (!c.Control->AcceptsClicks())
            continue;
        EXPECT_EQ(screen.Hits.Find(cell)->Control, c.Control) << c.What;
        const TPoint point = hit->ToScreen(cell);
        const TPoint origin = c.Control->ClientToScreen({0, 0});
        EXPECT_TRUE((
            TRect{origin.X, origin.Y, origin.X + c.Control->Width(), origin.Y + c.Control->Height()}
                .Contains(point)))
            << c.What;
    }
    EXPECT_EQ(Cells(screen, 3, 3, 10), "[ ] Box");
    EXPECT_EQ(Cells(screen, 4, 1, 21), "└──────────────────┘");
}

TEST(TerminalLayoutTest, ALabelSharesTheRowOfTheEditBesideIt) {
    auto form = MakeForm("Row", 1, 1, 36, 4);
    FixedLabel(*form, 2, 8, 79, "Change &To:");
    At<TEdit>(*form, 92, 4, 98, 20)->SetText("teh");
    // A label taller than its text: its text stands at its top, on the row of the edit's text.
    FixedLabel(*form, 2, 38, 79, "Not Found:")->SetHeight(22);
    At<TEdit>(*form, 92, 33, 98, 24)->SetText("Checking...");
    form->Show();
    TPaintedScreen screen;
    EXPECT_EQ(Cells(screen, 1, 1, 16), "Change To:  teh");
    EXPECT_EQ(Cells(screen, 2, 1, 28), std::string(27, ' '));
    EXPECT_EQ(Cells(screen, 3, 1, 24), "Not Found:  Checking...");
    EXPECT_EQ(Cells(screen, 4, 1, 28), std::string(27, ' '));
}

TEST(TerminalLayoutTest, ALongCaptionRunsOnOverFreeCellsAndStopsAtTheNextControl) {
    auto form = MakeForm("Run on", 1, 1, 60, 7);
    // The edit beside it (client column 15) gives way, keeping its right edge, so that the
    // caption ends a blank before it.
    TLabel* pushing = FixedLabel(*form, 5, 10, 100, "Not in Dictionary:");
    auto* wide = At<TEdit>(*form, 119, 8, 200, 20);
    wide->SetText("BadWord");
    // An edit that would lose more than half its columns stays; the caption stops a blank short.
    FixedLabel(*form, 5, 90, 100, "Not in Dictionary:");
    At<TEdit>(*form, 119, 88, 40, 20)->SetText("BadWord");
    // Right-aligned: it runs on to the left, ending where the label ends.
    FixedLabel(*form, 44, 40, 61, "Not found:", taRightJustify);
    // Centred on a shape, between a button on its left and free cells on its right: the shape
    // grows with it.
    At<TSpeedButton>(*form, 5, 66, 25, 25);
    At<TShape>(*form, 29, 66, 73, 25)->Brush().SetColor(clBlack);
    FixedLabel(*form, 28, 72, 73, "Spell Check", taCenter)->Transparent = true;
    // A check box's caption runs on as a label's does.
    At<TCheckBox>(*form, 200, 40, 60, 17)->SetCaption("&Backup Files");
    form->Show();
    TPaintedScreen screen(70, 10);
    EXPECT_EQ(Cells(screen, 2, 2, 29), "Not in Dictionary: BadWord ");
    EXPECT_EQ(screen.Hits.FindControl(wide)->Cells, (TRect{21, 2, 41, 3}));
    EXPECT_EQ(Cells(screen, 7, 2, 21), "Not in Dictio BadWo");
    EXPECT_EQ(Cells(screen, 3, 1, 14), "   Not found:");
    EXPECT_EQ(Cells(screen, 5, 5, 17), "Spell Check ");
    EXPECT_EQ(screen.At(15, 5).Style.Back, clBlack);
    EXPECT_EQ(screen.At(16, 5).Style.Back, clSilver);
    EXPECT_EQ(Cells(screen, 4, 26, 43), "[ ] Backup Files ");
    // The model keeps the controls' geometry.
    EXPECT_EQ(pushing->Width(), 100);
    EXPECT_EQ(wide->Left(), 119);
}

TEST(TerminalLayoutTest, ACaptionRunningOnStaysInsideItsContainersFrame) {
    auto form = MakeForm("Inside", 1, 1, 40, 6);
    // Client columns 4 to 24 and rows 0 to 4: the frame on columns 4 and 23, rows 0 and 3.
    auto* box = At<TGroupBox>(*form, 32, 0, 160, 64);
    // Its caption needs 18 cells and has 9 up to the frame: it moves left, as far as it needs.
    At<TCheckBox>(*box, 64, 24, 72, 17)->SetCaption("Entire Project");
    form->Show();
    TPaintedScreen screen(50, 10);
    EXPECT_EQ(Cells(screen, 3, 5, 25), "│[ ] Entire Project│");
}

TEST(TerminalLayoutTest, ACaptionCutAtItsFrameWrapsOntoTheFreeRowsBelowIt) {
    auto form = MakeForm("Wrap", 1, 1, 40, 8);
    // Sized to its caption in pixels, the label reaches past the group box: it belongs to the
    // frame its text starts in, and wraps inside it; the one below has no free row to wrap into.
    auto* box = At<TGroupBox>(*form, 0, 0, 176, 96);
    auto* wraps = At<TLabel>(*box, 8, 16, 216, 13);
    wraps->SetCaption("Notes are on the next page.");
    auto* cut = At<TLabel>(*box, 8, 64, 216, 13);
    cut->SetCaption("Notes are on the next page.");
    At<TEdit>(*box, 8, 72, 100, 20);
    form->Show();
    TPaintedScreen screen(50, 10);
    EXPECT_EQ(Cells(screen, 2, 1, 23), "│Notes are on the    │");
    EXPECT_EQ(Cells(screen, 3, 1, 23), "│next page.          │");
    EXPECT_EQ(Cells(screen, 5, 1, 23), "│Notes are on the nex│");
    EXPECT_EQ(wraps->Width(), 216) << "the model keeps its geometry";
}

TEST(TerminalLayoutTest, AStripTakesItsRowsAndFramesThatNearlyMeetShareOne) {
    // A borderless strip 89 pixels high: five whole rows, where its client area rounds to six.
    auto form = MakeForm("Strip", 1, 1, 79, 6);
    form->SetBorderStyle(bsNone);
    form->SetClientWidth(627);
    form->SetClientHeight(89);
    auto* strip = At<TPanel>(*form, 0, 0, 627, 89);
    strip->SetAlign(alClient);
    // A shape framing a panel a pixel inside it, with two rows of buttons on the panel.
    auto* shape = At<TShape>(*strip, 309, 11, 192, 64);
    auto* panel = At<TPanel>(*strip, 310, 12, 191, 63);
    panel->BevelOuter = bvLowered;
    auto* upper = At<TButton>(*strip, 314, 16, 89, 26);
    auto* lower = At<TButton>(*strip, 314, 45, 89, 26);
    for (TButton* button : {upper, lower})
        button->SetCaption("Go");
    // A status strip of 26 pixels (one whole row) takes the free row its pixels reach into.
    auto status = MakeForm("Status", 1, 9, 40, 3);
    auto* bar = At<TPanel>(*status, 0, 16, 320, 26);
    auto* field = At<TBevel>(*bar, 2, 2, 200, 22);
    auto* text = At<TLabel>(*bar, 8, 6, 240, 13);
    text->SetCaption("Spell Checking Project File...");
    form->Show();
    status->Show();
    TPaintedScreen screen(80, 14);
    struct {
        const char* What;
        TControl* Control;
        TRect Cells;
    } cases[] = {
        {"the strip has every row of the form", strip, {0, 0, 78, 6}},
        {"the shape", shape, {39, 1, 63, 5}},
        {"the panel takes the shape's cells", panel, {39, 1, 63, 5}},
        {"the upper button moves inside", upper, {40, 2, 51, 3}},
        {"the lower one is inside", lower, {40, 3, 51, 4}},
        {"the status strip takes two rows", bar, {1, 10, 41, 12}},
        {"its field grows down with the caption it holds", field, {1, 10, 26, 12}},
        {"which wraps between the field's ends", text, {2, 10, 25, 12}},
    };
    // The strip form has no frame, so its client area starts at the grid's corner.
    const TFormLayout layout(*form), statusLayout(*status);
    for (const auto& c : cases) {
        const bool onStrip = GetParentForm(c.Control) == form.get();
        const TFormLayout& which = onStrip ? layout : statusLayout;
        const TPoint client = onStrip ? TPoint{0, 0} : TPoint{1, 9};
        EXPECT_EQ(Moved(which.PaintedCellsOf(*c.Control), client), c.Cells) << c.What;
    }
    EXPECT_EQ(Cells(screen, 10, 1, 26), "│Spell Checking Project │");
    EXPECT_EQ(Cells(screen, 11, 1, 26), "│File...                │");
}

TEST(TerminalLayoutTest, AButtonDropsItsPictureThenItsBracketsBeforeALetter) {
    auto form = MakeForm("Buttons", 1, 1, 40, 4);
    const int widths[] = {16, 12, 10};
    for (int row = 0; row < 3; ++row) {
        auto* button = At<TBitBtn>(*form, 0, row * 16, widths[row] * 8, 16);
        button->SetKind(bkOK);
        button->SetCaption("I&gnore All");
        // Between the form's edge and an edit, it has no room to widen into.
        At<TEdit>(*form, widths[row] * 8, row * 16, 64, 16);
    }
    form->Show();
    TPaintedScreen screen(50, 8);
    EXPECT_EQ(Cells(screen, 1, 1, 17), "« ✓ Ignore All »");
    EXPECT_EQ(Cells(screen, 2, 1, 13), "«Ignore All»");
    EXPECT_EQ(Cells(screen, 3, 1, 11), "Ignore All");
    EXPECT_TRUE(screen.At(2, 3).Style.Attributes & caUnderline);
}

TEST(TerminalLayoutTest, AButtonWidensForItsBracketsIntoFreeCellsThenATouchingButtonsSpare) {
    auto form = MakeForm("Buttons", 1, 1, 40, 4);
    // Eleven cells for a caption that needs thirteen with its brackets, at the form's edge and
    // beside one with two to spare; and one that widens into the free cells on both sides.
    auto* needy = At<TButton>(*form, 0, 0, 88, 16);
    needy->SetCaption("Replace All");
    auto* spare = At<TButton>(*form, 88, 0, 88, 16);
    spare->SetCaption("&Replace");
    auto* free = At<TButton>(*form, 64, 32, 88, 16);
    free->SetCaption("Skip Always");
    form->Show();
    TPaintedScreen screen(50, 6);
    EXPECT_EQ(Cells(screen, 1, 1, 23), "[Replace All][Replace]");
    EXPECT_EQ(screen.Hits.FindControl(needy)->Cells, (TRect{1, 1, 14, 2}));
    EXPECT_EQ(screen.Hits.FindControl(spare)->Cells, (TRect{14, 1, 23, 2}));
    EXPECT_EQ(Cells(screen, 3, 8, 21), "[Skip Always]");
    EXPECT_EQ(needy->Width(), 88) << "the model keeps its geometry";
}

TEST(TerminalLayoutTest, AMessageBoxWrapsItsTextToTheScreenBreakingALongPathWhereItMust) {
    const std::string path = "C:\\DELPHI\\PROJECTS\\" + std::string(60, 'A') + "\\UNIT1.PAS";
    std::vector<std::string> rows;
    TScriptedUser user;
    user.Do("look at the box",
            [&] {
                TPaintedScreen screen(80, 30);
                for (int y = 0; y < 30; ++y)
                    rows.push_back(screen.Row(y));
            })
        .Answer("No");
    int answer = mrNone;
    ASSERT_TRUE(user.Run([&] {
        answer = MessageDlg(path + " not found... Ignore file?", mtError, {mbYes, mbNo}, 0);
    })) << user.Failure();
    EXPECT_EQ(answer, mrNo);
    // The path fills the first line up to its last column; the rest follows on the next.
    const std::string first = path.substr(0, 75);
    const std::string rest = path.substr(75) + " not found... Ignore file?";
    int firstRow = -1;
    for (int y = 0; y < 30; ++y)
        if (rows[y].find(first) != std::string::npos)
            firstRow = y;
    ASSERT_GE(firstRow, 0) << ::testing::PrintToString(rows);
    EXPECT_NE(rows[firstRow + 1].find(rest), std::string::npos) << rows[firstRow + 1];
    // The box fits the 80 columns with its frame.
    EXPECT_EQ(rows[firstRow].rfind("║ ", 0), 0u) << rows[firstRow];
}
