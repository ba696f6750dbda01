// The language server after a one-character edit: a character typed into a comment (and taken
// away again, by turns) in a unit of 200,000 lines, from the didChange message to the server
// being ready for the next one. Each edit is measured two ways: as the server answers it while
// typing goes on (OneCharacterEdit/answer: the edit followed, and whatever publication falls due
// at once), and with the unit's whole list published after it, as when the typing pauses
// (OneCharacterEdit/published); by the code-aware rules, the server's default, and by the
// add-in's. The median and the 90th percentile of the edits are reported as counters (median_ms,
// p90_ms), beside the mean that the library reports; the target is a median under 5 ms for the
// answer.
//
// The unit is the first 200,000 lines of the files and folders given after the benchmark's own
// flags, else of those in LSP_BENCH_SOURCES (separated by ':'), else of /usr/share/fpcsrc
// (Debian's fpc-source package; bench/real-code/corpus.sh installs it), taken in name order;
// else a generated unit. ENGLISH.DCT is looked for beside the benchmark.
#include "PascalSources.h"
#include "dictionary/Dictionary.h"
#include "host/lsp/LanguageServer.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "review/SourceText.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int UnitLines = 200000;

std::vector<std::string> Unit(int argc, char** argv) {
    std::vector<std::string> paths = SourcePaths(argc, argv, "LSP_BENCH_SOURCES");
    if (paths.empty() && std::filesystem::is_directory("/usr/share/fpcsrc"))
        paths.push_back("/usr/share/fpcsrc");
    std::string bytes = ConcatenatedSources(paths, std::size_t(16) << 20);
    std::vector<std::string> lines;
    for (std::string_view line : SplitLines(bytes)) {
        if (lines.size() == UnitLines)
            break;
        // As an editor sends it: UTF-8, whatever the file was stored in.
        lines.push_back(AnsiToUtf8(DecodeSourceText(std::string(line)).Ansi));
    }
    if (lines.size() < UnitLines) {
        lines.clear();
        for (std::string_view line : SplitLines(GeneratedUnit(UnitLines)))
            lines.emplace_back(line);
    }
    return lines;
}

json Range(int line, int start, int end, int endLine = -1, int endCharacter = -1) {
    return {{"start", {{"line", line}, {"character", start}}},
            {"end",
             {{"line", endLine < 0 ? line : endLine},
              {"character", endCharacter < 0 ? end : endCharacter}}}};
}

// `character` is typed and taken away again by turns: "x", or a line break that splits the line
// (and so renumbers every line after it).
void OneCharacterEdit(benchmark::State& state, const std::vector<std::string>* lines,
                      const char* rules, const char* check, const char* character,
                      bool publishAll) {
    const bool lineBreak = std::string_view(character) == "\n";
    TDictionary dictionary;
    if (!dictionary.OpenDictionary(ModuleFolder(reinterpret_cast<const void*>(&OneCharacterEdit)) +
                                   "ENGLISH.DCT")) {
        state.SkipWithError("ENGLISH.DCT not found beside the benchmark");
        return;
    }
    // Copied out, as writing it to the output would.
    std::string published;
    TLanguageServer server(dictionary, [&](const std::string& body) { published.assign(body); });
    const auto handle = [&](const json& message) { server.Handle(message.dump()); };
    handle({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}});
    handle({{"jsonrpc", "2.0"},
            {"method", "workspace/didChangeConfiguration"},
            {"params", {{"settings", {{"tyrsel", {{"check", check}, {"rules", rules}}}}}}}});
    std::string text;
    for (const std::string& line : *lines)
        text += line + "\n";
    const std::string uri = "file:///bench/Unit.pas";
    handle({{"jsonrpc", "2.0"},
            {"method", "textDocument/didOpen"},
            {"params",
             {{"textDocument",
               {{"uri", uri}, {"languageId", "pascal"}, {"version", 1}, {"text", text}}}}}});
    server.PublishPending();

    // Typing into the words of the first comment in the middle of the unit.
    int line = UnitLines / 2;
    while (line < UnitLines - 1 &&
           (*lines)[static_cast<std::size_t>(line)].find('{') == std::string::npos)
        ++line;
    const int column =
        Utf16Offset((*lines)[static_cast<std::size_t>(line)],
                    static_cast<int>((*lines)[static_cast<std::size_t>(line)].find('{'))) +
        1;
    int version = 1;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const bool typing = version % 2 == 1;
        const json range = typing      ? Range(line, column, column)
                           : lineBreak ? Range(line, column, column, line + 1, 0)
                                       : Range(line, column, column + 1);
        const json change = {
            {"jsonrpc", "2.0"},
            {"method", "textDocument/didChange"},
            {"params",
             {{"textDocument", {{"uri", uri}, {"version", ++version}}},
              {"contentChanges",
               json::array({{{"range", range}, {"text", typing ? character : ""}}})}}}};
        const std::string body = change.dump();
        const auto start = std::chrono::steady_clock::now();
        server.Handle(body);
        if (publishAll)
            server.PublishPending();
        else
            server.PublishDue();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    }
    server.PublishPending();
    state.counters["lines"] = static_cast<double>(lines->size());
    state.counters["diagnostics"] =
        static_cast<double>(json::parse(published)["params"]["diagnostics"].size());
    state.counters["message_bytes"] = static_cast<double>(published.size());
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    static const std::vector<std::string> lines = Unit(argc, argv);
    for (const auto& [name, publishAll] :
         {std::pair("answer/", false), std::pair("published/", true)})
        for (const char* rules : {"code", "addin"})
            for (const auto& [edit, character] :
                 {std::pair("", "x"), std::pair("/line-break", "\n")})
                for (const char* check : {"strings", "comments", "both"})
                    benchmark::RegisterBenchmark(
                        (std::string("OneCharacterEdit/") + name + rules + "/" + check + edit)
                            .c_str(),
                        OneCharacterEdit, &lines, rules, check, character, publishAll)
                        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
