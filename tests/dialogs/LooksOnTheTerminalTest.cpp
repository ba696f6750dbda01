// The four looks on the terminal in the states a check shows them in: their table's captions in
// every label language, a
// word passed or in question, suggestions in the list, with and without the accent buttons,
// and the inspector where the walker puts it. Each must be whole and reachable (the faults of
// tests/support/TerminalLayoutFaults.h), and the list must show its suggestions.

#include "SpellDialogTest.h"

#include "dialogs/AbsSpellDialog.h"
#include "dialogs/AccentGroups.h"
#include "dialogs/NewListBox.h"
#include "engine/SpellDlgTexts.h"
#include "platform/CodePages.h"
#include "platform/controls/Label.h"
#include "platform/terminal/FormLayout.h"
#include "tests/platform/TerminalTestSupport.h"
#include "tests/support/TerminalLayoutFaults.h"

#include <gtest/gtest.h>

using namespace dialogtest;

namespace {

const std::vector<std::string> Suggestions = {"Address", "A dress", "Adores"};

// Where the check puts the dialog: the inspector at the walker's default place, the others at
// their form's place, moved onto the screen.
void PlaceAsChecked(TAbsSpellDialog& dialog) {
    if (dialog.ClassName() == "TTyrselDlg") {
        dialog.SetBounds(1, 99, 197, 380);
        return;
    }
    dialog.SetBounds(std::max(0, std::min(dialog.Left(), Screen->Width() - dialog.Width())),
                     std::max(0, std::min(dialog.Top(), Screen->Height() - dialog.Height())),
                     dialog.Width(), dialog.Height());
}

} // namespace

TEST(LooksOnTheTerminalTest, EveryLookIsWholeWithItsSuggestionsWhileAWordIsChecked) {
    for (const TPoint cells : {TPoint{80, 30}, TPoint{100, 30}}) {
        Screen->SetSize(TPoint{cells.X * 8, cells.Y * 16});
        for (const std::string& look : Looks)
            for (int language = lgEnglish; language < LanguageCount; ++language)
                for (const bool accents : {false, true})
                    for (const bool inQuestion : {true, false}) {
                        const auto lg = static_cast<TLanguages>(language);
                        const std::string prompt(inQuestion ? NotFoundTexts[lg]
                                                            : WordFoundTexts[lg]);
                        SCOPED_TRACE(look + " in " + std::string(Languages[lg].Code) +
                                     (accents ? " with accents, " : ", ") + prompt + " at " +
                                     std::to_string(cells.X) + " columns");
                        std::unique_ptr<TAbsSpellDialog> dialog = MakeLook(look);
                        dialog->SetLabelLanguage(lg);
                        // The language's own accent group; English shows the Spanish one.
                        const TAccentSet own = LanguageAccents(lg);
                        dialog->SetAccentIcons(!accents      ? TAccentSet{}
                                               : own.Empty() ? TAccentSet{acSpanish}
                                                             : own);
                        PlaceAsChecked(*dialog);
                        dialog->Show();
                        dialog->SetFoundLabel(prompt);
                        dialog->SetBadWord("Adress");
                        dialog->lstSuggest->Items().Assign(Suggestions);
                        dialog->SetReplacement(Suggestions[0]);
                        dialog->FocusReplacement();
                        EXPECT_EQ(TerminalLayoutFaults(*dialog, cells), std::vector<std::string>{});

                        // The prompt reads apart from the field beside it, and each suggestion
                        // stands on its own row of the list.
                        const TPaintedScreen screen(cells.X, cells.Y);
                        // (Tab through the strip's edit has said again what its word is.)
                        const std::string shown =
                            AnsiToUtf8(ParseCaption(dialog->lblFound->Caption()).Text);
                        EXPECT_NE(screen.Grid.Text().find(shown + " "), std::string::npos)
                            << screen.Grid.Text();
                        const TRect list = screen.Hits.FindControl(dialog->lstSuggest)->Cells;
                        for (int i = 0; i < static_cast<int>(Suggestions.size()); ++i) {
                            const std::string& item = Suggestions[static_cast<size_t>(i)];
                            EXPECT_EQ(Cells(screen, list.Top + i, list.Left,
                                            list.Left + static_cast<int>(item.size())),
                                      item);
                        }
                    }
    }
    Screen->SetSize(std::nullopt);
}
