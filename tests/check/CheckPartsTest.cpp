// The parts of tyrsel check on their own: the packing of results between processes, the worker
// pool when a worker dies, and the command line.

#include "host/check/CheckOptions.h"
#include "host/check/CheckResults.h"
#include "host/check/WorkerPool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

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
    result.Findings = {finding, TFinding()};

    const std::string packed = PackResult(result);
    const TFileResult back = UnpackResult(packed);
    EXPECT_EQ(PackResult(back), packed);
    EXPECT_EQ(back.Findings.at(0).Word, finding.Word);
    EXPECT_EQ(back.Findings.at(0).Suggestions, finding.Suggestions);
    EXPECT_EQ(back.Errors, result.Errors);

    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(UnpackResult(packed.substr(0, size)), std::runtime_error) << size;
    EXPECT_THROW(UnpackResult(packed + "x"), std::runtime_error);
    std::string wrongKind = PackResult(TFileResult{{"f", TFileForm::Source, seAnsi}, {}, {}});
    wrongKind[5] = 9; // the form
    EXPECT_THROW(UnpackResult(wrongKind), std::runtime_error);

    const std::vector<std::vector<std::string>> lists = {{"a", "bc"}, {}, {""}};
    EXPECT_EQ(UnpackWordLists(PackWordLists(lists)), lists);
}

TEST(WorkerPoolTest, AWorkerThatDiesFailsItsRequestAndTheOthersAreServed) {
    for (int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        TWorkerPool pool(jobs, [jobs](std::string_view request) {
            if (request == "die" && jobs > 1)
                std::abort();
            return "answer to " + std::string(request);
        });
        const std::vector<std::string> requests = {"a", "b", "die", "c", "d", "e", "f", "g"};
        for (std::size_t i = 0; i < requests.size(); ++i)
            pool.Submit(i, requests[i], i == 7);
        std::set<std::uint64_t> seen;
        std::vector<std::uint64_t> failed;
        while (std::optional<TWorkerPool::TResponse> response = pool.Next()) {
            EXPECT_TRUE(seen.insert(response->Id).second) << "answered once";
            if (!response->Failure.empty()) {
                failed.push_back(response->Id);
                EXPECT_NE(response->Failure.find("signal 6"), std::string::npos)
                    << response->Failure;
                continue;
            }
            EXPECT_EQ(response->Bytes, "answer to " + requests[response->Id]);
        }
        EXPECT_EQ(seen.size(), requests.size());
        EXPECT_EQ(failed, jobs > 1 ? std::vector<std::uint64_t>{2} : std::vector<std::uint64_t>{});
    }
}

TEST(CheckOptionsTest, TheCommandLine) {
    TCheckOptions options;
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
        TCheckOptions wrong;
        EXPECT_EQ(ParseCheckOptions(c.Arguments, wrong), std::optional<std::string>(c.Wrong));
    }
    TCheckOptions help;
    EXPECT_EQ(ParseCheckOptions({"--help"}, help), std::nullopt);
    EXPECT_TRUE(help.Help);
}

} // namespace
