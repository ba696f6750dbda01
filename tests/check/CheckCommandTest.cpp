// tyrsel check run as a person or a CI job runs it: through the shell, in a folder of sources.

#include "tests/check/CheckFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <sstream>
#include <sys/stat.h>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

class CheckCommandTest : public ::testing::Test {
protected:
    // Runs `tyrsel check ARGUMENTS` in the fixture's tree, with a Windows folder of its own.
    TProgramRun Check(const std::string& arguments) const {
        return RunShell("cd " + ShellQuote(FFixture.Tree()) +
                        " && TYRSEL_WINDIR=" + ShellQuote(WindowsFolder()) + " " +
                        ShellQuote(Program()) + " check " + arguments);
    }
    static std::string Program() { return std::string(MORVANEL_BIN_DIR) + "/tyrsel"; }
    std::string WindowsFolder() const { return FFixture.Folder / "windows"; }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    TCheckFixture FFixture;
};

const std::vector<std::string> TreeReport = {
    "DEFS.INC:1:10: \"definitons\" in a comment",
    "DEFS.INC:2:15: \"Nothng\" in a string",
    "FORM1.DFM:2:14: \"Mian\" in a string (Form1.Caption)",
    "FORM1.DFM:4:16: \"Canel\" in a string (Form1.btnOk.Caption)",
    "UNIT1.PAS:3:25: \"mispelled\" in a comment",
    "UNIT1.PAS:8:5: \"DEFS\" in a comment",
    "UNIT1.PAS:11:21: \"wrold\" in a string",
    "UNIT1.PAS:12:11: \"Exti\" in a string",
    "UNIT1.PAS:12:35: \"teh\" in a comment",
    "sub/FORM2.LFM:2:16: \"na\xC3\xAFve\" in a string (Form2.Caption)",
    "sub/LONG.PAS:1:3: word too long; the rest of this file is not checked, as in the interactive "
    "check",
    "sub/unit2.pp:2:3: \"anothr\" in a comment",
};

TEST_F(CheckCommandTest, TheTextReportNamesEachWordAtItsPlace) {
    const TProgramRun run = Check("--strings --comments --suggestions 0 .");
    EXPECT_EQ(Lines(run.Out), TreeReport);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "") << "no progress line when standard error is no terminal";

    const TProgramRun strings = Check("--suggestions=0 --glob '*.TXT' UNIT1.PAS sub");
    EXPECT_EQ(Lines(strings.Out),
              (std::vector<std::string>{
                  "UNIT1.PAS:11:21: \"wrold\" in a string", "UNIT1.PAS:12:11: \"Exti\" in a string",
                  "sub/FORM2.LFM:2:16: \"na\xC3\xAFve\" in a string (Form2.Caption)"}))
        << "strings only by default; a glob reaches only into folders";
    EXPECT_EQ(Lines(Check("--suggestions 0 --glob '*.TXT' notes.txt .").Out).front(),
              "notes.txt:1:20: \"sourse\" in a string");

    const TProgramRun suggested = Check("UNIT1.PAS");
    EXPECT_EQ(Lines(suggested.Out)
                  .front()
                  .rfind("UNIT1.PAS:11:21: \"wrold\" in a string, did you mean: world, ", 0),
              0u)
        << suggested.Out;
}

TEST_F(CheckCommandTest, OneWorkerOrManyGiveTheSameReport) {
    const TProgramRun one = Check("--comments --strings --jobs 1 .");
    const TProgramRun many = Check("--comments --strings --jobs 4 .");
    EXPECT_EQ(one.Out, many.Out);
    EXPECT_EQ(one.ExitCode, many.ExitCode);
}

TEST_F(CheckCommandTest, TheJsonReportHoldsEveryFindingAndTheTotals) {
    const TProgramRun run = Check("--format json --strings --comments .");
    ASSERT_EQ(run.ExitCode, 1) << run.Err;
    const json report = json::parse(run.Out);
    const json& findings = report.at("findings");
    ASSERT_EQ(findings.size(), TreeReport.size());
    for (const json& finding : findings) {
        for (const char* field : {"file", "line", "column", "length", "word", "kind"})
            EXPECT_TRUE(finding.contains(field)) << field << " in " << finding.dump();
        EXPECT_TRUE(finding.at("suggestions").is_array());
    }
    const json& wrold = findings.at(6);
    EXPECT_EQ(wrold.at("file"), "UNIT1.PAS");
    EXPECT_EQ(wrold.at("line"), 11);
    EXPECT_EQ(wrold.at("column"), 21);
    EXPECT_EQ(wrold.at("word"), "wrold");
    EXPECT_EQ(wrold.at("kind"), "string");
    EXPECT_EQ(wrold.at("suggestions").at(0), "world");
    EXPECT_EQ(findings.at(3).at("component"), "Form1.btnOk.Caption");
    EXPECT_EQ(findings.at(3).at("binaryForm"), true);
    EXPECT_EQ(findings.at(10).at("kind"), "too-long");
    EXPECT_EQ(findings.at(10).at("word"), std::string(50, 'x'));
    EXPECT_EQ(report.at("totals"), json({{"files", 6},
                                         {"findings", 12},
                                         {"strings", 6},
                                         {"comments", 5},
                                         {"tooLong", 1},
                                         {"cutLines", 0},
                                         {"errors", 0}}));
    EXPECT_EQ(report.at("errors"), json::array());
}

