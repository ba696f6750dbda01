// The looks as their resources make them (controls, places, captions, tab order, fonts,
// pictures), the accent layouts, and the handlers only one look has.

#include "SpellDialogTest.h"

#include "dialogs/AccentGroups.h"

#include "platform/app/Input.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"

using namespace dialogtest;

namespace {

// Checks each look in two ways: as its resource creates it, against tables of expected controls,
// and in use, through SetAccentIcons and scripted keys and clicks. A TPlace row gives a control's
// bounds within its parent as left, top, width and height, with its caption and tab order.
// ExpectPlaces compares such rows on a dialog of its own; the tests then make another dialog for
// fonts, links between controls and other properties a row cannot hold. The AccentButtons rows
// serve both the resource tables and the later test of the accent groups, so a change there
// affects both.
struct TPlace {
    const char* control;
    int left, top, width, height;
    const char* caption; // caption or text
    int tabOrder;        // -1 for controls without a window
};

// Throws instead of returning null, so callers can use the result at once and a missing control
// ends the test with the look and the name in the message. Tests that expect a control to be
// absent call FindComponent themselves.
TControl& ControlOf(TAbsSpellDialog& dialog, const std::string& name) {
    auto* control = dynamic_cast<TControl*>(dialog.FindComponent(name));
    if (!control)
        throw std::runtime_error(std::string(dialog.ClassName()) + " has no control " + name);
    return *control;
}

// Looks only at the controls listed: one that the dialog has beyond the rows goes unnoticed, which
// is why some tests ask for absent controls by name.
void ExpectPlaces(const std::string& look, const std::vector<TPlace>& places) {
    auto dialog = MakeLook(look);
    for (const TPlace& p : places) {
        SCOPED_TRACE(look + "." + p.control);
        TControl& control = ControlOf(*dialog, p.control);
        // Rect takes edges, not sizes, so the row 304, 56, 94, 26 becomes the rectangle 304, 56,
        // 398, 82.
        EXPECT_EQ(control.BoundsRect(), Rect(p.left, p.top, p.left + p.width, p.top + p.height));
        EXPECT_EQ(control.Caption(), p.caption);
        auto* windowed = dynamic_cast<TWinControl*>(&control);
        // Labels, shapes and speed buttons have no window and fail this cast, which gives the -1
        // of their rows and keeps them apart from a windowed control that is first with tab order
        // 0.
        EXPECT_EQ(windowed ? windowed->TabOrder() : -1, p.tabOrder);
    }
}

// The accent buttons are the same in every look that has them.
const std::vector<TPlace> AccentButtons = {
    {"btnA", 2, 2, 20, 19, "\xE1", -1},    {"btnE", 23, 2, 20, 19, "\xE9", -1},
    {"btnI", 44, 2, 20, 19, "\xED", -1},   {"btnO", 65, 2, 20, 19, "\xF3", -1},
    {"btnU", 86, 2, 20, 19, "\xFA", -1},   {"btnN", 133, 2, 20, 19, "\xF1", -1},
    {"btnN2", 154, 2, 20, 19, "\xD1", -1},
};

// Takes the first list by value and extends that copy, so the shared AccentButtons table stays as
// it is for the next look.
std::vector<TPlace> With(std::vector<TPlace> places, const std::vector<TPlace>& more) {
    places.insert(places.end(), more.begin(), more.end());
    return places;
}

// A negative height is the height of the characters without the internal leading, as in Windows
// fonts, so -12 is larger than -11.
void ExpectFont(const TFont& font, TColor color, int height, TFontStyles style) {
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Color(), color);
    EXPECT_EQ(font.Height(), height);
    EXPECT_EQ(font.Style(), style);
}

} // namespace

