#pragma once
// How sure the code-aware rules are that a word no list knows is a misspelling: likely when the
// near-miss search finds a common word a slip or two away and the word is long enough for that
// to tell (a short unknown word has many words near it, and is as often a name or a code).
//
// What the slip is tells as much as how far it goes. People swap two letters, type one twice,
// type a double one once or leave one out inside a word (recieve, usefull, acurate, separatly);
// code names add a letter at an end (packagea, ecomment, Symbole in German) or change the first,
// which people seldom mistype. The thresholds were chosen on the tuning part of the real-code
// corpus (bench/real-code).

#include "dictionary/NearMisses.h"
#include "review/WordFindings.h"
#include "review/code/ViewHash.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How a word differs from a word one edit away (or more: TwoEdits).
enum class TSlip : std::uint8_t {
    Swapped,      // two neighbouring letters swapped: recieve
    Doubled,      // a letter typed twice: usefull, commmand
    Undoubled,    // a double letter typed once: acurate
    Missing,      // a letter left out before the last: separatly
    Extra,        // a letter added inside: anchestor
    Changed,      // a letter changed inside: Collition
    MissingAtEnd, // the last letter left out: Pointe
    AddedAtEnd,   // a letter added after the last, another than it: packagea, valido
    ChangedAtEnd, // the last letter changed: packagea for packages
    FirstLetter,  // a letter added before the first, or the first left out or changed: ecomment
    TwoEdits,
};

// The slip from `nearest` to `word` (any case); TwoEdits for words further apart.
TSlip SlipOf(std::string_view word, std::string_view nearest);

// Whether the slip is one that people make far more often than code names look like it.
bool IsTypingSlip(TSlip slip);

// The word's letters at least, for a likely misspelling.
inline constexpr std::size_t LikelyMinLength = 5;
// A shorter word of ShortLikelyMinLength letters or more is one when a very common word (of
// this level at most) of as many letters at least is one edit away, not at its first letter
// (teh, fle).
inline constexpr std::size_t ShortLikelyMinLength = 3;
inline constexpr int ShortLikelyMaxLevel = 20;
inline constexpr int StrongMaxLevel = 35;
// A typing slip of a word this common is sure wherever the word stands (SureMinLength letters
// or more).
inline constexpr int SureMaxLevel = 10;
inline constexpr std::size_t SureMinLength = 4;
// The edits to the nearest word at most: one for words shorter than LikelyTwoEditLength, two
// from there on.
inline constexpr std::size_t LikelyTwoEditLength = 7;
// The SCOWL level of the nearest word at most (10 most common ... 60); of a word two edits
// away, TwoEditMaxLevel.
inline constexpr int LikelyMaxLevel = 50;
inline constexpr int TwoEditMaxLevel = 10;
// What a finding must be to be told a likely misspelling rather than an unknown word: a typing
// slip of a word of SureMaxLevel (ConvincingMinLength letters or more) or of StrongMaxLevel
// (ConvincingLongLength or more), or another slip but a letter added at the end of a word of
// SureMaxLevel in a word of ConvincingLongLength letters. Shorter words and rarer ones are as
// often codes and names.
inline constexpr std::size_t ConvincingMinLength = 5;
inline constexpr std::size_t ConvincingLongLength = 7;

class TConfidenceJudge {
public:
    // `dictionary` outlives this.
    explicit TConfidenceJudge(TDictionary& dictionary) : FDictionary(dictionary) {}

    // Whether an unknown word (OEM) is near enough a common word to be reported at all
    // (LikelyMisspelling) or not (UnknownWord); the same word is searched once. Raises as the
    // near-miss search does.
    TConfidence Of(std::string_view word);
    // Whether a word that Of reports is convincing enough to be told a likely misspelling (see
    // ConvincingMinLength).
    bool IsConvincing(std::string_view word);
    // Whether an unknown word (OEM) of LikelyMinLength letters or more is one slip from a common
    // word (of StrongMaxLevel at most), not at either end: what a token that reads as a name or
    // a code must be to be reported.
    bool IsStrongSlip(std::string_view word);
    // Whether a word (OEM) of SureMinLength letters or more is a typing slip of a word of
    // SureMaxLevel: reported where the word stands even when the context reads as code, a name
    // or another language, and even when the project's identifiers hold it.
    bool IsSureSlip(std::string_view word);
    // Whether a word (OEM) is one slip from a word of ShortLikelyMaxLevel, ShortLikelyMinLength
    // letters long or longer: a typing slip, a letter changed inside a word of
    // ConvincingLongLength letters or more (seperator), or the last left out of one of
    // LikelyMinLength (unknow); not a letter put before or after a word, as code names are made.
    // What a word that a vocabulary knows must be in prose to be one of its words misspelt all
    // the same.
    bool IsSlipOfCommonWord(std::string_view word);

private:
    struct TNear {
        TNearMisses::TNearestWord Nearest;
        TSlip Slip = TSlip::TwoEdits;
    };
    // The nearest word of each word searched, or none.
    const std::optional<TNear>& NearestOf(std::string_view word);

    TDictionary& FDictionary;
    TViewMap<std::optional<TNear>> FNearest;
    std::string FFolded;
};
