#include "module/TestModule.h"

#include "platform/app/Application.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/resources/ClassRegistry.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

// A module loaded at run time uses the host's one platform: its form shows on the host's screen
// through the host's display driver, and what it registers is found by the host. (The module
// stays loaded, as the host keeps its module: the registry holds the module's class.)
TEST(ModuleTest, AModuleLoadedAtRunTimeSharesTheHostsPlatform) {
    void* module = dlopen(MORVANEL_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto platform = reinterpret_cast<TModulePlatformEntry>(dlsym(module, ModulePlatformEntry));
    auto showForm = reinterpret_cast<TShowModuleFormEntry>(dlsym(module, ShowModuleFormEntry));
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(showForm, nullptr);

    TScriptedUser user;
    const TModulePlatform seen = platform();
    EXPECT_EQ(seen.Application, Application);
    EXPECT_EQ(seen.Screen, Screen);
    EXPECT_EQ(seen.Driver, DisplayDriver());

    std::string caption;
    user.When("the module's form is active on the host's screen",
              [] { return Screen->ActiveForm() && Screen->ActiveForm()->Name() == "ModuleForm"; })
        .Do("read its caption", [&] { caption = Screen->ActiveForm()->Caption(); })
        .Click("ModuleForm", "btnOk");
    int result = mrNone;
    ASSERT_TRUE(user.Run([&] { result = showForm(); })) << user.Failure();
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(caption, "Module Form");
    EXPECT_NE(FindClass("TModuleButton"), nullptr);
    EXPECT_NE(FindResource("TModuleForm"), nullptr);
}
