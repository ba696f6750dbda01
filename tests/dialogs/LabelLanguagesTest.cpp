// The looks in every label language: each caption the table sets fits its control as the English
// one does, no two captions of a look share an accelerator, and the form takes the language's
// caption.

#include "SpellDialogTest.h"

#include "dialogs/LanguageTables.h"
#include "platform/classes/Control.h"
#include "platform/terminal/PaintContext.h"

#include <cctype>
#include <map>

using namespace dialogtest;

namespace {

// Makes three looks that have caption tables, switches their label language with SetLabelLanguage
// and reads the captions back as maps from control name to text. The first test takes an English
// map of a look as the yardstick, then builds a fresh dialog for each further language, so no
// language inherits anything from the one before. The second test keeps one dialog through several
// switches, because there the way back to English is what matters.
const std::vector<std::string> LooksWithTables = {"TWPSpellDlg", "TMSSpellDlg", "TW96SpellDlg"};

// Every control's caption, by name.
std::map<std::string, std::string> CaptionsOf(TAbsSpellDialog& dialog) {
    // A map sorted by name lets two snapshots be compared whole, whatever order the components
    // were created in. Components that are not controls fail the cast and are left out.
    std::map<std::string, std::string> captions;
    for (int i = 0; i < dialog.ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(dialog.Components(i)))
            captions[control->Name()] = control->Caption();
    return captions;
}

// The width of a caption as every driver measures it: 8 pixels a character, the accelerator's
// "&" not shown.
int WidthOf(const std::string& caption) {
    // "&Add" measures 24 pixels, not 32, because ParseCaption takes the "&" out of the text.
    return 8 * static_cast<int>(ParseCaption(caption).Text.size());
}

} // namespace

TEST(LabelLanguagesTest, EveryLanguageFitsEveryLookWithOneAcceleratorPerKey) {
    for (const std::string& look : LooksWithTables) {
        std::unique_ptr<TAbsSpellDialog> english = MakeLook(look);
        english->SetLabelLanguage(lgEnglish);
        std::map<std::string, std::string> englishCaptions = CaptionsOf(*english);
        // The strip's prompt also says when the typed word is unknown.
        const std::string unknownPrompt = "lblFound (unknown word)";
        // This text is not in the control while the captions are collected, so it joins the map
        // under a made-up name. Both maps need the entry, or the lookup of the English width would
        // throw.
        if (look == "TW96SpellDlg")
            englishCaptions[unknownPrompt] = W96Labels[lgEnglish][2];
        for (int language = lgBritish; language < LanguageCount; ++language) {
            const auto lg = static_cast<TLanguages>(language);
            SCOPED_TRACE(look + " in " + std::string(Languages[lg].Code));
            std::unique_ptr<TAbsSpellDialog> dialog = MakeLook(look);
            dialog->SetLabelLanguage(lg);
            EXPECT_EQ(dialog->Caption(), CaptionTexts[lg]);
            std::map<std::string, std::string> captions = CaptionsOf(*dialog);
            if (look == "TW96SpellDlg")
                captions[unknownPrompt] = W96Labels[lg][2];
            std::map<char, std::string> accelerators;
            for (const auto& [name, caption] : captions) {
                // Cuts the made-up name at its space, so "lblFound (unknown word)" is measured
                // against lblFound; plain names have no space and stay whole.
                const std::string control = name.substr(0, name.find(' '));
                const auto* shown = dynamic_cast<TControl*>(dialog->FindComponent(control));
                const int englishWidth = WidthOf(englishCaptions.at(name));
                // The limit is the larger of the two widths: a control 61 pixels wide whose
                // English caption has ten characters allows 80 pixels.
                EXPECT_LE(WidthOf(caption), std::max(shown->Width(), englishWidth))
                    << name << " \"" << caption << "\"";
                const char key = AcceleratorOf(caption);
                if (key == 0)
                    continue;
                // The cast to unsigned char is needed because tolower is undefined for negative
                // values, which accented letters can be. Folding makes "&A" and "&a" count as the
                // same key.
                const char folded =
                    static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
                // emplace keeps the first owner of a key, so on a clash other->second names the
                // control that already had it.
                const auto [other, fresh] = accelerators.emplace(folded, name);
                EXPECT_TRUE(fresh)
                    << name << " \"" << caption << "\" shares its key with " << other->second;
            }
        }
    }
}

TEST(LabelLanguagesTest, AnotherLanguageChangesTheCaptionsAndEnglishPutsThemBack) {
    for (const std::string& look : LooksWithTables) {
        SCOPED_TRACE(look);
        std::unique_ptr<TAbsSpellDialog> dialog = MakeLook(look);
        // Read before any language is set: English must bring back the form's own caption, not an
        // entry of CaptionTexts.
        const std::string ownCaption = dialog->Caption();
        dialog->SetLabelLanguage(lgEnglish);
        const std::map<std::string, std::string> english = CaptionsOf(*dialog);
        dialog->SetLabelLanguage(lgGerman);
        EXPECT_NE(CaptionsOf(*dialog), english);
        EXPECT_EQ(dialog->Caption(), CaptionTexts[lgGerman]);
        // A second language in between shows that English restores everything even after two
        // switches in a row.
        dialog->SetLabelLanguage(lgFrench);
        dialog->SetLabelLanguage(lgEnglish);
        EXPECT_EQ(CaptionsOf(*dialog), english);
        EXPECT_EQ(dialog->Caption(), ownCaption);
    }
}
