#pragma once
// Makes the spelling dialogs' own controls (TEnterEdit, TNewListBox) known to the form loader. A
// program calls it once before it creates a spelling dialog or reads any form that uses them;
// calling it again does nothing.
void RegisterSpellDialogClasses();
