// tyrsel check run as a person or a CI job runs it: through the shell, in a folder of sources.

#include "tests/check/CheckFixture.h"
#include "tests/support/Deadline.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <sys/stat.h>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Runs the built program on a small tree of sources and hands back its output, its error output
// and its exit status. Google Test makes a new object for each test, so every test has a fixture
// of its own and may add, change or lock files in it.
class CheckCommandTest : public ::testing::Test {
protected:
    // Runs `tyrsel check ARGUMENTS` in the fixture's tree, with a Windows folder of its own.
    TProgramRun Check(const std::string& arguments) const {
        // The cd makes the paths in a report relative to the tree. The folder names are quoted but
        // the arguments are not: the shell splits them, so a pattern such as '*.TXT' must bring
        // its own quotes. TYRSEL_WINDIR is set for this one command only.
        return RunShell("cd " + ShellQuote(FFixture.Tree()) +
                        " && TYRSEL_WINDIR=" + ShellQuote(WindowsFolder()) + " " +
                        ShellQuote(Program()) + " check " + arguments);
    }
    // By the add-in's rules, whose findings these tests know word for word.
    TProgramRun AsAddin(const std::string& arguments) const {
        return Check("--as-addin " + arguments);
    }
    static std::string Program() { return std::string(MORVANEL_BIN_DIR) + "/tyrsel"; }
    // Lies beside the tree, not in it, so a check of "." does not walk into it.
    std::string WindowsFolder() const { return FFixture.Folder / "windows"; }

    TCheckFixture FFixture;
};

// The findings of the whole tree, ordered by path, then line, then column. The tests of the JSON
// and SARIF reports use the same positions as indexes, such as 3 for Canel, 6 for wrold and 10 for
// the word too long, so an entry added or removed here shifts those too.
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
    // One line, in parentheses so that it does not read as a missing comma.
    ("sub/LONG.PAS:1:3: word too long; the rest of this file is not checked, as in the interactive "
     "check"),
    "sub/unit2.pp:2:3: \"anothr\" in a comment",
};

TEST_F(CheckCommandTest, TheTextReportNamesEachWordAtItsPlace) {
    // With no suggestions the lines end after the kind or the component, so they can be compared
    // whole.
    const TProgramRun run = AsAddin("--strings --comments --suggestions 0 .");
    EXPECT_EQ(OutputLines(run.Out), TreeReport);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, "") << "no progress line when standard error is no terminal";

    // The value of an option may also follow an equals sign. UNIT1.PAS and sub/FORM2.LFM are still
    // checked although neither matches the pattern: a glob adds to the files taken from folders
    // and does not filter those named.
    const TProgramRun strings = AsAddin("--suggestions=0 --glob '*.TXT' UNIT1.PAS sub");
    EXPECT_EQ(OutputLines(strings.Out),
              (std::vector<std::string>{
                  "UNIT1.PAS:11:21: \"wrold\" in a string", "UNIT1.PAS:12:11: \"Exti\" in a string",
                  "sub/FORM2.LFM:2:16: \"na\xC3\xAFve\" in a string (Form2.Caption)"}))
        << "strings only by default; a glob reaches only into folders";
    // notes.txt comes first because it is named first; within a sorted folder DEFS.INC would stand
    // before it.
    EXPECT_EQ(OutputLines(AsAddin("--suggestions 0 --glob '*.TXT' notes.txt .").Out).front(),
              "notes.txt:1:20: \"sourse\" in a string");

    // Without the option suggestions are given. Searching backwards from position 0 tests only how
    // the line begins, so the first suggestion is pinned and the ones after it are free to change.
    const TProgramRun suggested = AsAddin("UNIT1.PAS");
    EXPECT_EQ(OutputLines(suggested.Out)
                  .front()
                  .rfind("UNIT1.PAS:11:21: \"wrold\" in a string, did you mean: world, ", 0),
              0u)
        << suggested.Out;
}

TEST_F(CheckCommandTest, OneWorkerOrManyGiveTheSameReport) {
    // Several workers may finish the files in any order, so equal output means that the report
    // does not depend on which of them is done first.
    const TProgramRun one = AsAddin("--comments --strings --jobs 1 .");
    const TProgramRun many = AsAddin("--comments --strings --jobs 4 .");
    EXPECT_EQ(one.Out, many.Out);
    EXPECT_EQ(one.ExitCode, many.ExitCode);
}

