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
    if (letters >= LikelyMinLength) {
        const auto nearest = FDictionary.NearMissSearch().Nearest(key);
        const int edits = letters >= LikelyTwoEditLength ? 2 : 1;
        if (nearest && nearest->Edits <= edits && nearest->Level <= LikelyMaxLevel)
            confidence = TConfidence::LikelyMisspelling;
    }
    FKnown.emplace(std::move(key), confidence);
    return confidence;
}
