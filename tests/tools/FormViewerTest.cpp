// formview's reading of forms of other programs: every form of a sample of another IDE's sources
// opens, the controls such forms use most are drawn as what they are, any other class as a
// labelled frame, and what the viewer cannot take is passed over and named; the platform itself
// still refuses such a form.

#include "platform/Files.h"
#include "platform/dfm/TextForm.h"
#include "platform/resources/FormLoader.h"
#include "tests/platform/TerminalTestSupport.h"
#include "tools/formview/ViewedForm.h"
#include "tools/formview/ViewerControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// The macro is a string literal, joined to the file name by the compiler. The tests that share
// this form depend on its exact names, positions and property order.
const std::string Shop = MORVANEL_TEST_DATA "/ViewerControls.lfm";

// Gives each test a screen of fixed size, since the expected rows and the painted area depend on
// it.
class FormViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterViewableForms();
        // Cells are 8 by 16 pixels, so this is 640 by 480, the same 80 columns and 30 rows that
        // TPaintedScreen is given below.
        Screen->SetSize(TPoint{80 * 8, 30 * 16});
    }
    // Screen is shared by the whole program; without this reset the fixed size would carry over
    // into tests that run later.
    void TearDown() override { Screen->SetSize(std::nullopt); }
};

} // namespace

