#pragma once
// The dictionaries of the checks without a window (`tyrsel check`, `tyrsel lsp`), opened as the
// add-in's component opens them unless the command line names others.

#include <optional>
#include <string>

struct TDictionaryNames {
    // Empty for the add-in's own choices: ENGLISH.DCT beside the program, CUSTOM.DIC where the
    // library finds it, no exclusion list.
    std::string Dictionary;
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
