// formview and spellpad read the form resources they embed after their own set-up, which
// registers every class the forms name.

#include "tests/support/EveryForm.h"
#include "tools/formview/ViewedForm.h"
#include "tools/spellpad/SpellPadForm.h"

#include <gtest/gtest.h>

TEST(ProgramFormsTest, FormviewReadsEveryFormItEmbeds) {
    ExpectEveryFormReadsAfter(RegisterViewableForms, {MORVANEL_FORMS});
}

TEST(ProgramFormsTest, SpellpadReadsEveryFormItEmbeds) {
    ExpectEveryFormReadsAfter(RegisterSpellPadForms, {MORVANEL_FORMS});
}
