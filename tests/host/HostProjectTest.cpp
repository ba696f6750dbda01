// The host's project: the units its project file names, full names however the project was
// named, and its folder as the current folder.

#include "host/HostProject.h"
#include "host/ProjectUses.h"
#include "platform/Exceptions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(ProjectUsesTest, TheFirstQuotedStringOfEachLineUpToBegin) {
    struct {
        const char* Text;
        std::vector<std::string> Units;
    } cases[] = {
        {"uses\r\n  Unit1 in 'UNIT1.PAS' {Form1},\r\n  Unit2 in 'SUB\\UNIT2.PAS';\r\nbegin\r\nend.",
         {"UNIT1.PAS", "SUB\\UNIT2.PAS"}},
        // Only the first quoted text of a line counts.
        {"uses A in 'A.PAS', B in 'B.PAS';\nbegin\nend.", {"A.PAS"}},
        // A quote inside a comment, on its line or on a later line of the comment, is no name.
        {"{ 'X.PAS' }\n(* one\n 'Y.PAS' *)\nuses Z in 'Z.PAS';\nbegin\nend.", {"Z.PAS"}},
        // The scan stops after the line that is exactly "begin"; an indented begin is not it.
        {"uses A in 'A.PAS';\n  begin\n  S := 'B.PAS';\nbegin\n  T := 'C.PAS';\nend.",
         {"A.PAS", "B.PAS"}},
        // A string the line does not close names nothing; lone CRs end lines too.
        {"uses A in 'A.PAS\rB in 'B.PAS';\r", {"B.PAS"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadUnitNames(c.Text), c.Units) << c.Text;
}

class HostProjectTest : public ::testing::Test {
protected:
    void SetUp() override { FStart = fs::current_path(); }
    void TearDown() override { fs::current_path(FStart); }

    TempFolder Folder;
    fs::path FStart;
};

TEST_F(HostProjectTest, NamesAreFullAndTheProjectsFolderBecomesCurrent) {
    Folder.Write("proj/DEMO.DPR", "program Demo;\nuses\n  A in 'A.PAS',\n  B in 'sub\\B.PAS',\n"
                                  "  C in '" + Folder.Path() + "/other/C.PAS';\nbegin\nend.\n");
    Folder.Write("proj/a.pas", "unit A;");
    Folder.Write("proj/SUB/B.PAS", "unit B;");
    fs::current_path(Folder.Path());

    THostProject project;
    project.Open("proj/demo.dpr");
    const std::string real = fs::canonical(Folder.Path()).string();
    ASSERT_TRUE(project.IsOpen());
    EXPECT_EQ(project.FileName(), real + "/proj/DEMO.DPR");
    // Names are matched without regard to case, folder by folder; a missing file keeps its
    // name as written.
    EXPECT_EQ(project.Files(), (std::vector<std::string>{real + "/proj/DEMO.DPR",
                                                         real + "/proj/a.pas",
                                                         real + "/proj/SUB/B.PAS",
                                                         Folder.Path() + "/other/C.PAS"}));
    EXPECT_EQ(fs::current_path(), fs::path(real + "/proj"));
    EXPECT_EQ(project.DisplayName(project.Files()[2]), "SUB/B.PAS");
    EXPECT_EQ(project.DisplayName(project.Files()[3]), Folder.Path() + "/other/C.PAS");
}

TEST_F(HostProjectTest, AProjectThatCannotBeReadLeavesTheOpenOneAsItWas) {
    Folder.Write("DEMO.DPR", "program Demo;\nbegin\nend.\n");
    THostProject project;
    project.Open(Folder / "DEMO.DPR");
    fs::current_path(FStart);

    EXPECT_THROW(project.Open(Folder / "MISSING.DPR"), EFOpenError);
    EXPECT_EQ(project.FileName(), Folder / "DEMO.DPR");
    EXPECT_EQ(fs::current_path(), FStart);
}