TEST_F(CheckCommandTest, TheJsonReportHoldsEveryFindingAndTheTotals) {
    const TProgramRun run = AsAddin("--format json --strings --comments .");
    // Stops here on another status, since parsing an output that is no JSON would throw and hide
    // the error text.
    ASSERT_EQ(run.ExitCode, 1) << run.Err;
    const json report = json::parse(run.Out);
    const json& findings = report.at("findings");
    // The size must hold before the entries are taken by index below.
    ASSERT_EQ(findings.size(), TreeReport.size());
    for (const json& finding : findings) {
        for (const char* field : {"file", "line", "column", "length", "word", "kind"})
            EXPECT_TRUE(finding.contains(field)) << field << " in " << finding.dump();
        EXPECT_TRUE(finding.at("suggestions").is_array());
    }
    // Index 6 is the seventh line of TreeReport, UNIT1.PAS:11:21, now split into fields.
    const json& wrold = findings.at(6);
    EXPECT_EQ(wrold.at("file"), "UNIT1.PAS");
    EXPECT_EQ(wrold.at("line"), 11);
    EXPECT_EQ(wrold.at("column"), 21);
    EXPECT_EQ(wrold.at("word"), "wrold");
    EXPECT_EQ(wrold.at("kind"), "string");
    EXPECT_EQ(wrold.at("suggestions").at(0), "world");
    // A finding in a form names its component, and one in a binary form is marked as such.
    EXPECT_EQ(findings.at(3).at("component"), "Form1.btnOk.Caption");
    EXPECT_EQ(findings.at(3).at("binaryForm"), true);
    EXPECT_EQ(findings.at(10).at("kind"), "too-long");
    EXPECT_EQ(findings.at(10).at("word"), std::string(50, 'x'));
    // The object is compared whole, so a new total has to be added here as well. The kinds add up:
    // 6 strings, 5 comments and 1 word too long make the 12 findings.
    EXPECT_EQ(report.at("totals"), json({{"files", 6},
                                         {"findings", 12},
                                         {"strings", 6},
                                         {"comments", 5},
                                         {"tooLong", 1},
                                         {"cutLines", 0},
                                         {"misspellings", 0},
                                         {"unknownWords", 0},
                                         {"failing", 12},
                                         {"baselined", 0},
                                         {"errors", 0}}))
        << "the add-in's rules judge no word, and every finding fails the run";
    EXPECT_EQ(report.at("errors"), json::array());
}

TEST_F(CheckCommandTest, TheSarifLogHoldsRulesLocationsEncodingsAndFixes) {
    const TProgramRun run = AsAddin("--format sarif --strings --comments .");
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
    // The order counts as much as the names, because each result refers to its rule by position in
    // this list.
    EXPECT_EQ(ruleIds,
              (std::vector<std::string>{"unknown-word-in-string", "unknown-word-in-comment",
                                        "word-too-long", "cut-line"}));

    const json& artifacts = sarif.at("artifacts");
    // Keyed by path to look up single files; the array itself is kept, since the results point
    // into it by index.
    std::map<std::string, json> artifactOf;
    for (const json& artifact : artifacts)
        artifactOf[artifact.at("location").at("uri")] = artifact;
    EXPECT_EQ(artifactOf.at("UNIT1.PAS").at("encoding"), "windows-1252");
    EXPECT_EQ(artifactOf.at("sub/FORM2.LFM").at("encoding"), "utf-8");
    EXPECT_FALSE(artifactOf.at("FORM1.DFM").contains("encoding")) << "a binary form has no text";

    const json& results = sarif.at("results");
    ASSERT_EQ(results.size(), TreeReport.size());
    // A result names its rule and its file twice, by index and by value. Both must lead to the
    // same entry, or a reader that follows the index would show another rule or file.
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
    // The end column is the one after the word: from 11 to 16 are five columns, four for the
    // letters of Exti and one for the accelerator that stands among them.
    const json& region = exti.at("locations").at(0).at("physicalLocation").at("region");
    EXPECT_EQ(region,
              json({{"startLine", 12}, {"startColumn", 11}, {"endLine", 12}, {"endColumn", 16}}));
    const json& replacement =
        exti.at("fixes").at(0).at("artifactChanges").at(0).at("replacements").at(0);
    // The same region is deleted as is reported, and the inserted text keeps the accelerator,
    // while the plain suggestion among the properties has none.
    EXPECT_EQ(replacement.at("deletedRegion"), region);
    EXPECT_EQ(replacement.at("insertedContent").at("text"), "E&xit");
    EXPECT_EQ(exti.at("properties").at("suggestions").at(0), "Exit");

    // The word in the binary form: there is no text to point into, so the component's full name
    // gives the place, and the result has neither a region nor a replacement.
    const json& canel = results.at(3);
    const json& where = canel.at("locations").at(0);
    EXPECT_EQ(where.at("logicalLocations").at(0).at("fullyQualifiedName"), "Form1.btnOk.Caption");
    EXPECT_FALSE(where.at("physicalLocation").contains("region"));
    EXPECT_FALSE(canel.contains("fixes"));

    // The word starts at column 16 and has five characters, which gives 21; its third letter takes
    // two bytes in UTF-8, so a count of bytes would give 22.
    const json& naive = results.at(9);
    EXPECT_EQ(naive.at("locations").at(0).at("physicalLocation").at("region").at("endColumn"), 21)
        << "columns count characters, not bytes";
    // The word too long, after which the rest of its file is left unchecked, ranks as an error.
    EXPECT_EQ(results.at(10).at("level"), "error");
    // The run counts as successful although it ended with status 1: findings are a result, not a
    // failure to run.
    EXPECT_EQ(sarif.at("invocations").at(0).at("executionSuccessful"), true);
}