TEST_F(FormViewerTest, EveryFormOfTheSampleOpensAndIsLaidOut) {
    // Sets drop repeats between forms and make the unspecified order of the directory listing
    // irrelevant.
    std::set<std::string> standIns, passedOver;
    int forms = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(MORVANEL_TEST_DATA "/lazarus-forms")) {
        if (entry.path().extension() != ".lfm")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++forms;
        // A form that throws is recorded as a failure under its file name, and the loop goes on to
        // the next; its names are then missing from the sets.
        try {
            TViewedForm form(entry.path().string());
            // Where the program shows it: on the screen, wherever its designer left it.
            form.SetBounds(0, 0, form.Width(), form.Height());
            form.Show();
            const TPaintedScreen screen(80, 30);
            // One character other than a blank in any row is enough: this asks whether the form
            // shows at all, not whether it looks right.
            bool shown = false;
            for (int row = 0; row < 30 && !shown; ++row)
                shown = screen.Row(row).find_first_not_of(' ') != std::string::npos;
            EXPECT_TRUE(shown);
            standIns.insert(form.StandIns().begin(), form.StandIns().end());
            passedOver.insert(form.PassedOver().begin(), form.PassedOver().end());
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // Without the count, an empty folder would skip the loop and its checks. It must change
    // whenever forms are added to the sample or removed.
    EXPECT_EQ(forms, 30);
    // The classes the viewer draws are never frames; others of the sample are.
    for (const char* drawn : {"TComboBox", "TRadioButton", "TRadioGroup", "TTreeView", "TListView",
                              "TScrollBox", "TTrackBar", "TMainMenu", "TMenuItem", "TPageControl"})
        EXPECT_FALSE(standIns.contains(drawn)) << drawn;
    for (const char* framed : {"TToolButton", "TStringGrid", "TPopupMenu", "TSplitter"})
        EXPECT_TRUE(standIns.contains(framed)) << framed;
    // A property inside another is named by its full dotted path.
    for (const char* property : {"Anchors", "Menu", "LCLVersion", "BorderSpacing.Around"})
        EXPECT_TRUE(passedOver.contains(property)) << property;
}

// Pins both the lists and the painting of one form. The lists are compared as vectors, so their
// order counts and an extra or repeated name fails.
TEST_F(FormViewerTest, TheControlsPeopleUseMostAreDrawnAndAnyOtherClassAsALabelledFrame) {
    TViewedForm form(Shop);
    EXPECT_EQ(form.StandIns(), std::vector<std::string>{"TStringGrid"});
    EXPECT_EQ(form.PassedOver(),
              (std::vector<std::string>{"Menu", "LCLVersion", "Anchors", "ItemHeight", "Style",
                                        "ViewStyle", "Cursor"}));
    form.Show();
    const TPaintedScreen screen(80, 30);
    // The first eleven rows of the screen; what lies below them is not compared. The leading blank
    // is screen column 0, outside the form's frame.
    const std::vector<std::string> expected = {
        " ╔═ Shop ══════════════════════════════════════════════════[×]╗",
        " ║ File  Help                                                 ║",
        " ║                                                            ║",
        " ║ ┌────────────────┐  Large           ▼  ─────●────────────  ║",
        " ║ │Fruit           │                                         ║",
        " ║ │Apples          │  ┌ Delivery ─────┐  ┌────────────────┐  ║",
        " ║ │Pears           │  │(•) Today      │  │Item  Price     │  ║",
        " ║ │Vegetables      │  │( ) Tomorrow   │  │                │  ║",
        " ║ │                │  └───────────────┘  └────────────────┘  ║",
        " ║ └────────────────┘                                         ║",
        " ║ ┌TStringGrid────────────────────────┐  [  Buy  ]           ║",
    };
    // Trailing blanks are cut before comparing. For a row of blanks alone the search gives npos,
    // and npos + 1 wraps to 0, so the whole row is erased.
    for (std::size_t row = 0; row < expected.size(); ++row) {
        std::string text = screen.Row(static_cast<int>(row));
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(text, expected[row]) << "row " << row;
    }
}

TEST_F(FormViewerTest, TheControlsAnswerTheKeysAPersonTries) {
    TViewedForm form(Shop);
    // The casts are unchecked, so the form file must keep these three names with these classes.
    auto& combo = *static_cast<TComboBox*>(form.FindComponent("ComboBox1"));
    auto& group = *static_cast<TRadioGroup*>(form.FindComponent("RadioGroup1"));
    auto& bar = *static_cast<TTrackBar*>(form.FindComponent("TrackBar1"));
    // Up goes from Large to Small, the first item, and the caption has to follow the index; a
    // second Up must neither wrap round nor go to -1.
    combo.DefaultKeyDown(VK_UP, 0);
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(combo.Caption(), "Small");
    combo.DefaultKeyDown(VK_UP, 0);
    EXPECT_EQ(combo.ItemIndex(), 0) << "stays at the first item";
    group.DefaultKeyDown(VK_DOWN, 0);
    EXPECT_EQ(group.ItemIndex(), 1);
    bar.DefaultKeyDown(VK_RIGHT, 0);
    EXPECT_EQ(bar.Position, 4);
    // Controls placed in the client area moved below the menu bar; the form grew by it.
    EXPECT_EQ(combo.Top(), 8 + TMainMenu::BarHeight);
    // The client area is 240 high in the design. The bar's height is added to it, so controls
    // moved down by that much keep their room at the bottom.
    EXPECT_EQ(form.ClientRect().Height(), 240 + TMainMenu::BarHeight);
}

// Guards the border between viewer and platform: leniency added for foreign forms must not leak
// into the loader that programs use.
TEST_F(FormViewerTest, ThePlatformItselfStillRefusesSuchAForm) {
    TForm form(nullptr);
    // The root's class is the viewer's to take; the platform's own loader takes none of the rest.
    std::string text = ReadFileBytes(Shop);
    // Replaces the nine letters of the first TShopForm, so that the root's class is no reason for
    // refusal. If the name were gone from the file, replace would throw on npos.
    text.replace(text.find("TShopForm"), 9, "TForm");
    try {
        LoadFormFromText(form, "SHOP.LFM", text);
        ADD_FAILURE() << "the form was read";
    } catch (const EResourceError& error) {
        // Menu also comes first in the viewer's passed-over list above: the platform stops at the
        // first property it does not know, where the viewer notes it and reads on.
        EXPECT_EQ(std::string(error.what()),
                  "SHOP.LFM:9: unknown property Menu of ShopForm (TForm)");
    }
}

// Needs no screen or registered forms, hence no fixture: TextsOfBinary is given bytes and returns
// the texts it finds in them.
TEST(TextsOfBinaryTest, TheTextsAClassLibraryStoresInItsOwnLayout) {
    // The byte strings contain zeros, so each is built with an explicit length that must be kept
    // in step with its literal: 8 header bytes, 1 + 5 for Apple and 1 + 3 for Fig make 18.
    // Literals are split after some hex escapes because a following A, F or digit would be read as
    // part of the escape. In the last case 12 does have a fitting length byte of 2 before it, yet
    // digits alone are not taken as text.
    struct Case {
        const char* What;
        std::string Bytes;
        std::vector<std::string> Texts;
    } cases[] = {
        {"lengths of four bytes",
         std::string("\xF9\xFF\xFF\xFF\x02\x00\x01\x00\x00\x00", 10) + std::string(24, '\0') +
             std::string("\x05\x00\x00\x00Item0\x04\x00\x00\x00Pear", 17),
         {"Item0", "Pear"}},
        {"lengths of one byte",
         std::string("\x1D\x00\x00\x00\x00\x00\x00\x00\x05"
                     "Apple\x03"
                     "Fig",
                     18),
         {"Apple", "Fig"}},
        {"no text: digits and control bytes alone",
         std::string("\x02"
                     "12\x01\x07",
                     5),
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextsOfBinary(c.Bytes), c.Texts) << c.What;
}