TEST(LooksTest, TheWordLookHasItsControlsWhereTheyBelong) {
    // The suggestion list comes right after the replacement edit in the tab order, 2 after 1;
    // moving on from the edit with Enter or Tab depends on that. The accent buttons' places count
    // from the corner of pnlIcons, so btnA at 2, 2 lies at 122, 58 on the form.
    ExpectPlaces("TMSSpellDlg", With({{"lblFound", 5, 10, 100, 13, "Not in Dictionary:", -1},
                                      {"edtCurWord", 119, 8, 383, 20, "BadWord", 0},
                                      {"lblReplace", 5, 37, 92, 28, "Change &To:", -1},
                                      {"edtWord", 119, 34, 177, 20, "edtWord", 1},
                                      {"pnlIcons", 120, 56, 177, 23, "", 11},
                                      {"lblSuggestions", 5, 72, 100, 33, "Suggestio&ns:", -1},
                                      {"lstSuggest", 119, 81, 177, 113, "", 2},
                                      {"btnSkip", 304, 56, 94, 26, "&Ignore", 3},
                                      {"btnSkipAll", 408, 56, 94, 26, "I&gnore All", 4},
                                      {"btnReplace", 304, 96, 94, 26, "&Change", 5},
                                      {"btnReplaceAll", 408, 96, 94, 26, "&Change All", 6},
                                      {"btnAdd", 304, 136, 94, 26, "&Add", 7},
                                      {"btnSuggest", 408, 136, 94, 26, "&Suggest", 8},
                                      {"btnClose", 304, 208, 94, 25, "Cancel", 9},
                                      {"btnHelp", 408, 208, 94, 26, "&Help", 10},
                                      {"btnAutoCorrect", 8, 208, 97, 26, "AutoCorrect", 12},
                                      {"btnOptions", 112, 208, 89, 26, "&Options...", 13},
                                      {"btnUndo", 208, 208, 89, 26, "Undo Last", 14}},
                                     AccentButtons));
    auto dialog = MakeLook("TMSSpellDlg");
    // The cast is not checked at run time, so the class here must be the one named to MakeLook.
    auto& look = static_cast<TMSSpellDlg&>(*dialog);
    EXPECT_EQ(look.Caption(), "Spelling");
    EXPECT_EQ(look.BorderStyle(), bsDialog);
    EXPECT_EQ(look.ClientWidth(), 512);
    EXPECT_EQ(look.ClientHeight(), 242);
    EXPECT_EQ(look.Left(), 196);
    EXPECT_EQ(look.Top(), 235);
    ExpectFont(look.Font(), clWindowText, -11, fsBold);
    EXPECT_TRUE(look.edtCurWord->ReadOnly);
    EXPECT_EQ(look.lstSuggest->ItemHeight(), 13);
    // A label cannot take the focus. Its accelerator passes the focus to the linked control, so
    // without this link Alt+T would not reach the edit.
    EXPECT_EQ(look.lblReplace->FocusControl(), look.edtWord);
    EXPECT_EQ(look.lblSuggestions->FocusControl(), look.lstSuggest);
    EXPECT_EQ(look.btnHelp->Kind(), bkHelp);
    // Cancel makes Esc press this button.
    EXPECT_TRUE(look.btnClose->Cancel());
}

TEST(LooksTest, TheWordPerfectLookHasItsControlsWhereTheyBelong) {
    // The word in question is shown in a label here, not in a read-only edit as in TMSSpellDlg, so
    // edtWord is the first control in the tab order and the list the second.
    ExpectPlaces("TWPSpellDlg", With({{"lblFound", 44, 8, 61, 13, "Not found:", -1},
                                      {"lblNotFound", 119, 8, 45, 13, "BadWord", -1},
                                      {"lblReplace", 8, 32, 97, 25, "Replace &With:", -1},
                                      {"edtWord", 119, 26, 177, 20, "", 0},
                                      {"pnlIcons", 120, 48, 177, 23, "", 8},
                                      {"lblSuggestions", 8, 72, 90, 41, "Sugg&estions:", -1},
                                      {"lstSuggest", 119, 72, 177, 137, "", 1},
                                      {"btnReplace", 304, 24, 97, 26, "&Replace", 2},
                                      {"btnAdd", 304, 56, 97, 26, "&Add", 3},
                                      {"btnSkip", 304, 88, 97, 26, "Skip &Once", 4},
                                      {"btnSkipAll", 304, 120, 97, 26, "Skip A&lways", 5},
                                      {"btnSuggest", 304, 152, 97, 26, "&Suggest", 6},
                                      {"btnClose", 304, 184, 97, 26, "Close", 7}},
                                     AccentButtons));
    auto dialog = MakeLook("TWPSpellDlg");
    auto& look = static_cast<TWPSpellDlg&>(*dialog);
    EXPECT_EQ(look.Caption(), "Spell Checker");
    EXPECT_EQ(look.BorderStyle(), bsDialog);
    EXPECT_EQ(look.ClientWidth(), 412);
    EXPECT_EQ(look.ClientHeight(), 224);
    EXPECT_EQ(look.Left(), 291);
    EXPECT_EQ(look.Top(), 246);
    ExpectFont(look.Font(), clBlack, -11, fsBold);
    // The word itself is plain and a little larger than the form's bold font, so it must not
    // simply follow the form.
    ExpectFont(look.lblNotFound->Font(), clBlack, -12, 0);
    for (TLabel* label : {look.lblFound, look.lblReplace, look.lblSuggestions})
        EXPECT_EQ(label->Alignment, taRightJustify) << label->Name();
    EXPECT_EQ(look.lblReplace->FocusControl(), look.edtWord);
    EXPECT_EQ(look.lblSuggestions->FocusControl(), look.lstSuggest);
    // The rows above cannot show that a control is missing, so these two are asked for by name.
    EXPECT_EQ(look.FindComponent("btnReplaceAll"), nullptr);
    EXPECT_EQ(look.FindComponent("btnHelp"), nullptr);
}

