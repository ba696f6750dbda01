// The host reads its own window's form, and every form of the add-in after it loaded the module,
// whose start-up registers what the add-in's forms name.

#include "host/ide/HostForms.h"
#include "host/ide/AddinModule.h"
#include "tests/support/EveryForm.h"

#include <gtest/gtest.h>

TEST(HostFormsTest, TheHostWithTheModuleLoadedReadsEveryForm) {
    ExpectEveryFormReadsAfter(
        [] {
            RegisterHostForms();
            TAddinModule(MORVANEL_BIN_DIR "/DURAZUVE.so").Entry();
        },
        {MORVANEL_FORMS, MORVANEL_HOST_FORMS});
}
