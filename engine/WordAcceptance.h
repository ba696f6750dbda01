#pragma once
// What the check loop makes of a word the buffer handed out, before it would ask the user about
// it. CheckBuffer decides through this, and so does every check that reports the words instead
// of asking about them, so that both find the same words.

#include "platform/StringList.h"

#include <cstdint>
#include <functional>
#include <string_view>

enum TWordVerdict : std::uint8_t {
    // One letter or none, a number, or a word the dictionaries know: it passes.
    wvAccepted,
    // An earlier Replace All (or the auto-correct list) replaces it without asking.
    wvChangeAll,
    // An earlier Skip All lets it pass.
    wvSkipAll,
    // The user is asked about it.
    wvAsk
};

struct TWordJudgement {
    TWordVerdict Verdict = wvAccepted;
    // For wvChangeAll: the index of the pair in the change lists.
    int ChangeIndex = -1;
};

// `allDigits` is the scanner's FAllDigits for the word. `lookupWord` answers whether the
// dictionaries know a word (the component's LookupWord); it is asked only when the length and
// the digits leave the word open. The change list is searched before the skip list, ignoring
// ASCII case, and its first match wins.
TWordJudgement JudgeWord(std::string_view word, bool allDigits,
                         const std::function<bool(std::string_view)>& lookupWord,
                         const TStringList& changeFromList, const TStringList& skipAllList);