TEST(LooksTest, TheWordProLookHasItsControlsOnOnePanel) {
    // Panel1 and edtWord both have tab order 0, which is no clash: each parent numbers its own
    // children, and edtWord is a child of the panel. Since Panel1 starts at 0, 0, places on it are
    // also places on the form.
    ExpectPlaces("TW96SpellDlg", With({{"Panel1", 0, 0, 627, 89, "", 0},
                                       {"SpeedButton1", 5, 8, 25, 25, "", -1},
                                       {"Shape1", 29, 8, 73, 25, "", -1},
                                       {"lblSpellChk", 28, 14, 73, 13, "Spell Check", -1},
                                       {"lblFound", 6, 40, 85, 13, "&Word in Question:", -1},
                                       {"edtWord", 6, 58, 118, 23, "edtWord", 0},
                                       {"lstSuggest", 127, 9, 177, 48, "", 1},
                                       {"pnlIcons", 127, 58, 177, 23, "", 9},
                                       {"Shape2", 309, 11, 192, 64, "", -1},
                                       {"Panel2", 310, 12, 191, 63, "", 8},
                                       {"btnReplaceAll", 314, 16, 89, 26, "Replace All", 2},
                                       {"btnReplace", 407, 16, 89, 26, "&Replace", 3},
                                       {"btnSkipAll", 314, 45, 89, 26, "S&kip All", 4},
                                       {"btnSkip", 407, 45, 89, 26, "Skip &Once", 5},
                                       {"btnAdd", 509, 16, 113, 26, "&Add", 6},
                                       {"btnClose", 509, 45, 113, 26, "Close", 7}},
                                      AccentButtons));
    auto dialog = MakeLook("TW96SpellDlg");
    auto& look = static_cast<TW96SpellDlg&>(*dialog);
    EXPECT_EQ(look.Caption(), "Spelling");
    EXPECT_EQ(look.BorderStyle(), bsNone);
    EXPECT_EQ(look.ClientWidth(), 627);
    EXPECT_EQ(look.ClientHeight(), 89);
    EXPECT_EQ(look.Left(), 52);
    EXPECT_EQ(look.Top(), 109);
    ExpectFont(look.Font(), clBlack, -12, 0);
    ExpectFont(look.lblSpellChk->Font(), clWhite, -12, 0);
    EXPECT_EQ(look.lblSpellChk->Alignment, taCenter);
    EXPECT_TRUE(look.lblSpellChk->Transparent);
    // Shape1 is the black ground behind lblSpellChk. The label's white text is readable only
    // because the label is transparent and the shape dark, so these colours have to change
    // together.
    EXPECT_EQ(look.Shape1->Brush().Color(), clBlack);
    EXPECT_EQ(look.Shape1->Pen().Color(), clWhite);
    EXPECT_EQ(look.Panel1->Align(), alClient);
    EXPECT_EQ(look.Panel2->BevelOuter, bvLowered);
    // Everything but the panel itself lies on the panel; the buttons in front of the lowered one.
    for (const char* name : {"SpeedButton1", "lblFound", "edtWord", "lstSuggest", "pnlIcons",
                             "Shape2", "Panel2", "btnReplace", "btnClose"})
        EXPECT_EQ(ControlOf(look, name).Parent(), look.Panel1) << name;
    // The point 10, 10 in the button is 417, 26 on Panel1. That is also inside Panel2, which spans
    // 310 to 501 across and 12 to 75 down, so only the stacking order decides which of the two the
    // hit test finds.
    TPoint onReplace = look.btnReplace->ClientToScreen({10, 10});
    look.Show();
    EXPECT_EQ(HitTest(onReplace).Control, look.btnReplace) << "the button is above Panel2";
    for (const char* name : {"lblNotFound", "edtCurWord", "btnSuggest", "btnHelp"})
        EXPECT_EQ(look.FindComponent(name), nullptr) << name;
}

