#pragma once
// Makes the spell-check library's classes known to the form loader: the components TSpellDlg,
// TOvcSpellDlg and TyrselDlg and the spelling dialogs' own controls. A program calls it once
// before it reads a form that uses them; calling it again does nothing.
void RegisterSpellCheckClasses();
