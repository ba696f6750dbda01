// Dictionary speed and cost: lookups per second over the words of a real English text, and the
// time and heap memory that opening ENGLISH.DCT takes. Run from the folder that holds
// ENGLISH.DCT (build/bin). The text is DICTIONARY_BENCH_TEXT, by default the GPL version 3 text
// that every Debian system ships.

#include "dictionary/Dictionary.h"
#include "platform/CodePages.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <malloc.h>
#include <new>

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

void IsKnownWordOverText(benchmark::State& state) {
    const std::vector<std::string> words = WordsOfText();
    TDictionary dictionary;
    if (!dictionary.OpenDictionary("ENGLISH.DCT")) {
        state.SkipWithError("ENGLISH.DCT not found: run from build/bin");
        return;
    }
    std::size_t known = 0;
    for (auto _ : state)
        for (const std::string& word : words)
            known += dictionary.IsKnownWord(word);
    benchmark::DoNotOptimize(known);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["known %"] =
        100.0 * static_cast<double>(known) / static_cast<double>(state.iterations() * words.size());
}
BENCHMARK(IsKnownWordOverText)->Unit(benchmark::kMicrosecond);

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

BENCHMARK_MAIN();