TEST(LooksTest, TheAccentButtonsHaveTheirOwnFontAndHandler) {
    for (std::string look : {"TWPSpellDlg", "TMSSpellDlg", "TW96SpellDlg"}) {
        auto dialog = MakeLook(look);
        EXPECT_EQ(dialog->pnlIcons->BevelOuter, bvLowered) << look;
        EXPECT_EQ(dialog->pnlIcons->BorderWidth, 4) << look;
        for (TSpeedButton* button : {dialog->btnA, dialog->btnE, dialog->btnI, dialog->btnO,
                                     dialog->btnU, dialog->btnN, dialog->btnN2}) {
            SCOPED_TRACE(look + "." + button->Name());
            EXPECT_EQ(button->Parent(), dialog->pnlIcons);
            // With ParentFont on, the buttons would take over the font of their parent, which in
            // TMSSpellDlg and TWPSpellDlg goes back to a bold form font.
            EXPECT_FALSE(button->ParentFont());
            ExpectFont(button->Font(), clBlack, -12, 0);
            // Tests only that some handler is attached, not which one.
            EXPECT_TRUE(button->OnClick);
        }
    }
}

TEST(LooksTest, EveryBitmapButtonButHelpCarriesItsOwnTwoImagePicture) {
    for (const std::string& look : Looks) {
        auto dialog = MakeLook(look);
        // Walking the components instead of a list of names brings a newly added TBitBtn under the
        // test by itself. Speed buttons are not of that class, so SpeedButton1 is checked
        // separately below.
        for (int i = 0; i < dialog->ComponentCount(); ++i) {
            auto* button = dynamic_cast<TBitBtn*>(dialog->Components(i));
            if (!button)
                continue;
            SCOPED_TRACE(look + "." + button->Name());
            EXPECT_EQ(button->Style, bsNew);
            EXPECT_EQ(button->NumGlyphs, 2);
            // The help button gets its picture from its kind and has no glyph data of its own, so
            // the size checks below would fail for it.
            if (button->Name() == "btnHelp") {
                EXPECT_EQ(button->Kind(), bkHelp);
                EXPECT_TRUE(button->Glyph().Data().empty()) << "the platform's standard picture";
                continue;
            }
            EXPECT_EQ(button->Kind(), bkCustom);
            // With NumGlyphs at 2 the bitmap is split into equal halves, the first for the normal
            // button and the second for the disabled one; any other width would cut the images
            // wrongly.
            EXPECT_EQ(button->Glyph().Width(), 32) << "two 16 x 16 images side by side";
            EXPECT_EQ(button->Glyph().Height(), 16);
            EXPECT_FALSE(button->Glyph().Data().empty());
        }
    }
    auto dialog = MakeLook("TW96SpellDlg");
    auto& wordPro = static_cast<TW96SpellDlg&>(*dialog);
    EXPECT_EQ(wordPro.SpeedButton1->NumGlyphs, 2);
    EXPECT_EQ(wordPro.SpeedButton1->Glyph().Width(), 32);
    EXPECT_EQ(wordPro.SpeedButton1->Caption(), "");
}

