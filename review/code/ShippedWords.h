#pragma once
// The word lists that ship beside the program for the code-aware rules, built at build time
// into dictionary files beside ENGLISH.DCT, so that they are mapped, not parsed, at start:
// CODE.DCT, the names of Pascal and its libraries and general software terms (data/code-terms),
// and BRITISH.DCT, the British English dictionary (data/british-words), whose words beside
// ENGLISH.DCT's are the British spellings. They are no dictionaries of the manager: the add-in's
// rules never know their words.

#include <memory>
#include <string>
#include <string_view>

class TDCTFile;

class TShippedWords {
public:
    // Over dictionary files already open; either may be none.
    TShippedWords(std::unique_ptr<TDCTFile> terms, std::unique_ptr<TDCTFile> british);
    ~TShippedWords();
    TShippedWords(const TShippedWords&) = delete;
    TShippedWords& operator=(const TShippedWords&) = delete;

    // Whether the word (OEM, any case, a final 's dropped) is a term.
    bool IsTerm(std::string_view word);
    // Whether it is a British spelling.
    bool IsBritish(std::string_view word);

private:
    std::unique_ptr<TDCTFile> FTerms;
    std::unique_ptr<TDCTFile> FBritish;
};

// CODE.DCT and BRITISH.DCT in `folder` (ending in a separator; the program's folder when
// empty). Raises the dictionary's errors (EFOpenError for a missing file, TEDictionaryCorrupt).
std::unique_ptr<TShippedWords> OpenShippedWords(std::string folder = {});
