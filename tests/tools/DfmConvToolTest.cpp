// The dfmconv program as a user runs it: files converted beside themselves or to -o, a report of
// what it did, the reader's message with a non-zero exit on a damaged file, targets newer than
// their sources left alone, and the usual command-line conventions.

#include "platform/CommandLine.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"

#include "tests/platform/DfmTestBytes.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string FormText = "object AboutBox: TAboutBox\r\n"
                             "  Caption = 'About '#39'Tyrsel'#39\r\n"
                             "  Items.Strings = (\r\n"
                             "    'Copyright \xA9')\r\n"
                             "  object Button1: TButton\r\n"
                             "    Left = 300\r\n"
                             "  end\r\n"
                             "end\r\n";

class DfmConvToolTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return folder_ / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        TempFolder::WriteFile(Path(name), bytes);
    }

    // Gives the file a modification time `seconds` from now.
    void Age(const std::string& name, int seconds) const {
        std::filesystem::last_write_time(Path(name), std::filesystem::file_time_type::clock::now() +
                                                         std::chrono::seconds(seconds));
    }

    TProgramRun Run(const std::string& arguments) const {
        return RunShell("cd " + ShellQuote(folder_.Path()) + " && '" MORVANEL_BIN_DIR "/dfmconv' " +
                        arguments);
    }

    // A folder of each test's own, so that runs at the same time never meet.
    TempFolder folder_;
};

TEST_F(DfmConvToolTest, ConvertsBothWaysBesideTheFiles) {
    const std::string binary = FormTextToResource(FormText);
    Write("ABOUT.DFM", binary);
    auto result = Run("ABOUT.DFM");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "ABOUT.DFM -> ABOUT.TXT (text form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), FormText);

    std::filesystem::remove(Path("ABOUT.DFM"));
    result = Run("ABOUT.TXT");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, "ABOUT.TXT -> ABOUT.DFM (binary form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.DFM")), binary);

    result = Run("-o OTHER.TXT ABOUT.DFM");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("OTHER.TXT")), FormText);

    // A target named after its source is found in any letter case, as the walker's text forms
    // are; a target named with -o is the user's name, and another case is another file.
    Write("ABOUT.TXT", "an unrelated file");
    result = Run("-o about.txt ABOUT.DFM");
    EXPECT_EQ(result.Out, "ABOUT.DFM -> about.txt (text form)\n") << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("about.txt")), FormText);
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), "an unrelated file");
    Write("form2.txt", "old");
    Write("FORM2.DFM", binary);
    result = Run("FORM2.DFM");
    EXPECT_EQ(result.Out, "FORM2.DFM -> form2.txt (text form)\n") << result.Err;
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
    ASSERT_EQ(Run("FORM1.DFM").ExitCode, 0);
    auto result = Run("FORM1.TXT");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("FORM1.DFM")), binary);

    std::string text = ReadFileBytes(Path("FORM1.TXT"));
    text.replace(text.find("'Old'"), 5, "'New'");
    Write("FORM1.TXT", text);
    Age("FORM1.TXT", 10);
    result = Run("FORM1.TXT");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("FORM1.DFM")), form("\x06" + Short("New")));
}

// A text form of a recent IDE, whose floats have more digits than they need, through the program
// to its binary form and back.
TEST_F(DfmConvToolTest, BinaryConvertedOverItsTextFormKeepsItsLayout) {
    const std::string text =
        ReadFileBytes(MORVANEL_TEST_DATA "/../../platform/data/forms/RecentIde.txt");
    Write("PLANNER.TXT", text);
    ASSERT_EQ(Run("PLANNER.TXT").ExitCode, 0);
    const auto result = Run("PLANNER.DFM");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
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
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_EQ(result.Err, "dfmconv: ABOUT.DFM: the target ABOUT.TXT is newer and may hold "
                          "changes of its own; -f overwrites it\n");
    EXPECT_EQ(result.Out, "ABOUT.TXT -> ABOUT.DFM (binary form)\n");
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), edited);
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.DFM")), FormTextToResource(edited));

    Write("ABOUT.DFM", FormTextToResource(FormText));
    Age("ABOUT.DFM", -60);
    result = Run("-f ABOUT.DFM");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("ABOUT.TXT")), FormText);
}

TEST_F(DfmConvToolTest, OutputThroughASymbolicLinkKeepsTheLink) {
    Write("ABOUT.DFM", FormTextToResource(FormText));
    std::filesystem::create_directory(Path("texts"));
    Write("texts/about.txt", "old");
    Age("texts/about.txt", -60);
    std::filesystem::create_symlink("texts/about.txt", Path("LINK.TXT"));
    const auto result = Run("-o LINK.TXT ABOUT.DFM");
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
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
    EXPECT_EQ(result.ExitCode, 1);
    for (const char* message :
         {"dfmconv: BROKEN.DFM: byte offset ", "dfmconv: BAD.TXT: line 2: unterminated string\n",
          "dfmconv: README: not a form file", "dfmconv: MISSING.DFM: no such file\n",
          "dfmconv: FOLDER: is a folder, not a form file\n"})
        EXPECT_NE(result.Err.find(message), std::string::npos) << result.Err;
    EXPECT_EQ(result.Out, "GOOD.DFM -> GOOD.TXT (text form)\n");
    EXPECT_EQ(ReadFileBytes(Path("BROKEN.TXT")), "old text");
    EXPECT_FALSE(FileExists(Path("BAD.DFM")));
}

TEST_F(DfmConvToolTest, RefusesToReplaceItsSource) {
    // Newer IDEs save text forms as .dfm: converting one beside itself would replace it.
    Write("form1.dfm", FormText);
    const auto result = Run("form1.dfm");
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_NE(result.Err.find("is the file itself"), std::string::npos) << result.Err;
    EXPECT_EQ(ReadFileBytes(Path("form1.dfm")), FormText);
}

TEST_F(DfmConvToolTest, CommandLine) {
    const std::string usage = "usage: dfmconv [-f] [-o OUT] FILE...\n";
    struct Case {
        std::string arguments;
        int ExitCode;
        std::string Out; // the start of standard output
        std::string Err; // the start of standard error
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
        {"--max-file-size 1X A.DFM", 2, "",
         "dfmconv: --max-file-size needs a size such as 1000, 512K or 200M\n" + usage},
        {"--max-file-size 10 A.DFM", 1, "",
         "dfmconv: A.DFM: it is larger than the limit of 10 bytes\n"},
    };
    Write("A.DFM", FormTextToResource(FormText));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto result = Run(c.arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode);
        EXPECT_EQ(result.Out.substr(0, c.Out.size()), c.Out);
        EXPECT_EQ(result.Err.substr(0, c.Err.size()), c.Err);
        EXPECT_EQ(c.Out.empty(), result.Out.empty()) << result.Out;
    }
}

} // namespace
