// Dictionary speed and cost: lookups per second over the words of a real English text, and the
// time and heap memory that opening ENGLISH.DCT takes; for the dictionary of each language
// (LookUp/German, ...) its size (words, nodes, bytes) and lookups per second over words of its
// own, a quarter of them capitalised (the fold a word at the start of a sentence takes), each
// beside a misspelling of it (two letters swapped), so that about half the lookups fail. Run from
// the folder that holds the dictionaries (build/bin). The text is DICTIONARY_BENCH_TEXT, by
// default the GPL version 3 text that every Debian system ships.

#include "dictionary/Dictionary.h"
#include "dictionary/Languages.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "platform/LatinLetters.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <utility>
#include <vector>

// Heap bytes in use by C++ allocations, to tell what opening a dictionary costs beyond the
// mapping of its file.
static std::atomic<std::int64_t> HeapInUse{0};

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    HeapInUse += static_cast<std::int64_t>(malloc_usable_size(p));
    return p;
}
// g++ takes the free() of what the replaced operator new allocated with malloc() for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p)
        return;
    HeapInUse -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

const char* TextFile() {
    const char* name = std::getenv("DICTIONARY_BENCH_TEXT");
    return name ? name : "/usr/share/common-licenses/GPL-3";
}

// Letters and apostrophes between other characters, as the word scanner takes them.
std::vector<std::string> WordsOfText() {
    const std::string text = AnsiToOem(ReadFileBytes(TextFile()));
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
            word.push_back(c);
            continue;
        }
        if (!word.empty())
            words.push_back(word);
        word.clear();
    }
    return words;
}

// Looks the words up for as long as the benchmark runs; reports how many of them are known.
void LookUpEach(benchmark::State& state, TDictionary& dictionary,
                const std::vector<std::string>& words) {
    std::size_t known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.IsKnownWord(word);
    benchmark::DoNotOptimize(known);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
    state.counters["known %"] =
        100.0 * static_cast<double>(known) / static_cast<double>(state.iterations() * words.size());
}

void IsKnownWordOverText(benchmark::State& state) {
    const std::vector<std::string> words = WordsOfText();
    TDictionary dictionary;
    if (!dictionary.OpenDictionary("ENGLISH.DCT")) {
        state.SkipWithError("ENGLISH.DCT not found: run from build/bin");
        return;
    }
    LookUpEach(state, dictionary, words);
    state.counters["words"] = static_cast<double>(words.size());
}
BENCHMARK(IsKnownWordOverText)->Unit(benchmark::kMicrosecond);

// About this many words of a language's dictionary are looked up, and as many misspellings.
constexpr std::int64_t SampleSize = 20'000;

std::vector<std::string> SampleOfWords(TDCTFile& file, std::int64_t wordCount) {
    const std::int64_t step = std::max<std::int64_t>(1, wordCount / SampleSize);
    std::vector<std::string> words;
    std::int64_t seen = 0;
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
    LookUpEach(state, dictionary, SampleOfWords(file, wordCount));
    state.counters["words"] = static_cast<double>(wordCount);
    state.counters["nodes"] = file.NodeCount();
    state.counters["bytes"] = static_cast<double>(FileSizeOf(fileName).value_or(0));
}

void OpenEnglishDictionary(benchmark::State& state) {
    std::int64_t heap = 0;
    for (auto _ : state) {
        const std::int64_t before = HeapInUse;
        TDictionary dictionary;
        if (!dictionary.OpenDictionary("ENGLISH.DCT")) {
            state.SkipWithError("ENGLISH.DCT not found: run from build/bin");
            return;
        }
        heap = HeapInUse - before;
    }
    state.counters["heap bytes"] = static_cast<double>(heap);
}
BENCHMARK(OpenEnglishDictionary)->Unit(benchmark::kMicrosecond);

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
