#pragma once
// A few words of each language a main dictionary ships for, in UTF-8, for the tests that check
// them through the component's check loop and through morvanel's pipe: a word the dictionary
// holds, a misspelling with the first suggestion the near-miss ranking gives for it, and a word
// with the language's own letters.

#include "dictionary/Languages.h"

#include <array>
#include <string>
#include <string_view>

struct TLanguageSample {
    // As Languages (dictionary/Languages.h) has it.
    std::string_view Code;
    std::string Known;
    std::string Misspelt;
    std::string FirstSuggestion;
    std::string OwnLetters;
};

inline const std::array<TLanguageSample, Languages.size()> LanguageSamples = {{
    {"en", "house", "hosue", "house", "caf\xC3\xA9"},
    {"en-GB", "colour", "coluor", "colour", "caf\xC3\xA9"},
    {"de", "Haus", "Hauss", "Haus", "Stra\xC3\x9F" "e"},
    {"fr", "maison", "maisonn", "maison", "fran\xC3\xA7" "ais"},
    {"es", "casa", "libbro", "libro", "ni\xC3\xB1o"},
    {"it", "casa", "libbro", "libro", "citt\xC3\xA0"},
    {"pt-BR", "casa", "livvro", "livro", "informa\xC3\xA7\xC3\xA3o"},
    {"pt-PT", "casa", "cassa", "casa", "cora\xC3\xA7\xC3\xA3o"},
    {"nl", "huis", "huiss", "huis", "ge\xC3\xAFnteresseerd"},
    {"sv", "hus", "huss", "hus", "sj\xC3\xB6"},
}};