TEST_F(CheckCommandTest, TheSarifLogHoldsRulesLocationsEncodingsAndFixes) {
    const TProgramRun run = Check("--format sarif --strings --comments .");
    ASSERT_EQ(run.ExitCode, 1) << run.Err;
    const json log = json::parse(run.Out);
    EXPECT_EQ(log.at("version"), "2.1.0");
    ASSERT_EQ(log.at("runs").size(), 1u);
    const json& sarif = log.at("runs").at(0);
    EXPECT_EQ(sarif.at("columnKind"), "unicodeCodePoints");
    const json& rules = sarif.at("tool").at("driver").at("rules");
    std::vector<std::string> ruleIds;
    for (const json& rule : rules)
        ruleIds.push_back(rule.at("id"));
    EXPECT_EQ(ruleIds,
              (std::vector<std::string>{"unknown-word-in-string", "unknown-word-in-comment",
                                        "word-too-long", "cut-line"}));

    const json& artifacts = sarif.at("artifacts");
    std::map<std::string, json> artifactOf;
    for (const json& artifact : artifacts)
        artifactOf[artifact.at("location").at("uri")] = artifact;
    EXPECT_EQ(artifactOf.at("UNIT1.PAS").at("encoding"), "windows-1252");
    EXPECT_EQ(artifactOf.at("sub/FORM2.LFM").at("encoding"), "utf-8");
    EXPECT_FALSE(artifactOf.at("FORM1.DFM").contains("encoding")) << "a binary form has no text";

    const json& results = sarif.at("results");
    ASSERT_EQ(results.size(), TreeReport.size());
    for (const json& result : results) {
        const std::size_t rule = result.at("ruleIndex");
        EXPECT_EQ(result.at("ruleId"), ruleIds.at(rule));
        EXPECT_FALSE(result.at("message").at("text").get<std::string>().empty());
        const json& location = result.at("locations").at(0).at("physicalLocation");
        const std::size_t index = location.at("artifactLocation").at("index");
        EXPECT_EQ(artifacts.at(index).at("location").at("uri"),
                  location.at("artifactLocation").at("uri"));
    }

    // The accelerator goes back into the fix, over the word as written.
    const json& exti = results.at(7);
    const json& region = exti.at("locations").at(0).at("physicalLocation").at("region");
    EXPECT_EQ(region,
              json({{"startLine", 12}, {"startColumn", 11}, {"endLine", 12}, {"endColumn", 16}}));
    const json& replacement =
        exti.at("fixes").at(0).at("artifactChanges").at(0).at("replacements").at(0);
    EXPECT_EQ(replacement.at("deletedRegion"), region);
    EXPECT_EQ(replacement.at("insertedContent").at("text"), "E&xit");
    EXPECT_EQ(exti.at("properties").at("suggestions").at(0), "Exit");

    const json& canel = results.at(3);
    const json& where = canel.at("locations").at(0);
    EXPECT_EQ(where.at("logicalLocations").at(0).at("fullyQualifiedName"), "Form1.btnOk.Caption");
    EXPECT_FALSE(where.at("physicalLocation").contains("region"));
    EXPECT_FALSE(canel.contains("fixes"));

    const json& naive = results.at(9);
    EXPECT_EQ(naive.at("locations").at(0).at("physicalLocation").at("region").at("endColumn"), 21)
        << "columns count characters, not bytes";
    EXPECT_EQ(results.at(10).at("level"), "error");
    EXPECT_EQ(sarif.at("invocations").at(0).at("executionSuccessful"), true);
}

