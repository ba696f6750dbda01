#pragma once
// What the check loop makes of a word the buffer handed out, before it would ask the user about
// it. CheckBuffer decides through this, and so does every check that reports the words instead
// of asking about them, so that both find the same words.

#include "platform/StringList.h"

#include <cstdint>
#include <functional>
#include <string>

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
// the digits leave the word open. Then the word, lower-cased (ASCII only), is looked up in the
// change list, and after it in the skip list, each with its own comparison; the first match
// wins.
TWordJudgement JudgeWord(const std::string& word, bool allDigits,
                         const std::function<bool(const std::string&)>& lookupWord,
                         const TStringList& changeFromList, const TStringList& skipAllList);