TEST_F(CheckCommandTest, AFormsStringIsCheckedJoinedAndReportedWhereItsWordsStand) {
    // A text form as an IDE writes a long string: in chunks, broken inside words.
    FFixture.Folder.Write("forms/CHUNKS.DFM", "object Form1: TForm1\r\n"
                                              "  Hint = \r\n"
                                              "    'Press ENTE' +\r\n"
                                              "    'R now; the font siz' +\r\n"
                                              "    'e=13 suits the ovr' +\r\n"
                                              "    'view.'\r\n"
                                              "  Caption = 'A mispel'#108'ed '#39'wory'#39\r\n"
                                              "end\r\n");
    const TProgramRun run = AsAddin("--suggestions 0 ../forms/CHUNKS.DFM");
    EXPECT_EQ(OutputLines(run.Out),
              (std::vector<std::string>{
                  "../forms/CHUNKS.DFM:5:21: \"ovrview\" in a string (Form1.Hint)",
                  "../forms/CHUNKS.DFM:7:16: \"mispelled\" in a string (Form1.Caption)",
                  "../forms/CHUNKS.DFM:7:36: \"wory\" in a string (Form1.Caption)"}));
    // The fix replaces the word over both of its lines, which joins their chunks.
    const json sarif = json::parse(AsAddin("--format sarif ../forms/CHUNKS.DFM").Out);
    const json& results = sarif.at("runs").at(0).at("results");
    // Suggestions are left on for this run, because a replacement needs a word to put in.
    ASSERT_EQ(results.size(), 3u);
    const json& replacement =
        results.at(0).at("fixes").at(0).at("artifactChanges").at(0).at("replacements").at(0);
    EXPECT_EQ(replacement.at("deletedRegion"),
              json({{"startLine", 5}, {"startColumn", 21}, {"endLine", 6}, {"endColumn", 10}}));
    EXPECT_EQ(replacement.at("insertedContent").at("text"), "overview");
    // mispel starts at column 16, the code #108 with the quotes around it fills 22 to 27, and ed
    // ends at 29, so the region ends at 30.
    EXPECT_EQ(results.at(1).at("locations").at(0).at("physicalLocation").at("region"),
              json({{"startLine", 7}, {"startColumn", 16}, {"endLine", 7}, {"endColumn", 30}}))
        << "a code inside the word is part of it";
}

