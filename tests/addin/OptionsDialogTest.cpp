// The options dialog: its resource, the settings shown and committed, and the controls that keep
// a cancelled change within one life of the dialog.

#include "AddinTest.h"

#include "addin/frmOptions.h"
#include "platform/Files.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Panels.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"

#include <gtest/gtest.h>

using addintest::ExpectPlaces;

namespace {

// The dialog reads its settings file when it is created, so it is not a member here: a test first
// writes the file it needs, then builds its own dialog.
class OptionsDialogTest : public addintest::TSettingsTest {
protected:
    OptionsDialogTest() { addintest::RegisterWindows(); }

    // Clears the spin edit as a person does and types `value`.
    static void TypeSuggestions(TScriptedUser& user, const std::string& value) {
        // The click gives the edit the focus and End puts the caret after the last digit, so the
        // backspaces meet the whole number.
        user.Click("frmOptions", "seSuggestions").Press(VK_END);
        // The range ends at 99, so three strokes are more than any value in it needs.
        for (int i = 0; i < 3; ++i)
            user.Press(VK_BACK);
        user.Type(value);
    }
};

} // namespace

TEST_F(OptionsDialogTest, TheResourceHasThePartsInTheirPlaces) {
    TfrmOptions dialog(nullptr);
    EXPECT_EQ(dialog.Caption(), "Tyrsel Options");
    EXPECT_EQ(dialog.BorderStyle(), bsDialog);
    EXPECT_EQ(dialog.BorderIcons, biSystemMenu);
    EXPECT_EQ(dialog.ClientWidth(), 427);
    // The group of the later choices makes it higher by its own height; the rest keep their
    // places.
    EXPECT_EQ(dialog.ClientHeight(), 285 + 144);
    EXPECT_EQ(dialog.Font().Height(), -11);
    EXPECT_EQ(dialog.Font().Style(), unsigned(fsBold));
    // Bounds are relative to the parent, so the controls in a group box count from that box, not
    // from the dialog.
    ExpectPlaces({
        {dialog.pnlMain, &dialog, Rect(0, 0, 427, 380), nullptr},
        {dialog.gbTyrsel, dialog.pnlMain, Rect(16, 128, 409, 225), " Tyrsel Properties "},
        {dialog.imgTyrsel, dialog.gbTyrsel, Rect(352, 56, 384, 88), nullptr},
        {dialog.cbOverwrite, dialog.gbTyrsel, Rect(64, 24, 353, 41),
         "A&utomatically Overwrite DFM Files"},
        {dialog.cbBackup, dialog.gbTyrsel, Rect(64, 48, 337, 65),
         "&Backup Files Before Spell Checking"},
        {dialog.cbSyntaxHi, dialog.gbTyrsel, Rect(64, 72, 289, 89),
         "S&yntax Highlighting In Editor"},
        {dialog.gbMorvanel, dialog.pnlMain, Rect(16, 24, 409, 113), " Morvanel Properties "},
        {dialog.lblSuggestions, dialog.gbMorvanel, Rect(243, 45, 330, 61), "S&uggestions"},
        {dialog.imgMorvanel, dialog.gbMorvanel, Rect(356, 46, 380, 70), nullptr},
        {dialog.Bevel1, dialog.gbMorvanel, Rect(352, 43, 384, 75), nullptr},
        {dialog.cbAutoSuggest, dialog.gbMorvanel, Rect(32, 24, 222, 41), "Auto&Suggest Words"},
        {dialog.cbShowGlyphs, dialog.gbMorvanel, Rect(32, 56, 169, 73), "Show &Glyphs"},
        {dialog.seSuggestions, dialog.gbMorvanel, Rect(188, 40, 237, 66), nullptr},
        {dialog.gbMore, dialog.pnlMain, Rect(16, 232, 409, 376), " More Properties "},
        {dialog.cbNearMisses, dialog.gbMore, Rect(32, 24, 305, 41),
         "Rank Suggestions By &Near Misses"},
        {dialog.lblKeys, dialog.gbMore, Rect(8, 48, 385, 64),
         "Tab: move  Space: tick  Enter: Ok  Esc: close"},
        {dialog.lblLanguage, dialog.gbMore, Rect(32, 76, 120, 92), "&Language:"},
        {dialog.lstLanguage, dialog.gbMore, Rect(128, 72, 305, 136), nullptr},
        {dialog.pnlButtons, &dialog, Rect(0, 380, 427, 429), nullptr},
        {dialog.btnOk, dialog.pnlButtons, Rect(112, 8, 201, 41), "Ok"},
        {dialog.btnCancel, dialog.pnlButtons, Rect(216, 8, 305, 41), "Cancel"},
        {dialog.btnHtlp, dialog.pnlButtons, Rect(320, 8, 409, 41), "Help"},
    });
    // A label cannot take the focus itself, so the marked letter in its caption needs this link to
    // lead to the control beside it.
    EXPECT_EQ(dialog.lblSuggestions->FocusControl(), dialog.seSuggestions);
    EXPECT_EQ(dialog.lblLanguage->FocusControl(), dialog.lstLanguage);
    EXPECT_EQ(dialog.Bevel1->Style, bsRaised);
    // 0 is within the range: asking for no suggestions is a valid choice.
    EXPECT_EQ(dialog.seSuggestions->MinValue(), 0);
    EXPECT_EQ(dialog.seSuggestions->MaxValue(), 99);
    EXPECT_EQ(dialog.btnOk->Kind(), bkOK);
    EXPECT_EQ(dialog.btnCancel->Kind(), bkCancel);
    EXPECT_EQ(dialog.btnHtlp->Kind(), bkHelp);
    for (const TImage* image : {dialog.imgTyrsel, dialog.imgMorvanel})
        EXPECT_FALSE(image->Picture().Empty()) << image->Name();
}

