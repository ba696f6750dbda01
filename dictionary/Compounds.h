#pragma once
// Compound words: German, Dutch and Swedish write a new word by joining known ones
// (Kundenverwaltung, Verwaltungsprogramm), so their lists cannot hold every word of a text. A
// word the list lacks is still known when it splits into known parts.
//
// The rule is kept narrow so that a slip inside a long word is still caught: a part has
// MinPartLength letters or more, a word at most MaxParts parts, and between two parts stands
// nothing or one of the language's joining letters. The figures were decided on real text of
// each language (bench/compound-coverage.sh): short parts and more joining letters let through
// too many slips (Kundeverwaltung is kunde + verwaltung), longer ones miss too many real words.
// Parts are compared as the dictionary stores them, folded to small letters, so the capital of a
// German noun that starts a later part does not matter.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

struct TCompoundRule {
    std::size_t MinPartLength = 0;
    std::size_t MaxParts = 0;
    // What may stand between two parts besides nothing.
    std::span<const std::string_view> JoiningLetters;
};

// The compound rule of the language with this code, none for a language that does not join words.
std::optional<TCompoundRule> CompoundRuleOf(std::string_view languageCode);

// Whether `word` (folded as the dictionary stores it) is made of parts `isKnown` holds, by `rule`.
// A word that is itself known is no compound: callers ask the list first.
bool IsCompoundOfKnownWords(std::string_view word, const TCompoundRule& rule,
                            const std::function<bool(std::string_view)>& isKnown);
