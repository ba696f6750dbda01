#pragma once
// How sure the code-aware rules are that a word no list knows is a misspelling: likely when the
// near-miss search finds a common word a slip or two away and the word is long enough for that
// to tell (a short unknown word has many words near it, and is as often a name or a code). The
// thresholds were chosen on the tuning part of the real-code corpus (bench/real-code).

#include "review/WordFindings.h"

#include <string>
#include <string_view>
#include <unordered_map>

class TDictionary;

// The word's letters at least, for a likely misspelling.
inline constexpr std::size_t LikelyMinLength = 5;
// The edits to the nearest word at most: one for words shorter than LikelyTwoEditLength, two
// from there on.
inline constexpr std::size_t LikelyTwoEditLength = 8;
// The SCOWL level of the nearest word at most (10 most common ... 60).
inline constexpr int LikelyMaxLevel = 50;

class TConfidenceJudge {
public:
    // `dictionary` outlives this.
    explicit TConfidenceJudge(TDictionary& dictionary) : FDictionary(dictionary) {}

    // The confidence of an unknown word (OEM); the same word is searched once. Raises as the
    // near-miss search does.
    TConfidence Of(std::string_view word);

private:
    TDictionary& FDictionary;
    std::unordered_map<std::string, TConfidence> FKnown;
};
