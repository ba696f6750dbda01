// tyrsel check by its default rules, the code-aware ones, run as a CI job runs it: how sure it is
// of each finding and what fails the run, the project's configuration files and its
// identifiers, baselines, and the JSON report against its shipped schema.

#include "tests/check/CheckFixture.h"
#include "tests/check/SchemaValidator.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using nlohmann::json;

namespace {

// Prose whose misspellings the code-aware rules are sure of (mispelled, wrold) or not
// (blorptasticity, teh), and an identifier with a wrong part.
constexpr std::string_view Prose =
    "unit Prose;\n"
    "{ This routine computes the blorptasticity value of a mispelled list. }\n"
    "{ The GetWroldCount function returns the number of entries in teh list. }\n"
    "const\n"
    "  A = 'The value is stored in the wrold table of the system';\n"
    "end.\n";

// A file whose only finding is an unknown word.
constexpr std::string_view OnlyUnknown =
    "unit Unknown;\n{ This routine computes the blorptasticity value of the input list. }\nend.\n";

class CodeAwareCheckTest : public ::testing::Test {
protected:
    CodeAwareCheckTest() {
        // A repository of its own, so that the search for configuration files stops at its root.
        std::filesystem::create_directories(Repository() + "/.git");
    }

    std::string Repository() const { return FFolder / "repo"; }

    // Runs `tyrsel check ARGUMENTS` in the repository (or in `folder` below it).
    TProgramRun Check(const std::string& arguments, const std::string& folder = ".") const {
        return RunShell("cd " + ShellQuote(Repository() + "/" + folder) +
                        " && TYRSEL_WINDIR=" + ShellQuote(FFolder / "windows") + " " +
                        ShellQuote(std::string(MORVANEL_BIN_DIR) + "/tyrsel") + " check " +
                        arguments);
    }
    void Write(const std::string& relative, std::string_view text) const {
        FFolder.Write("repo/" + relative, text);
    }

    static json Schema(const char* name) {
        return json::parse(TempFolder::Read(std::string(MORVANEL_SCHEMAS) + "/" + name));
    }

