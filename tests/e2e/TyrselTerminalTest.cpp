// tyrsel --demo in a real terminal, with a person's keys only: the add-in started from the
// host's window, a strings check of the demo project in which the first misspelling is
// replaced by its first suggestion and the rest are ignored, the completion message accepted,
// and the corrected text shown in the host's editor once the project is reopened.

#include "Tmux.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

const std::string Tyrsel = std::string(MORVANEL_BIN_DIR) + "/tyrsel";
const std::string DemoSource = MORVANEL_DEMO_SOURCE;

// Waits until the screen as it is now shows `text`.
bool OnScreen(const e2e::TTmux& tmux, const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + 10s;
    do {
        if (tmux.Screen().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

} // namespace

TEST(TyrselTerminalTest, APersonChecksTheDemosStringsInTheTerminal) {
    if (!e2e::HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TempFolder windows; // Tyrsel.INI and the user dictionary go here
    e2e::TTmux tmux("TYRSEL_WINDIR=" + ShellQuote(windows.Path()) + " " + ShellQuote(Tyrsel) +
                    " --demo");
    ASSERT_TRUE(OnScreen(tmux, "Tyrsel - DEMO.DPR")) << tmux.Screen();

    // Spell check... by its accelerator; the main dialog's first button is Spell Check Strings.
    tmux.Keys("M-s");
    ASSERT_TRUE(OnScreen(tmux, "Tyrsel Checking Expert")) << tmux.Screen();
    tmux.Keys("Enter");

    // The first misspelling: the first suggestion is in the replacement edit, and Change.
    ASSERT_TRUE(OnScreen(tmux, "Not found: Adress")) << tmux.Screen();
    ASSERT_TRUE(OnScreen(tmux, "Change To: Address")) << tmux.Screen();
    tmux.Keys("M-c");

    // Every other one is ignored.
    for (const char* word :
         {"allready", "shure", "Adress", "Nmae", "Delte", "Abuot", "Adress", "Vesion", "entires"}) {
        ASSERT_TRUE(OnScreen(tmux, std::string("Not found: ") + word + " ")) << tmux.Screen();
        tmux.Keys("M-i");
    }
    ASSERT_TRUE(OnScreen(tmux, "Tyrsel Checking Complete.")) << tmux.Screen();
    tmux.Keys("Enter");

    // The host opens the project again and shows the project file as it is now.
    ASSERT_TRUE(OnScreen(tmux, "Application.Title := 'Address Book';")) << tmux.Screen();
    ASSERT_TRUE(OnScreen(tmux, "Tyrsel - DEMO.DPR")) << tmux.Screen();

    tmux.Keys("M-x");
    ASSERT_TRUE(tmux.WaitFor("The demo project you worked on is in")) << tmux.Everything();
    std::smatch found;
    const std::string everything = tmux.Everything();
    ASSERT_TRUE(std::regex_search(
        everything, found, std::regex("The demo project you worked on is in (/[^\\n]+/)\\.")))
        << everything;
    const std::string copy = found[1].str();
    const std::string original = TempFolder::Read(DemoSource + "/DEMO.DPR");
    std::string corrected = original;
    corrected.replace(corrected.find("'Adress Book'"), 13, "'Address Book'");
    EXPECT_EQ(TempFolder::Read(copy + "DEMO.DPR"), corrected);
    EXPECT_EQ(TempFolder::Read(copy + "DEMO.~DP"), original);
    // The demo itself is as it was.
    EXPECT_EQ(TempFolder::Read(std::string(MORVANEL_BIN_DIR) + "/demo/DEMO.DPR"), original);
    fs::remove_all(copy);
}
