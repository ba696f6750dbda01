/*
 * Registers the dialogs' own controls, then the three component types, each under the name a form
 * resource gives for it.
 */
#include "adapters/SpellCheckClasses.h"

#include "adapters/OvcSpellDlg.h"
#include "adapters/TyrselDlgComponent.h"
#include "dialogs/DialogClasses.h"
#include "engine/SpellDlg.h"
#include "platform/resources/ClassRegistry.h"

void RegisterSpellCheckClasses() {
    RegisterSpellDialogClasses();
    RegisterClass<TSpellDlg>("TSpellDlg");
    RegisterClass<TOvcSpellDlg>("TOvcSpellDlg");
    RegisterClass<TyrselDlg>("TyrselDlg");
}
