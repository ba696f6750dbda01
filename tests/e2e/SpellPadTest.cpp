// spellpad under tmux: a check of a file with two misspellings, one replaced from the
// suggestion list and the other skipped, saved and found on disk; the check waiting for the
// user uses next to no CPU; a German text checked in German. The tests skip when tmux is missing.

#include "Tmux.h"

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

using namespace e2e;

namespace {

const std::string SpellPad = std::string(MORVANEL_BIN_DIR) + "/spellpad";

// Every file below `folder`, relative to it.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

// The process whose parent is `parent`, or "" when there is none.
std::string ChildOf(const std::string& parent) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue; // not a process
        std::ifstream stat(entry.path() / "stat");
        std::string content((std::istreambuf_iterator<char>(stat)),
                            std::istreambuf_iterator<char>());
        const size_t command = content.rfind(')');
        if (command == std::string::npos)
            continue;
        std::istringstream fields(content.substr(command + 2));
        std::string state, ppid;
        if (fields >> state >> ppid && ppid == parent)
            return name;
    }
    return "";
}

// spellpad on `file` in a terminal, with the folder's own Windows directory and in it the shared
// user dictionary, so that a check writes nothing beside the program; through a shell that
// reports the exit code once the program has ended.
std::string PadCommand(const TempFolder& folder, const std::string& file) {
    folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "");
    return "sh -c " + ShellQuote("TYRSEL_WINDIR=" + ShellQuote(folder / "windows") + " " +
                                 ShellQuote(SpellPad) + " " + ShellQuote(file) + "; echo exit=$?");
}

// Saves the file and closes the pad, which then ends with 0.
void SaveAndClose(TTmux& tmux) {
    tmux.Keys("M-s");
    ASSERT_TRUE(tmux.WaitFor("Saved ")) << tmux.Screen();
    tmux.Keys("Escape");
    EXPECT_TRUE(tmux.WaitFor("exit=0", 30s)) << tmux.Everything();
}

} // namespace

TEST(SpellPadTest, ChecksAFileReplacingFromTheSuggestionsAndSavesIt) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TempFolder folder;
    const std::string text = folder.Write("text.txt", "The quick brwn fox jumpd over the dog.\n");
    TTmux tmux(PadCommand(folder, text));
    ASSERT_TRUE(tmux.WaitFor("Spell Pad - ")) << tmux.Screen();

    tmux.Keys("M-m");
    ASSERT_TRUE(tmux.WaitFor("brown")) << tmux.Screen();
    // The memo shows brwn; brown is one of the suggestions.
    auto [x, y] = tmux.Find("brown");
    ASSERT_GE(x, 0) << tmux.Screen();
    tmux.Click(x + 1, y);
    // The click is reported once the double-click interval has passed.
    std::this_thread::sleep_for(500ms);
    tmux.Keys("M-r");
    ASSERT_TRUE(tmux.WaitFor("The quick brown fox jumpd")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("jumped")) << "suggestions for the next word\n" << tmux.Screen();

    const std::string pid = ChildOf(tmux.Show("#{pane_pid}"));
    ASSERT_NE(pid, "") << "the program runs under the window's shell";
    const double used = CpuSecondsOver(pid, 3s);
    ASSERT_GE(used, 0) << "no process " << pid;
    EXPECT_LT(used, 0.15) << "CPU seconds used while the check waited 3 seconds";
    std::cout << "spellpad used " << used << " CPU seconds while its check waited 3 seconds\n";

    tmux.Keys("M-o");
    ASSERT_TRUE(tmux.WaitFor("Spell checking complete.")) << tmux.Screen();
    tmux.Keys("Enter");
    std::this_thread::sleep_for(300ms);
    SaveAndClose(tmux);

    EXPECT_EQ(TempFolder::Read(text), "The quick brown fox jumpd over the dog.\n");
    EXPECT_EQ(FilesIn(folder.Path()),
              (std::set<std::string>{"text.txt", "windows/MSAPPS/PROOF/CUSTOM.DIC"}))
        << "nothing else is written";
}

// In German: the language chosen by keys, the word asked about with the German look's words and
// accent buttons, replaced by its accelerator, and the end message in German.
TEST(SpellPadTest, ChecksAGermanTextInTheGermanLook) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TempFolder folder;
    const std::string text = folder.Write("text.txt", "Das Hauss ist groß.\n");
    TTmux tmux(PadCommand(folder, text));
    ASSERT_TRUE(tmux.WaitFor("Spell Pad - ")) << tmux.Screen();

    // English, British, then German.
    tmux.Keys("M-g");
    tmux.Keys("Down");
    tmux.Keys("Down");
    ASSERT_TRUE(tmux.WaitFor("German (de)")) << tmux.Screen();
    tmux.Keys("M-m");
    ASSERT_TRUE(tmux.WaitFor("Rechtschreibprüfung")) << tmux.Screen();
    for (const char* shown : {"Unbekannt:", "Hauss", "Vorschläge", "ß Ä"})
        EXPECT_TRUE(tmux.WaitFor(shown)) << shown << "\n" << tmux.Screen();
    tmux.Keys("M-n"); // Ä&ndern, with the first suggestion
    ASSERT_TRUE(tmux.WaitFor("Rechtschreibprüfung abgeschlossen.")) << tmux.Screen();
    tmux.Keys("Enter");
    std::this_thread::sleep_for(300ms);
    SaveAndClose(tmux);
    EXPECT_EQ(TempFolder::Read(text), "Das Haus ist groß.\n");
}

// The file named is the user's: beside ABOUT.TXT, about.txt is a new file, which the save
// creates, and ABOUT.TXT is neither shown nor written.
TEST(SpellPadTest, AFileNamedInAnotherCaseThanAnotherIsANewFile) {
    if (!HaveTmux())
        GTEST_SKIP() << "tmux is not installed; the terminal cannot be tried end to end";
    TempFolder folder;
    folder.Write("ABOUT.TXT", "an unrelated file\n");
    folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "");
    TTmux tmux("sh -c " +
               ShellQuote("cd " + ShellQuote(folder.Path()) + " && TYRSEL_WINDIR=windows " +
                          ShellQuote(SpellPad) + " about.txt; echo exit=$?"));
    ASSERT_TRUE(tmux.WaitFor("Spell Pad - ")) << tmux.Screen();
    EXPECT_EQ(tmux.Screen().find("unrelated"), std::string::npos) << tmux.Screen();
    tmux.Type("hello");
    ASSERT_TRUE(tmux.WaitFor("hello")) << tmux.Screen();
    SaveAndClose(tmux);
    EXPECT_EQ(TempFolder::Read(folder / "about.txt"), "hello");
    EXPECT_EQ(TempFolder::Read(folder / "ABOUT.TXT"), "an unrelated file\n");
}
