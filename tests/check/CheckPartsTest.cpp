// The parts of tyrsel check on their own: the packing of results between processes, the worker
// pool when a worker dies, the command line, the paths a configuration skips, the fingerprints
// of findings and the suggestions of a run over files.

#include "dictionary/Dictionary.h"
#include "host/check/CheckOptions.h"
#include "host/check/CheckResults.h"
#include "host/check/CheckRun.h"
#include "host/check/Fingerprints.h"
#include "host/check/ProjectConfig.h"
#include "host/check/WorkerPool.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

// Packing must be reversible and unpacking strict. The sample uses values that differ from one
// another, among them an empty error, a non-ASCII word and a second finding left at its defaults,
// so that a mixed-up or dropped value shows.
TEST(CheckResultsTest, AResultComesBackWholeAndDamagedBytesAreRefused) {
    TFileResult result;
    result.File = "sub/FORM1.DFM";
    result.Form = TFileForm::BinaryForm;
    result.Encoding = seUtf8;
    result.Errors = {"one", ""};
    TFinding finding;
    finding.Line = 12;
    finding.Column = 3;
    finding.Length = 5;
    finding.Kind = TFindingKind::Comment;
    finding.Word = "na\xC3\xAFve";
    finding.Suggestions = {"naive", "native"};
    finding.Fix = "n&aive";
    finding.Component = "Form1.Caption";
    finding.Accelerator = 2;
    finding.EndLine = 13;
    finding.EndColumn = 4;
    finding.Part = "ve";
    finding.Confidence = TConfidence::UnknownWord;
    finding.Fingerprint = "0123456789abcdef:2";
    result.Findings = {finding, TFinding()};

    const std::string packed = PackResult(result);
    const TFileResult back = UnpackResult(packed);
    // Packing the copy again compares everything PackResult writes in one step. A field it left
    // out would be missing from both sides and go unnoticed, so the checks below look at some
    // fields directly.
    EXPECT_EQ(PackResult(back), packed);
    EXPECT_EQ(back.Findings.at(0).Word, finding.Word);
    EXPECT_EQ(back.Findings.at(0).Suggestions, finding.Suggestions);
    EXPECT_EQ(back.Findings.at(0).Confidence, TConfidence::UnknownWord);
    EXPECT_EQ(back.Findings.at(0).Fingerprint, finding.Fingerprint);
    EXPECT_EQ(back.Errors, result.Errors);

    // Each shorter prefix, from no bytes at all up to all but the last, has to throw. The loop
    // stops before the full size because the whole text is valid.
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(UnpackResult(packed.substr(0, size)), std::runtime_error) << size;
    EXPECT_THROW(UnpackResult(packed + "x"), std::runtime_error);
    std::string wrongKind = PackResult(TFileResult{{"f", TFileForm::Source, seAnsi}, {}, {}});
    // The index is tied to the layout PackResult writes for this one-letter file name, so it has
    // to follow when that layout changes.
    wrongKind[5] = 9; // the form
    EXPECT_THROW(UnpackResult(wrongKind), std::runtime_error);

    // A list without words and a list holding one empty word must stay distinct, which needs the
    // number of words to survive packing and not just their text.
    const std::vector<std::vector<std::string>> lists = {{"a", "bc"}, {}, {""}};
    EXPECT_EQ(UnpackWordLists(PackWordLists(lists)), lists);
}

TEST(WorkerPoolTest, AWorkerThatDiesFailsItsRequestAndTheOthersAreServed) {
    for (int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        TWorkerPool pool(jobs, [jobs](std::string_view request) {
            // Aborting ends the process that runs the handler. With one job the handler answers
            // "die" like the rest, so the same eight requests then give no failure.
            if (request == "die" && jobs > 1)
                std::abort();
            return "answer to " + std::string(request);
        });
        const std::vector<std::string> requests = {"a", "b", "die", "c", "d", "e", "f", "g"};
        // The index serves as the id, which lets a response be matched to its request in whatever
        // order it arrives. The last argument is true for index 7 alone, the final request, so
        // that number goes with the length of the list.
        for (std::size_t i = 0; i < requests.size(); ++i)
            pool.Submit(i, requests[i], i == 7);
        std::set<std::uint64_t> seen;
        std::vector<std::uint64_t> failed;
        while (std::optional<TWorkerPool::TResponse> response = pool.Next()) {
            EXPECT_TRUE(seen.insert(response->Id).second) << "answered once";
            if (!response->Failure.empty()) {
                failed.push_back(response->Id);
                // Signal 6 is SIGABRT, which std::abort raises, so the failure text has to tell
                // how the worker ended.
                EXPECT_NE(response->Failure.find("signal 6"), std::string::npos)
                    << response->Failure;
                continue;
            }
            EXPECT_EQ(response->Bytes, "answer to " + requests[response->Id]);
        }
        EXPECT_EQ(seen.size(), requests.size());
        // With three jobs the one failure is id 2, the place of "die" in the list: requests
        // waiting behind it or running beside it still get their answers.
        EXPECT_EQ(failed, jobs > 1 ? std::vector<std::uint64_t>{2} : std::vector<std::uint64_t>{});
    }
}

