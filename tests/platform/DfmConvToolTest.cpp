// The dfmconv program as a user runs it: files converted beside themselves or to -o, a report of
// what it did, and the reader's message with a non-zero exit on a damaged file.

#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

// Written exactly as the converter writes text, with CRLF line ends and quotes as #39, so that a
// round trip can be compared byte for byte.
const std::string FormText = "object AboutBox: TAboutBox\r\n"
                             "  Caption = 'About '#39'Tyrsel'#39\r\n"
                             "  Items.Strings = (\r\n"
                             "    'Copyright \xA9')\r\n"
                             "  object Button1: TButton\r\n"
                             "    Left = 300\r\n"
                             "  end\r\n"
                             "end\r\n";

struct RunResult {
    int exitCode;
    std::string output; // stdout and stderr together
};

class DfmConvToolTest : public testing::Test {
protected:
    // Each test works in a folder named after itself, so tests running side by side do not meet.
    // It is emptied first in case an interrupted run left files in it.
    void SetUp() override {
        folder_ = std::filesystem::path(testing::TempDir()) /
                  ("dfmconv-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
    // statement, so the file is complete before the program is started.
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    // Runs the program from inside the test folder, so that the names in its report are the short
    // ones passed in. The arguments go to the shell unquoted and are split at spaces.
    RunResult Run(const std::string& arguments) const {
        const std::string command = "cd '" + folder_.string() +
                                    "' && '" MORVANEL_BIN_DIR "/dfmconv' " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        // Read to the end before pclose, so the program can't block on a full pipe or lose its
        // reader halfway.
        while (std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, count);
        const int status = pclose(pipe);
        // The wait status holds more than the exit code. Anything but a normal exit becomes -1,
        // which no test expects.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    std::filesystem::path folder_;
};

TEST_F(DfmConvToolTest, ConvertsBothWaysBesideTheFiles) {
    const std::string binary = FormTextToResource(FormText);
    Write("ABOUT.DFM", binary);
    auto result = Run("ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "ABOUT.DFM -> ABOUT.TXT (text form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), FormText);

    // With the first file gone, the binary compared below must be the one the program has just
    // written.
    std::filesystem::remove(Path("ABOUT.DFM"));
    result = Run("ABOUT.TXT");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "ABOUT.TXT -> ABOUT.DFM (binary form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.DFM")), binary);

    result = Run("-o OTHER.TXT ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(ReadFileBytes(Path("OTHER.TXT")), FormText);
}

TEST_F(DfmConvToolTest, DamagedFileFailsWithTheReadersMessageAndKeepsItsTarget) {
    const std::string binary = FormTextToResource(FormText);
    Write("BROKEN.DFM", binary.substr(0, binary.size() - 3));
    // This file stands where the output of BROKEN.DFM would go, to show that a failed conversion
    // does not touch it.
    Write("BROKEN.TXT", "old text");
    Write("GOOD.DFM", binary);
    Write("BAD.TXT", "object Form1: TForm1\r\n  Caption = 'open\r\nend\r\n");
    Write("README", "not a form");

    // The good file stands between damaged ones: a failure is reported and the run goes on, but
    // the exit code is still 1.
    const auto result = Run("BROKEN.DFM GOOD.DFM BAD.TXT README");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("dfmconv: BROKEN.DFM: byte offset "), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("dfmconv: BAD.TXT: line 2: unterminated string"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("dfmconv: README: not a form file"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("GOOD.DFM -> GOOD.TXT (text form)"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(Path("BROKEN.TXT")), "old text");
    // Where no target existed, a failure does not create one.
    EXPECT_FALSE(FileExists(Path("BAD.DFM")));
}

TEST_F(DfmConvToolTest, RefusesToReplaceItsSourceAndWrongCommandLines) {
    // Newer IDEs save text forms as .dfm: converting one beside itself would replace it.
    Write("form1.dfm", FormText);
    auto result = Run("form1.dfm");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("is the file itself"), std::string::npos) << result.output;
    EXPECT_EQ(ReadFileBytes(Path("form1.dfm")), FormText);

    // Exit code 2 marks a wrong command line, here no file at all, one output name for two
    // sources, and -o without a name. A file that cannot be converted gives 1.
    EXPECT_EQ(Run("").exitCode, 2);
    EXPECT_EQ(Run("-o OUT.TXT A.DFM B.DFM").exitCode, 2);
    EXPECT_EQ(Run("A.DFM -o").exitCode, 2);
    result = Run("MISSING.DFM");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("dfmconv: MISSING.DFM: "), std::string::npos);
}

} // namespace
