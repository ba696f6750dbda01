// The Pascal-aware buffer over the review window's editor, and the syntax-state lookups it makes.
//
// SyntaxLookupNearLine100000: GetLineKinds for the lines around line 100,000 of a list of
// 100,000 lines, in order, as the buffer asks while it walks a long unit.
#include "PascalSources.h"
#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

void BuildList(TSyntaxList& list, const std::vector<std::string_view>& lines) {
    bool inBraceComment = false;
    bool inParenComment = false;
    bool inStringLiteral = false;
    for (std::string_view line : lines)
        AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral, line, list);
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

BENCHMARK(SyntaxLookupNearLine100000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
