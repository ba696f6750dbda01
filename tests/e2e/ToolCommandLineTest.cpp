// The command lines of the programs, run from a shell: each answers --help and -h with its usage
// on standard output, --version with the project's version, a wrong option with the usage on
// standard error and exit code 2, and names a missing file as missing.

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// `tool` is the program's name, and a subcommand after a blank.
TProgramRun RunTool(const TempFolder& folder, const std::string& tool,
                    const std::string& arguments) {
    return RunShell("cd " + ShellQuote(folder.Path()) + " && TYRSEL_WINDIR=windows " +
                    ShellQuote(MORVANEL_BIN_DIR "/" + tool.substr(0, tool.find(' '))) +
                    (tool.find(' ') == std::string::npos ? "" : tool.substr(tool.find(' '))) + " " +
                    arguments + " < /dev/null");
}

// The programs in build/bin that tools/ and host/ build, and tyrsel's subcommands.
std::vector<std::string> EveryProgram() {
    std::vector<std::string> programs;
    std::stringstream names(MORVANEL_PROGRAMS);
    for (std::string name; std::getline(names, name, ',');)
        programs.push_back(name);
    programs.push_back("tyrsel check");
    programs.push_back("tyrsel lsp");
    return programs;
}

TEST(ToolCommandLineTest, EveryProgramAnswersHelpVersionAndWrongOptionsAlike) {
    TempFolder folder;
    const std::vector<std::string> programs = EveryProgram();
    for (const char* expected : {"tyrsel", "morvanel", "dctlevels", "formpictures", "dfmconv"})
        EXPECT_NE(std::find(programs.begin(), programs.end(), expected), programs.end())
            << expected << " is missing from " << MORVANEL_PROGRAMS;
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        const std::string name = program.substr(0, program.find(' '));
        for (const char* help : {"--help", "-h"}) {
            const TProgramRun run = RunTool(folder, program, help);
            EXPECT_EQ(run.ExitCode, 0) << help;
            EXPECT_TRUE(run.Out.starts_with("usage: " + program + " ")) << run.Out;
            EXPECT_EQ(run.Err, "") << help;
        }
        const TProgramRun version = RunTool(folder, program, "--version");
        EXPECT_EQ(version.ExitCode, 0);
        EXPECT_EQ(version.Err, "");
        // The pipe checker's banner is the one editors parse; it names the version all the same.
        if (name == "morvanel")
            EXPECT_NE(version.Out.find("Morvanel " MORVANEL_VERSION ")\n"), std::string::npos)
                << version.Out;
        else
            EXPECT_EQ(version.Out, name + " (Morvanel) " MORVANEL_VERSION "\n");

        const TProgramRun wrong = RunTool(folder, program, "--bogus");
        EXPECT_EQ(wrong.ExitCode, 2);
        EXPECT_EQ(wrong.Out, "");
        EXPECT_TRUE(wrong.Err.starts_with(program + ": unknown option --bogus\nusage: "))
            << wrong.Err;
    }
}

TEST(ToolCommandLineTest, AMissingFileIsReportedAsMissing) {
    TempFolder folder;
    const struct {
        const char* tool;
        const char* arguments;
        const char* error;
    } cases[] = {
        {"dctbuild", "nope.txt out.DCT", "dctbuild: nope.txt: no such file\n"},
        {"dctdump", "nope.DCT", "dctdump: nope.DCT: no such file\n"},
        {"formview", "nope.txt", "formview: nope.txt: neither a file nor a class formview knows\n"},
        {"dctlevels", "nope.txt nope.DCT out.LVL", "dctlevels: nope.txt: no such file\n"},
        {"dctindex", "nope.DCT out.NMI", "dctindex: nope.DCT: no such file\n"},
        {"formpictures", "nope", "formpictures: nope: no such folder\n"},
        {"morvanel", "-a -d ./nope.DCT", "morvanel: ./nope.DCT: no such file\n"},
    };
    for (const auto& c : cases) {
        const TProgramRun run = RunTool(folder, c.tool, c.arguments);
        EXPECT_EQ(run.ExitCode, 2) << c.tool;
        EXPECT_EQ(run.Out, "") << c.tool;
        EXPECT_EQ(run.Err, c.error) << c.tool;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "out.DCT"));
}

} // namespace
