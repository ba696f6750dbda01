// Every program that saves a user dictionary, run as a user runs it, adding a word to the shared
// CUSTOM.DIC: morvanel -a -p, tyrsel lsp --user-dictionary and the add-in's Add in a walk of the
// host program. (spellpad saves through the same component as the add-in; its own tests try its
// form.) A file that a save would destroy is refused, said so and left as it was, through a link
// too; a missing one is created by the first save; a word list keeps every line. And several
// programs adding words to one file at once lose none.

#include "tests/lsp/LspClient.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UserDictionaryCases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using json = nlohmann::json;
using namespace userdictionarytest;

namespace {

const std::string BinFolder = MORVANEL_BIN_DIR;
const std::string MainDictionary = fs::canonical(BinFolder + "/ENGLISH.DCT").string();

// The shared folder's CUSTOM.DIC of a test's own Windows directory: every program uses it.
class UserDictionarySaveTest : public ::testing::Test {
public:
    std::string Windows() const { return Folder / "windows"; }
    std::string UserDictionary() const { return Windows() + "/MSAPPS/PROOF/CUSTOM.DIC"; }

    // What morvanel says on standard error when it adds `word` and saves, which is `refused`.
    std::string Morvanel(const std::string& word, bool refused) const {
        Folder.Write("input.txt", "*" + word + "\n#\n");
        const TProgramRun run = RunShell("cd " + ShellQuote(Folder.Path()) +
                                         " && TYRSEL_WINDIR=" + ShellQuote(Windows()) + " " +
                                         ShellQuote(BinFolder + "/morvanel") + " -a -p " +
                                         ShellQuote(UserDictionary()) + " < input.txt");
        EXPECT_EQ(run.ExitCode, refused ? 1 : 0) << run.Err;
        return run.Err;
    }

    // The messages the language server shows while it starts and adds `word`; a refused save
    // is no error of the command.
    std::string Server(const std::string& word, bool) const {
        TLspClient client({BinFolder + "/tyrsel", "lsp", "--user-dictionary", UserDictionary()},
                          {{"TYRSEL_WINDIR", Windows()}});
        client.Request(1, "initialize", {{"processId", nullptr}, {"capabilities", json::object()}});
        client.Response(1);
        client.Notify("initialized");
        client.Request(2, "workspace/executeCommand",
                       {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {word}}});
        std::string shown;
        while (const std::optional<json> message = client.Next()) {
            if (message->value("method", "") == "window/showMessage")
                shown += (*message)["params"]["message"].get<std::string>() + "\n";
            if (message->contains("id") && (*message)["id"] == 2) {
                EXPECT_EQ((*message)["result"], nullptr) << message->dump();
                break;
            }
        }
        return shown;
    }

    // The boxes of a walk of the host program in which the user adds `word`, found in a comment.
    std::string Addin(const std::string& word, bool refused) const {
        Folder.Write("DEMO.DPR", "program Demo;\r\nuses\r\n  U1 in 'U1.PAS';\r\nbegin\r\nend.\r\n");
        Folder.Write("U1.PAS", "unit U1;\r\n{ " + word + " }\r\nend.\r\n");
        // A refusal is one more box to answer.
        Folder.Write("script.txt", "click 'Spell check...'\n"
                                   "click MainForm btnCheckComments\n"
                                   "when asked " +
                                       word +
                                       ": click TyrselDlg btnAdd\n"
                                       "answer Yes\n" +
                                       (refused ? "answer OK\n" : "") + "answer OK\n");
        const TProgramRun run = RunShell(
            "cd " + ShellQuote(Folder.Path()) + " && TYRSEL_WINDIR=" + ShellQuote(Windows()) + " " +
            ShellQuote(BinFolder + "/tyrsel") + " --headless --script script.txt DEMO.DPR");
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return run.Out;
    }

    TempFolder Folder;
};

struct TProgram {
    const char* Name;
    std::string (UserDictionarySaveTest::*Add)(const std::string& word, bool refused) const;
    // The add-in takes the shared CUSTOM.DIC only when it is there; without it, the one beside
    // the main dictionary (here the built program's), which the dictionary's tests try.
    bool NamesItsFile;
};

