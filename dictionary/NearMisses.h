#pragma once
// The near-miss ranking of suggestions, for the command-line programs (the spelling dialogs keep
// the sound-alike ranking of TDictionary::GetSuggestions).
//
// Candidates are every word of the dictionary files and the user dictionary within two edits of
// the misspelled word: insertions, deletions, substitutions and swaps of neighbouring letters.
// The search walks each file's word graph carrying the rows of the edit-distance table down the
// walk and leaves a prefix as soon as no word below it can end within two edits, so it visits only
// prefixes that can still lead to a candidate.
//
// Candidates are ranked by what it would have cost to type the misspelling when the candidate was
// meant (TypingCosts), plus: a penalty when the first letter differs (people seldom get it wrong),
// a bonus when the sound codes of the two words agree, and how common the word is (its SCOWL
// level from the levels file beside the dictionary, when there is one). Ties go to the more
// common word, then to the one found first.
//
// Split pairs ("a lot" for alot) compete with the other candidates only when both halves are
// common words; otherwise they are offered only when nothing else is found. Excluded words are
// never offered. Results are ANSI and capitalised like the given word, as the fixed ranking's are.

#include "dictionary/Dictionary.h"
#include "dictionary/NearMissGraph.h"
#include "dictionary/WordLevels.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TNearMisses {
public:
    // `dictionary` outlives this object. Its files are read into memory when a search first
    // needs them, and again whenever its list of files has changed.
    explicit TNearMisses(TDictionary& dictionary);
    ~TNearMisses();
    TNearMisses(const TNearMisses&) = delete;
    TNearMisses& operator=(const TNearMisses&) = delete;

    // At most `count` suggestions for `word` (ANSI, as shown), best first, no entry twice
    // (ignoring case); none for an empty word or a count of 0 or less. A damaged dictionary file
    // raises TEDictionaryCorrupt, a failed read EInOutError.
    std::unique_ptr<TStringList> GetSuggestions(std::string_view word, int count);

    // Why the levels file of an open dictionary file was not used ("" when it was); for files
    // not searched yet, empty.
    std::string LevelsProblem(std::string_view dictionaryFileName) const;

    struct TSource;
    struct TCandidate;

private:
    void SyncSources();

    TDictionary& FDictionary;
    std::vector<std::unique_ptr<TSource>> FSources;
};
