#include "review/code/Confidence.h"

#include "dictionary/Dictionary.h"
#include "dictionary/NearMisses.h"
#include "platform/CharCase.h"

TConfidence TConfidenceJudge::Of(std::string_view word) {
    std::string key(word);
    for (char& c : key)
        c = LowCase(c);
    if (const auto known = FKnown.find(key); known != FKnown.end())
        return known->second;
    TConfidence confidence = TConfidence::UnknownWord;
    // A final 's, which the search drops, makes no word longer.
    const std::size_t letters = key.size() - (key.ends_with("'s") ? 2 : 0);
    if (letters >= ShortLikelyMinLength) {
        const auto nearest = FDictionary.NearMissSearch().Nearest(key);
        const bool shortWord = letters < LikelyMinLength;
        const int edits = shortWord || letters < LikelyTwoEditLength ? 1 : 2;
        const int level = shortWord ? ShortLikelyMaxLevel : LikelyMaxLevel;
        if (nearest && nearest->Edits <= edits && nearest->Level <= level)
            confidence = TConfidence::LikelyMisspelling;
    }
    FKnown.emplace(std::move(key), confidence);
    return confidence;
}

bool TConfidenceJudge::IsSlipOfCommonWord(std::string_view word) {
    std::string key(word);
    for (char& c : key)
        c = LowCase(c);
    if (const auto known = FSlips.find(key); known != FSlips.end())
        return known->second;
    bool slip = false;
    if (key.size() >= ShortLikelyMinLength) {
        const auto nearest = FDictionary.NearMissSearch().Nearest(key);
        slip = nearest && nearest->Edits <= 1 && nearest->Level <= ShortLikelyMaxLevel;
    }
    FSlips.emplace(std::move(key), slip);
    return slip;
}