TEST(LooksTest, SetAccentIconsLaysOutTheListAroundTheAccentButtons) {
    struct Case {
        const char* look;
        TAccentSet accents;
        int listTop, listHeight;
        int labelTop; // of lblSuggestions; -1 for the look without one
        bool panelShown;
    };
    // In the first two looks the accent panel pushes the list and its label down by 23 pixels, the
    // panel's height, while the list's bottom stays put: 57 + 137 and 80 + 114 are both 194. In
    // TW96SpellDlg the top stays at 9 and only the height shrinks, so the list ends at 57, just
    // above the panel at 58.
    const Case cases[] = {
        {"TMSSpellDlg", {}, 57, 137, 72, false}, {"TMSSpellDlg", {acSpanish}, 80, 114, 95, true},
        {"TWPSpellDlg", {}, 49, 161, 72, false}, {"TWPSpellDlg", {acSpanish}, 72, 138, 95, true},
        {"TW96SpellDlg", {}, 9, 71, -1, false},  {"TW96SpellDlg", {acSpanish}, 9, 48, -1, true},
    };
    for (std::string look : {"TMSSpellDlg", "TWPSpellDlg", "TW96SpellDlg"}) {
        auto dialog = MakeLook(look);
        // Each set twice, then back to the first: a layout never builds on the one before.
        for (int round = 0; round < 5; ++round) {
            // Rounds 0 and 1 are without accents, 2 and 3 with the Spanish ones, and 4 without
            // again. Were the 23 pixels added to the current place, round 3 would already be off.
            const bool spanish = round == 2 || round == 3;
            for (const Case& c : cases) {
                // Lets exactly one case through in each round. The comparison is by content, since
                // look is a std::string.
                if (c.look != look || c.accents.Contains(acSpanish) != spanish)
                    continue;
                SCOPED_TRACE(look + " round " + std::to_string(round));
                dialog->SetAccentIcons(c.accents);
                EXPECT_EQ(dialog->lstSuggest->Top(), c.listTop);
                EXPECT_EQ(dialog->lstSuggest->Height(), c.listHeight);
                EXPECT_EQ(dialog->pnlIcons->Visible(), c.panelShown);
                auto* label = dynamic_cast<TLabel*>(dialog->FindComponent("lblSuggestions"));
                // A look without the label yields -1, the same mark as in its cases, so its
                // absence is checked too.
                EXPECT_EQ(label ? label->Top() : -1, c.labelTop);
            }
        }
    }
}

TEST(LooksTest, EveryAccentGroupShowsItsLettersInTheSpanishPlaces) {
    // The order ties three tables together: position i must mean the same button here, in
    // AccentButtons and in the columns of AccentLetters. Position 5, for instance, is btnN in the
    // first two.
    const std::vector<std::string> names = {"btnA", "btnE", "btnI", "btnO",
                                            "btnU", "btnN", "btnN2"};
    for (std::string look : {"TMSSpellDlg", "TWPSpellDlg", "TW96SpellDlg"}) {
        auto dialog = MakeLook(look);
        dialog->SetAccentIcons({acSpanish});
        // Taken after SetAccentIcons and not from the resource, because the two differ slightly:
        // in TMSSpellDlg the list's top is 81 as created and 80 once laid out.
        const TRect spanishList = dialog->lstSuggest->BoundsRect();
        struct Case {
            TAccentSet accents;
            TAccents shown;
        };
        // The last two cases hold two groups at once. Only one can be shown, and German wins over
        // Swedish and Spanish over German, whatever the order in which the set was written.
        const Case cases[] = {
            {{acGerman}, acGerman},
            {{acFrench}, acFrench},
            {{acItalian}, acItalian},
            {{acPortuguese}, acPortuguese},
            {{acDutch}, acDutch},
            {{acSwedish}, acSwedish},
            {{acSwedish, acGerman}, acGerman},
            {{acGerman, acSpanish}, acSpanish},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(look + " showing group " + std::to_string(c.shown));
            dialog->SetAccentIcons(c.accents);
            EXPECT_TRUE(dialog->pnlIcons->Visible());
            EXPECT_EQ(dialog->lstSuggest->BoundsRect(), spanishList);
            for (size_t i = 0; i < names.size(); ++i) {
                const TPlace& place = AccentButtons[i];
                TControl& button = ControlOf(*dialog, names[i]);
                // Each letter is a single byte in the table, so the caption is a string of exactly
                // one char.
                EXPECT_EQ(button.Caption(), std::string(1, AccentLetters[c.shown][i]));
                EXPECT_EQ(button.BoundsRect(), Rect(place.left, place.top, place.left + place.width,
                                                    place.top + place.height));
            }
        }
        // The empty set must hide the panel even after a series of other groups has been shown.
        dialog->SetAccentIcons({});
        EXPECT_FALSE(dialog->pnlIcons->Visible());
    }
}

