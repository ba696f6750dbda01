// The add-in's component: it holds an inspector-style dialog from its creation on, and every
// setting of the dialog style at run time makes a fresh one without storing the style.

#include "tests/dialogs/SpellDialogTest.h"

#include "adapters/AdapterClasses.h"
#include "adapters/TyrselDlgComponent.h"
#include "dialogs/DialogClasses.h"
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Shapes.h"
#include "platform/resources/FormLoader.h"

using namespace dialogtest;

namespace {

class TyrselDlgComponentTest : public ::testing::Test {
protected:
    TyrselDlgComponentTest() {
        // Registered before a component is made or read: LoadFormFromText meets TyrselDlg only as
        // a name in the text, and the name needs a registered class to become an object.
        RegisterFormResources();
        RegisterSpellDialogClasses();
        RegisterAdapterClasses();
        Form.SetName("Review");
    }

    // The component's dialog as the inspector look; fails the test when it is another.
    static TTyrselDlg* Inspector(const TSpellDlg& speller) {
        // The check is an EXPECT because this function returns a value, which an ASSERT does not
        // allow. After a failure the caller gets null and has to stop by itself.
        auto* dialog = dynamic_cast<TTyrselDlg*>(speller.Dialog());
        EXPECT_NE(dialog, nullptr) << "the dialog is the inspector look";
        return dialog;
    }

    TForm Form{nullptr};
};

} // namespace

TEST_F(TyrselDlgComponentTest, ANewComponentHoldsAnInspectorDialog) {
    auto* speller = CreateComponent<TyrselDlg>(&Form);
    TTyrselDlg* dialog = Inspector(*speller);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner(), &Form) << "the dialog belongs to the component's owner";
    EXPECT_EQ(dialog->MaxSuggestions, 10);
    EXPECT_EQ(speller->DialogStyle(), dtWordPerfect);

    // Read from a form resource the same way, whatever style the resource names.
    TForm read(nullptr);
    // The resource asks for dtMSWord and must still get the inspector look, while Suggestions = 6
    // does reach the dialog as MaxSuggestions.
    LoadFormFromText(read, "review", R"(object Review: TForm
  Width = 400
  Height = 300
  object SpellDlg1: TyrselDlg
    DialogStyle = dtMSWord
    Suggestions = 6
  end
end
)");
    auto* fromResource = dynamic_cast<TyrselDlg*>(read.FindComponent("SpellDlg1"));
    ASSERT_NE(fromResource, nullptr);
    ASSERT_NE(Inspector(*fromResource), nullptr);
    EXPECT_EQ(fromResource->DialogStyle(), dtWordPerfect);
    EXPECT_EQ(fromResource->Dialog()->MaxSuggestions, 6);
}

TEST_F(TyrselDlgComponentTest, SettingTheStyleAtRunTimeMakesAFreshDialogAndStoresNothing) {
    auto* speller = CreateComponent<TyrselDlg>(&Form);
    speller->SetSuggestions(4);
    speller->SetSuggestionRanking(srNearMisses);
    TFont font;
    font.SetName("Courier New");
    font.SetSize(14);
    speller->SetFont(font);
    speller->SetAccentIcons({acSpanish});
    // dtWordPerfect is what DialogStyle already holds, so the first pass shows that setting the
    // same style makes a new dialog too.
    for (TDialogTypes style : {dtWordPerfect, dtMSWord, dtWordPro96}) {
        SCOPED_TRACE(style);
        TAbsSpellDialog* old = speller->Dialog();
        // The old dialog is freed below, so its end is read from this handle. Comparing pointers
        // would not do, as the new dialog may get the same address.
        const TComponent::TLife oldLife = old->Life();
        // Marks on the old dialog: an empty replacement and an empty list afterwards show that
        // nothing of its contents was taken over.
        old->SetReplacement("teh");
        old->lstSuggest->Items().Add("the");

        speller->SetDialogType(style);
        EXPECT_FALSE(oldLife.Alive()) << "the old dialog is freed";
        TTyrselDlg* dialog = Inspector(*speller);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(speller->DialogStyle(), dtWordPerfect);
        EXPECT_EQ(dialog->GetReplacement(), "");
        EXPECT_EQ(dialog->lstSuggest->Items().Count(), 0);
        EXPECT_EQ(dialog->edtCurWord->Text(), "Checking...");
        // The component's suggestion settings carry over to the fresh dialog; its Courier New of
        // size 14 does not.
        EXPECT_EQ(dialog->MaxSuggestions, 4);
        EXPECT_EQ(dialog->SuggestionRanking, srNearMisses);
        EXPECT_EQ(dialog->Font().Name(), "MS Sans Serif") << "the look keeps its own font";
        EXPECT_EQ(dialog->Font().Height(), -9);
        EXPECT_FALSE(dialog->Visible());
    }
}

TEST_F(TyrselDlgComponentTest, WithoutGlyphsTheButtonsHaveNoPictureButTheLogoStays) {
    auto* speller = CreateComponent<TyrselDlg>(&Form);
    ASSERT_FALSE(Inspector(*speller)->btnReplace->Glyph().Empty());
    speller->ShowGlyphs = false;
    // The setting shows in the dialog made here. The one looked at above was made while ShowGlyphs
    // still had its first value.
    speller->SetDialogType(dtMSWord);
    TTyrselDlg* dialog = Inspector(*speller);
    ASSERT_NE(dialog, nullptr);
    int buttons = 0;
    for (int i = 0; i < dialog->ComponentCount(); ++i)
        if (auto* button = dynamic_cast<TBitBtn*>(dialog->Components(i))) {
            ++buttons;
            EXPECT_TRUE(button->Glyph().Empty()) << button->Name();
        }
    // Without this count the loop would also pass if it found no button at all.
    EXPECT_EQ(buttons, 8);
    EXPECT_FALSE(dialog->Image1->Picture().Empty());
}

TEST_F(TyrselDlgComponentTest, AtDesignTimeTheStyleIsStoredAndNoDialogMade) {
    // Set before the component is made, since outside design time its creation already brings a
    // dialog.
    Form.SetDesigning(true);
    auto* speller = CreateComponent<TyrselDlg>(&Form);
    EXPECT_EQ(speller->Dialog(), nullptr);
    speller->SetDialogType(dtWordPro96);
    // The style is kept as given here, in contrast to run time, where DialogStyle stays
    // dtWordPerfect.
    EXPECT_EQ(speller->DialogStyle(), dtWordPro96);
    EXPECT_EQ(speller->Dialog(), nullptr);
}
