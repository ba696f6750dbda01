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
    // Other names editors ask a checker for the language by (ispell's dictionary names),
    // separated by blanks.
    std::string_view OtherNames;
};

inline constexpr std::array<TLanguage, 10> Languages = {{
    {"en", "English", "american"},
    {"en-GB", "British", "british-english"},
    {"de", "German", "deutsch ngerman"},
    {"fr", "French", "francais"},
    {"es", "Spanish", "castellano espanol"},
    {"it", "Italian", "italiano"},
    {"pt-BR", "Brasil", "brasileiro brazilian"},
    {"pt-PT", "Portugal", "portugues portuguese"},
    {"nl", "Dutch", "nederlands"},
    {"sv", "Swedish", "svenska"},
}};

// The index of the language a person or an editor named, in any case: by its code ("de",
// "pt_br"), by a locale of it ("de_AT.UTF-8" when no code says more), by its name ("German") or
// by one of its other names ("deutsch"); none for a language we have no dictionary for.
std::optional<std::size_t> FindLanguage(std::string_view codeOrName);

// Every language as people may name it, for an error that tells what can be asked for:
// "en (English), en-GB (British), ...".
std::string KnownLanguages();

// The file name of the language's main dictionary: its name in capitals and ".DCT".
std::string DictionaryFileName(const TLanguage& language);

// The letters of the language's dictionary: English ones ("en", "en-GB") keep the engine's own,
// every other language the Latin letters.
TWordLetters LettersOf(const TLanguage& language);

// The language whose dictionary file (DictionaryFileName) has this name part, in any case,
// whatever its folder; none for any other file, such as a dictionary a user built.
std::optional<std::size_t> LanguageOfDictionaryFile(std::string_view fileName);
