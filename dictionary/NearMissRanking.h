#pragma once
// How the near-miss ranking scores a candidate for a typed word: what it would have cost to type
// the misspelling when the candidate was meant (TypingCosts), plus a penalty when the first letter
// differs (people seldom get it wrong; half of it for a likely slip of that letter), a bonus when
// the sound codes of the two words agree, and how common the word is (its SCOWL level, lower is
// more common). Ties go to the more common word, then to the word first in byte order. Excluded
// words are never taken.

#include "dictionary/Keyboards.h"
#include "dictionary/RankedCandidates.h"
#include "platform/StringList.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Costs in the hundredths of TypingCosts.
constexpr int FirstLetterCost = 60;
constexpr int SoundAlikeBonus = 25;

// The user's own words count as fairly common.
constexpr int UserWordLevel = 35;
// Words of a dictionary without a levels file (every language's but English): all alike, so its
// candidates are ranked by their typing cost alone, the first-letter penalty and the sound-alike
// bonus included, and ties go to byte order. Whether a word is a likely misspelling
// (review/code's confidence) is then told by its slip and length alone (TNearestWord::Levelled).
constexpr int UnknownWordLevel = 50;

// What the ranking knows of the typed word.
struct TNearMissTarget {
    std::string Word;   // OEM, lower case, without a final 's
    std::string Suffix; // "'s" or empty
    std::string SoundCode;
    bool Capitalised = false;
    // The main dictionary's language's, on which the slips are weighed.
    const TKeyboard* Keyboard = &QwertyKeyboard();
};

// The level of a word of a file and whether it is a name only.
struct TWordLevel {
    int Level;
    bool NameOnly;
};

// The most a candidate within `edits` edits and of `level` at most can cost, first letter, name
// and all: a ranking with this ceiling loses none of them, nor any candidate with fewer edits,
// of any level (an edit costs more than the rarest level).
int CostCeiling(int edits, int level);

class TNearMissRanking {
public:
    // `exclusions` (none, or words compared ignoring case) outlives the ranking. Words that cost
    // more than `ceiling` get no place.
    TNearMissRanking(const TNearMissTarget& target, std::size_t capacity,
                     const TStringList* exclusions, int ceiling = std::numeric_limits<int>::max());

    // Offers `word` (not the typed word itself), whose typing costs `typingCost`.
    void Offer(std::string_view word, int typingCost, TWordLevel level);
    // Offers a split pair ("a lot" for alot) of two known words of these levels; only pairs of
    // common words compete with the other candidates.
    void OfferSplit(const std::string& pair, int leftLevel, int rightLevel);

    // Whether a word that begins with `first` and costs at least `typingCost` to type could
    // still get a place.
    bool MayGetPlace(char first, int typingCost) const;
    // Whether a word must be cheap enough to get a place: the ranking is full, or has a ceiling.
    bool HasBar() const { return FRanked.Bar() != std::numeric_limits<int>::max(); }

    const std::vector<TRankedCandidates::TEntry>& Entries() const { return FRanked.Entries(); }

private:
    bool IsExcluded(std::string_view word) const;

    const TNearMissTarget& FTarget;
    TRankedCandidates FRanked;
    const TStringList* FExclusions;
};
