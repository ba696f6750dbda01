// The review window over a unit of 50,000 lines, headless, with syntax highlighting on.
//
// PrepareView: builds the syntax states of the unit already in the editor, with the repaint and
// the message passes it makes (lines per second: items_per_second).
// LoadAndPrepare: the walker's whole step for one file, loading it from disk first.
//
// The unit is made of real sources: the files and folders given after the benchmark's own flags,
// else those in REVIEW_BENCH_SOURCES (separated by ':'), else /usr/share/fpcsrc (Debian's
// fpc-source package), concatenated in name order and cut to 50,000 lines; else a generated
// unit.
#include "PascalSources.h"
#include "adapters/AdapterClasses.h"
#include "dialogs/DialogClasses.h"
#include "forms/FormResources.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/editor/OvcEditor.h"
#include "review/SyntaxList.h"
#include "review/window/IDESpeller.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int UnitLines = 50000;

std::string PascalUnit(int argc, char** argv) {
    std::vector<std::string> paths = SourcePaths(argc, argv, "REVIEW_BENCH_SOURCES");
    if (paths.empty() && std::filesystem::is_directory("/usr/share/fpcsrc"))
        paths.push_back("/usr/share/fpcsrc");
    // Real sources average well under 100 bytes a line.
    std::string unit = ConcatenatedSources(paths, std::size_t{100} * UnitLines);
    if (SplitLines(unit).size() < UnitLines)
        unit = GeneratedUnit(UnitLines);
    std::size_t end = 0;
    for (int line = 0; line < UnitLines && end < unit.size(); ++line)
        end = std::min(unit.find('\n', end), unit.size() - 1) + 1;
    return unit.substr(0, end);
}

// A review window shown by the headless driver, as during a check.
class TReviewWindow {
public:
    TReviewWindow() : FPrevious(SetDisplayDriver(&FDriver)) {
        FDriver.BusyLimit = 1L << 62;
        RegisterFormResources();
        RegisterSpellDialogClasses();
        RegisterAdapterClasses();
        Window = std::make_unique<TIDESpeller>(nullptr);
        Window->Settings = {.Suggestions = 10, .SyntaxHi = true};
        Window->Show();
    }
    ~TReviewWindow() {
        Window.reset();
        SyntaxList.reset();
        SetDisplayDriver(FPrevious);
    }

    std::unique_ptr<TIDESpeller> Window;

private:
    THeadlessDriver FDriver;
    TDisplayDriver* FPrevious;
};

void ReportLines(benchmark::State& state, const TIDESpeller& window) {
    const int lines = window.Editor1->LineCount();
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines"] = lines;
}

void PrepareView(benchmark::State& state, const std::string* unit) {
    TReviewWindow review;
    review.Window->Editor1->SetText(*unit);
    for (auto _ : state)
        review.Window->PrepareView("BIG.PAS");
    ReportLines(state, *review.Window);
}

void LoadAndPrepare(benchmark::State& state, const std::string* unit) {
    const std::string fileName =
        (std::filesystem::temp_directory_path() / "ReviewWindowBench.pas").string();
    std::ofstream(fileName, std::ios::binary) << *unit;
    TReviewWindow review;
    for (auto _ : state) {
        review.Window->LoadReviewFile(fileName);
        review.Window->PrepareView(fileName);
    }
    ReportLines(state, *review.Window);
    std::filesystem::remove(fileName);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string unit = PascalUnit(argc, argv);
    benchmark::RegisterBenchmark("PrepareView", PrepareView, &unit)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("LoadAndPrepare", LoadAndPrepare, &unit)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
