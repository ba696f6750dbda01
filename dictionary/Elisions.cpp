/*
 * Looks up a language's elided forms by code, and tests a word by taking one form off its front
 * and asking the caller's predicate about the rest. The spans handed out view constant arrays, so
 * they stay valid for the whole run.
 */
#include "dictionary/Elisions.h"

#include <array>

namespace {

// Articles, pronouns, que and its compounds, and the negation's ne.
constexpr std::array<std::string_view, 14> FrenchElisions = {
    "l'", "d'",  "j'",      "m'",      "n'",     "s'",      "t'",
    "c'", "qu'", "lorsqu'", "puisqu'", "jusqu'", "quoiqu'", "presqu'"};

// Articles, the prepositions joined with them, pronouns, and the forms of quello and questo.
constexpr std::array<std::string_view, 23> ItalianElisions = {
    "l'",    "un'",   "dell'", "all'",    "dall'",  "nell'", "sull'",  "coll'",
    "d'",    "c'",    "m'",    "t'",      "s'",     "v'",    "quest'", "quell'",
    "bell'", "sant'", "buon'", "nessun'", "alcun'", "tutt'", "anch'"};

struct TLanguageElisions {
    std::string_view Code;
    std::span<const std::string_view> Forms;
};

constexpr std::array<TLanguageElisions, 2> Elisions = {{
    {"fr", FrenchElisions},
    {"it", ItalianElisions},
}};

} // namespace

std::span<const std::string_view> ElidedFormsOf(std::string_view languageCode) {
    // The code must match exactly, case included: "FR" or "fr-CA" falls through to the empty span.
    for (const TLanguageElisions& language : Elisions)
        if (language.Code == languageCode)
            return language.Forms;
    return {};
}

bool IsElisionOfKnownWord(std::string_view word, std::span<const std::string_view> forms,
                          const std::function<bool(std::string_view)>& isKnown) {
    for (const std::string_view form : forms) {
        // At least one letter must follow the form, so a bare qu' never reaches isKnown with an
        // empty rest.
        if (word.size() <= form.size() || !word.starts_with(form))
            continue;
        const std::string_view rest = word.substr(form.size());
        if (isKnown(rest))
            return true;
    }
    return false;
}
