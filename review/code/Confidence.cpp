#include "review/code/Confidence.h"

#include "dictionary/Dictionary.h"
#include "platform/CharCase.h"

namespace {

// The letters of a word, a final 's (which the search drops) not counted.
std::size_t LettersOf(std::string_view word) {
    return word.size() - (word.ends_with("'s") ? 2 : 0);
}

} // namespace

const std::optional<TNearMisses::TNearestWord>& TConfidenceJudge::NearestOf(std::string_view word) {
    std::string key = LowerCase(word);
    if (const auto known = FNearest.find(key); known != FNearest.end())
        return known->second;
    std::optional<TNearMisses::TNearestWord> nearest;
    const std::size_t letters = LettersOf(key);
    // The farthest and rarest nearest word that any question below can take for a slip, by the
    // word's length: Of's, which IsStrongSlip's and IsSlipOfCommonWord's lie within.
    const TNearMisses::TNearestLimit limit =
        letters < LikelyMinLength       ? TNearMisses::TNearestLimit{1, ShortLikelyMaxLevel}
        : letters < LikelyTwoEditLength ? TNearMisses::TNearestLimit{1, LikelyMaxLevel}
                                        : TNearMisses::TNearestLimit{2, LikelyMaxLevel};
    if (letters >= ShortLikelyMinLength)
        nearest = FDictionary.NearMissSearch().Nearest(key, limit);
    return FNearest.emplace(std::move(key), std::move(nearest)).first->second;
}

TConfidence TConfidenceJudge::Of(std::string_view word) {
    const std::size_t letters = LettersOf(word);
    const auto& nearest = NearestOf(word);
    if (!nearest)
        return TConfidence::UnknownWord;
    const bool shortWord = letters < LikelyMinLength;
    const int edits = shortWord || letters < LikelyTwoEditLength ? 1 : 2;
    const int level = shortWord ? ShortLikelyMaxLevel : LikelyMaxLevel;
    return nearest->Edits <= edits && nearest->Level <= level ? TConfidence::LikelyMisspelling
                                                              : TConfidence::UnknownWord;
}

bool TConfidenceJudge::IsStrongSlip(std::string_view word) {
    return LettersOf(word) >= LikelyMinLength && Of(word) == TConfidence::LikelyMisspelling &&
           NearestOf(word)->Edits <= 1 && NearestOf(word)->Level <= StrongMaxLevel;
}

bool TConfidenceJudge::IsSlipOfCommonWord(std::string_view word) {
    const auto& nearest = NearestOf(word);
    return nearest && nearest->Edits <= 1 && nearest->Level <= ShortLikelyMaxLevel;
}