TEST(LooksTest, TheWordProLookAnnouncesAKnownWordWhenTheFocusLeavesForAnythingButAButton) {
    // Lives through all the cases, which rely on it knowing "hello" but not "helo".
    TTestDictionary dictionary;
    struct Case {
        const char* word;
        std::function<void(TScriptedUser&)> leave;
        const char* label;
        const char* focus;
        int code;
    };
    // With a known word the focus ends on btnReplace even though the list is next in the tab
    // order, and even when the user clicked the list. An unknown word lets Tab go to the list as
    // usual. In the two button cases the label keeps its old text and the button's own action is
    // recorded.
    const Case cases[] = {
        {"hello", [](TScriptedUser& u) { u.Press(VK_TAB); }, "Word Found:", "btnReplace", actNone},
        {"helo", [](TScriptedUser& u) { u.Press(VK_TAB); }, "Word in Question:", "lstSuggest",
         actNone},
        {"hello", [](TScriptedUser& u) { u.Click("W96SpellDlg", "lstSuggest"); },
         "Word Found:", "btnReplace", actNone},
        // A button takes the focus to act on the word as it stands.
        {"hello", [](TScriptedUser& u) { u.Click("W96SpellDlg", "btnReplace"); }, "-", "btnReplace",
         actReplace},
        {"hello", [](TScriptedUser& u) { u.Click("W96SpellDlg", "btnSkip"); }, "-", "btnSkip",
         actSkip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + std::string(" to ") + c.focus);
        auto dialog = MakeLook("TW96SpellDlg");
        dialog->Show();
        // The dash is neither of the two prompts, so a label that nobody touched can be told from
        // one that was set again.
        dialog->SetFoundLabel("-");
        dialog->SetReplacement(c.word);
        dialog->FocusReplacement();
        std::string labelAtClick;
        // Wraps the button's handler to note the label at the moment of the click, then calls
        // btnReplaceClick itself so that the action code is still set. The caption read at the end
        // could not tell a late change from an early one.
        dialog->btnReplace->OnClick = [&](TObject* sender) {
            labelAtClick = dialog->lblFound->Caption();
            dialog->btnReplaceClick(sender);
        };
        TScriptedUser user;
        c.leave(user);
        ASSERT_TRUE(RunSteps(user)) << user.Failure();
        EXPECT_EQ(dialog->lblFound->Caption(), c.label);
        EXPECT_EQ(dialog->FocusedControl()->Name(), c.focus);
        // In the first three cases actNone shows that the focus moving to btnReplace does not
        // press it.
        EXPECT_EQ(dialog->ActionCode, c.code);
        if (c.code == actReplace) {
            EXPECT_EQ(labelAtClick, "-") << "nothing changed before the click was handled";
        }
    }
}

TEST(LooksTest, EnteringTheWordPerfectListCopiesItsSelectedItem) {
    auto dialog = MakeLook("TWPSpellDlg");
    dialog->Show();
    dialog->SetReplacement("teh");
    dialog->FocusReplacement();
    TScriptedUser user;
    user.Press(VK_TAB)
        .Do("no item selected: nothing copied", [&] { EXPECT_EQ(dialog->GetReplacement(), "teh"); })
        .Do("select an item, back to the edit",
            [&] {
                dialog->lstSuggest->Items().Assign(std::vector<std::string>{"the", "ten"});
                // A selection made by the program fires no list events, so the copy seen at the
                // end can only come from entering the list. Index 1 is used so that copying the
                // first item, "the", would be noticed.
                dialog->lstSuggest->SetItemIndex(1);
                // The focus is on the list at this point and has to leave it, since the next Tab
                // must enter it afresh for the item to be copied.
                dialog->FocusReplacement();
            })
        .Press(VK_TAB);
    ASSERT_TRUE(RunSteps(user)) << user.Failure();
    EXPECT_EQ(dialog->FocusedControl(), dialog->lstSuggest);
    EXPECT_EQ(dialog->GetReplacement(), "ten");
}
