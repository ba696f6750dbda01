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
    {"en", "house", "hosue", "house", "café"},
    {"en-GB", "colour", "coluor", "colour", "café"},
    {"de", "Haus", "Hauss", "Haus", "Straße"},
    {"fr", "maison", "maisonn", "maison", "français"},
    {"es", "casa", "libbro", "libro", "niño"},
    {"it", "casa", "libbro", "libro", "città"},
    {"pt-BR", "casa", "livvro", "livro", "informação"},
    {"pt-PT", "casa", "cassa", "casa", "coração"},
    {"nl", "huis", "huiss", "huis", "geïnteresseerd"},
    {"sv", "hus", "huss", "hus", "sjö"},
}};
