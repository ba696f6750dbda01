// The Pascal-aware buffer over the review window's editor, and the syntax-state lookups it makes.
//
// WalkUnit/strings and WalkUnit/comments: a TMyBuffer walks a Pascal unit of 1 MB from its first
// word to its end, headless, with a message pass for every character it passes over, as a check
// does when every word is known (bytes_per_second). The unit is made of real sources: the files
// and folders given after the benchmark's own flags, else those in PASCAL_BUFFER_BENCH_SOURCES
// (separated by ':'), else /usr/share/fpcsrc (Debian's fpc-source package), concatenated in name
// order; else a generated unit.
//
// SyntaxLookupNearLine100000: GetLineKinds for the lines around line 100,000 of a list of
// 100,000 lines, in order, as the buffer asks while it walks a long unit.
#include "PascalSources.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/editor/OvcEditor.h"
#include "review/MyBuffer.h"
#include "review/PascalLexer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t UnitSize = 1u << 20;

void BuildList(TSyntaxList& list, const std::vector<std::string_view>& lines) {
    bool inBraceComment = false;
    bool inParenComment = false;
    bool inStringLiteral = false;
    for (std::string_view line : lines)
        AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral, line, list);
}

std::string PascalUnit(int argc, char** argv) {
    std::vector<std::string> paths = SourcePaths(argc, argv, "PASCAL_BUFFER_BENCH_SOURCES");
    if (paths.empty() && std::filesystem::is_directory("/usr/share/fpcsrc"))
        paths.push_back("/usr/share/fpcsrc");
    std::string unit = ConcatenatedSources(paths, UnitSize);
    if (unit.size() < UnitSize) {
        std::string generated = GeneratedUnit(1000);
        while (unit.size() < UnitSize)
            unit += generated;
    }
    return unit.substr(0, UnitSize);
}

void WalkUnit(benchmark::State& state, const std::string* unit, TBufferMode mode) {
    TOvcTextFileEditor editor(nullptr);
    editor.SetText(*unit);
    SyntaxList = std::make_unique<TSyntaxList>();
    BuildList(*SyntaxList, SplitLines(*unit));
    THeadlessDriver driver;
    driver.BusyLimit = 1L << 62;
    TDisplayDriver* previous = SetDisplayDriver(&driver);

    std::int64_t words = 0;
    for (auto _ : state) {
        auto buffer = TMyBuffer::Create(&editor);
        buffer->SetMode(mode);
        while (!buffer->GetNextWord().empty())
            ++words;
    }
    SetDisplayDriver(previous);
    SyntaxList.reset();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * unit->size()));
    state.counters["words"] =
        benchmark::Counter(static_cast<double>(words), benchmark::Counter::kAvgIterations);
    state.counters["lines"] = static_cast<double>(editor.ParagraphCount());
}

void SyntaxLookupNearLine100000(benchmark::State& state) {
    const std::string unit = GeneratedUnit(100000);
    TSyntaxList list;
    BuildList(list, SplitLines(unit));
    constexpr std::int32_t FirstLine = 99900;
    std::int32_t line = FirstLine;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetLineKinds(line, list));
        line = line == 100000 ? FirstLine : line + 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string unit = PascalUnit(argc, argv);
    benchmark::RegisterBenchmark("WalkUnit/strings", WalkUnit, &unit, bmStrings)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("WalkUnit/comments", WalkUnit, &unit, bmComments)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SyntaxLookupNearLine100000", SyntaxLookupNearLine100000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
