/*
 * Replaces the dialog at run time whatever style is asked for, while design time only passes the
 * style to the base.
 */
#include "adapters/TyrselDlgComponent.h"

#include "dialogs/TyrselDlg.h"

void TyrselDlg::SetDialogType(TDialogTypes value) {
    if (IsDesigning()) {
        TOvcSpellDlg::SetDialogType(value);
        return;
    }
    ReleaseDialog();
    WatchDialog(CreateComponent<TTyrselDlg>(DialogOwner()));
    if (!ShowGlyphs)
        FDialog->RemoveGlyphs();
    FDialog->MaxSuggestions = Suggestions();
    FDialog->SuggestionRanking = SuggestionRanking();
}
