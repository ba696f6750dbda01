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
    auto form = MakeForm("Run on", 1, 1, 60, 6);
    // Left-aligned, up to a blank before the edit beside it (client column 15).
    TLabel* cut = FixedLabel(*form, 5, 10, 100, "Not in Dictionary:");
    At<TEdit>(*form, 119, 8, 200, 20)->SetText("BadWord");
    // Right-aligned: it runs on to the left, ending where the label ends.
    FixedLabel(*form, 44, 40, 61, "Not found:", taRightJustify);
    // Centred on a shape, between a button on its left and free cells on its right.
    At<TSpeedButton>(*form, 5, 66, 25, 25);
    At<TShape>(*form, 29, 66, 73, 25)->Brush().SetColor(clBlack);
    FixedLabel(*form, 28, 72, 73, "Spell Check", taCenter)->Transparent = true;
    // A check box's caption runs on as a label's does.
    At<TCheckBox>(*form, 200, 40, 60, 17)->SetCaption("&Backup Files");
    form->Show();
    TPaintedScreen screen(70, 10);
    EXPECT_EQ(Cells(screen, 2, 2, 23), "Not in Dictio BadWord");
    EXPECT_EQ(Cells(screen, 3, 1, 14), "   Not found:");
    EXPECT_EQ(Cells(screen, 5, 5, 17), "Spell Check ");
    EXPECT_EQ(screen.At(5, 5).Style.Back, clBlack);
    EXPECT_EQ(screen.At(15, 5).Style.Back, clSilver);
    EXPECT_EQ(Cells(screen, 4, 26, 43), "[ ] Backup Files ");
    // The model keeps the label's geometry.
    EXPECT_EQ(cut->Width(), 100);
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

TEST(TerminalLayoutTest, AButtonDropsItsPictureThenItsBracketsBeforeALetter) {
    auto form = MakeForm("Buttons", 1, 1, 40, 4);
    const int widths[] = {16, 12, 10};
    for (int row = 0; row < 3; ++row) {
        auto* button = At<TBitBtn>(*form, 0, row * 16, widths[row] * 8, 16);
        button->SetKind(bkOK);
        button->SetCaption("I&gnore All");
    }
    form->Show();
    TPaintedScreen screen(50, 8);
    EXPECT_EQ(Cells(screen, 1, 1, 17), "« ✓ Ignore All »");
    EXPECT_EQ(Cells(screen, 2, 1, 13), "«Ignore All»");
    EXPECT_EQ(Cells(screen, 3, 1, 11), "Ignore All");
    EXPECT_TRUE(screen.At(2, 3).Style.Attributes & caUnderline);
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
