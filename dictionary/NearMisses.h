#pragma once
// The near-miss ranking of suggestions, which the programs use (the spell-check component's
// default is the sound-alike ranking of TDictionary::GetSuggestions; TDictionary::GetNearMisses
// gives this one through a search the manager keeps).
//
// Candidates are every word of the dictionary files and the user dictionary within two edits of
// the misspelled word: insertions, deletions, substitutions and swaps of neighbouring letters.
// When there is none and the word has six letters or more, the words within three edits are the
// candidates; a word of seven letters or more also gets those within three edits that begin with
// its first three letters (a long word is garbled more often). Each file is searched twice
// (NearMissSearch): its own word graph below the first typed letters, and a graph of its words
// spelled backwards, which finds the words whose first letters were mistyped; between them the two
// find every word within reach. Both graphs come from the index beside the dictionary
// (NearMissIndex.h), mapped when a search first needs the file, or are built when it has none.
//
// Candidates are ranked by what it would have cost to type the misspelling when the candidate was
// meant (TypingCosts), plus: a penalty when the first letter differs (people seldom get it wrong;
// half of it when the two letters are a likely slip), a bonus when the sound codes of the two words
// agree, and how common the word is (its SCOWL level from the levels file beside the dictionary,
// when there is one); see NearMissRanking. Ties go to the more common word, then to the word first
// in byte order.
//
// Split pairs ("a lot" for alot) compete with the other candidates only when both halves are
// common words; otherwise they are offered only when nothing is within two edits, and then
// first. A compound or an elision whose last part has a slip gets its beginning with that part
// corrected first (WordFormation.h). Excluded words are never offered. Results are ANSI and
// capitalised like the given word, as the fixed ranking's are.

#include "dictionary/Dictionary.h"
#include "dictionary/NearMissGraph.h"
#include "dictionary/NearMissRanking.h"
#include "dictionary/WordLevels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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

    // The nearest of the best candidates within two edits of `word` (OEM or ANSI alike for
    // ASCII; any case), with its edits and level: of the first NearestCandidates of the
    // ranking, the one with the fewest edits, then the most common, then the first (for wiil,
    // will rather than wail, which the ranking may put first); none when no word is that near.
    // For telling a likely misspelling from a word that is only unknown: no split pair, no word
    // further off. With a limit, only a nearest word within `Edits` edits and of `Level` at most
    // is sure to be told, any other may be told as none: the search then leaves every prefix
    // below which nothing could be such a word, which spares most of it. Raises as
    // GetSuggestions does.
    static constexpr std::size_t NearestCandidates = 8;
    struct TNearestWord {
        std::string Word;
        int Edits = 0;
        int Level = 0;
        // Whether the levels say how common the words are: not when no dictionary searched has a
        // levels file (every language's but English), where all words share UnknownWordLevel.
        bool Levelled = true;
    };
    struct TNearestLimit {
        int Edits;
        int Level;
    };
    std::optional<TNearestWord> Nearest(std::string_view word,
                                        std::optional<TNearestLimit> limit = std::nullopt);

    // Why the levels file of an open dictionary file was not used ("" when it was); for files
    // not searched yet, empty.
    std::string LevelsProblem(std::string_view dictionaryFileName) const;
    // Why its near-miss index was not used, likewise.
    std::string IndexProblem(std::string_view dictionaryFileName) const;

    // Told, once for each problem, when a search first needs a file whose index it cannot use
    // (IndexProblem, and what the search does instead), for a program to report as it reports
    // things; none by default.
    std::function<void(const std::string& message)> OnIndexProblem;

    struct TSource;

private:
    // GetSuggestions without the compounds and elisions of WordFormation.h.
    std::unique_ptr<TStringList> RankedSuggestions(std::string_view word, int count);

    struct TSpelledParts {
        std::vector<bool> Beginnings; // by length
        std::vector<bool> Endings;    // by length
        bool MayBeWord(std::size_t beginning, std::size_t ending) const {
            return Beginnings[beginning] && Endings[ending];
        }
    };

    void SyncSources();
    // What the ranking knows of `word`, which `shown` is as the user wrote it; an empty Word
    // for none.
    TNearMissTarget TargetOf(std::string_view shown) const;
    // Offers every word within two edits of the target: of the files and the user words.
    void OfferNear(const TNearMissTarget& target, TNearMissRanking& ranking);
    TSpelledParts SpelledParts(std::string_view word) const;

    TDictionary& FDictionary;
    std::vector<std::unique_ptr<TSource>> FSources;
    std::set<std::string> FToldIndexProblems;
};
