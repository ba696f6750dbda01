/*
 * Judges one scanned word by tests that stop at the first hit: the dictionary gets it as passed
 * in, the lists lower-cased, and a word on both lists is replaced, not skipped.
 */
#include "engine/WordAcceptance.h"

#include "platform/CharCase.h"

TWordJudgement JudgeWord(const std::string& word, bool allDigits,
                         const std::function<bool(const std::string&)>& lookupWord,
                         const TStringList& changeFromList, const TStringList& skipAllList) {
    if (word.size() <= 1 || allDigits || lookupWord(word))
        return {wvAccepted, -1};
    const std::string lower = LowerCase(word);
    if (const int pair = changeFromList.IndexOf(lower); pair >= 0)
        return {wvChangeAll, pair};
    if (skipAllList.IndexOf(lower) >= 0)
        return {wvSkipAll, -1};
    return {wvAsk, -1};
}
