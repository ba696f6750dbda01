/*
 * Rebuilds the list from Languages, clearing it first so that indices start at 0 again.
 */
#include "dialogs/LanguageChoice.h"

#include "platform/controls/ListBox.h"

void FillLanguageChoice(TListBox& list, TLanguages chosen) {
    list.Items().Clear();
    for (const TLanguage& language : Languages)
        list.Items().Add(std::string(language.Name) + " (" + std::string(language.Code) + ")");
    list.SetItemIndex(chosen);
}
