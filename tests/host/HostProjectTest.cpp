// The host's project: the units its project file names, full names however the project was
// named, and its folder as the current folder.

#include "host/ide/HostProject.h"
#include "host/ide/ProjectUses.h"
#include "platform/Exceptions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

// The host reads the units with the walker's scan over syntax states of its own, so a quote in
// a comment names nothing (the scan's other rules are the walker's, tested with it).
TEST(ProjectUsesTest, TheUnitsOfTheUsesClauseOutsideComments) {
    EXPECT_EQ(ReadUnitNames("{ 'X.PAS' }\r\n(* one\r\n 'Y.PAS' *)\r\nuses\r\n  Z in 'Z.PAS',\r\n"
                            "  W in 'SUB\\W.PAS';\r\nbegin\r\n  S := 'V.PAS';\r\nend.\r\n",
                            "/nowhere/DEMO.DPR"),
              (std::vector<std::string>{"/nowhere/Z.PAS", "SUB\\W.PAS"}));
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
                                  "  C in '" +
                                      Folder.Path() + "/other/C.PAS';\nbegin\nend.\n");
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
    EXPECT_EQ(project.Files(),
              (std::vector<std::string>{real + "/proj/DEMO.DPR", real + "/proj/a.pas",
                                        real + "/proj/SUB/B.PAS", Folder.Path() + "/other/C.PAS"}));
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
