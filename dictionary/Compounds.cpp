#include "dictionary/Compounds.h"

#include <algorithm>
#include <array>

namespace {

// German Fugen-s (Verwaltungsprogramm); the plural-like joints (Kundenverwaltung) are parts of
// the list already (Kunden).
constexpr std::array<std::string_view, 1> GermanJoints = {"s"};
// Dutch tussen-s (stadsplan); the -e- and -en- joints are the list's plurals (boekenkast).
constexpr std::array<std::string_view, 1> DutchJoints = {"s"};
// Swedish fog-s (arbetsdag).
constexpr std::array<std::string_view, 1> SwedishJoints = {"s"};

// Measured on the languages' manual pages (bench/compound-coverage.sh): parts of four letters
// or more keep at least 95% of slips inside compounds reported in all three; three parts do so
// for German only, where they are common (Kundenverwaltungsprogramm), while Dutch and Swedish
// then pass 7% and 5% of slips. Parts of three letters pass up to 17%.
struct TLanguageCompounds {
    std::string_view Code;
    TCompoundRule Rule;
};

constexpr std::array<TLanguageCompounds, 3> CompoundRules = {{
    {"de", {4, 3, GermanJoints}},
    {"nl", {4, 2, DutchJoints}},
    {"sv", {4, 2, SwedishJoints}},
}};

bool SplitsIntoParts(std::string_view word, std::size_t parts, const TCompoundRule& rule,
                     const std::function<bool(std::string_view)>& isKnown);

// Whether `word` is one known part, or splits into at most `parts` of them.
bool IsPartOrSplits(std::string_view word, std::size_t parts, const TCompoundRule& rule,
                    const std::function<bool(std::string_view)>& isKnown) {
    return (word.size() >= rule.MinPartLength && isKnown(word)) ||
           (parts >= 2 && SplitsIntoParts(word, parts, rule, isKnown));
}

// Whether `word` splits into two to `parts` known parts, with joining letters between them.
bool SplitsIntoParts(std::string_view word, std::size_t parts, const TCompoundRule& rule,
                     const std::function<bool(std::string_view)>& isKnown) {
    for (std::size_t split = rule.MinPartLength; split + rule.MinPartLength <= word.size();
         ++split) {
        if (!isKnown(word.substr(0, split)))
            continue;
        const std::string_view rest = word.substr(split);
        const auto restIsParts = [&](std::string_view joint) {
            return rest.starts_with(joint) &&
                   IsPartOrSplits(rest.substr(joint.size()), parts - 1, rule, isKnown);
        };
        if (restIsParts("") || std::ranges::any_of(rule.JoiningLetters, restIsParts))
            return true;
    }
    return false;
}

} // namespace

std::optional<TCompoundRule> CompoundRuleOf(std::string_view languageCode) {
    for (const TLanguageCompounds& language : CompoundRules)
        if (language.Code == languageCode)
            return language.Rule;
    return std::nullopt;
}

bool IsCompoundOfKnownWords(std::string_view word, const TCompoundRule& rule,
                            const std::function<bool(std::string_view)>& isKnown) {
    return rule.MaxParts >= 2 && SplitsIntoParts(word, rule.MaxParts, rule, isKnown);
}