    TempFolder FFolder;
};

TEST_F(CodeAwareCheckTest, EachFindingSaysHowSureItIsAndOnlyLikelyMisspellingsFailTheRun) {
    Write("Prose.pas", Prose);
    Write("Unknown.pas", OnlyUnknown);
    const TProgramRun text = Check("--comments --strings --suggestions 1 Prose.pas");
    EXPECT_EQ(text.ExitCode, 1) << text.Err;
    EXPECT_EQ(
        OutputLines(text.Out),
        (std::vector<std::string>{
            "Prose.pas:2:29: unknown word \"blorptasticity\" in a comment",
            // In parentheses, so that they do not read as a missing comma.
            ("Prose.pas:2:55: likely misspelling \"mispelled\" in a comment, did you mean: "
             "misspelled"),
            ("Prose.pas:3:7: likely misspelling \"Wrold\" (in GetWroldCount) in a comment, did "
             "you mean: World"),
            "Prose.pas:3:63: unknown word \"teh\" in a comment, did you mean: the",
            "Prose.pas:5:35: likely misspelling \"wrold\" in a string, did you mean: world"}));

    struct Case {
        const char* Arguments;
        int ExitCode;
    } cases[] = {
        {"--comments Unknown.pas", 0},
        {"--comments --fail-on unknown Unknown.pas", 1},
        {"--comments --as-addin Unknown.pas", 1},
        {"--comments --write-baseline base.json Prose.pas", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        EXPECT_EQ(Check(c.Arguments).ExitCode, c.ExitCode);
    }

    const json report =
        json::parse(Check("--comments --strings --suggestions 1 --format json Prose.pas").Out);
    const json& findings = report.at("findings");
    ASSERT_EQ(findings.size(), 5u);
    EXPECT_EQ(findings.at(0).at("confidence"), "unknown");
    EXPECT_EQ(findings.at(2).at("confidence"), "misspelling");
    EXPECT_EQ(findings.at(2).at("word"), "GetWroldCount");
    EXPECT_EQ(findings.at(2).at("part"), "Wrold");
    EXPECT_EQ(report.at("totals").at("misspellings"), 3);
    EXPECT_EQ(report.at("totals").at("unknownWords"), 2);
    EXPECT_EQ(report.at("totals").at("failing"), 3);

    const json sarif =
        json::parse(Check("--comments --strings --suggestions 1 --format sarif Prose.pas").Out);
    const json& results = sarif.at("runs").at(0).at("results");
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results.at(0).at("level"), "note");
    EXPECT_EQ(results.at(1).at("level"), "warning");
    for (std::size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results.at(i).at("partialFingerprints").at("tyrsel/v1"),
                  findings.at(i).at("fingerprint"))
            << "keyed as the baseline is";
    // The fix of a wrong part replaces the whole token with the part put right.
    const json& replacement =
        results.at(2).at("fixes").at(0).at("artifactChanges").at(0).at("replacements").at(0);
    EXPECT_EQ(replacement.at("insertedContent").at("text"), "GetWorldCount");
    EXPECT_EQ(replacement.at("deletedRegion"),
              json({{"startLine", 3}, {"startColumn", 7}, {"endLine", 3}, {"endColumn", 20}}));
}

// The identifiers of every file checked are words in all of them, whichever worker read them;
// one a slip of a common word away (registar) is an unknown word there, as it may be misspelt.
TEST_F(CodeAwareCheckTest, TheIdentifiersOfTheFilesCheckedAreTheProjectsWords) {
    Write("src/Frob.pas", "unit Frob;\ninterface\nprocedure Registar;\nprocedure Blorptasticity;\n"
                          "implementation\nprocedure Registar;\nbegin\nend;\nend.\n");
    Write("src/Use.pas", "unit Use;\n{ Here we registar the whole list of the entries again. }\n"
                         "{ This routine computes the blorptasticity value of the list. }\nend.\n");
    EXPECT_EQ(OutputLines(Check("--comments --suggestions 1 src/Use.pas").Out),
              (std::vector<std::string>{"src/Use.pas:2:11: likely misspelling \"registar\" in a "
                                        "comment, did you mean: register",
                                        "src/Use.pas:3:29: unknown word \"blorptasticity\" in a "
                                        "comment"}));
    for (const char* jobs : {"--jobs 1", "--jobs 3"}) {
        SCOPED_TRACE(jobs);
        const TProgramRun run = Check(std::string("--comments --suggestions 1 ") + jobs + " src");
        EXPECT_EQ(OutputLines(run.Out),
                  std::vector<std::string>{"src/Use.pas:2:11: unknown word \"registar\" in a "
                                           "comment, did you mean: register"});
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
    }
    EXPECT_EQ(OutputLines(Check("--comments --as-addin --suggestions 0 src").Out),
              (std::vector<std::string>{"src/Use.pas:2:11: \"registar\" in a comment",
                                        "src/Use.pas:3:29: \"blorptasticity\" in a comment"}))
        << "the add-in knows only its dictionaries";
}

TEST_F(CodeAwareCheckTest, TheProjectsConfigurationFilesSayWhatIsCheckedNestedOnesMore) {
    // Above the repository's root: never read, or its text would be an error.
    FFolder.Write(".tyrsel.json", "not JSON");
    Write(".tyrsel.json", R"json({
        "$schema": "../docs/schemas/tyrsel-config.schema.json",
        "check": "both",
        "words": ["Blorptastic"],
        "wordsFile": "project-words.txt",
        "skip": ["vendor/", "*.gen.pas", "tools/old/**"],
        "ignorePatterns": ["TODO\\(\\w+\\)"],
        "colour": "red"
    })json");
    Write("project-words.txt", "# the project's own words\nqwzzled\n\n  frobnitz  \n");
    const std::string misspelt = "unit A;\n{ A mispelled note; TODO(wrold) stays. }\n"
                                 "const S = 'Some blorptastic and qwzzled frobnitz words';\nend.\n";
    Write("A.pas", misspelt);
    Write("vendor/V.pas", misspelt);
    Write("tools/old/deep/O.pas", misspelt);
    Write("tools/T.gen.pas", misspelt);
    // A nested folder's file: strings only, and its unknown words fail the run.
    Write("sub/.tyrsel.json", R"({"check": "strings", "failOn": "unknown"})");
    Write("sub/B.pas",
          "unit B;\n{ A mispelled note. }\n"
          "const S = 'Some blorptastic and zindrogalistic words in the text';\nend.\n");

