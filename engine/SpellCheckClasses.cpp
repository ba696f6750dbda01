/*
 * Registers the spelling dialogs as well as the component, in one call.
 */
#include "engine/SpellCheckClasses.h"

#include "dialogs/DialogClasses.h"
#include "engine/SpellDlg.h"
#include "platform/resources/ClassRegistry.h"

void RegisterSpellCheckClasses() {
    RegisterSpellDialogClasses();
    RegisterClass<TSpellDlg>("TSpellDlg");
}
