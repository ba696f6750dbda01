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
    if (key.size() >= LikelyMinLength) {
        const auto nearest = FDictionary.NearMissSearch().Nearest(key);
        const int edits = key.size() >= LikelyTwoEditLength ? 2 : 1;
        if (nearest && nearest->Edits <= edits && nearest->Level <= LikelyMaxLevel)
            confidence = TConfidence::LikelyMisspelling;
    }
    FKnown.emplace(std::move(key), confidence);
    return confidence;
}