    const TProgramRun run = Check("--suggestions 0 .");
    EXPECT_EQ(OutputLines(run.Out),
              (std::vector<std::string>{
                  "A.pas:2:5: likely misspelling \"mispelled\" in a comment",
                  "sub/B.pas:3:33: unknown word \"zindrogalistic\" in a string",
              }))
        << "words of the list and of the file, paths skipped, a pattern passed over; strings only "
           "below sub";
    EXPECT_EQ(run.Err, "tyrsel check: .tyrsel.json: unknown key \"colour\", passed over\n");
    EXPECT_EQ(run.ExitCode, 1);

    // The command line wins over every file; a named file that is skipped stays skipped.
    EXPECT_EQ(
        OutputLines(Check("--suggestions 0 --comments --fail-on misspelling sub").Out),
        std::vector<std::string>{"sub/B.pas:2:5: likely misspelling \"mispelled\" in a comment"});
    EXPECT_EQ(Check("--strings --fail-on misspelling sub").ExitCode, 0);
    EXPECT_EQ(Check("vendor/V.pas").Out, "");
    // British spellings are words unless a configuration says otherwise.
    Write("uk/C.pas", "unit C;\n{ The colour of the list is shown in the window here. }\nend.\n");
    EXPECT_EQ(Check("--comments uk").Out, "");
    Write("uk/.tyrsel.json", R"({"british": false})");
    EXPECT_EQ(OutputLines(Check("--comments --suggestions 0 uk").Out),
              std::vector<std::string>{"uk/C.pas:2:7: unknown word \"colour\" in a comment"});
    // Found from each file's folder: a check started below reads the files above it too.
    EXPECT_EQ(OutputLines(Check("--suggestions 0 B.pas", "sub").Out),
              std::vector<std::string>{"B.pas:3:33: unknown word \"zindrogalistic\" in a string"});
}

