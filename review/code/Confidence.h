#pragma once
// How sure the code-aware rules are that a word no list knows is a misspelling: likely when the
// near-miss search finds a common word a slip or two away and the word is long enough for that
// to tell (a short unknown word has many words near it, and is as often a name or a code). The
// thresholds were chosen on the tuning part of the real-code corpus (bench/real-code).

#include "dictionary/NearMisses.h"
#include "review/WordFindings.h"

#include <optional>

#include <string>
#include <string_view>
#include <unordered_map>

class TDictionary;

// The word's letters at least, for a likely misspelling.
inline constexpr std::size_t LikelyMinLength = 5;
// A shorter word of ShortLikelyMinLength letters or more is one when a very common word (of
// this level at most) is one edit away (teh, fle).
inline constexpr std::size_t ShortLikelyMinLength = 3;
inline constexpr int ShortLikelyMaxLevel = 20;
inline constexpr int StrongMaxLevel = 35;
// The edits to the nearest word at most: one for words shorter than LikelyTwoEditLength, two
// from there on.
inline constexpr std::size_t LikelyTwoEditLength = 7;
// The SCOWL level of the nearest word at most (10 most common ... 60).
inline constexpr int LikelyMaxLevel = 50;

class TConfidenceJudge {
public:
    // `dictionary` outlives this.
    explicit TConfidenceJudge(TDictionary& dictionary) : FDictionary(dictionary) {}

    // The confidence of an unknown word (OEM); the same word is searched once. Raises as the
    // near-miss search does.
    TConfidence Of(std::string_view word);
    // Whether an unknown word (OEM) of LikelyMinLength letters or more is one slip from a common
    // word (of StrongMaxLevel at most): what a token that reads as a name or a code must be to be
    // reported.
    bool IsStrongSlip(std::string_view word);
    // Whether a word (OEM) that a vocabulary knows is a slip of a very common word all the same:
    // ShortLikelyMinLength letters or more, one edit from a word of ShortLikelyMaxLevel.
    bool IsSlipOfCommonWord(std::string_view word);

private:
    TDictionary& FDictionary;
    // The nearest word of each word searched, or none.
    const std::optional<TNearMisses::TNearestWord>& NearestOf(std::string_view word);

    std::unordered_map<std::string, std::optional<TNearMisses::TNearestWord>> FNearest;
};
