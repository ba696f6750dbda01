#pragma once
// The dictionaries of the checks without a window (`tyrsel check`, `tyrsel lsp`), opened as the
// add-in's component opens them unless the command line names others.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDictionary;

// The languages a check knows the words of, as indexes into Languages (dictionary/Languages.h),
// the first the main one; empty for English alone. A word known in any of them is known, and
// the near-miss search ranks the words of all of them together (suggestions and confidence
// merged by cost).
using TLanguageChoice = std::vector<std::size_t>;

// Adds the language `named` (a code or a name, in any case, as FindLanguage takes it) to
// `choice` unless it is there; none when it is a language, else what is wrong: the name and the
// languages there are.
std::optional<std::string> ChooseLanguage(std::string_view named, TLanguageChoice& choice);

// The languages of a list separated by commas ("en,de").
std::optional<std::string> ChooseLanguages(std::string_view list, TLanguageChoice& choice);

// Adds the languages of `more` (English for none) to those of `into` that are not there yet.
// The manager is one for a process, so a run whose configurations name different languages
// knows the words of all of them in every file.
void JoinLanguages(TLanguageChoice& into, const TLanguageChoice& more);

struct TDictionaryNames {
    // Empty for the add-in's own choices: the main dictionary of each language (ENGLISH.DCT
    // when none is chosen) where the add-in's dictionaries are, CUSTOM.DIC where the library
    // finds it, no exclusion list.
    std::string Dictionary;
    TLanguageChoice Languages;
    std::string UserDictionary;
    std::string ExclusionList;
    // Whether a named user dictionary may not exist yet: the language server saves added words
    // to it, and the first save creates it; check only reads it, so a missing one is a mistake.
    bool UserDictionaryMayBeNew = false;
};

// Makes the process's DictionaryManager and opens the dictionaries in it; none when all went
// well, else what is wrong, after the name of the file it is about. A user dictionary that is
// named must exist unless UserDictionaryMayBeNew; CUSTOM.DIC need not. A user dictionary or
// exclusion list that is there but no file to read (a pipe, a device, a folder, a file over the
// size limit) is wrong.
std::optional<std::string> OpenDictionaries(const TDictionaryNames& names);

// Closes the main dictionaries of the manager and opens those `names` gives (none when all went
// well, else what is wrong), keeping the user dictionary and the exclusion list, for the
// language server, whose languages change. A named Dictionary is the only one.
std::optional<std::string> OpenMainDictionaries(TDictionary& manager,
                                                const TDictionaryNames& names);
