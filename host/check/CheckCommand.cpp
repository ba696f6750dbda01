#include "host/check/CheckCommand.h"

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryManager.h"
#include "host/check/CheckDictionaries.h"
#include "host/check/CheckOptions.h"
#include "host/check/CheckReports.h"
#include "host/check/CheckRun.h"
#include "host/check/CheckTargets.h"
#include "host/check/FileCheck.h"
#include "platform/CommandLine.h"
#include "platform/Files.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <sched.h>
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

bool ColorsWanted(TColorChoice choice) {
    if (choice != ccAuto)
        return choice == ccAlways;
    const char* noColor = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) && !(noColor && *noColor);
}

// "[done/total] file" on standard error, rewritten in place, at most every 100 ms; only on a
// terminal.
class TProgressLine {
public:
    TProgressLine() : FShown(isatty(STDERR_FILENO)) {}
    ~TProgressLine() { Clear(); }

    void Show(std::size_t done, std::size_t total, const std::string& file) {
        if (!FShown)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (done < total && now - FLast < std::chrono::milliseconds(100))
            return;
        FLast = now;
        std::cerr << "\r\x1b[K[" << done << "/" << total << "] " << file << std::flush;
        FVisible = true;
    }

    // Whether the line is shown at all: standard error is a terminal.
    bool Shown() const { return FShown; }

    // Before anything else is written to the terminal.
    void Clear() {
        if (FVisible)
            std::cerr << "\r\x1b[K" << std::flush;
        FVisible = false;
    }

private:
    bool FShown;
    bool FVisible = false;
    std::chrono::steady_clock::time_point FLast;
};

// Counts what the report gets, and tells each file's errors on standard error as it goes.
class TCountedReport : public TResultSink {
public:
    TCountedReport(TCheckReport& report, TProgressLine& progress)
        : FReport(report), FProgress(progress) {}

    void StartFile(const TFileHeader& file) override {
        ++Totals.Files;
        FFile = file.File;
        // The report and the progress line may share a terminal: the line goes first.
        FProgress.Clear();
        FReport.StartFile(file);
    }
    void AddFinding(const TFinding& finding) override {
        Totals.Count(finding);
        FReport.AddFinding(finding);
    }
    void EndFile(const std::vector<std::string>& errors) override {
        Totals.Errors += errors.size();
        for (const std::string& error : errors)
            ReportError(Tool, FFile + ": " + error);
        FReport.EndFile(errors);
        if (FProgress.Shown())
            std::cout.flush();
    }

    TCheckTotals Totals;

private:
    TCheckReport& FReport;
    TProgressLine& FProgress;
    std::string FFile;
};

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

    std::vector<TCheckTarget> targets;
    if (IsProjectArgument(options.Paths)) {
        std::optional<std::vector<TCheckTarget>> project =
            TargetsOfProject(options.Paths.front(), options.Strings);
        if (!project) {
            ReportError(Tool, options.Paths.front() + ": no such project file");
            DictionaryManager.reset();
            return csError;
        }
        targets = std::move(*project);
    } else {
        targets = TargetsOfPaths(options.Paths, options.Globs, options.Strings);
    }
    const std::unique_ptr<TCheckReport> report =
        MakeCheckReport(options.Format, std::cout, ColorsWanted(options.Color));
    TProgressLine progress;
    TCountedReport counted(*report, progress);
    RunChecks(targets, *DictionaryManager,
              {{options.Strings, options.Comments},
               options.Suggestions,
               options.Jobs > 0 ? options.Jobs : CoreCount()},
              counted, [&](std::size_t done, std::size_t total, const std::string& file) {
                  progress.Show(done, total, file);
              });
    progress.Clear();
    const TCheckTotals& totals = counted.Totals;
    report->Finish(totals);
    DictionaryManager.reset();

    if (!std::cout.flush()) {
        ReportError(Tool, "the report could not be written");
        return csError;
    }
    if (totals.Errors > 0)
        return csError;
    return totals.Findings() > 0 ? csFound : csClean;
}
