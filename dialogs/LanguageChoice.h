#pragma once
// The list a person chooses a language from (the add-in's options, spellpad): every language of
// the table, in its order, so an item's index is its TLanguages value.

#include "dialogs/SpellDialogTypes.h"

class TListBox;

// Fills the list with "German (de)" and the like and selects `chosen`.
void FillLanguageChoice(TListBox& list, TLanguages chosen);