TEST(CheckOptionsTest, TheCommandLine) {
    TCheckOptions options;
    // The parser returns nothing on success and the error text otherwise. This line mixes values
    // after "=" with values as the next argument, and "--" ends the options, so "-odd.pas" is
    // taken as a path.
    ASSERT_EQ(ParseCheckOptions({"--comments", "--format=sarif", "--suggestions", "0", "--glob",
                                 "*.txt", "--jobs=2", "--", "-odd.pas", "src"},
                                options),
              std::nullopt);
    EXPECT_FALSE(options.Strings);
    EXPECT_TRUE(options.Comments);
    EXPECT_EQ(options.Format, rfSarif);
    EXPECT_EQ(options.Suggestions, 0);
    EXPECT_EQ(options.Globs, std::vector<std::string>{"*.txt"});
    EXPECT_EQ(options.Jobs, 2);
    EXPECT_EQ(options.Paths, (std::vector<std::string>{"-odd.pas", "src"}));

    struct Case {
        std::vector<std::string> Arguments;
        const char* Wrong;
    } cases[] = {
        {{"--jobs", "0", "x"}, "--jobs needs a number of 1 or more, not 0"},
        {{"--suggestions=-1", "x"}, "--suggestions needs a number of 0 or more, not -1"},
        {{"--color", "pink", "x"}, "--color is auto, always or never, not pink"},
        {{"--strings=yes", "x"}, "--strings takes no value"},
        {{"--spelling", "x"}, "unknown option --spelling"},
        {{"x", "--glob"}, "--glob needs a value"},
        {{"--comments"}, "name a project file, or the files and folders to check"},
    };
    for (const Case& c : cases) {
        // Fresh options for each case, so that nothing a failed parse has already stored reaches
        // the next one.
        TCheckOptions wrong;
        EXPECT_EQ(ParseCheckOptions(c.Arguments, wrong), std::optional<std::string>(c.Wrong));
    }
    TCheckOptions help;
    // Help is accepted without a path, although a command line such as "--comments" alone is
    // refused for lacking one.
    EXPECT_EQ(ParseCheckOptions({"--help"}, help), std::nullopt);
    EXPECT_TRUE(help.Help);
}

TEST(SkipPatternTest, PathsFromTheConfigurationsFolder) {
    // A pattern without an inner or leading slash matches a whole name at any depth, and so covers
    // what lies below it; one with such a slash starts at the configuration's folder. "*" stays
    // within one name, "**" spans any number of folders including none, "?" stands for one
    // character, and case is ignored.
    struct Case {
        const char* Pattern;
        const char* Path; // from the folder /p
        bool Skipped;
    } cases[] = {
        {"vendor", "vendor/a.pas", true},
        {"vendor", "src/vendor/x/a.pas", true},
        {"vendor", "src/vendors/a.pas", false},
        {"vendor/", "src/vendor/a.pas", true},
        {"vendor/", "vendor", false},
        {"*.gen.pas", "src/A.GEN.PAS", true},
        {"*.gen.pas", "src/a.pas", false},
        {"src/*.inc", "src/a.inc", true},
        {"src/*.inc", "src/sub/a.inc", false},
        {"src/*.inc", "lib/src/a.inc", false},
        {"/src", "src/a.pas", true},
        {"src/**/old", "src/old/a.pas", true},
        {"src/**/old", "src/x/y/old/a.pas", true},
        {"src/**", "src/a.pas", true},
        {"**/test?.pas", "a/b/test1.pas", true},
        {"**/test?.pas", "a/b/test12.pas", false},
        {"a.pas", "../q/a.pas", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Pattern) + " over " + c.Path);
        const TSkipPattern pattern{"/p", c.Pattern};
        // Normalizing turns "/p/../q/a.pas" into "/q/a.pas", which lies outside the pattern's
        // folder, so even a bare name does not match there.
        EXPECT_EQ(
            pattern.Skips(std::filesystem::path("/p/" + std::string(c.Path)).lexically_normal()),
            c.Skipped);
    }
    // The trailing slash limits a pattern to folders. The table's "vendor" row gives no kind and
    // is not skipped; here the path is said to be a folder and is.
    EXPECT_TRUE(TSkipPattern({"/p", "vendor/"}).Skips("/p/src/vendor", TPathKind::Folder));
}