TEST_F(CheckCommandTest, ExitStatusSaysWhatWasFound) {
    FFixture.Folder.Write("tree/CLEAN.PAS", "{ All is well. }\r\ns := 'Hello world';\r\n");
    // Can be opened but holds no dictionary, which must give another message than a dictionary
    // that is not there.
    FFixture.Folder.Write("tree/BROKEN.DCT", std::string(100, 'x'));
    // Status 0 means that nothing was found, 1 that there are findings, and 2 that something could
    // not be done: a missing file, an unusable dictionary or a wrong option.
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
        const TProgramRun run = AsAddin(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode);
        EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
    }
    // The missing file comes first, so a run that stopped at it would report nothing; the two
    // lines are the strings wrold and Exti of UNIT1.PAS.
    const TProgramRun missing = AsAddin("GONE.PAS UNIT1.PAS");
    EXPECT_EQ(OutputLines(missing.Out).size(), 2u) << "the other files are still checked";

    // A project whose second unit is missing: the walk goes on without it.
    FFixture.Folder.Write("tree/PROJ.DPR", "program Proj;\r\nuses\r\n  Gone in 'GONE.PAS',\r\n"
                                           "  Unit1 in 'UNIT1.PAS';\r\nbegin\r\nend.\r\n");
    const TProgramRun project = AsAddin("--suggestions 0 PROJ.DPR");
    // The status is 2 although there are findings too: an error outranks them.
    EXPECT_EQ(project.ExitCode, 2);
    EXPECT_NE(project.Err.find("GONE.PAS: not found"), std::string::npos) << project.Err;
    // Files come in the order in which the project reaches them, not sorted: DEFS.INC follows
    // UNIT1.PAS. A file name in the uses clause is a string like any other, hence the finding for
    // UNIT1 at column 13, just after the quote.
    EXPECT_EQ(OutputLines(project.Out),
              (std::vector<std::string>{"PROJ.DPR:4:13: \"UNIT1\" in a string",
                                        "UNIT1.PAS:11:21: \"wrold\" in a string",
                                        "UNIT1.PAS:12:11: \"Exti\" in a string",
                                        "DEFS.INC:2:15: \"Nothng\" in a string"}))
        << "the project file, the unit, then its include file";
}

TEST_F(CheckCommandTest, AWordListOfTheProjectAndAnExclusionList) {
    // The list accepts two words that are otherwise findings, while the exclusion list does the
    // reverse and makes a finding of Hello, which is spelled correctly.
    FFixture.Folder.Write("tree/words.dic", "wrold\r\nExti\r\n");
    FFixture.Folder.Write("tree/excluded.txt", "Hello\r\n");
    const TProgramRun run = AsAddin("--suggestions 0 --user-dictionary words.dic "
                                    "--exclusion-list excluded.txt UNIT1.PAS");
    // Hello stands at column 15, six before wrold at 21; the findings for wrold and Exti are gone.
    EXPECT_EQ(OutputLines(run.Out),
              std::vector<std::string>{"UNIT1.PAS:11:15: \"Hello\" in a string"});
}

TEST_F(CheckCommandTest, AFileThatCannotBeReadIsReportedAndTheRunGoesOn) {
    const std::string unreadable = FFixture.Folder / "tree/DEFS.INC";
    // Mode 0 takes away every permission, but the file stays in its folder, so it is found and
    // then cannot be opened.
    ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
    // The mode does not stop root, who would read the file all the same, so the run has to be made
    // by an ordinary user.
    EXPECT_UNPRIVILEGED([&] {
        // The option --comments alone leaves the strings out, so the three lines expected are the
        // comments of UNIT1.PAS: mispelled, DEFS and teh.
        const TProgramRun run = AsAddin("--comments --suggestions 0 DEFS.INC UNIT1.PAS");
        return run.ExitCode == 2 && run.Err.find("DEFS.INC") != std::string::npos &&
               OutputLines(run.Out).size() == 3;
    });
}