TEST_F(CheckCommandTest, ExitStatusSaysWhatWasFound) {
    FFixture.Folder.Write("tree/CLEAN.PAS", "{ All is well. }\r\ns := 'Hello world';\r\n");
    FFixture.Folder.Write("tree/BROKEN.DCT", std::string(100, 'x'));
    struct Case {
        const char* Arguments;
        int ExitCode;
        const char* Error; // a part of standard error
    } cases[] = {
        {"--comments CLEAN.PAS", 0, ""},
        {"CLEAN.PAS UNIT1.PAS", 1, ""},
        {"--dictionary MISSING.DCT CLEAN.PAS", 2, "MISSING.DCT: cannot open the dictionary"},
        {"--dictionary BROKEN.DCT CLEAN.PAS", 2, "BROKEN.DCT: Dictionary Corrupt."},
        {"--user-dictionary MINE.DIC CLEAN.PAS", 2, "MINE.DIC: no such user dictionary"},
        {"--exclusion-list OUT.TXT CLEAN.PAS", 2, "OUT.TXT: no such exclusion list"},
        {"CLEAN.PAS GONE.PAS", 2, "GONE.PAS: no such file or folder"},
        {"GONE.DPR", 2, "GONE.DPR: no such project file"},
        {"--format xml CLEAN.PAS", 2, "--format is text, json or sarif, not xml"},
        {"--suggestions", 2, "--suggestions needs a value"},
        {"", 2, "name a project file, or the files and folders to check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TProgramRun run = Check(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
    }
    const TProgramRun missing = Check("GONE.PAS UNIT1.PAS");
    EXPECT_EQ(Lines(missing.Out).size(), 2u) << "the other files are still checked";

    // A project whose second unit is missing: the walk goes on without it.
    FFixture.Folder.Write("tree/PROJ.DPR", "program Proj;\r\nuses\r\n  Gone in 'GONE.PAS',\r\n"
                                           "  Unit1 in 'UNIT1.PAS';\r\nbegin\r\nend.\r\n");
    const TProgramRun project = Check("--suggestions 0 PROJ.DPR");
    EXPECT_EQ(project.ExitCode, 2);
    EXPECT_NE(project.Err.find("GONE.PAS: not found"), std::string::npos) << project.Err;
    EXPECT_EQ(Lines(project.Out),
              (std::vector<std::string>{"PROJ.DPR:4:13: \"UNIT1\" in a string",
                                        "UNIT1.PAS:11:21: \"wrold\" in a string",
                                        "UNIT1.PAS:12:11: \"Exti\" in a string",
                                        "DEFS.INC:2:15: \"Nothng\" in a string"}))
        << "the project file, the unit, then its include file";
}

TEST_F(CheckCommandTest, AWordListOfTheProjectAndAnExclusionList) {
    FFixture.Folder.Write("tree/words.dic", "wrold\r\nExti\r\n");
    FFixture.Folder.Write("tree/excluded.txt", "Hello\r\n");
    const TProgramRun run = Check("--suggestions 0 --user-dictionary words.dic "
                                  "--exclusion-list excluded.txt UNIT1.PAS");
    EXPECT_EQ(Lines(run.Out), std::vector<std::string>{"UNIT1.PAS:11:15: \"Hello\" in a string"});
}

TEST_F(CheckCommandTest, AFileThatCannotBeReadIsReportedAndTheRunGoesOn) {
    const std::string unreadable = FFixture.Folder / "tree/DEFS.INC";
    ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
    EXPECT_UNPRIVILEGED([&] {
        const TProgramRun run = Check("--comments --suggestions 0 DEFS.INC UNIT1.PAS");
        return run.ExitCode == 2 && run.Err.find("DEFS.INC") != std::string::npos &&
               Lines(run.Out).size() == 3;
    });
}

// Every file below `folder` with its bytes and its time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>>
Snapshot(const std::string& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = {entry.is_regular_file() ? TempFolder::Read(entry.path())
                                                                : std::string("(folder)"),
                                        entry.last_write_time()};
    return files;
}

TEST_F(CheckCommandTest, NothingIsWritten) {
    // A shared user dictionary where the add-in finds it, which a save would rewrite.
    FFixture.Folder.Write("windows/MSAPPS/PROOF/CUSTOM.DIC", "mispelled\r\n");
    FFixture.Folder.Write("tree/words.dic", "wrold\r\n");
    const auto before = Snapshot(FFixture.Folder.Path());
    for (const char* arguments :
         {"--strings --comments .", "--format json .", "--format sarif --comments .",
          "--user-dictionary words.dic --jobs 1 UNIT1.PAS FORM1.DFM"})
        EXPECT_EQ(Check(arguments).ExitCode, 1) << arguments;
    EXPECT_EQ(Snapshot(FFixture.Folder.Path()), before);
    EXPECT_EQ(Lines(Check("--comments --suggestions 0 UNIT1.PAS").Out),
              (std::vector<std::string>{"UNIT1.PAS:8:5: \"DEFS\" in a comment",
                                        "UNIT1.PAS:12:35: \"teh\" in a comment"}))
        << "the shared user dictionary knows mispelled";
}

} // namespace
