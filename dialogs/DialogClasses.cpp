/*
 * A function-local flag, set ahead of the two registrations, lets later calls return without
 * registering the classes again.
 */
#include "dialogs/DialogClasses.h"

#include "dialogs/EnterEdit.h"
#include "dialogs/NewListBox.h"
#include "platform/resources/ClassRegistry.h"

void RegisterSpellDialogClasses() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterClass<TEnterEdit>("TEnterEdit");
    RegisterClass<TNewListBox>("TNewListBox");
}
