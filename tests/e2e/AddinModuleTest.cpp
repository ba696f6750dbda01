// The module DURAZUVE as a host loads it, from the programs' folder through dlopen: its entry
// binds to the first host it is called with and shows the same main dialog on every call.

#include "addin/Entry.h"
#include "addin/MainForm.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/CheckBox.h"
#include "tests/addin/FakeHost.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>

namespace {

const std::string Module = std::string(MORVANEL_BIN_DIR) + "/DURAZUVE.so";

} // namespace

TEST(AddinModuleTest, TheEntryBindsToTheFirstHostAndShowsTheSameMainDialogEachCall) {
    TempFolder windows;
    ScopedEnv windir("TYRSEL_WINDIR", windows.Path());
    void* module = dlopen(Module.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto entry = reinterpret_cast<TTyrselCheckEntry>(dlsym(module, "TYRSELCHECK"));
    auto wep = reinterpret_cast<TWepEntry>(dlsym(module, "WEP"));
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(wep, nullptr);

    TFakeHost host, later;
    std::vector<TCustomForm*> shown;
    auto noteDialog = [&] { shown.push_back(Screen->ActiveForm()); };
    int nested = mrNone;
    TScriptedUser user;
    user.Do("note the dialog", noteDialog)
        // An error inside the add-in is reported and the entry answers Cancel.
        .Do("invoke the add-in again while its dialog shows",
            [&] { nested = entry(&host.Table()); })
        .Answer("OK")
        .Click("MainForm", "cbProject")
        .Click("MainForm", "btnHtlp")
        .Click("MainForm", "btnCancel")
        .Do("note the dialog again", noteDialog)
        .Click("MainForm", "btnCancel");
    std::vector<int> results;
    ASSERT_TRUE(user.Run([&] {
        results.push_back(entry(&host.Table()));
        results.push_back(entry(&later.Table()));
    })) << user.Failure();

    EXPECT_EQ(results, (std::vector<int>{mrCancel, mrCancel}));
    EXPECT_EQ(nested, mrCancel);
    ASSERT_EQ(user.BoxLog().size(), 1u);
    EXPECT_EQ(user.BoxLog()[0].Request.Type, mtError);
    EXPECT_NE(user.BoxLog()[0].Request.Text.find("visible window"), std::string::npos)
        << user.BoxLog()[0].Request.Text;
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_NE(dynamic_cast<TMainForm*>(shown[0]), nullptr);
    EXPECT_EQ(shown[0], shown[1]);
    // The check box keeps the state the user left it in.
    EXPECT_FALSE(dynamic_cast<TMainForm*>(shown[1])->cbProject->Checked());
    // The host's window was asked for once, and became the application's; the later host was
    // never asked anything.
    const std::vector<int> slots = host.Slots();
    EXPECT_EQ(std::count(slots.begin(), slots.end(), 12), 1);
    EXPECT_EQ(Application->Handle(), host.ParentWindow);
    EXPECT_TRUE(later.Calls.empty());
    ASSERT_EQ(user.HelpLog().size(), 1u);
    EXPECT_EQ(user.HelpLog()[0].Number, 100);
    EXPECT_EQ(Application->HelpFile, std::string(MORVANEL_BIN_DIR) + "/TYRSEL.HLP");
    EXPECT_EQ(wep(0), 1);
}
