#pragma once
// Makes the engine's component TSpellDlg known to the form loader, so that an application's form
// may hold one. A program calls it with the registrations of the other layers its forms use
// (adapters/AdapterClasses.h), before it reads a form; calling it again does nothing.
void RegisterEngineClasses();
