#include "engine/WordAcceptance.h"

#include "platform/CharCase.h"

#include <algorithm>

namespace {

int IndexIgnoringCase(const TStringList& list, std::string_view word) {
    const auto found = std::find_if(
        list.begin(), list.end(), [&](const std::string& entry) { return SameText(entry, word); });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

TWordJudgement JudgeWord(std::string_view word, bool allDigits,
                         const std::function<bool(std::string_view)>& lookupWord,
                         const TStringList& changeFromList, const TStringList& skipAllList) {
    if (word.size() <= 1 || allDigits || lookupWord(word))
        return {wvAccepted, -1};
    if (const int change = IndexIgnoringCase(changeFromList, word); change >= 0)
        return {wvChangeAll, change};
    if (IndexIgnoringCase(skipAllList, word) >= 0)
        return {wvSkipAll, -1};
    return {wvAsk, -1};
}
