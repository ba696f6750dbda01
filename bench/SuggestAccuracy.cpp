// SuggestAccuracy [--dictionary FILE] [--pipe NAME=COMMAND]... [--misses FOLDER] LIST...
//
// How often each suggestion ranking finds the word that was meant: for every list of
// misspellings (lines "misspelling<TAB>intended<TAB>..."), the share of words whose intended word
// is the first suggestion (top-1), among the first three (top-3) and the first ten (top-10), and
// how many words a second each ranking answers. The two rankings of the dictionary engine run in
// this process on ENGLISH.DCT beside the program, or the --dictionary FILE (with the median and
// 99th percentile time a word); lists are in code page 1252, as the in-process rankings answer; every --pipe COMMAND is a pipe-mode checker ("aspell -a", "build/bin/morvanel -a") run
// once over the whole list, start-up included.
//
// A second table breaks the results down by the kind of slip between misspelling and intended
// word, which shows where each ranking misses. --misses writes, per list and ranking, the
// misspellings whose intended word is not first, with what came instead.

#include "dictionary/Dictionary.h"
#include "dictionary/EditRows.h"
#include "dictionary/NearMisses.h"
#include "dictionary/TypingCosts.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TCase {
    std::string Misspelling;
    std::string Intended;
    std::string Kind;
};

struct TRanking {
    std::string Name;
    std::string Command; // empty for the rankings in this process
};

struct TResult {
    std::vector<std::vector<std::string>> Suggestions; // per case
    double Seconds = 0;
    std::vector<double> Micros; // per case, in this process only
};

std::vector<TCase> ReadCases(const std::string& fileName) {
    std::vector<TCase> cases;
    std::istringstream in(ReadFileBytes(fileName));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TCase c;
        std::getline(fields, c.Misspelling, '\t');
        std::getline(fields, c.Intended, '\t');
        if (!c.Misspelling.empty() && !c.Intended.empty())
            cases.push_back(c);
    }
    return cases;
}

// The kind of slip that turns the intended word into the misspelling, by the fewest edits, with
// neighbouring keys on `keyboard`.
std::string KindOfSlip(const TCase& c, const TKeyboard& keyboard) {
    const std::string& typed = c.Misspelling;
    const std::string& meant = c.Intended;
    const int edits = TEditRows<2>(typed).DistanceTo(meant);
    if (edits > 1)
        return edits == 2 ? "two edits" : "three edits or more";
    if (typed[0] != meant[0] && !(typed.size() > 1 && typed[1] == meant[0] && typed[0] == meant[1]))
        return "first letter";
    std::size_t at = 0;
    while (at < typed.size() && at < meant.size() && typed[at] == meant[at])
        ++at;
    if (meant.size() == typed.size() + 1)
        return at > 0 && meant[at] == meant[at - 1] ? "undoubled letter" : "omission";
    if (typed.size() == meant.size() + 1)
        return at > 0 && typed[at] == typed[at - 1] ? "doubled letter" : "extra letter";
    if (at + 1 < typed.size() && typed[at] == meant[at + 1] && typed[at + 1] == meant[at])
        return "swap";
    const char typedLetter = AnsiToOemChar(typed[at]);
    const char meantLetter = AnsiToOemChar(meant[at]);
    if (BaseLetter(typedLetter) == BaseLetter(meantLetter))
        return "accent";
    if (keyboard.AreNeighbourKeys(typedLetter, meantLetter))
        return "neighbour key";
    const std::string_view vowels = "aeiouy";
    if (vowels.find(typed[at]) != std::string_view::npos &&
        vowels.find(meant[at]) != std::string_view::npos)
        return "vowel";
    return "other letter";
}

TResult
RunInProcess(const std::vector<TCase>& cases,
             const std::function<std::unique_ptr<TStringList>(const std::string&)>& suggest) {
    TResult result;
    const auto start = std::chrono::steady_clock::now();
    for (const TCase& c : cases) {
        const auto before = std::chrono::steady_clock::now();
        const auto list = suggest(c.Misspelling);
        result.Micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before)
                .count());
        result.Suggestions.emplace_back(list->begin(), list->end());
    }
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