// What is no file to read, among sources: a named pipe would keep the check waiting, /dev/zero
// never ends, a file over the size limit (64 MiB here, a sparse file) would cost its size many
// times over. Each is an error that says what it is, at once, and the other files are checked;
// a folder with a source's name is a folder, walked as any other.
TEST_F(CheckCommandTest, WhatIsNoFileToReadIsAnErrorAndTheOtherFilesAreChecked) {
    // Lasts to the end of the test, because a check that opened pipe.pas would wait for a writer
    // that never comes.
    const TDeadline deadline(60);
    const std::string odd = FFixture.Folder / "tree/odd";
    FFixture.Folder.Write("tree/odd/good.pas", "s := 'wrold';\n");
    FFixture.Folder.Write("tree/odd/folder.pas/inner.pas", "{ teh }\n");
    ASSERT_EQ(mkfifo((odd + "/pipe.pas").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", odd + "/zero.pas");
    // The target is relative to the folder of the link, and nothing of that name is there.
    fs::create_symlink("gone.pas", odd + "/dangling.pas");
    FFixture.Folder.Write("tree/odd/big.pas", "");
    // One byte over the limit: 64 times 1,048,576 is 67,108,864. The cast comes before the shift
    // so that the sum is made in the type that resize_file takes.
    fs::resize_file(odd + "/big.pas", (std::uintmax_t(64) << 20) + 1);
    const std::vector<std::string> errors = {
        "tyrsel check: odd/big.pas: it is larger than the limit of 64 MiB",
        "tyrsel check: odd/dangling.pas: it is a symbolic link to no file",
        "tyrsel check: odd/pipe.pas: it is a named pipe (FIFO), not a file",
        "tyrsel check: odd/zero.pas: it is a device, not a file"};
    const std::vector<std::string> found = {"odd/folder.pas/inner.pas:1:3: \"teh\" in a comment",
                                            "odd/good.pas:1:7: \"wrold\" in a string"};
    // The same files, once found by walking the folder and once named one by one. They are named
    // in sorted order, so both runs must give the same lines in the same order.
    for (const char* arguments :
         {"odd", "odd/big.pas odd/dangling.pas odd/folder.pas odd/good.pas odd/pipe.pas "
                 "odd/zero.pas"}) {
        SCOPED_TRACE(arguments);
        const TProgramRun run =
            AsAddin(std::string("--strings --comments --suggestions 0 ") + arguments);
        EXPECT_EQ(run.ExitCode, 2);
        // Compared whole, so a second message about the same file, or one about folder.pas, would
        // fail.
        EXPECT_EQ(OutputLines(run.Err), errors);
        EXPECT_EQ(OutputLines(run.Out), found);
    }

    // Written only after the walks above, whose folder held just the files of the two lists. The
    // units are named relative to the project file, so pipe.pas means odd/pipe.pas.
    FFixture.Folder.Write("tree/odd/P.DPR", "program P;\r\nuses\r\n  A in 'pipe.pas',\r\n"
                                            "  B in 'zero.pas',\r\n  C in 'folder.pas',\r\n"
                                            "  D in 'big.pas',\r\n  E in 'good.pas';\r\n"
                                            "begin\r\nend.\r\n");
    const TProgramRun project = AsAddin("--suggestions 0 odd/P.DPR");
    EXPECT_EQ(project.ExitCode, 2);
    const std::string asked = " (the add-in would ask whether to skip it)";
    // The messages follow the uses clause and are not sorted. Here folder.pas is an error, unlike
    // in the walk, because a unit has to be a file.
    EXPECT_EQ(OutputLines(project.Err),
              (std::vector<std::string>{
                  "tyrsel check: odd/pipe.pas: it is a named pipe (FIFO), not a file" + asked,
                  "tyrsel check: odd/zero.pas: it is a device, not a file" + asked,
                  "tyrsel check: odd/folder.pas: it is a folder" + asked,
                  "tyrsel check: odd/big.pas: it is larger than the limit of 64 MiB" + asked}));
    EXPECT_EQ(OutputLines(project.Out),
              std::vector<std::string>{"odd/good.pas:1:7: \"wrold\" in a string"});

    // The limit is the user's to raise; a limit too low for the file is named with it.
    const TProgramRun raised = AsAddin("--suggestions 0 --max-file-size=2K odd/good.pas");
    EXPECT_EQ(raised.ExitCode, 1) << raised.Err;
    // good.pas has 14 bytes, which is under 2K but over 10, so only this limit shuts it out. The
    // message gives the limit in bytes.
    const TProgramRun lowered = AsAddin("--suggestions 0 --max-file-size 10 odd/good.pas");
    EXPECT_EQ(lowered.Err, "tyrsel check: odd/good.pas: it is larger than the limit of 10 bytes\n");
    // Only the beginning is pinned; whatever follows the message is left open.
    EXPECT_EQ(
        AsAddin("--max-file-size 10Q odd/good.pas")
            .Err.rfind(
                "tyrsel check: --max-file-size needs a size such as 1000, 512K or 200M, not 10Q",
                0),
        0u);
}

// A line longer than the lexer reads hides what its cut part opens or closes: here a comment
// closed there swallows the next line's string. Each report tells of the cut line, which fails
// the run as a misspelling does.
TEST_F(CheckCommandTest, ALineTheLexerCutsIsAFindingInEveryReport) {
    // The text before the letters has 15 characters, so the line has 15 + 260 + 2 = 277. The
    // opening brace at column 14 is read, but the closing one at 277 is cut off, so the comment
    // runs on over the next line and wurd is never seen as a string.
    const std::string wide = "const A = 1; { " + std::string(260, 'x') + " }";
    FFixture.Folder.Write("tree/WIDE.PAS", wide + "\r\nconst B = 'wurd';\r\n");
    // What is left after the 255 characters that are read: 277 - 255 = 22.
    const auto length = static_cast<int>(wide.size() - 255);

    const TProgramRun text = AsAddin("--suggestions 0 WIDE.PAS");
    EXPECT_EQ(text.ExitCode, 1);
    EXPECT_EQ(
        OutputLines(text.Out),
        std::vector<std::string>{"WIDE.PAS:1:256: line longer than 255 characters: the rest is "
                                 "not checked"});

    const TProgramRun asJson = AsAddin("--format json WIDE.PAS");
    EXPECT_EQ(asJson.ExitCode, 1);
    json report = json::parse(asJson.Out);
    // The fingerprint is held only to its length and then taken out, so that the rest of the
    // finding can be compared whole; the report is not const for that reason.
    EXPECT_EQ(report.at("findings").at(0).at("fingerprint").get<std::string>().size(), 18u);
    report.at("findings").at(0).erase("fingerprint");
    // Column 256 is the first character not read. No word was judged, so the word is empty and
    // there is nothing to suggest.
    EXPECT_EQ(report.at("findings"), json::array({{{"file", "WIDE.PAS"},
                                                   {"line", 1},
                                                   {"column", 256},
                                                   {"length", length},
                                                   {"word", ""},
                                                   {"kind", "cut-line"},
                                                   {"suggestions", json::array()}}}));
    // A cut line has a total of its own and counts among the findings too, which is why the status
    // is 1.
    EXPECT_EQ(report.at("totals").at("cutLines"), 1);
    EXPECT_EQ(report.at("totals").at("findings"), 1);

    const TProgramRun sarif = AsAddin("--format sarif WIDE.PAS");
    EXPECT_EQ(sarif.ExitCode, 1);
    const json log = json::parse(sarif.Out);
    const json& results = log.at("runs").at(0).at("results");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.at(0).at("ruleId"), "cut-line");
    // Only a warning, where a word too long is an error.
    EXPECT_EQ(results.at(0).at("level"), "warning");
    EXPECT_EQ(results.at(0).at("message").at("text"),
              "line longer than 255 characters: the rest is not checked");
    // The end column is one past the last character: 256 + 22 = 278 for a line of 277.
    EXPECT_EQ(
        results.at(0).at("locations").at(0).at("physicalLocation").at("region"),
        json(
            {{"startLine", 1}, {"startColumn", 256}, {"endLine", 1}, {"endColumn", 256 + length}}));
    EXPECT_FALSE(results.at(0).contains("fixes"));
}

// On a terminal, standard error shows how far the check has got and names the file it reads or
// checks; the line is gone at the end, and the report is the one a pipe gets. `script` gives the
// check a terminal and keeps all that was written to it.
TEST_F(CheckCommandTest, AProgressLineOnATerminalNamesTheFileBeingChecked) {
    const std::string typescript = FFixture.Folder / "typescript";
    // The command passes through two shells: the inner quoting of the program is for the shell
    // that script starts, the outer for the one that starts script. Standard output goes to a file
    // inside that command, so only standard error reaches the terminal. With -e, script ends with
    // the status of the check, and one worker keeps the order of the files fixed.
    const TProgramRun run = RunShell(
        "cd " + ShellQuote(FFixture.Tree()) + " && TYRSEL_WINDIR=" + ShellQuote(WindowsFolder()) +
        " script -q -e -c " +
        ShellQuote(ShellQuote(Program()) + " check --jobs 1 --comments sub UNIT1.PAS > report") +
        " " + ShellQuote(typescript) + " > /dev/null");
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    const std::string shown = TempFolder::Read(typescript);
    // These three are looked for in all that was written, since on the terminal each would have
    // been drawn over by the next.
    EXPECT_NE(shown.find("[3/3] reading the identifiers of UNIT1.PAS"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[0/3] checking sub/LONG.PAS"), std::string::npos) << shown;
    EXPECT_NE(shown.find("[3/3] checking UNIT1.PAS"), std::string::npos) << shown;
    // A carriage return and the code that erases to the end of the line: the last place where the
    // progress line was wiped.
    const std::size_t cleared = shown.rfind("\r\x1b[K");
    // Without this the next search would start past the end, find nothing and pass.
    ASSERT_NE(cleared, std::string::npos);
    EXPECT_EQ(shown.find("] ", cleared), std::string::npos)
        << "nothing of the line is left at the end";
    // The same check with its standard error captured shows no progress line, and its report must
    // be the same byte for byte.
    EXPECT_EQ(TempFolder::Read(FFixture.Tree() + "/report"),
              Check("--jobs 1 --comments sub UNIT1.PAS").Out);
}

// Every file below `folder` with its bytes and its time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>>
Snapshot(const std::string& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    // Folders are entered as well, so a new or removed one shows. The time of a folder changes
    // when an entry in it comes or goes, so even a file made and deleted again below it leaves a
    // trace.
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
    // Taken once all the inputs are written, and over the Windows folder as well as the tree, so
    // it covers the shared dictionary.
    const auto before = Snapshot(FFixture.Folder.Path());
    // The lists take in each report format, comments and strings, and a user dictionary. Status 1
    // shows that a run did its work and found something, so an unchanged folder is not that of a
    // run that gave up early.
    for (const char* arguments :
         {"--strings --comments .", "--format json .", "--format sarif --comments .",
          "--user-dictionary words.dic --jobs 1 UNIT1.PAS FORM1.DFM"})
        EXPECT_EQ(AsAddin(arguments).ExitCode, 1) << arguments;
    EXPECT_EQ(Snapshot(FFixture.Folder.Path()), before);
    EXPECT_EQ(OutputLines(AsAddin("--comments --suggestions 0 UNIT1.PAS").Out),
              (std::vector<std::string>{"UNIT1.PAS:8:5: \"DEFS\" in a comment",
                                        "UNIT1.PAS:12:35: \"teh\" in a comment"}))
        << "the shared user dictionary knows mispelled";
}

// A near-miss index the search cannot use is told once for the run, however many workers meet
// it, and the findings are those of the index beside the shipped dictionary; a clean file needs
// no suggestion nor confidence, so nothing loads the index and nothing is told.
TEST_F(CheckCommandTest, ANearMissIndexItCannotUseIsToldOnceAndOnlyWhenAWordNeedsIt) {
    // The dictionary and its levels are copied without the near-miss index, so a run with this
    // copy finds none beside it.
    for (const char* file : {"ENGLISH.DCT", "ENGLISH.LVL"})
        fs::copy_file(std::string(MORVANEL_BIN_DIR) + "/" + file, FFixture.Tree() + "/" + file);
    FFixture.Folder.Write("tree/CLEAN.PAS", "{ All is well. }\r\ns := 'Hello world';\r\n");
    const std::string misspelt = "--comments --jobs 4 DEFS.INC UNIT1.PAS sub";
    // Run by the command's own rules, not the add-in's, with the shipped dictionary; its output is
    // the measure for the run with the copy.
    const TProgramRun shipped = Check(misspelt);
    const TProgramRun copied = Check("--dictionary ENGLISH.DCT " + misspelt);
    EXPECT_EQ(copied.ExitCode, 1);
    // An index built in memory must give the same suggestions as the shipped one, in the same
    // order.
    EXPECT_EQ(copied.Out, shipped.Out);
    EXPECT_NE(copied.Out.find("did you mean"), std::string::npos) << copied.Out;
    // Compared whole: with four workers, a second telling would add a line and fail.
    EXPECT_EQ(copied.Err, "tyrsel check: ENGLISH.NMI: not found; the near-miss index is built in "
                          "memory instead\n");
    EXPECT_EQ(shipped.Err, "");
    // The same incomplete dictionary, but no word to look up, so the missing index must go
    // unmentioned.
    const TProgramRun clean = Check("--comments --dictionary ENGLISH.DCT CLEAN.PAS");
    EXPECT_EQ(clean.ExitCode, 0) << clean.Out;
    EXPECT_EQ(clean.Err, "");
}

} // namespace