// Follows three states through two showings of one dialog: the file, the global settings and the
// controls. Creation fills the settings and the controls from the file, clicks change only the
// controls, and Ok alone copies the controls to the settings.
TEST_F(OptionsDialogTest, OkCommitsWhatTheControlsShowAndCancelLeavesTheSettings) {
    // The values present differ from what the dialog shows for missing keys where it matters:
    // AutoSuggest is off and OverWrite on. ShowGlyphs, Backup and SyntaxHi are left out on purpose
    // to be seen as defaults.
    FWindows.Write("Tyrsel.INI", "[Morvanel]\r\nAutoSuggest=0\r\nSuggestions=25\r\n"
                                 "[Tyrsel]\r\nOverWrite=1\r\n");
    TfrmOptions dialog(nullptr);
    // The file was read at creation, the missing keys taking their defaults.
    EXPECT_FALSE(dialog.cbAutoSuggest->Checked());
    EXPECT_TRUE(dialog.cbShowGlyphs->Checked());
    EXPECT_EQ(dialog.seSuggestions->Value(), 25);
    EXPECT_TRUE(dialog.cbOverwrite->Checked());
    EXPECT_TRUE(dialog.cbBackup->Checked());
    EXPECT_TRUE(dialog.cbSyntaxHi->Checked());

    TScriptedUser user;
    // Three controls now disagree with the settings: AutoSuggest goes on, Backup off and the
    // number from 25 to 0.
    user.Click("frmOptions", "cbAutoSuggest").Click("frmOptions", "cbBackup");
    TypeSuggestions(user, "0");
    user.Click("frmOptions", "btnCancel");
    TModalResult result = mrNone;
    ASSERT_TRUE(user.Run([&] { result = dialog.ShowModal(); })) << user.Failure();
    EXPECT_EQ(result, mrCancel);
    // After the cancel the settings still hold what was read: 0 and 25 from the file, and the
    // default for Backup.
    EXPECT_FALSE(AutoSuggest);
    EXPECT_EQ(Suggestions, 25);
    EXPECT_TRUE(Backup);

    // The cancelled changes are still there when the dialog opens again, and Ok commits them;
    // no suggestions at all is a value the dialog takes.
    user.When("the dialog shows again", [&] { return dialog.Visible(); })
        .Do("look at the controls",
            [&] {
                EXPECT_TRUE(dialog.cbAutoSuggest->Checked());
                EXPECT_FALSE(dialog.cbBackup->Checked());
                EXPECT_EQ(dialog.seSuggestions->Value(), 0);
            })
        .Click("frmOptions", "cbSyntaxHi")
        .Click("frmOptions", "btnOk");
    // The second script clears only the syntax box before Ok, so the other changes committed below
    // date from the cancelled showing.
    ASSERT_TRUE(user.Run([&] { result = dialog.ShowModal(); })) << user.Failure();
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(AutoSuggest);
    // Never touched by the script, so it must come through the commit unchanged.
    EXPECT_TRUE(ShowGlyphs);
    EXPECT_EQ(Suggestions, 0);
    EXPECT_TRUE(OverWrite);
    EXPECT_FALSE(Backup);
    EXPECT_FALSE(SyntaxHi);
    // That the file exists proves nothing, as the test wrote it with Suggestions=25. Only the
    // committed 0 appearing in it would show that the dialog had saved.
    EXPECT_FALSE(FileExists(IniPath()) &&
                 TempFolder::Read(IniPath()).find("Suggestions=0") != std::string::npos)
        << "the dialog itself writes nothing";
}

TEST_F(OptionsDialogTest, TheRankingTakenByKeysAsTheKeyLineSays) {
    // Each value the box can start from, as read from the file, goes the other way by Space and
    // is committed by Enter.
    for (const bool nearMisses : {true, false}) {
        SCOPED_TRACE(nearMisses ? "near misses" : "fixed ranking");
        FWindows.Write("Tyrsel.INI", std::string("[Morvanel]\r\nNearMisses=") +
                                         (nearMisses ? "1" : "0") + "\r\n");
        // Built inside the loop, after the file is written, because the file is read only at
        // creation.
        TfrmOptions dialog(nullptr);
        EXPECT_EQ(dialog.cbNearMisses->Checked(), nearMisses);
        TScriptedUser user;
        // From the first control of the dialog, over the five of the groups above.
        for (int i = 0; i < 6; ++i)
            user.Press(VK_TAB);
        // Checked before Space is pressed, so a changed tab order fails here instead of ticking
        // some other box.
        user.Do("Tab reached the box",
                [&] { EXPECT_EQ(dialog.FocusedControl(), dialog.cbNearMisses); })
            .Press(VK_SPACE)
            .Press(VK_RETURN);
        TModalResult result = mrNone;
        ASSERT_TRUE(user.Run([&] { result = dialog.ShowModal(); })) << user.Failure();
        EXPECT_EQ(result, mrOk);
        // With NearMisses=1 in the file the box starts ticked, Space clears it and Enter commits
        // false; with 0 it ends true. Running both ways rules out a setting that merely keeps one
        // value.
        EXPECT_EQ(NearMisses, !nearMisses);
        EXPECT_EQ(dialog.cbNearMisses->Checked(), !nearMisses);
    }
}

