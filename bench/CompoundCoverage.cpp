// CompoundCoverage DICTIONARY.DCT WORDS.txt [MIN-PART MAX-PARTS JOINTS]
//
// How the compound rule of a language fares on real text of it: of the distinct words of WORDS
// (UTF-8, one a line, as bench/compound-coverage.sh takes them from manual pages), how many the
// list knows, how many more the rule lets through, and how many are still rejected; then, for
// every word the rule let through, slips injected the way typists make them (a letter replaced by
// another, left out, typed twice, two letters swapped), with a fixed seed, and the share of them
// still reported. The rule is the language's own (Compounds.cpp) unless MIN-PART, MAX-PARTS and
// JOINTS (comma-separated, "-" for none) are given, to try others on the same text.

#include "dictionary/Compounds.h"
#include "dictionary/DCTFile.h"
#include "dictionary/Languages.h"
#include "platform/CodePages.h"
#include "platform/Files.h"

#include <iomanip>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The letters of the list's words, from which slips take their letters.
std::string LettersOfWords(const std::set<std::string>& words) {
    std::set<char> letters;
    for (const std::string& word : words)
        letters.insert(word.begin(), word.end());
    return {letters.begin(), letters.end()};
}

std::string Slipped(std::string word, std::mt19937& random, const std::string& letters) {
    const std::size_t at = 1 + random() % (word.size() - 1);
    switch (random() % 4) {
    case 0:
        word[at] = letters[random() % letters.size()];
        break;
    case 1:
        word.erase(at, 1);
        break;
    case 2:
        word.insert(at, 1, word[at]);
        break;
    default:
        if (at + 1 < word.size())
            std::swap(word[at], word[at + 1]);
        break;
    }
    return word;
}

double Share(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 6) {
        std::cerr
            << "usage: CompoundCoverage DICTIONARY.DCT WORDS.txt [MIN-PART MAX-PARTS JOINTS]\n";
        return 2;
    }
    TDCTFile file(argv[1]);
    const std::optional<std::size_t> language = LanguageOfDictionaryFile(argv[1]);
    std::optional<TCompoundRule> rule =
        language ? CompoundRuleOf(Languages[*language].Code) : std::nullopt;
    std::vector<std::string> jointText;
    std::vector<std::string_view> joints;
    if (argc == 6) {
        std::istringstream list(argv[5]);
        for (std::string joint; std::getline(list, joint, ',');)
            if (joint != "-")
                jointText.push_back(joint);
        joints.assign(jointText.begin(), jointText.end());
        rule = TCompoundRule{std::stoul(argv[3]), std::stoul(argv[4]), joints};
    }
    if (!rule) {
        std::cerr << argv[1] << ": its language joins no words\n";
        return 2;
    }

    std::set<std::string> words;
    std::istringstream lines(ReadFileBytes(argv[2]));
    for (std::string line; std::getline(lines, line);) {
        const std::optional<std::string> ansi = Utf8ToAnsi(line);
        if (!ansi || ansi->size() < 2)
            continue;
        std::array<char, MaxWordLength> buffer;
        words.insert(std::string(FoldedForLookup(AnsiToOem(*ansi), buffer, wlLatin)));
    }
    const auto inList = [&](std::string_view word) { return file.Contains(word); };
    std::size_t known = 0, compounds = 0, rejected = 0;
    std::vector<std::string> accepted;
    for (const std::string& word : words) {
        if (inList(word))
            ++known;
        else if (IsCompoundOfKnownWords(word, *rule, inList)) {
            ++compounds;
            accepted.push_back(word);
        } else
            ++rejected;
    }

    std::mt19937 random(31);
    const std::string letters = LettersOfWords(words);
    std::size_t slips = 0, reported = 0;
    std::vector<std::string> passed;
    for (const std::string& word : accepted)
        for (int round = 0; round < 4; ++round) {
            const std::string slip = Slipped(word, random, letters);
            if (slip == word || inList(slip))
                continue;
            ++slips;
            if (!IsCompoundOfKnownWords(slip, *rule, inList))
                ++reported;
            else if (passed.size() < 12)
                passed.push_back(AnsiToUtf8(OemToAnsi(slip)));
        }

    std::cout << std::fixed << std::setprecision(1) << "rule: parts of " << rule->MinPartLength
              << "+ letters, at most " << rule->MaxParts << " parts, "
              << rule->JoiningLetters.size() << " joining letters\n"
              << "distinct words: " << words.size() << "\n"
              << "  in the list:            " << known << "\n"
              << "  let through by the rule: " << compounds << " ("
              << Share(compounds, compounds + rejected) << "% of those the list lacks)\n"
              << "  still rejected:         " << rejected << "\n"
              << "slips injected into those compounds: " << slips
              << ", still reported: " << reported << " (" << Share(reported, slips) << "%)\n"
              << "  some let through:";
    for (const std::string& slip : passed)
        std::cout << " " << slip;
    std::cout << "\n";
}
