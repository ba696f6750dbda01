#include "host/check/CheckCommand.h"

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryManager.h"
#include "dictionary/NearMisses.h"
#include "host/check/Baseline.h"
#include "host/check/CheckDictionaries.h"
#include "host/check/CheckOptions.h"
#include "host/check/CheckReports.h"
#include "host/check/CheckRun.h"
#include "host/check/CheckTargets.h"
#include "host/check/FileCheck.h"
#include "host/check/ProgressLine.h"
#include "platform/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr TToolInfo Tool{"tyrsel check", ""};

enum TCheckStatus : int { csClean = 0, csFound = 1, csError = 2 };

int CoreCount() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return CPU_COUNT(&cores);
    return static_cast<int>(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// Tells a near-miss index the search cannot use once for the run. Each worker maps the index when
// its first word needs it, and meets the same problem, so the flag that it was told lies in
// memory the workers share.
void TellIndexProblemOnce(TDictionary& dictionary) {
    void* shared = mmap(nullptr, sizeof(std::atomic_flag), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw std::bad_alloc();
    const std::shared_ptr<std::atomic_flag> told(
        new (shared) std::atomic_flag(),
        [](std::atomic_flag* flag) { munmap(flag, sizeof(std::atomic_flag)); });
    dictionary.NearMissSearch().OnIndexProblem = [told](const std::string& problem) {
        if (told->test_and_set())
            return;
        ReportError(Tool, problem);
        // A worker leaves without flushing anything.
        std::cerr.flush();
    };
}

bool ColorsWanted(TColorChoice choice) {
    if (choice != ccAuto)
        return choice == ccAlways;
    const char* noColor = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) && !(noColor && *noColor);
}

// Counts what the report gets, and what of it fails the run by the rules of its file; tells
// each file's errors on standard error as it goes. Files come in the order of the targets.
class TCountedReport : public TResultSink {
public:
    TCountedReport(TCheckReport& report, TProgressLine& progress,
                   const std::vector<TCheckTarget>& targets, const std::vector<TFileRules>& rules)
        : FReport(report), FProgress(progress), FTargets(targets), FRules(rules) {}

    void StartFile(const TFileHeader& file) override {
        FFileRules = &FRules.at(FTargets.at(Totals.Files).Rules);
        ++Totals.Files;
        FFile = file.File;
        FFound = false;
        FReport.StartFile(file);
    }
    void AddFinding(const TFinding& finding) override {
        Totals.Count(finding, FFileRules->Fails(finding));
        if (!FFound)
            FProgress.MakeRoomForReport();
        FFound = true;
        FReport.AddFinding(finding);
    }
    void EndFile(const std::vector<std::string>& errors) override {
        Totals.Errors += errors.size();
        if (!errors.empty())
            FProgress.Clear();
        for (const std::string& error : errors)
            ReportError(Tool, FFile + ": " + error);
        FReport.EndFile(errors);
        // A file's findings show as soon as it is done, in a CI job's log too.
        if (FFound)
            std::cout.flush();
        FProgress.Restore();
    }

    TCheckTotals Totals;

private:
    TCheckReport& FReport;
    TProgressLine& FProgress;
    const std::vector<TCheckTarget>& FTargets;
    const std::vector<TFileRules>& FRules;
    const TFileRules* FFileRules = nullptr;
    std::string FFile;
    bool FFound = false;
};

// What the command line names as its files, with the rules of each.
std::vector<TCheckTarget> TargetsOf(const TCheckOptions& options, TRulesOfFiles& rules) {
    if (!IsProjectArgument(options.Paths))
        return TargetsOfPaths(options.Paths, options.Globs, rules);
    std::optional<std::vector<TCheckTarget>> project =
        TargetsOfProject(options.Paths.front(), rules);
    if (!project)
        throw std::runtime_error(options.Paths.front() + ": no such project file");
    return std::move(*project);
}

} // namespace

int RunCheckCommand(std::span<char* const> arguments) {
    TCheckOptions options;
    if (const std::optional<std::string> wrong =
            ParseCheckOptions({arguments.begin(), arguments.end()}, options)) {
        std::cerr << Tool.Name << ": " << *wrong << "\n" << CheckUsage;
        return csError;
    }
    if (options.Help) {
        std::cout << CheckUsage;
        return csClean;
    }
    if (options.Version) {
        PrintVersion("tyrsel");
        return csClean;
    }
    SetMaxFileSize(options.MaxFileSize);
    if (const std::optional<std::string> wrong = OpenDictionaries(options.Dictionaries)) {
        ReportError(Tool, *wrong);
        DictionaryManager.reset();
        return csError;
    }
    TellIndexProblemOnce(*DictionaryManager);

    TRulesOfFiles rules(RuleFlagsOf(options),
                        [](const std::string& warning) { ReportError(Tool, warning); });
    const std::unique_ptr<TCheckReport> report =
        MakeCheckReport(options.Format, std::cout, ColorsWanted(options.Color));
    TProgressLine progress;
    std::optional<TCountedReport> counted;
    std::optional<TBaselineFilter> baseline;
    std::optional<TBaselineWriter> writer;
    try {
        const std::vector<TCheckTarget> targets = TargetsOf(options, rules);
        TResultSink* sink = &counted.emplace(*report, progress, targets, rules.All());
        if (!options.Baseline.empty())
            sink = &baseline.emplace(options.Baseline, *sink);
        if (!options.WriteBaseline.empty())
            sink = &writer.emplace(options.WriteBaseline, *sink);
        RunChecks(targets, rules.All(), *DictionaryManager,
                  {options.Suggestions, options.Jobs > 0 ? options.Jobs : CoreCount()}, *sink,
                  [&](TRunPhase phase, std::size_t done, std::size_t total,
                      const std::string& file) { progress.Show(phase, done, total, file); });
        progress.Clear();
        if (baseline)
            counted->Totals.Baselined = baseline->Known();
    } catch (const std::exception& e) {
        // A configuration, a baseline or the shipped words that cannot be used: before anything
        // is reported.
        progress.Clear();
        ReportError(Tool, FailureMessage(e));
        DictionaryManager.reset();
        return csError;
    }
    const TCheckTotals& totals = counted->Totals;
    report->Finish(totals);
    DictionaryManager.reset();
    try {
        if (writer)
            writer->Save();
    } catch (const std::exception& e) {
        ReportError(Tool, FailureMessage(e));
        return csError;
    }

    if (!std::cout.flush()) {
        ReportError(Tool, "the report could not be written");
        return csError;
    }
    if (totals.Errors > 0)
        return csError;
    if (writer)
        return csClean;
    return totals.Failing > 0 ? csFound : csClean;
}