const TProgram Programs[] = {
    {"morvanel -a -p", &UserDictionarySaveTest::Morvanel, true},
    {"tyrsel lsp --user-dictionary", &UserDictionarySaveTest::Server, true},
    {"the add-in's Add in a walk", &UserDictionarySaveTest::Addin, false},
};

} // namespace

TEST_F(UserDictionarySaveTest, EveryProgramRefusesToDestroyAFileAndSavesAWordList) {
    for (const TProgram& program : Programs) {
        for (const TUserDictionaryCase& file : UserDictionaryCases(MainDictionary)) {
            if (file.Missing && !program.NamesItsFile)
                continue;
            SCOPED_TRACE(std::string(program.Name) + ", " + file.Name);
            fs::remove_all(Folder.Path());
            fs::create_directories(Windows() + "/MSAPPS/PROOF");
            fs::create_directory(Folder / "elsewhere");
            file.Make(UserDictionary(), Folder / "elsewhere");
            const std::string before = Standing(UserDictionary());
            const std::string told = (this->*program.Add)(AddedWord, !file.Reason.empty());
            if (file.Reason.empty()) {
                EXPECT_EQ(told.find("not saved"), std::string::npos) << told;
                EXPECT_EQ(TempFolder::Read(UserDictionary()), file.Saved);
            } else {
                EXPECT_NE(told.find(Refusal(UserDictionary(), file.Reason)), std::string::npos)
                    << told;
                EXPECT_NE(told.find("the file is left as it is."), std::string::npos) << told;
                EXPECT_EQ(Standing(UserDictionary()), before);
            }
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(UserDictionary())),
                      before.starts_with("link to "));
        }
    }
    EXPECT_EQ(TempFolder::Read(MainDictionary).substr(1, 8), "Morvanel");
}

// Three morvanel processes (one through a link to the file) and a language server add disjoint
// words to one user dictionary at once, saving after each word; the lock beside the file makes
// each save's read, merge and rename one step, so every word is there at the end.
TEST_F(UserDictionarySaveTest, ProgramsAddingWordsAtOnceLoseNone) {
    constexpr int Rounds = 60;
    const auto wordOf = [](int program, int round) {
        return std::string("zq") + static_cast<char>('a' + program) +
               static_cast<char>('a' + round / 26) + static_cast<char>('a' + round % 26);
    };
    Folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "");
    fs::create_symlink(UserDictionary(), Folder / "link.dic");
    std::vector<std::thread> pipes;
    for (int program = 0; program < 3; ++program) {
        std::string input;
        for (int round = 0; round < Rounds; ++round)
            input += "*" + wordOf(program, round) + "\n#\n";
        const std::string inputFile = Folder.Write("input" + std::to_string(program), input);
        const std::string named = program == 0 ? Folder / "link.dic" : UserDictionary();
        pipes.emplace_back([=, this] {
            const TProgramRun run = RunShell("TYRSEL_WINDIR=" + ShellQuote(Windows()) + " " +
                                             ShellQuote(BinFolder + "/morvanel") + " -a -p " +
                                             ShellQuote(named) + " < " + ShellQuote(inputFile));
            EXPECT_EQ(run.ExitCode, 0) << run.Err;
        });
    }
    TLspClient server({BinFolder + "/tyrsel", "lsp"}, {{"TYRSEL_WINDIR", Windows()}});
    server.Request(1, "initialize", {{"processId", nullptr}, {"capabilities", json::object()}});
    server.Response(1);
    for (int round = 0; round < Rounds; ++round) {
        server.Request(
            2 + round, "workspace/executeCommand",
            {{"command", "tyrsel.addToUserDictionary"}, {"arguments", {wordOf(3, round)}}});
        EXPECT_EQ(server.Result(2 + round), nullptr);
    }
    for (std::thread& pipe : pipes)
        pipe.join();

    const std::string saved = TempFolder::Read(UserDictionary());
    int missing = 0;
    for (int program = 0; program < 4; ++program)
        for (int round = 0; round < Rounds; ++round)
            missing += saved.find(wordOf(program, round) + "\r\n") == std::string::npos;
    EXPECT_EQ(missing, 0) << "of " << 4 * Rounds << " words";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Folder / "link.dic")));
}
