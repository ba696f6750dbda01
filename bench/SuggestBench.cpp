// Suggestion speed: the fixed ranking (GetSuggestions) and the near-miss ranking (TNearMisses),
// Count 10 on ENGLISH.DCT, for common misspellings, one word per iteration in turn; and the
// nearest word as the code-aware rules' confidence asks for it, with and without their limit.
// Besides the mean, reports the median and the 99th percentile of the time per word (median_us,
// p99_us). Run from build/bin or anywhere: ENGLISH.DCT (and ENGLISH.LVL) are looked for beside the
// benchmark.

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "platform/Files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// One hundred entries, mostly lower case, with a few capitalised or all in capitals and one pair
// of words run together. GetSuggestionsForMisspellings takes its count from the array, so entries
// can be added freely.
const char* const Misspellings[] = {
    "acommodate", "accomodate",     "acheive",     "adress",       "agressive",  "apparant",
    "arguement",  "athiest",        "beleive",     "begining",     "buisness",   "calender",
    "carribean",  "cemetary",       "collegue",    "comming",      "commited",   "concious",
    "curiousity", "definately",     "dilema",      "dissapoint",   "embarass",   "enviroment",
    "existance",  "familar",        "finaly",      "florescent",   "foriegn",    "fourty",
    "freind",     "goverment",      "gaurd",       "happend",      "harrass",    "hieght",
    "humourous",  "immediatly",     "independant", "jewelery",     "knowlege",   "libary",
    "lisence",    "maintainance",   "millenium",   "mispell",      "neccessary", "noticable",
    "occassion",  "occured",        "occurence",   "oppurtunity",  "paralel",    "particurly",
    "persue",     "posession",      "prefered",    "presance",     "propoganda", "publically",
    "recieve",    "reccomend",      "refered",     "relevent",     "religous",   "remeber",
    "resistence", "responsability", "rythm",       "seperate",     "sieze",      "succesful",
    "supercede",  "suprise",        "tatoo",       "tendancy",     "therfore",   "threshhold",
    "tommorow",   "tounge",         "truely",      "unfortunatly", "untill",     "wierd",
    "whereever",  "wich",           "speling",     "Helo",         "wrold",      "teh",
    "thier",      "acress",         "becuase",     "beacuse",      "adn",        "alot",
    "thecat",     "Mispelled",      "CONCIOUS",    "independance"};

template <typename TSuggest> void TimeEachWord(benchmark::State& state, TSuggest suggest) {
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto suggestions = suggest(Misspellings[next]);
        const auto stop = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(suggestions);
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        next = (next + 1) % std::size(Misspellings);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["words"] = static_cast<double>(std::size(Misspellings));
}

bool OpenEnglish(benchmark::State& state, TDictionary& dictionary) {
    const std::string english =
        ModuleFolder(reinterpret_cast<const void*>(&OpenEnglish)) + "ENGLISH.DCT";
    if (dictionary.OpenDictionary(english))
        return true;
    state.SkipWithError("ENGLISH.DCT not found beside the benchmark");
    return false;
}

void GetSuggestionsForMisspellings(benchmark::State& state) {
    TDictionary dictionary;
    if (OpenEnglish(state, dictionary))
        TimeEachWord(state, [&](const char* word) { return dictionary.GetSuggestions(word, 10); });
}
BENCHMARK(GetSuggestionsForMisspellings)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void NearMissesForMisspellings(benchmark::State& state) {
    TDictionary dictionary;
    if (!OpenEnglish(state, dictionary))
        return;
    TNearMisses nearMisses(dictionary);
    // The graph is read into memory by the first search.
    nearMisses.GetSuggestions("x", 1);
    TimeEachWord(state, [&](const char* word) { return nearMisses.GetSuggestions(word, 10); });
}
BENCHMARK(NearMissesForMisspellings)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Arg 1: limited as the confidence of a word of seven letters or more is (two edits, level 50).
void NearestForMisspellings(benchmark::State& state) {
    TDictionary dictionary;
    if (!OpenEnglish(state, dictionary))
        return;
    TNearMisses nearMisses(dictionary);
    nearMisses.GetSuggestions("x", 1);
    std::optional<TNearMisses::TNearestLimit> limit;
    if (state.range(0) != 0)
        limit = TNearMisses::TNearestLimit{2, 50};
    TimeEachWord(state, [&](const char* word) { return nearMisses.Nearest(word, limit); });
}
BENCHMARK(NearestForMisspellings)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