// A finding keeps its fingerprint when lines come and go above it, or its line is indented
// anew; another word, kind or text of the line makes it another; the same finding again in the
// file is told apart by its count.
TEST(FingerprintsTest, KeyAFindingByItsWordAndItsLine) {
    // One TFingerprints serves all findings of a text, since it counts repeats from one call to
    // the next.
    const auto fingerprints = [](std::string_view text, const std::vector<TWordFinding>& findings) {
        TFingerprints prints(text);
        std::vector<std::string> found;
        found.reserve(findings.size());
        for (const TWordFinding& finding : findings)
            found.push_back(prints.Of(finding));
        return found;
    };
    const auto at = [](std::int32_t line, const char* word,
                       TFindingKind kind = TFindingKind::Comment) {
        TWordFinding finding;
        finding.Line = line;
        finding.Word = word;
        finding.Kind = kind;
        return finding;
    };
    const std::vector<std::string> before =
        fingerprints("{ teh end }\r\n{ a wrold }\n", {at(1, "teh"), at(2, "wrold")});
    EXPECT_EQ(fingerprints("\n\r{ new }\r\n  {   teh  end }  \r{ a wrold }",
                           {at(4, "teh"), at(5, "wrold")}),
              before);
    EXPECT_NE(fingerprints("{ teh end. }\n", {at(1, "teh")}).at(0), before.at(0));
    EXPECT_NE(fingerprints("{ teh end }\n", {at(1, "teh", TFindingKind::String)}).at(0),
              before.at(0));
    const std::vector<std::string> twice =
        fingerprints("{ teh end }\n{ teh end }\n", {at(1, "teh"), at(2, "teh")});
    EXPECT_EQ(twice.at(0), before.at(0));
    // The first 17 characters are the key and its colon, shared by both findings; only the count
    // after them differs.
    EXPECT_EQ(twice.at(1), before.at(0).substr(0, 17) + "2");
}

} // namespace

namespace {

// Keeps every finding it is given, and says it reports none of `unreported`.
class TKeptFindings : public TResultSink {
public:
    explicit TKeptFindings(std::string unreported) : FUnreported(std::move(unreported)) {}
    void StartFile(const TFileHeader&) override {}
    void AddFinding(const TFinding& finding) override { Findings.push_back(finding); }
    void EndFile(const std::vector<std::string>&) override {}
    // This answer does not filter AddFinding: the sink still keeps findings of the unreported
    // word, which lets the test look at their empty suggestions.
    bool Reports(const std::string&, const TFinding& finding) const override {
        return finding.Word != FUnreported;
    }

    std::vector<TFinding> Findings;

private:
    std::string FUnreported;
};

} // namespace

TEST(CheckRunTest, OnlyTheFindingsTheReportGetsHaveSuggestionsLookedFor) {
    TempFolder folder;
    folder.Write("UNIT1.PAS", "unit Unit1;\n{ wrold speling, wrold again }\nend.\n");
    TDictionary dictionary;
    // Without an open dictionary the run could offer no suggestions, so the test stops here if it
    // fails to open.
    ASSERT_TRUE(dictionary.OpenDictionary(MORVANEL_BIN_DIR "/ENGLISH.DCT"));
    TFileRules rules;
    rules.Rules = TRuleSet::AsAddin;
    rules.Check = {false, true};
    TCheckTarget target;
    target.File = folder / "UNIT1.PAS";
    for (const int jobs : {1, 2}) {
        // A new sink for each number of jobs, as findings add up and the count of three below
        // holds for a single run.
        TKeptFindings sink("wrold");
        RunChecks({target}, {rules}, dictionary, {3, jobs}, sink,
                  [](TRunPhase, std::size_t, std::size_t, const std::string&) {});
        ASSERT_EQ(sink.Findings.size(), 3U) << jobs;
        for (const TFinding& finding : sink.Findings) {
            if (finding.Word == "wrold") {
                EXPECT_TRUE(finding.Suggestions.empty()) << jobs;
                EXPECT_EQ(finding.Fix, "") << jobs;
            } else {
                // Using at(0) makes an empty list fail the test too, so a run that looked up no
                // suggestions at all cannot pass.
                EXPECT_EQ(finding.Suggestions.at(0), "spelling") << jobs;
            }
        }
    }
}
