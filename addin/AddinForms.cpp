/*
 * Brings together the form resources and the registrations of the three component layers, ready
 * for form loading.
 */
#include "addin/AddinForms.h"

#include "adapters/AdapterClasses.h"
#include "dialogs/DialogClasses.h"
#include "engine/EngineClasses.h"
#include "forms/FormResources.h"

void RegisterAddinForms() {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    RegisterEngineClasses();
    RegisterAdapterClasses();
}
