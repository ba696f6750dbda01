// The pipe-mode checker's list mode (morvanel -l) over a large text: reading, scanning, looking
// up and buffered output, in words per second (items_per_second).
//
// Texts: MORVANEL_BENCH_TEXT names a file to check (a book, say). Without it, a text of four
// million words is made from ENGLISH.DCT's own words, drawn with Zipf's law (word k of a shuffled
// list about 1/k as often as the first, as in natural text), with one word in fifty misspelt.
// A second run checks the same number of words drawn evenly from the whole dictionary, which
// leaves the checker's memory of answers little to reuse.

#include "dictionary/Dictionary.h"
#include "platform/Files.h"
#include "tools/morvanel/PipeChecker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

constexpr std::size_t GeneratedWords = 4'000'000;

std::string EnglishDCT() {
    return ModuleFolder(reinterpret_cast<const void*>(&EnglishDCT)) + "ENGLISH.DCT";
}

std::vector<std::string> DictionaryWords() {
    TDCTFile file(EnglishDCT());
    std::vector<std::string> words;
    file.ForEachWord([&](std::string_view word) { words.emplace_back(word); });
    return words;
}

enum TDraw { dwZipf, dwEven };

// ASCII words only, so the text reads the same in either encoding.
std::string GenerateText(TDraw draw) {
    std::vector<std::string> words;
    for (std::string& word : DictionaryWords())
        if (std::all_of(word.begin(), word.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            words.push_back(std::move(word));
    std::mt19937 random(1996);
    std::shuffle(words.begin(), words.end(), random);
    std::vector<double> weights(words.size());
    for (std::size_t k = 0; k < words.size(); ++k)
        weights[k] = draw == dwZipf ? 1.0 / static_cast<double>(k + 1) : 1.0;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> percent(0, 99);
    std::string text;
    for (std::size_t i = 0; i < GeneratedWords; ++i) {
        std::string word = words[pick(random)];
        if (percent(random) < 2 && word.size() > 2)
            std::swap(word[1], word[2]);
        text += word;
        text += i % 12 == 11 ? ".\n" : " ";
    }
    return text;
}

std::size_t CountWords(const std::string& text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool wordChar = std::isalnum(u) || c == '\'' || u >= 0x80;
        words += wordChar && !inWord;
        inWord = wordChar;
    }
    return words;
}

void ListMode(benchmark::State& state, const std::string& text) {
    TDictionary dictionary;
    if (!dictionary.OpenDictionary(EnglishDCT())) {
        state.SkipWithError("ENGLISH.DCT not found beside the benchmark");
        return;
    }
    const std::size_t words = CountWords(text);
    std::size_t written = 0;
    for (auto _ : state) {
        TPipeChecker checker(dictionary, 10);
        std::istringstream in(text);
        std::ostringstream out;
        checker.RunListMode(in, out);
        written += out.view().size();
    }
    benchmark::DoNotOptimize(written);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["words"] = static_cast<double>(words);
}

void ListModeOverText(benchmark::State& state) {
    const char* name = std::getenv("MORVANEL_BENCH_TEXT");
    static const std::string text = name ? ReadFileBytes(name) : GenerateText(dwZipf);
    ListMode(state, text);
}
BENCHMARK(ListModeOverText)->Unit(benchmark::kMillisecond);

void ListModeOverEvenlyDrawnWords(benchmark::State& state) {
    static const std::string text = GenerateText(dwEven);
    ListMode(state, text);
}
BENCHMARK(ListModeOverEvenlyDrawnWords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
