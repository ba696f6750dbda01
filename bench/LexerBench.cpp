// Building the syntax states of Pascal sources line by line, as the review window does when it
// loads a file: one list per file, the flags false at its first line. Reports lines per second
// (items_per_second).
//
// Sources: the files and folders given after the benchmark's own flags (folders are searched for
// .pas, .pp and .dpr files), else the same in the environment variable LEXER_BENCH_SOURCES
// (separated by ':'), else a generated unit of 200000 lines. On Debian the sources of the
// fpc-source package make a large real sample:
//   LexerBench /usr/share/fpcsrc
#include "PascalSources.h"
#include "review/PascalLexer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<TSourceFile> LoadSources(int argc, char** argv) {
    std::vector<TSourceFile> sources;
    for (const std::string& path : SourcePaths(argc, argv, "LEXER_BENCH_SOURCES"))
        AddSourcesAt(sources, path);
    if (sources.empty())
        AddSource(sources, GeneratedUnit(200000));
    return sources;
}

void BuildSyntaxLists(benchmark::State& state, const std::vector<TSourceFile>& sources) {
    std::int64_t lines = 0;
    for (const TSourceFile& source : sources)
        lines += static_cast<std::int64_t>(source.Lines.size());
    for (auto _ : state) {
        for (const TSourceFile& source : sources) {
            TSyntaxList list;
            bool inBraceComment = false;
            bool inParenComment = false;
            bool inStringLiteral = false;
            for (std::string_view line : source.Lines)
                AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral, line, list);
            benchmark::DoNotOptimize(list.Tail);
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["files"] = static_cast<double>(sources.size());
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<TSourceFile> sources = LoadSources(argc, argv);
    benchmark::RegisterBenchmark("BuildSyntaxLists", BuildSyntaxLists, sources)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
