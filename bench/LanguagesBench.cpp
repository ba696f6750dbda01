// The dictionary of each language: its size (words, nodes, bytes) and lookups per second over
// words of its own, half of them capitalised (the fold a word at the start of a sentence takes),
// each beside a misspelling of it (two letters swapped), so that half the lookups fail. Run from
// the folder that holds the dictionaries (build/bin).

#include "dictionary/Dictionary.h"
#include "dictionary/Languages.h"
#include "platform/CharCase.h"
#include "platform/Files.h"
#include "platform/LatinLetters.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// About this many words of the dictionary, and as many misspellings.
constexpr std::size_t SampleSize = 20'000;

std::vector<std::string> LookedUpWords(TDCTFile& file, std::int64_t wordCount) {
    const std::size_t step = std::max<std::int64_t>(1, wordCount / SampleSize);
    std::vector<std::string> words;
    std::size_t seen = 0;
    file.ForEachWord([&](std::string_view word) {
        if (seen++ % step != 0 || word.size() < 2)
            return;
        std::string asked(word);
        if (words.size() % 4 == 0)
            asked[0] = file.Letters() == wlLatin ? LatinUpCaseOem(asked[0]) : UpCase(asked[0]);
        words.push_back(asked);
        std::swap(asked[asked.size() / 2 - 1], asked[asked.size() / 2]);
        words.push_back(asked);
    });
    return words;
}

void LookUpInLanguage(benchmark::State& state, const TLanguage& language) {
    const std::string fileName = DictionaryFileName(language);
    TDictionary dictionary;
    if (!dictionary.OpenDictionary(fileName)) {
        state.SkipWithError((fileName + " not found: run from build/bin").c_str());
        return;
    }
    TDCTFile& file = *static_cast<TDCTFile*>(dictionary.Files.Head);
    std::int64_t wordCount = 0;
    file.ForEachWord([&](std::string_view) { ++wordCount; });
    const std::vector<std::string> words = LookedUpWords(file, wordCount);
    std::size_t known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.IsKnownWord(word);
    benchmark::DoNotOptimize(known);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
    state.counters["words"] = static_cast<double>(wordCount);
    state.counters["nodes"] = file.NodeCount();
    state.counters["bytes"] = static_cast<double>(FileSizeOf(fileName).value_or(0));
    state.counters["known %"] =
        100.0 * static_cast<double>(known) / static_cast<double>(state.iterations() * words.size());
}

} // namespace

int main(int argc, char** argv) {
    for (const TLanguage& language : Languages)
        benchmark::RegisterBenchmark(("LookUp/" + std::string(language.Name)).c_str(),
                                     LookUpInLanguage, language)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
