// The inspector-style look: its resource, its height-only sizing and the layout that follows
// the width, the window that comes back with every new replacement text, and the operations it
// leaves out.

#include "SpellDialogTest.h"

#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Shapes.h"

using namespace dialogtest;

namespace {

// MakeLook returns the base type, so ownership is released and taken up again through a pointer to
// the derived class. The static_cast holds because the name is fixed here and MakeLook builds a
// TTyrselDlg for it.
std::unique_ptr<TTyrselDlg> MakeInspector() {
    auto look = MakeLook("TTyrselDlg");
    return std::unique_ptr<TTyrselDlg>(static_cast<TTyrselDlg*>(look.release()));
}

// Every control's top and height as the resource gives them.
struct TRow {
    const char* control;
    int top, height;
};
// The eight buttons form four rows of two, each 28 high and stacked without a gap: 193 + 28 = 221,
// then 249 and 277. The resource test and the sizing test both compare with this table, since
// resizing is expected to leave these values alone.
const TRow Rows[] = {
    {"Image1", 1, 32},          {"lblFound", 38, 22},  {"edtCurWord", 33, 24},
    {"lblChange", 61, 18},      {"edtWord", 58, 24},   {"lstSuggest", 84, 108},
    {"btnSuggest", 193, 28},    {"btnAdd", 193, 28},   {"btnReplace", 221, 28},
    {"btnReplaceAll", 221, 28}, {"btnSkip", 249, 28},  {"btnSkipAll", 249, 28},
    {"btnHelp", 277, 28},       {"btnClose", 277, 28},
};

// The result is dereferenced at once, so the name must be that of a control the dialog owns,
// spelled as in the resource.
TControl& ControlOf(TTyrselDlg& dialog, const std::string& name) {
    return *dynamic_cast<TControl*>(dialog.FindComponent(name));
}

} // namespace

