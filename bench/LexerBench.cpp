// Building the syntax states of Pascal sources line by line, as the review window does when it
// loads a file: one list per file, the flags false at its first line. Reports lines per second
// (items_per_second).
//
// Sources: the files and folders given after the benchmark's own flags (folders are searched for
// .pas, .pp and .dpr files), else the same in the environment variable LEXER_BENCH_SOURCES
// (separated by ':'), else a generated unit of 200000 lines. On Debian the sources of the
// fpc-source package make a large real sample:
//   LexerBench /usr/share/fpcsrc
#include "platform/CharCase.h"
#include "platform/Files.h"
#include "review/PascalLexer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TSourceFile {
    std::string Bytes;
    std::vector<std::string_view> Lines; // into Bytes, without line ends
};

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

void AddSource(std::vector<TSourceFile>& sources, std::string bytes) {
    sources.push_back({std::move(bytes), {}});
    sources.back().Lines = SplitLines(sources.back().Bytes);
}

bool IsPascalSource(const std::filesystem::path& path) {
    const std::string extension = LowerCase(path.extension().string());
    return extension == ".pas" || extension == ".pp" || extension == ".dpr";
}

void AddSourcesAt(std::vector<TSourceFile>& sources, const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        AddSource(sources, ReadFileBytes(path.string()));
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file() && IsPascalSource(entry.path()))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        AddSource(sources, ReadFileBytes(file.string()));
}

// A unit that mixes what real sources hold: declarations, statements, strings with doubled
// quotes, numbers, and comments of both kinds, some spanning lines.
std::string GeneratedUnit(int lineCount) {
    static const std::string_view Pattern[] = {
        "unit Generated;",
        "",
        "{ Routines that exercise every kind of token the review window colours. }",
        "interface",
        "",
        "uses SysUtils, Classes;",
        "",
        "procedure DoWork(const AName: string; ACount: Integer);",
        "",
        "implementation",
        "",
        "(* A comment that opens here",
        "   and closes on the next line *)",
        "procedure DoWork(const AName: string; ACount: Integer);",
        "var",
        "  I, Total: Integer;",
        "  Buffer: array[0..255] of Char; // a line comment is two slashes here",
        "begin",
        "  Total := 0;",
        "  for I := 1 to ACount do",
        "  begin",
        "    if (I mod 3 = 0) and (AName <> '') then",
        "      Total := Total + I * $FF - 2147483647 div 7",
        "    else",
        "      WriteLn('It''s item ', I, ' of ', ACount, '.'); { trailing comment }",
        "  end;",
        "  Buffer[0] := #0;",
        "  raise Exception.Create('Done: ' + IntToStr(Total));",
        "end;",
        "",
    };
    std::string text;
    for (int line = 0; line < lineCount; ++line) {
        text += Pattern[line % std::size(Pattern)];
        text += '\n';
    }
    return text;
}

std::vector<TSourceFile> LoadSources(int argc, char** argv) {
    std::vector<TSourceFile> sources;
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (paths.empty()) {
        if (const char* variable = std::getenv("LEXER_BENCH_SOURCES")) {
            std::string_view list = variable;
            while (!list.empty()) {
                std::size_t end = list.find(':');
                if (end != 0)
                    paths.emplace_back(list.substr(0, end));
                if (end == std::string_view::npos)
                    break;
                list.remove_prefix(end + 1);
            }
        }
    }
    for (const std::string& path : paths)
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
