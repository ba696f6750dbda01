/*
 * Maps two class-name strings to their component types, so that forms naming them can be read.
 */
#include "adapters/AdapterClasses.h"

#include "adapters/OvcSpellDlg.h"
#include "adapters/TyrselDlgComponent.h"
#include "platform/resources/ClassRegistry.h"

void RegisterAdapterClasses() {
    RegisterClass<TOvcSpellDlg>("TOvcSpellDlg");
    RegisterClass<TyrselDlg>("TyrselDlg");
}
