#pragma once
// The languages a main dictionary can be had in: the code people choose one by (`de`, `pt-BR`)
// and the name its dictionary file is called after (GERMAN.DCT). The order is that of the
// component's TLanguages values, English first, so a value indexes this table.

#include "dictionary/CharSets.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct TLanguage {
    std::string_view Code;
    std::string_view Name;
};

inline constexpr std::array<TLanguage, 10> Languages = {{{"en", "English"},
                                                         {"en-GB", "British"},
                                                         {"de", "German"},
                                                         {"fr", "French"},
                                                         {"es", "Spanish"},
                                                         {"it", "Italian"},
                                                         {"pt-BR", "Brasil"},
                                                         {"pt-PT", "Portugal"},
                                                         {"nl", "Dutch"},
                                                         {"sv", "Swedish"}}};

// The index of the language a person named, by its code or its name, in any case ("de",
// "pt_br", "German"); none for a language we have no dictionary for.
std::optional<std::size_t> FindLanguage(std::string_view codeOrName);

// Every language as people may name it, for an error that tells what can be asked for:
// "en (English), en-GB (British), ...".
std::string KnownLanguages();

// The file name of the language's main dictionary: its name in capitals and ".DCT".
std::string DictionaryFileName(const TLanguage& language);

// The letters of the language's dictionary: English ones ("en", "en-GB") keep the engine's own,
// every other language the Latin letters.
TWordLetters LettersOf(const TLanguage& language);
