// MakeSyntheticMisspellings LEVELS DICTIONARY.DCT COUNT > synthetic-misspellings.txt
// MakeSyntheticMisspellings --common WORDS DICTIONARY.DCT COUNT > misspellings.txt
//
// Misspells common words (SCOWL level 20 or lower, small letters only, three letters or more; or
// with --common the words of WORDS, UTF-8 one a line, that the dictionary knows, of four letters
// or more, in code page 1252) the way typists do, with a fixed seed, so the list comes out the same on every machine: the random
// numbers are std::mt19937's, whose sequence the standard fixes, reduced by plain modulo (the
// standard distributions differ between libraries). A misspelling that is itself a word of the
// dictionary is drawn again. Each line: misspelling, tab, intended word, tab, kind of slip.
//
// Proportions of the kinds, after the studies of typing errors: most slips are one edit, a
// substitution more often than an omission, an insertion or a swap; the first letter is seldom
// wrong. Neighbouring keys are those of the dictionary's language's keyboard; words of other
// languages also lose or change an accent.

#include "dictionary/Dictionary.h"
#include "dictionary/TypingCosts.h"
#include "platform/CodePages.h"
#include "platform/Conversions.h"
#include "platform/Files.h"

#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TKind {
    const char* Name;
    int Weight;
};

constexpr TKind Kinds[] = {
    {"neighbour key", 22}, {"vowel", 8},          {"other letter", 5}, {"sound-alike", 5},
    {"omission", 18},      {"doubled letter", 8}, {"extra key", 7},    {"swap", 12},
    {"first letter", 3},   {"two slips", 12},     {"accent", 0},
};
constexpr std::size_t AccentKind = 10;
constexpr int AccentWeight = 15;
constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view Vowels = "aeiou";
constexpr std::string_view SoundAlike[] = {"ck", "kc", "sc", "cs", "sz", "zs", "fv", "vf", "dt",
                                           "td", "mn", "nm", "bp", "pb", "iy", "yi", "gj", "jg"};

class TSlips {
public:
    TSlips(std::uint32_t seed, const TKeyboard& keyboard, bool accents)
        : FRandom(seed), FKeyboard(keyboard), FAccents(accents) {}

    std::uint32_t Below(std::size_t n) { return static_cast<std::uint32_t>(FRandom() % n); }

    // A letter next to `key` on the keyboard (`key` itself when it has none).
    char NeighbourOf(char key) {
        std::string neighbours;
        for (int c = 0; c < 256; ++c)
            if (FKeyboard.AreNeighbourKeys(key, static_cast<char>(c)))
                neighbours.push_back(static_cast<char>(c));
        return neighbours.empty() ? key : neighbours[Below(neighbours.size())];
    }

    // Applies one slip of kind `kind` (an index of Kinds) to `word`; empty when the word offers
    // no place for it.
    std::string Apply(std::size_t kind, std::string word) {
        if (word.size() < 2)
            return {};
        // Past the first letter, except for the first-letter kind.
        const std::size_t at = 1 + Below(word.size() - 1);
        switch (kind) {
        case 0:
            word[at] = NeighbourOf(word[at]);
            return word;
        case 1: {
            std::vector<std::size_t> vowels;
            for (std::size_t i = 1; i < word.size(); ++i)
                if (Vowels.find(word[i]) != std::string_view::npos)
                    vowels.push_back(i);
            if (vowels.empty())
                return {};
            const std::size_t i = vowels[Below(vowels.size())];
            word[i] = Vowels[(Vowels.find(word[i]) + 1 + Below(Vowels.size() - 1)) % Vowels.size()];
            return word;
        }
        case 2:
            word[at] = Letters[Below(Letters.size())];
            return word;
        case 3: {
            std::vector<std::pair<std::size_t, char>> places;
            for (std::size_t i = 1; i < word.size(); ++i)
                for (const std::string_view pair : SoundAlike)
                    if (word[i] == pair[0])
                        places.emplace_back(i, pair[1]);
            if (places.empty())
                return {};
            const auto [i, c] = places[Below(places.size())];
            word[i] = c;
            return word;
        }
        case 4: {
            // One of a doubled pair more often than its share: people undouble.
            for (std::size_t i = 1; i + 1 < word.size(); ++i)
                if (word[i] == word[i + 1] && Below(5) < 2)
                    return word.erase(i, 1);
            return word.erase(at, 1);
        }
        case 5:
            return word.insert(at, 1, word[at]);
        case 6:
            return word.insert(at, 1, NeighbourOf(word[at]));
        case 7: {
            if (word.size() < 3)
                return {};
            const std::size_t i = 1 + Below(word.size() - 2);
            if (word[i] == word[i + 1])
                return {};
            std::swap(word[i], word[i + 1]);
            return word;
        }
        case 8:
            word[0] = Below(2) == 0 ? NeighbourOf(word[0]) : Letters[Below(Letters.size())];
            return word;
        case AccentKind:
            return WithoutAccent(word);
        default: {
            const std::string once = Apply(Below(8), word);
            return once.empty() ? once : Apply(Below(8), once);
        }
        }
    }

