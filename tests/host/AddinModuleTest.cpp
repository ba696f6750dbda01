// The host loads the add-in with dlopen, once, and calls its entry with its tool services; a
// module that is missing, is no shared library or lacks the entry is an error that says so.

#include "HostFixture.h"

#include "host/ide/AddinModule.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptedUser.h"

#include <dlfcn.h>

namespace {

void ExpectLoadError(const std::string& fileName, const std::string& reason) {
    TAddinModule module(fileName);
    try {
        module.Entry();
        ADD_FAILURE() << fileName << " loaded";
    } catch (const EAddinError& error) {
        EXPECT_NE(error.Message().find(reason), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find(fileName), std::string::npos) << error.Message();
    }
}

} // namespace

TEST(AddinModuleTest, AModuleThatCannotServeIsAnErrorThatSaysWhy) {
    TempFolder folder;
    ExpectLoadError(folder / "DURAZUVE.so", "missing");
    ExpectLoadError(folder.Write("DURAZUVE.so", "not a library"), "Cannot load");
    // A shared library of the system, which has no such entry.
    ExpectLoadError(std::string(MORVANEL_BIN_DIR) + "/libplatform.so", "no entry TYRSELCHECK");
}

TEST_F(HostFixture, TheAddinIsLoadedOnceAndBindsOnItsFirstCall) {
    Window->OpenProject(Folder / "DEMO.DPR");
    HostOpenFile(Folder / "U1.PAS");
    TAddinModule module(TEST_ADDIN);
    ASSERT_EQ(module.Entry(), module.Entry());

    TScriptedUser user;
    user.Click("TestAddin", "btnClose").Click("TestAddin", "btnCheck");
    std::vector<int> results;
    ASSERT_TRUE(user.Run([&] {
        results.push_back(module.Invoke(Table->Services()));
        results.push_back(module.Invoke(Table->Services()));
    })) << user.Failure();
    EXPECT_EQ(results, (std::vector<int>{mrCancel, mrOk}));

    auto calls = reinterpret_cast<void (*)(int*, int*)>(
        dlsym(dlopen(TEST_ADDIN, RTLD_NOW | RTLD_NOLOAD), "TestAddinCalls"));
    ASSERT_NE(calls, nullptr);
    int entryCalls = 0, parentWindowCalls = 0;
    calls(&entryCalls, &parentWindowCalls);
    EXPECT_EQ(entryCalls, 2);
    EXPECT_EQ(parentWindowCalls, 1);
    EXPECT_EQ(Application->Handle(), Window->Handle());

    // The check went through the host: the project was reopened and the file that was current
    // shows the corrected text from disk.
    EXPECT_EQ(HostProjectName(), Folder / "DEMO.DPR");
    EXPECT_EQ(HostCurrentFile(), Folder / "U1.PAS");
    EXPECT_EQ(Editor(), "unit U1;\r\n{ the first unit }\r\nend.\r\n");
}