TEST_F(CodeAwareCheckTest, AConfigurationThatCannotBeUsedIsAnErrorThatSaysWhere) {
    Write("A.pas", "unit A;\nend.\n");
    struct Case {
        const char* Text;
        const char* Error;
    } cases[] = {
        {"{\n  \"words\": [\"a\",\n}", "tyrsel check: .tyrsel.json:3:1: syntax error"},
        {"[]", "tyrsel check: .tyrsel.json: the configuration is a JSON object, not array"},
        {R"({"check": "all"})",
         "tyrsel check: .tyrsel.json: \"check\" is \"strings\", \"comments\" or \"both\", not "
         "\"all\""},
        {R"({"words": "a b"})",
         "tyrsel check: .tyrsel.json: \"words\" is a list of strings, not \"a b\""},
        {R"({"british": "no"})", "tyrsel check: .tyrsel.json: \"british\" is true or false"},
        {R"({"ignorePatterns": ["(unclosed"]})",
         "tyrsel check: .tyrsel.json: ignore pattern \"(unclosed\" is no regular expression"},
        {R"({"wordsFile": "gone.txt"})",
         "tyrsel check: .tyrsel.json: the words file gone.txt: no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Write(".tyrsel.json", c.Text);
        const TProgramRun run = Check("A.pas");
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_EQ(run.Err.rfind(c.Error, 0), 0u) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

TEST_F(CodeAwareCheckTest, ABaselineKeepsItsFindingsKnownWhenLinesMoveAndReportsNewOnes) {
    Write("src/Prose.pas", Prose);
    const TProgramRun written =
        Check("--comments --strings --write-baseline spelling-baseline.json src");
    ASSERT_EQ(written.ExitCode, 0) << written.Err;
    EXPECT_EQ(OutputLines(written.Out).size(), 5u) << "the report as usual";
    const json baseline = json::parse(TempFolder::Read(Repository() + "/spelling-baseline.json"));
    EXPECT_EQ(baseline.at("version"), 1);
    EXPECT_EQ(baseline.at("findings").at(0).at("file"), "src/Prose.pas");

    // Lines added above, a line indented anew, and one new misspelling.
    std::string edited(Prose);
    edited.insert(edited.find("{ This"), "{ Added lines,\n  above the old ones. }\n");
    edited.replace(edited.find("  A = "), 6, "      A = ");
    edited.insert(edited.find("end."), "  B = 'Another wrold in the table of the system';\n");
    Write("src/Prose.pas", edited);
    const TProgramRun run = Check("--comments --strings --suggestions 0 --baseline "
                                  "spelling-baseline.json --format json src");
    EXPECT_EQ(run.ExitCode, 1) << run.Err;
    const json report = json::parse(run.Out);
    ASSERT_EQ(report.at("findings").size(), 1u) << report.dump(1);
    EXPECT_EQ(report.at("findings").at(0).at("line"), 8);
    EXPECT_EQ(report.at("totals").at("baselined"), 5);

    // Keyed from the baseline's folder, wherever the check starts; a second word of the same
    // text on a line of the same text is a finding of its own.
    Write("src/Prose.pas", edited + "{ recieve }\n{ recieve }\n");
    EXPECT_EQ(
        OutputLines(
            Check("--comments --suggestions 0 --baseline ../spelling-baseline.json .", "src").Out)
            .size(),
        2u);
    EXPECT_EQ(Check("--baseline missing.json src").Err,
              "tyrsel check: missing.json: no such file\n");
}

TEST_F(CodeAwareCheckTest, TheJsonReportAndTheConfigurationFollowTheirShippedSchemas) {
    const TSchemaValidator report(Schema("tyrsel-report.schema.json"));
    Write("Prose.pas", Prose);
    TCheckFixture fixture;
    const std::string tree = ShellQuote(fixture.Tree());
    // Both rule sets, words in forms and a run too long for a word, an error, a cut line.
    Write("WIDE.PAS", "{ " + std::string(300, 'x') + " }\n");
    for (const std::string& arguments : std::vector<std::string>{
             "--comments --strings Prose.pas", "--comments --strings " + tree,
             "--as-addin --comments --strings WIDE.PAS " + tree + " GONE.PAS"}) {
        SCOPED_TRACE(arguments);
        const json found = json::parse(Check("--format json " + arguments).Out);
        EXPECT_GT(found.at("findings").size(), 0u);
        EXPECT_EQ(report.Errors(found), std::vector<std::string>{});
    }
    // The validator does see what the schema forbids.
    json wrong = json::parse(Check("--format json --comments Prose.pas").Out);
    wrong["findings"][0]["confidence"] = "sure";
    wrong["findings"][0].erase("fingerprint");
    wrong["totals"]["extra"] = 1;
    EXPECT_EQ(report.Errors(wrong).size(), 3u);

    const TSchemaValidator config(Schema("tyrsel-config.schema.json"));
    const json good = {{"rules", "code"},     {"check", "both"},         {"failOn", "unknown"},
                       {"british", false},    {"words", {"a", "b"}},     {"wordsFile", "words.txt"},
                       {"skip", {"vendor/"}}, {"ignorePatterns", {"x+"}}};
    EXPECT_EQ(config.Errors(good), std::vector<std::string>{});
    EXPECT_EQ(config.Errors({{"check", "all"}, {"words", "a"}}).size(), 2u);
    // What the schema allows, tyrsel check takes.
    Write(".tyrsel.json", good.dump());
    Write("words.txt", "a\n");
    EXPECT_EQ(Check("--comments Prose.pas").ExitCode, 1);
}

} // namespace