    std::size_t DrawKind() {
        int total = 0;
        for (std::size_t i = 0; i < std::size(Kinds); ++i)
            total += WeightOf(i);
        int pick = static_cast<int>(Below(static_cast<std::size_t>(total)));
        for (std::size_t i = 0;; ++i) {
            if (pick < WeightOf(i))
                return i;
            pick -= WeightOf(i);
        }
    }

private:
    int WeightOf(std::size_t kind) const {
        return kind == AccentKind && FAccents ? AccentWeight : Kinds[kind].Weight;
    }

    // One accented letter without its accent (uber for über), or, one time in four, with another
    // accent of the same letter (cafè for café); empty when the word has none.
    std::string WithoutAccent(std::string word) {
        std::vector<std::size_t> accented;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (BaseLetter(word[i]) != word[i])
                accented.push_back(i);
        if (accented.empty())
            return {};
        const std::size_t at = accented[Below(accented.size())];
        const char base = BaseLetter(word[at]);
        std::string others;
        for (int c = 128; c < 256; ++c)
            if (static_cast<char>(c) != word[at] && BaseLetter(static_cast<char>(c)) == base)
                others.push_back(static_cast<char>(c));
        word[at] = others.empty() || Below(4) != 0 ? base : others[Below(others.size())];
        return word;
    }

    std::mt19937 FRandom;
    const TKeyboard& FKeyboard;
    bool FAccents;
};

// The common words of a SCOWL levels file: level 20 or lower, small letters only, three
// letters or more.
std::vector<std::string> CommonWordsOfLevels(const std::string& levels) {
    std::vector<std::string> common;
    for (std::size_t start = 0; start < levels.size();) {
        const std::size_t end = std::min(levels.find('\n', start), levels.size());
        const std::string_view line = std::string_view(levels).substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        const std::string_view word = line.substr(0, tab);
        const std::optional<int> level = ParseInteger(line.substr(tab + 1));
        if (level && *level <= 20 && word.size() >= 3 &&
            word.find_first_not_of(Letters) == std::string_view::npos)
            common.emplace_back(word);
    }
    return common;
}

// The words of a UTF-8 list, one a line, that the dictionary knows as they are written, of four
// letters or more, in OEM; each once.
std::vector<std::string> KnownWordsOf(const std::string& text, TDictionary& dictionary) {
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::optional<std::string> ansi = Utf8ToAnsi(line);
        if (!ansi || ansi->size() < 4)
            continue;
        const std::string oem = AnsiToOem(*ansi);
        if (dictionary.IsKnownWord(oem) && seen.insert(oem).second)
            words.push_back(oem);
    }
    return words;
}

} // namespace

int main(int argc, char** argv) {
    const bool ownWords = argc == 5 && std::string_view(argv[1]) == "--common";
    if (argc != 4 && !ownWords) {
        std::cerr << "usage: MakeSyntheticMisspellings LEVELS DICTIONARY.DCT COUNT\n"
                     "       MakeSyntheticMisspellings --common WORDS DICTIONARY.DCT COUNT\n";
        return 2;
    }
    char** arguments = argv + (ownWords ? 1 : 0);
    const std::optional<int> count = ParseInteger(arguments[3]);
    TDictionary dictionary;
    if (!count || *count <= 0 || !dictionary.OpenDictionary(arguments[2])) {
        std::cerr << "MakeSyntheticMisspellings: need a count above 0 and a dictionary\n";
        return 2;
    }
    const std::string list = ReadFileBytes(arguments[1]);
    const std::vector<std::string> common =
        ownWords ? KnownWordsOf(list, dictionary) : CommonWordsOfLevels(list);
    if (common.empty()) {
        std::cerr << "MakeSyntheticMisspellings: no words to misspell\n";
        return 1;
    }
    TSlips slips(20240615, KeyboardOfDictionaryFile(arguments[2]),
                 dictionary.MainLetters() == wlLatin);
    for (int made = 0; made < *count;) {
        const std::string& word = common[slips.Below(common.size())];
        const std::size_t kind = slips.DrawKind();
        const std::string misspelt = slips.Apply(kind, word);
        if (misspelt.size() < 2 || misspelt == word || dictionary.IsKnownWord(misspelt))
            continue;
        std::cout << OemToAnsi(misspelt) << '\t' << OemToAnsi(word) << '\t' << Kinds[kind].Name
                  << '\n';
        ++made;
    }
    return 0;
}