// Runs a pipe-mode checker over every misspelling and reads its answers: one group of answer
// lines per input line, ended by an empty line, after a banner line.
TResult RunPipe(const std::vector<TCase>& cases, const std::string& command) {
    const std::string input = std::filesystem::temp_directory_path() / "suggest-accuracy.txt";
    {
        std::ofstream out(input);
        for (const TCase& c : cases)
            out << '^' << c.Misspelling << '\n';
    }
    TResult result;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen((command + " < '" + input + "'").c_str(), "r");
    std::string output;
    char chunk[65536];
    for (std::size_t got; pipe && (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        output.append(chunk, got);
    if (!pipe || pclose(pipe) != 0)
        std::cerr << "SuggestAccuracy: " << command << " did not end well\n";
    result.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::remove(input.c_str());

    std::istringstream in(output);
    std::string line;
    std::getline(in, line); // the banner
    std::vector<std::string> group;
    while (std::getline(in, line)) {
        if (!line.empty()) {
            group.push_back(line);
            continue;
        }
        std::vector<std::string> suggestions;
        // A word the checker splits or knows gets no suggestions that count.
        if (group.size() == 1 && group[0].starts_with("& ")) {
            std::string list = group[0].substr(group[0].find(": ") + 2);
            for (std::size_t from = 0; from <= list.size();) {
                const std::size_t comma = std::min(list.find(", ", from), list.size());
                suggestions.push_back(list.substr(from, comma - from));
                from = comma + 2;
            }
        }
        result.Suggestions.push_back(std::move(suggestions));
        group.clear();
    }
    result.Suggestions.resize(cases.size());
    return result;
}

// Position of the intended word among the suggestions (ignoring case), or none.
std::optional<std::size_t> RankOf(const TCase& c, const std::vector<std::string>& suggestions) {
    for (std::size_t i = 0; i < suggestions.size(); ++i)
        if (SameText(suggestions[i], c.Intended))
            return i;
    return std::nullopt;
}

struct THits {
    int Count = 0;
    int Top[3] = {0, 0, 0};
    void Add(std::optional<std::size_t> rank) {
        ++Count;
        for (int i = 0; i < 3; ++i)
            Top[i] += rank && *rank < std::size_t{i == 0 ? 1u : i == 1 ? 3u : 10u} ? 1 : 0;
    }
    std::string Percent(int i) const {
        std::ostringstream text;
        text << std::fixed << std::setprecision(1) << (Count ? 100.0 * Top[i] / Count : 0.0) << "%";
        return text.str();
    }
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(static_cast<double>(values.size()) * share))];
}

