// The dfmconv program as a user runs it: files converted beside themselves or to -o, a report of
// what it did, the reader's message with a non-zero exit on a damaged file, targets newer than
// their sources left alone, and the usual command-line conventions.

#include "platform/CommandLine.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"

#include "tests/platform/DfmTestBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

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
    std::string output; // standard output
    std::string errors; // standard error
};

class DfmConvToolTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        folder_ = std::filesystem::path(testing::TempDir()) / ("dfmconv-" + name);
        errors_ = std::filesystem::path(testing::TempDir()) / ("dfmconv-" + name + ".err");
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        std::filesystem::remove(errors_);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    // Gives the file a modification time `seconds` from now.
    void Age(const std::string& name, int seconds) const {
        std::filesystem::last_write_time(Path(name), std::filesystem::file_time_type::clock::now() +
                                                         std::chrono::seconds(seconds));
    }

    RunResult Run(const std::string& arguments) const {
        const std::string command = "cd '" + folder_.string() +
                                    "' && '" MORVANEL_BIN_DIR "/dfmconv' " + arguments + " 2>'" +
                                    errors_.string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[512];
        while (std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, count);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output,
                ReadFileBytes(errors_.string())};
    }

    std::filesystem::path folder_;
    std::filesystem::path errors_;
};

TEST_F(DfmConvToolTest, ConvertsBothWaysBesideTheFiles) {
    const std::string binary = FormTextToResource(FormText);
    Write("ABOUT.DFM", binary);
    auto result = Run("ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "ABOUT.DFM -> ABOUT.TXT (text form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), FormText);

    std::filesystem::remove(Path("ABOUT.DFM"));
    result = Run("ABOUT.TXT");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "ABOUT.TXT -> ABOUT.DFM (binary form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.DFM")), binary);

    result = Run("-o OTHER.TXT ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("OTHER.TXT")), FormText);

    // A target that exists in another letter case is the file written, and the one named.
    Write("form2.txt", "old");
    Write("FORM2.DFM", binary);
    result = Run("FORM2.DFM");
    EXPECT_EQ(result.output, "FORM2.DFM -> form2.txt (text form)\n") << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("form2.txt")), FormText);
    EXPECT_FALSE(std::filesystem::exists(Path("FORM2.TXT")));
}

// A form's encodings that its text cannot show (here a UTF-8 string of ASCII only and an integer
// wider than it needs) survive the trip through the program and back.
TEST_F(DfmConvToolTest, TextConvertedOverItsBinaryFormKeepsItsEncodings) {
    const auto form = [](const std::string& caption) {
        return BinaryForm(Short("Caption") + caption + Short("Left") + Hex("04 05 00 00 00"));
    };
    const std::string binary = form("\x14" + Dword(3) + "Old");
    Write("FORM1.DFM", binary);
    ASSERT_EQ(Run("FORM1.DFM").exitCode, 0);
    auto result = Run("FORM1.TXT");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("FORM1.DFM")), binary);

    std::string text = ReadFileBytes(Path("FORM1.TXT"));
    text.replace(text.find("'Old'"), 5, "'New'");
    Write("FORM1.TXT", text);
    Age("FORM1.TXT", 10);
    result = Run("FORM1.TXT");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("FORM1.DFM")), form("\x06" + Short("New")));
}

