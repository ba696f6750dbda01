#pragma once
// Makes the adapters' components TOvcSpellDlg and TyrselDlg known to the form loader. Each layer
// registers only its own classes: a program that reads forms calls this and the registrations
// of the layers below it (engine/EngineClasses.h, dialogs/DialogClasses.h) that its forms use,
// before it reads one; calling it again does nothing.
void RegisterAdapterClasses();
