#pragma once
// The languages a main dictionary can be had in: the code people choose one by (`de`, `pt-BR`)
// and the name its dictionary file is called after (GERMAN.DCT). The order is that of the
// component's TLanguages values, English first, so a value indexes this table.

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

// The file name of the language's main dictionary: its name in capitals and ".DCT".
std::string DictionaryFileName(const TLanguage& language);