// Bytes the program has taken from malloc, large blocks (which malloc maps one by one) included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<TRanking> rankings = {{"classic", ""}, {"near misses", ""}};
    std::vector<std::string> lists;
    std::string missesFolder;
    std::string dictionaryFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--pipe" || argument == "--misses" || argument == "--dictionary") &&
            i + 1 < argc) {
            const std::string value = argv[++i];
            if (argument == "--misses") {
                missesFolder = value;
                continue;
            }
            if (argument == "--dictionary") {
                dictionaryFile = value;
                continue;
            }
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos) {
                std::cerr << "SuggestAccuracy: --pipe NAME=COMMAND\n";
                return 2;
            }
            rankings.push_back({value.substr(0, equals), value.substr(equals + 1)});
        } else {
            lists.push_back(argument);
        }
    }
    if (lists.empty()) {
        std::cerr << "usage: SuggestAccuracy [--dictionary FILE] [--pipe NAME=COMMAND]... "
                     "[--misses FOLDER] LIST...\n";
        return 2;
    }

    TDictionary dictionary;
    const std::string mainFile = dictionaryFile.empty()
                                    ? ModuleFolder(reinterpret_cast<const void*>(&HeapInUse)) +
                                          "ENGLISH.DCT"
                                    : dictionaryFile;
    if (!dictionary.OpenDictionary(mainFile)) {
        std::cerr << "SuggestAccuracy: " << mainFile << " not found\n";
        return 1;
    }
    const TKeyboard& keyboard = KeyboardOfDictionaryFile(mainFile);
    const std::size_t heapBefore = HeapInUse();
    const auto loadStart = std::chrono::steady_clock::now();
    TNearMisses nearMisses(dictionary);
    nearMisses.GetSuggestions("x", 1);
    const double loadMillis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
            .count();
    std::cout << "near misses: index and levels " << (HeapInUse() - heapBefore) / 1024
              << " KiB of heap, built in " << std::fixed << std::setprecision(1) << loadMillis
              << " ms";
    const std::string problem = nearMisses.LevelsProblem(mainFile);
    std::cout << (problem.empty() ? "" : " (" + problem + ")") << "\n";

    for (const std::string& list : lists) {
        const std::vector<TCase> cases = ReadCases(list);
        std::vector<TResult> results;
        for (const TRanking& ranking : rankings) {
            if (!ranking.Command.empty())
                results.push_back(RunPipe(cases, ranking.Command));
            else if (ranking.Name == "classic")
                results.push_back(RunInProcess(cases, [&](const std::string& word) {
                    return dictionary.GetSuggestions(word, 10);
                }));
            else
                results.push_back(RunInProcess(cases, [&](const std::string& word) {
                    return nearMisses.GetSuggestions(word, 10);
                }));
        }

        std::cout << "\n" << list << ": " << cases.size() << " misspellings\n";
        std::cout << std::left << std::setw(24) << "ranking" << std::right << std::setw(8)
                  << "top-1" << std::setw(8) << "top-3" << std::setw(8) << "top-10" << std::setw(11)
                  << "words/s" << std::setw(11) << "median us" << std::setw(9) << "p99 us"
                  << "\n";
        std::vector<std::string> kinds;
        kinds.reserve(cases.size());
        std::vector<std::map<std::string, THits>> byKind(rankings.size());
        for (const TCase& c : cases)
            kinds.push_back(KindOfSlip(c, keyboard));
        for (std::size_t r = 0; r < rankings.size(); ++r) {
            THits all;
            std::ofstream misses;
            if (!missesFolder.empty())
                misses.open(missesFolder + "/" + std::filesystem::path(list).stem().string() + "." +
                            rankings[r].Name + ".txt");
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const auto rank = RankOf(cases[i], results[r].Suggestions[i]);
                all.Add(rank);
                byKind[r][kinds[i]].Add(rank);
                if (misses.is_open() && rank != std::size_t{0}) {
                    misses << cases[i].Misspelling << '\t' << cases[i].Intended << '\t' << kinds[i]
                           << '\t';
                    for (std::size_t s = 0;
                         s < std::min<std::size_t>(5, results[r].Suggestions[i].size()); ++s)
                        misses << (s ? ", " : "") << results[r].Suggestions[i][s];
                    misses << '\n';
                }
            }
            std::cout << std::left << std::setw(24) << rankings[r].Name << std::right
                      << std::setw(8) << all.Percent(0) << std::setw(8) << all.Percent(1)
                      << std::setw(8) << all.Percent(2) << std::setw(11) << std::setprecision(0)
                      << static_cast<double>(cases.size()) / results[r].Seconds
                      << std::setprecision(1);
            if (!results[r].Micros.empty())
                std::cout << std::setw(11) << Percentile(results[r].Micros, 0.5) << std::setw(9)
                          << Percentile(results[r].Micros, 0.99);
            std::cout << "\n";
        }
        std::cout << "\n"
                  << std::left << std::setw(22) << "kind of slip" << std::right << std::setw(7)
                  << "words";
        for (const TRanking& ranking : rankings)
            std::cout << "  " << std::setw(15) << ranking.Name.substr(0, 15);
        std::cout << "\n" << std::setw(29) << "";
        for (std::size_t r = 0; r < rankings.size(); ++r)
            std::cout << "  " << std::setw(15) << "top-1 / top-10";
        std::cout << "\n";
        for (const auto& [kind, hits] : byKind[0]) {
            std::cout << std::left << std::setw(22) << kind << std::right << std::setw(7)
                      << hits.Count;
            for (std::size_t r = 0; r < rankings.size(); ++r) {
                const THits& h = byKind[r][kind];
                std::cout << "  " << std::setw(15) << h.Percent(0) + " / " + h.Percent(2);
            }
            std::cout << "\n";
        }
    }
    return 0;
}
