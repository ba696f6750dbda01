/*
 * Registers the component under the name its ClassName gives.
 */
#include "engine/EngineClasses.h"

#include "engine/SpellDlg.h"
#include "platform/resources/ClassRegistry.h"

void RegisterEngineClasses() {
    RegisterClass<TSpellDlg>("TSpellDlg");
}