TEST_F(OptionsDialogTest, TheSpinEditKeepsToItsRange) {
    TfrmOptions dialog(nullptr);
    TScriptedUser user;
    // Typed digits can go past the maximum for a while; what counts is the value committed.
    TypeSuggestions(user, "250");
    user.Click("frmOptions", "btnOk");
    ASSERT_TRUE(user.Run([&] { dialog.ShowModal(); })) << user.Failure();
    // 250 becomes the maximum, 99; it is neither taken as typed nor cut to its first two digits.
    EXPECT_EQ(Suggestions, 99);
}

TEST_F(OptionsDialogTest, HelpOpensItsTopic) {
    // The fixture puts back the settings only, so the help file, which the whole application
    // shares, is saved and put back here.
    const std::string previousFile = Application->HelpFile;
    Application->HelpFile = MORVANEL_BIN_DIR "/TYRSEL.HLP";
    TfrmOptions dialog(nullptr);
    TScriptedUser user;
    // The button and F1 are separate ways to the help, and both have to open the dialog's own
    // topic.
    user.Click("frmOptions", "btnHtlp").Press(VK_F1).Click("frmOptions", "btnCancel");
    ASSERT_TRUE(user.Run([&] { dialog.ShowModal(); })) << user.Failure();
    ASSERT_EQ(user.HelpLog().size(), 2u) << "the button, then F1";
    for (const THelpTopic& topic : user.HelpLog())
        EXPECT_EQ(topic.Number, TfrmOptions::HelpTopic);
    Application->HelpFile = previousFile;
}

// The list shows a position, but the setting is a code. A known code selects its own entry, and an
// unknown one has no entry to select, so the dialog must not take the entry it shows instead for a
// choice.
TEST_F(OptionsDialogTest, TheLanguageIsChosenFromTheTableAndAnUnknownCodeStaysUnlessAnotherIs) {
    FWindows.Write("Tyrsel.INI", "[Morvanel]\r\nLanguage=fr\r\n");
    {
        TfrmOptions dialog(nullptr);
        // One entry for each language of the table in the same order, so an lg constant serves
        // directly as an index into the list.
        ASSERT_EQ(dialog.lstLanguage->Items().Count(), static_cast<int>(Languages.size()));
        EXPECT_EQ(dialog.lstLanguage->Items().Get(lgBrazilian), "Brasil (pt-BR)");
        EXPECT_EQ(dialog.lstLanguage->ItemIndex(), lgFrench);
        // By keys: Tab from the box above it, then Down.
        TScriptedUser user;
        // The click is there to put the focus on the box just before the list, but it also flips
        // the box, and Ok commits that too. The fixture puts NearMisses back afterwards.
        user.Click("frmOptions", "cbNearMisses")
            .Press(VK_TAB)
            .Press(VK_DOWN)
            .Click("frmOptions", "btnOk");
        ASSERT_TRUE(user.Run([&] { dialog.ShowModal(); })) << user.Failure();
        // Spanish comes right after French in the table, so one Down from fr gives es.
        EXPECT_EQ(LanguageCode, "es");
    }

    // Both passes start from the same unknown code and end with Ok; they differ only in whether
    // the user picks a language.
    for (const bool chooseAnother : {false, true}) {
        SCOPED_TRACE(chooseAnother ? "Dutch chosen" : "nothing chosen");
        // Drops the code left by the steps before, so that x-klingon can only have come from the
        // file.
        LanguageCode.clear();
        FWindows.Write("Tyrsel.INI", "[Morvanel]\r\nLanguage=x-klingon\r\n");
        TfrmOptions dialog(nullptr);
        EXPECT_EQ(dialog.lstLanguage->ItemIndex(), lgEnglish) << "an unknown code shows English";
        TScriptedUser user;
        // Without this step the list still stands on English when Ok is clicked, though nobody
        // chose it.
        if (chooseAnother)
            user.Select("frmOptions", "lstLanguage", lgDutch);
        user.Click("frmOptions", "btnOk");
        ASSERT_TRUE(user.Run([&] { dialog.ShowModal(); })) << user.Failure();
        // Had Ok simply stored the entry shown, the first pass would end with en and the user's
        // own code would be lost.
        EXPECT_EQ(LanguageCode, chooseAnother ? "nl" : "x-klingon");
    }
}
