// The command lines of the programs in tools/, run from a shell: each answers --help and -h with
// its usage on standard output, --version with its version, a wrong option with the usage on
// standard error and exit code 2, and names a missing file as missing.

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TProgramRun RunTool(const TempFolder& folder, const std::string& tool,
                    const std::string& arguments) {
    return RunShell("cd " + ShellQuote(folder.Path()) + " && TYRSEL_WINDIR=windows '" +
                    MORVANEL_BIN_DIR "/" + tool + "' " + arguments + " < /dev/null");
}

TEST(ToolCommandLineTest, HelpVersionAndWrongOptionsAlike) {
    TempFolder folder;
    for (const char* tool : {"morvanel", "dctbuild", "dctdump", "formview", "spellpad"}) {
        SCOPED_TRACE(tool);
        for (const char* help : {"--help", "-h"}) {
            const TProgramRun run = RunTool(folder, tool, help);
            EXPECT_EQ(run.ExitCode, 0) << help;
            EXPECT_EQ(run.Out.rfind("usage: " + std::string(tool) + " ", 0), 0u) << run.Out;
            EXPECT_EQ(run.Err, "") << help;
        }
        const TProgramRun version = RunTool(folder, tool, "--version");
        EXPECT_EQ(version.ExitCode, 0);
        EXPECT_NE(version.Out.find("1.0"), std::string::npos) << version.Out;
        EXPECT_EQ(version.Out.find('\n'), version.Out.size() - 1) << "one line: " << version.Out;

        const TProgramRun wrong = RunTool(folder, tool, "--bogus");
        EXPECT_EQ(wrong.ExitCode, 2);
        EXPECT_EQ(wrong.Out, "");
        EXPECT_EQ(wrong.Err.rfind(std::string(tool) + ": unknown option --bogus\nusage: ", 0), 0u)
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
        {"formview", "nope.txt", "formview: nope.txt: no such file\n"},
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