// A text form of a recent IDE, whose floats have more digits than they need, through the program
// to its binary form and back.
TEST_F(DfmConvToolTest, BinaryConvertedOverItsTextFormKeepsItsLayout) {
    const std::string text =
        ReadFileBytes(MORVANEL_TEST_DATA "/../../platform/data/forms/RecentIde.txt");
    Write("PLANNER.TXT", text);
    ASSERT_EQ(Run("PLANNER.TXT").exitCode, 0);
    const auto result = Run("PLANNER.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("PLANNER.TXT")), text);
}

// `dfmconv *` after editing X.TXT must not put the older X.DFM's text over the edit.
TEST_F(DfmConvToolTest, NewerTargetIsKeptUnlessForced) {
    const std::string edited = FormText.substr(0, FormText.find("'About '")) + "'Edited'" +
                               FormText.substr(FormText.find("#39'Tyrsel'#39") + 14);
    Write("ABOUT.DFM", FormTextToResource(FormText));
    Write("ABOUT.TXT", edited);
    Age("ABOUT.DFM", -60);
    auto result = Run("ABOUT.DFM ABOUT.TXT");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errors, "dfmconv: ABOUT.DFM: the target ABOUT.TXT is newer and may hold "
                             "changes of its own; -f overwrites it\n");
    EXPECT_EQ(result.output, "ABOUT.TXT -> ABOUT.DFM (binary form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), edited);
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.DFM")), FormTextToResource(edited));

    Write("ABOUT.DFM", FormTextToResource(FormText));
    Age("ABOUT.DFM", -60);
    result = Run("-f ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), FormText);
}

TEST_F(DfmConvToolTest, OutputThroughASymbolicLinkKeepsTheLink) {
    Write("ABOUT.DFM", FormTextToResource(FormText));
    std::filesystem::create_directory(Path("texts"));
    Write("texts/about.txt", "old");
    Age("texts/about.txt", -60);
    std::filesystem::create_symlink("texts/about.txt", Path("LINK.TXT"));
    const auto result = Run("-o LINK.TXT ABOUT.DFM");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(std::filesystem::is_symlink(Path("LINK.TXT")));
    EXPECT_EQ(ReadFileBytes(Path("texts/about.txt")), FormText);
}

TEST_F(DfmConvToolTest, DamagedFileFailsWithTheReadersMessageAndKeepsItsTarget) {
    const std::string binary = FormTextToResource(FormText);
    Write("BROKEN.DFM", binary.substr(0, binary.size() - 3));
    Write("BROKEN.TXT", "old text");
    Age("BROKEN.TXT", -60);
    Write("GOOD.DFM", binary);
    Write("BAD.TXT", "object Form1: TForm1\r\n  Caption = 'open\r\nend\r\n");
    Write("README", "not a form");
    std::filesystem::create_directory(Path("FOLDER"));

    const auto result = Run("BROKEN.DFM GOOD.DFM BAD.TXT README MISSING.DFM FOLDER");
    EXPECT_EQ(result.exitCode, 1);
    for (const char* message :
         {"dfmconv: BROKEN.DFM: byte offset ", "dfmconv: BAD.TXT: line 2: unterminated string\n",
          "dfmconv: README: not a form file", "dfmconv: MISSING.DFM: no such file\n",
          "dfmconv: FOLDER: is a folder, not a form file\n"})
        EXPECT_NE(result.errors.find(message), std::string::npos) << result.errors;
    EXPECT_EQ(result.output, "GOOD.DFM -> GOOD.TXT (text form)\n");
    EXPECT_EQ(ReadFileBytes(Path("BROKEN.TXT")), "old text");
    EXPECT_FALSE(FileExists(Path("BAD.DFM")));
}

TEST_F(DfmConvToolTest, RefusesToReplaceItsSource) {
    // Newer IDEs save text forms as .dfm: converting one beside itself would replace it.
    Write("form1.dfm", FormText);
    const auto result = Run("form1.dfm");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.errors.find("is the file itself"), std::string::npos) << result.errors;
    EXPECT_EQ(ReadFileBytes(Path("form1.dfm")), FormText);
}

TEST_F(DfmConvToolTest, CommandLine) {
    const std::string usage = "usage: dfmconv [-f] [-o OUT] FILE...\n";
    struct Case {
        std::string arguments;
        int exitCode;
        std::string output; // the start of standard output
        std::string errors; // the start of standard error
    };
    const std::vector<Case> cases = {
        {"--help", 0, usage, ""},
        {"-h A.DFM", 0, usage, ""},
        {"--version", 0, "dfmconv (Morvanel) " + std::string(MorvanelVersion) + "\n", ""},
        {"", 2, "", "dfmconv: no file given\n" + usage},
        {"-x A.DFM", 2, "", "dfmconv: unknown option -x\n" + usage},
        {"--force A.DFM", 2, "", "dfmconv: unknown option --force\n" + usage},
        {"A.DFM -o", 2, "", "dfmconv: -o needs a file name\n" + usage},
        {"-o A.TXT -o B.TXT A.DFM", 2, "", "dfmconv: -o given twice\n" + usage},
        {"-o OUT.TXT A.DFM B.DFM", 2, "", "dfmconv: -o takes exactly one FILE\n" + usage},
        {"-- -x", 1, "", "dfmconv: -x: no such file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_EQ(result.output.substr(0, c.output.size()), c.output);
        EXPECT_EQ(result.errors.substr(0, c.errors.size()), c.errors);
        EXPECT_EQ(c.output.empty(), result.output.empty()) << result.output;
    }
}

} // namespace