TEST(TyrselDlgTest, TheResourceGivesTheInspectorItsControls) {
    auto dialog = MakeInspector();
    EXPECT_EQ(dialog->Caption(), "Object Inspector");
    EXPECT_EQ(dialog->BorderStyle(), bsSizeable);
    EXPECT_EQ(dialog->BorderIcons, biSystemMenu | biMinimize);
    // The dialog has not been shown yet, so it still has the resource's 200 x 365, which lies
    // outside the limits applied later.
    EXPECT_EQ(dialog->BoundsRect(), Rect(588, 139, 588 + 200, 139 + 365));
    EXPECT_EQ(dialog->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(dialog->Font().Height(), -9);
    EXPECT_EQ(dialog->Font().Color(), clBlack);
    EXPECT_EQ(dialog->Font().Style(), 0u);
    EXPECT_TRUE(dialog->edtCurWord->ReadOnly);
    EXPECT_EQ(dialog->edtCurWord->Text(), "Checking...");
    EXPECT_EQ(dialog->edtWord->Text(), "");
    EXPECT_EQ(dialog->lblChange->Caption(), "Change &To:");
    EXPECT_EQ(dialog->lblChange->FocusControl(), dialog->edtWord);
    EXPECT_EQ(dialog->lstSuggest->ItemHeight(), 16);
    EXPECT_EQ(dialog->btnHelp->Kind(), bkHelp);
    EXPECT_TRUE(dialog->btnClose->Cancel());
    EXPECT_EQ(dialog->Image1->BoundsRect(), Rect(52, 1, 152, 33)) << "sized to the 100 x 32 logo";
    EXPECT_TRUE(dialog->Image1->AutoSize());
    struct Button {
        TBitBtn* button;
        const char* caption;
        int left, tabOrder;
    };
    // The columns start at 2 and 97, and 2 + 94 leaves one pixel between them. Tab order does not
    // follow the rows: it runs from Ignore (3) and Ignore All (4) to Change, Add, Suggest, Cancel,
    // Help and last Change All (10), after the two edits and the list at 0 to 2.
    for (const Button& b :
         {Button{dialog->btnSuggest, "&Suggest", 2, 7}, Button{dialog->btnAdd, "&Add", 97, 6},
          Button{dialog->btnReplace, "&Change", 2, 5},
          Button{dialog->btnReplaceAll, "C&hange All", 97, 10},
          Button{dialog->btnSkip, "&Ignore", 2, 3},
          Button{dialog->btnSkipAll, "I&gnore All", 97, 4}, Button{dialog->btnHelp, "&Help", 2, 9},
          Button{dialog->btnClose, "Cancel", 97, 8}}) {
        SCOPED_TRACE(b.button->Name());
        EXPECT_EQ(b.button->Caption(), b.caption);
        EXPECT_EQ(b.button->Left(), b.left);
        EXPECT_EQ(b.button->Width(), 94);
        EXPECT_EQ(b.button->TabOrder(), b.tabOrder);
    }
    EXPECT_EQ(dialog->edtCurWord->TabOrder(), 0);
    EXPECT_EQ(dialog->edtWord->TabOrder(), 1);
    EXPECT_EQ(dialog->lstSuggest->TabOrder(), 2);
    for (const TRow& row : Rows) {
        TControl& control = ControlOf(*dialog, row.control);
        EXPECT_EQ(control.Top(), row.top) << row.control;
        EXPECT_EQ(control.Height(), row.height) << row.control;
    }
}

TEST(TyrselDlgTest, TheWindowKeepsItsWidthAndItsHeightWithinTheLimits) {
    TScriptedUser user; // a 640 x 480 screen
    auto dialog = MakeInspector();
    TMinMaxInfo info;
    // The message carries the address of info, and the dialog writes its limits there. Equal
    // minimum and maximum widths pin the width at 197, while the height may run from 380 up to the
    // 480 of the screen.
    dialog->Perform(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize, (TPoint{197, 380}));
    EXPECT_EQ(info.ptMaxTrackSize, (TPoint{197, 480}));

    dialog->Show();
    EXPECT_EQ(dialog->Width(), 197) << "the 200 x 365 of the resource is out of the limits";
    EXPECT_EQ(dialog->Height(), 380);
    struct Case {
        int width, height;
        int expectedHeight;
    };
    // The cases cover a height on the lower limit, one below it (300 becomes 380), two inside the
    // range and one above it (700 becomes 480). Widths of 260 and 100 both come back as 197.
    for (const Case& c : {Case{197, 380, 380}, Case{197, 300, 380}, Case{260, 450, 450},
                          Case{100, 479, 479}, Case{197, 700, 480}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        dialog->SetBounds(1, 99, c.width, c.height);
        EXPECT_EQ(dialog->Width(), 197);
        EXPECT_EQ(dialog->Height(), c.expectedHeight);
        // The frame takes 6 of the 197 pixels, which gives the 191 used as the first case of the
        // FormResize test.
        EXPECT_EQ(dialog->ClientWidth(), 191);
        // No control moves vertically; the room below the buttons stays empty.
        for (const TRow& row : Rows) {
            TControl& control = ControlOf(*dialog, row.control);
            EXPECT_EQ(control.Top(), row.top) << row.control;
            EXPECT_EQ(control.Height(), row.height) << row.control;
        }
    }
}

TEST(TyrselDlgTest, FormResizeFitsTheControlsToTheClientWidth) {
    struct Case {
        int clientWidth;
        int leftColumn, rightColumn, buttonWidth;
        int edits, list, image;
    };
    // For a client width w, the expected right column is (w + 1) / 2 and the button width w / 2 -
    // 1, both rounded down: 191 gives 96 and 94, 248 gives 124 and 123. The edits start at w - 100
    // and the list at w - 132, so with widths of 98 and 130 both end 2 pixels short of the right
    // edge. The 100-pixel image is centred at (w - 100) / 2, so 193 gives 46.
    const Case cases[] = {
        {191, 1, 96, 94, 91, 59, 45}, // the width the size limits give
        {248, 1, 124, 123, 148, 116, 74},
        {193, 1, 97, 95, 93, 61, 46}, // odd widths: integer division
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("client width " + std::to_string(c.clientWidth));
        // Each width gets a new dialog, so no position can be left over from the case before.
        auto dialog = MakeInspector();
        // Without the sizeable frame the limits do not apply, so any width can be tried.
        dialog->SetBorderStyle(bsSingle);
        dialog->SetClientWidth(c.clientWidth);
        // The handler is called directly because the dialog stays hidden, and the resource's
        // positions hold until a window is shown.
        dialog->FormResize(dialog.get());
        for (TBitBtn* button :
             {dialog->btnSuggest, dialog->btnReplace, dialog->btnSkip, dialog->btnHelp}) {
            EXPECT_EQ(button->Left(), c.leftColumn) << button->Name();
            EXPECT_EQ(button->Width(), c.buttonWidth) << button->Name();
        }
        for (TBitBtn* button :
             {dialog->btnAdd, dialog->btnReplaceAll, dialog->btnSkipAll, dialog->btnClose}) {
            EXPECT_EQ(button->Left(), c.rightColumn) << button->Name();
            EXPECT_EQ(button->Width(), c.buttonWidth) << button->Name();
        }
        EXPECT_EQ(dialog->edtCurWord->Left(), c.edits);
        EXPECT_EQ(dialog->edtWord->Left(), c.edits);
        EXPECT_EQ(dialog->edtWord->Width(), 98);
        EXPECT_EQ(dialog->lstSuggest->Left(), c.list);
        EXPECT_EQ(dialog->lstSuggest->Width(), 130);
        EXPECT_EQ(dialog->Image1->Left(), c.image);
    }
}

TEST(TyrselDlgTest, ShowingAndResizingLayTheControlsOut) {
    TScriptedUser user;
    auto dialog = MakeInspector();
    EXPECT_EQ(dialog->btnAdd->Left(), 97) << "the resource's place until the window shows";
    dialog->Show();
    EXPECT_EQ(dialog->btnAdd->Left(), 96);
    EXPECT_EQ(dialog->Image1->Left(), 45);
    // Moving the button away first means that finding it at 96 again proves a new layout, not an
    // untouched position.
    dialog->btnAdd->SetLeft(0);
    // 400 lies within the height limits and differs from the current 380, so the window really
    // changes size.
    dialog->SetHeight(400);
    EXPECT_EQ(dialog->btnAdd->Left(), 96) << "every resize lays out again";
}

TEST(TyrselDlgTest, ANewReplacementBringsAHiddenWindowBack) {
    auto dialog = MakeInspector();
    ASSERT_FALSE(dialog->Visible());
    dialog->SetReplacement("teh");
    EXPECT_TRUE(dialog->Visible());
    dialog->Hide();
    // Repeating the text that is already set must not undo the Hide; the different text below
    // must.
    dialog->SetReplacement("teh");
    EXPECT_FALSE(dialog->Visible()) << "only a change of the text shows it";
    dialog->SetReplacement("the");
    EXPECT_TRUE(dialog->Visible());
}

TEST(TyrselDlgTest, LabelsAndAccentsChangeNothing) {
    auto dialog = MakeInspector();
    // Records name, caption, bounds and visibility of each control, then the dialog's caption. It
    // captures the dialog by reference, so a second call reads the state at that moment, and an
    // added or removed control would change the list's length.
    auto snapshot = [&] {
        std::vector<std::string> state;
        for (int i = 0; i < dialog->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(dialog->Components(i))) {
                const TRect r = control->BoundsRect();
                state.push_back(control->Name() + " " + control->Caption() + " " +
                                std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                                std::to_string(r.Right) + "," + std::to_string(r.Bottom) +
                                (control->Visible() ? " shown" : " hidden"));
            }
        state.push_back(dialog->Caption());
        return state;
    };
    const auto before = snapshot();
    dialog->SetLabelLanguage(lgEnglish);
    // One accent set is switched on and then cleared, and the comparison below looks at the state
    // after both calls.
    dialog->SetAccentIcons({acSpanish});
    dialog->SetAccentIcons({});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(dialog->pnlIcons, nullptr);
}
