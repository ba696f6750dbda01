#include "dictionary/NearMissRanking.h"

#include "dictionary/SuggestList.h"
#include "dictionary/TypingCosts.h"
#include "platform/CharCase.h"

#include <algorithm>

namespace {

constexpr int NameCost = 25;
// A space left out costs what any key left out costs.
constexpr int SplitCost = EditCost;
// Words of this level or lower are common enough for a split pair of them to compete.
constexpr int CommonLevel = 20;

// How uncommon a word is, by its SCOWL size level.
int LevelCost(int level) {
    if (level <= 10)
        return 0;
    if (level <= 20)
        return 8;
    if (level <= 35)
        return 20;
    if (level <= 40)
        return 25;
    if (level <= 50)
        return 40;
    if (level <= 55)
        return 50;
    return 60;
}

// Whether `intended` begins with the typed word's first letter, or with its first two swapped.
bool KeepsFirstLetter(std::string_view typed, char first, char second) {
    if (typed.empty() || typed[0] == first)
        return true;
    return typed.size() > 1 && typed[1] == first && typed[0] == second;
}

// What a word that begins with `first` and then `second` costs for a first letter other than the
// typed one: half the penalty when the typed first letter stands for it by a likely slip
// (neighbouring keys, letters of one sound, as the typing costs tell) and the second letters
// agree; a first letter typed too many or left out gets all of it.
int FirstLetterPenalty(std::string_view typed, char first, char second) {
    const bool likelySlip =
        typed.size() > 1 && typed[1] == second && SubstitutionCost(typed[0], first) < EditCost;
    return likelySlip ? FirstLetterCost / 2 : FirstLetterCost;
}

} // namespace

int CostCeiling(int edits, int level) {
    // No edit costs more than a plain one.
    return edits * EditCost + FirstLetterCost + LevelCost(level) + NameCost;
}

TNearMissRanking::TNearMissRanking(const TNearMissTarget& target, std::size_t capacity,
                                   const TStringList* exclusions, int ceiling)
    : FTarget(target), FRanked(capacity, ceiling), FExclusions(exclusions) {}

void TNearMissRanking::Offer(std::string_view word, int typingCost, TWordLevel level) {
    if (word.empty() || word == FTarget.Word)
        return;
    const char second = word.size() > 1 ? word[1] : '\0';
    int cost = typingCost +
               (KeepsFirstLetter(FTarget.Word, word[0], second)
                    ? 0
                    : FirstLetterPenalty(FTarget.Word, word[0], second)) +
               LevelCost(level.Level) + (level.NameOnly && !FTarget.Capitalised ? NameCost : 0);
    if (!FRanked.WouldTake(word, cost - SoundAlikeBonus, level.Level))
        return;
    if (TSuggestList::SoundCode(word, true) == FTarget.SoundCode)
        cost -= SoundAlikeBonus;
    if (!FRanked.WouldTake(word, cost, level.Level) || IsExcluded(word))
        return;
    FRanked.Offer(word, cost, level.Level);
}

void TNearMissRanking::OfferSplit(const std::string& pair, int leftLevel, int rightLevel) {
    if (leftLevel <= CommonLevel && rightLevel <= CommonLevel)
        FRanked.Offer(pair, SplitCost + LevelCost(leftLevel) + LevelCost(rightLevel), rightLevel);
}

bool TNearMissRanking::MayGetPlace(char first, int typingCost) const {
    // The first letter is kept when it is the typed second letter: the two may be swapped.
    const std::string_view typed = FTarget.Word;
    const bool kept = typed.empty() || typed[0] == first || (typed.size() > 1 && typed[1] == first);
    // The least penalty: the word's second letter may be the typed one.
    const int penalty =
        kept ? 0 : FirstLetterPenalty(typed, first, typed.size() > 1 ? typed[1] : '\0');
    return typingCost + penalty - SoundAlikeBonus <= FRanked.Bar();
}

bool TNearMissRanking::IsExcluded(std::string_view word) const {
    if (!FExclusions)
        return false;
    // As IsKnownWord looks it up: without the final 's.
    return std::any_of(FExclusions->begin(), FExclusions->end(),
                       [&](const std::string& excluded) { return SameText(excluded, word); });
}
