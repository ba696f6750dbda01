#pragma once
// The edit-distance table between a typed word and the words of a search, one row per letter of
// the intended word, pushed as a walk goes down a word graph (or along one word) and reused by
// every word that shares the prefix.
//
// Two tables are kept: the plain distance (insertions, deletions, substitutions and swaps of
// neighbouring letters, one edit each), which decides what is a candidate, and the weighted cost
// of TypingCosts, which ranks the candidates. A plain row is three bit masks over the typed
// word's positions, one for each number of edits up to MaxEdits, so a push costs a few word
// operations: bit k of mask d is set when all but the last k typed letters are within d edits of
// the intended prefix. Counting from the end lets a row be compared with the lengths of the words
// below a node of the graph. Weighted rows are only computed when a cost is asked for, from the deepest row
// still valid for the prefix, and only within MaxEdits of the diagonal: a cell further off lies on
// no path of MaxEdits edits or fewer.

#include "dictionary/DCTFile.h"
#include "dictionary/TypingCosts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

class TEditRows {
public:
    static constexpr int MaxEdits = 2;
    // What Distance gives for more than MaxEdits edits.
    static constexpr int TooFar = MaxEdits + 1;
    static constexpr int NoCost = 1 << 24;
    // The longest intended word a search can reach: every letter past this is an edit too many.
    static constexpr std::size_t MaxDepth = MaxWordLength + MaxEdits;

    using TMask = std::uint64_t;

    // `typed` is cut to MaxWordLength letters.
    explicit TEditRows(std::string_view typed);

    // Sets letter `depth` (1-based) of the intended word and computes its row from the rows
    // above it. True while some word that begins with these `depth` letters can still end within
    // MaxEdits edits of the typed word; `depth` is at most MaxDepth.
    bool Push(std::size_t depth, char letter) {
        static_assert(MaxEdits == 2, "one line per number of edits");
        const std::size_t i = depth;
        if (i > FLength + MaxEdits)
            return false;
        FIntended[i] = letter;
        FCostDepth = std::min(FCostDepth, i - 1);
        const TMask matches = MatchesOf(letter);
        const TRow& above = FRows[i - 1];
        const TRow& twoUp = FRows[i > 1 ? i - 2 : 0];
        const TMask swaps = i > 1 ? matches >> 1 & MatchesOf(FIntended[i - 1]) : 0;
        // None of the typed letters: i letters left out.
        const TMask noneTyped = TMask{1} << FLength;
        TRow& row = FRows[i];
        // The letter typed right; from a cell an edit below: typed wrong, left out, a letter too
        // many typed, or the second of two letters swapped (two rows up).
        row[0] = above[0] >> 1 & matches;
        row[1] = (above[1] >> 1 & matches) | above[0] >> 1 | above[0] | row[0] >> 1 |
                 (twoUp[0] >> 2 & swaps) | (i <= 1 ? noneTyped : 0);
        row[2] = (above[2] >> 1 & matches) | above[1] >> 1 | above[1] | row[1] >> 1 |
                 (twoUp[1] >> 2 & swaps) | (i <= 2 ? noneTyped : 0);
        return row[2] != 0;
    }

    // Whether the prefix of `depth` letters has an edit to spare somewhere: then every letter may
    // follow it. Otherwise only the letters of Followers may.
    bool HasSpareEdit(std::size_t depth) const { return FRows[depth][MaxEdits - 1] != 0; }
    // The typed letters that may follow a prefix of `depth` letters without an edit to spare, as
    // bits for FollowerLetter; any other letter makes Push false.
    TMask Followers(std::size_t depth) const;
    char FollowerLetter(int bit) const { return FTyped[FLength - static_cast<std::size_t>(bit)]; }

    // Whether a word that ends `r` letters after the first `depth` intended letters, for some bit
    // r of `lengths`, can be within MaxEdits edits of the typed word. Bit 31 stands for 31
    // letters or more.
    bool MayEnd(std::size_t depth, std::uint32_t lengths) const {
        TMask ends = lengths;
        if ((lengths & 0x80000000u) != 0)
            ends |= ~TMask{0} << 31;
        // A word that ends r letters further needs at least |r - k| more edits from a cell with
        // k typed letters left. Neighbouring cells of a row differ by one edit at most, so such
        // a cell within the limit puts the cell with r letters left within it too: that cell
        // alone decides.
        return (FRows[depth][MaxEdits] & ends) != 0;
    }

    // Edits between the typed word and the first `depth` intended letters (TooFar for more than
    // MaxEdits).
    int Distance(std::size_t depth) const;
    // The weighted cost of the same.
    int Cost(std::size_t depth) {
        ComputeCosts(depth);
        return FCost[depth][FLength];
    }
    // The least weighted cost any word that begins with the first `depth` intended letters can
    // have.
    int LowerBound(std::size_t depth);

    std::string_view Typed() const { return {&FTyped[1], FLength}; }
    std::string_view Intended(std::size_t depth) const { return {&FIntended[1], depth}; }

private:
    static constexpr std::size_t Columns = MaxWordLength + 1;

    void ComputeCosts(std::size_t depth);
    TMask MatchesOf(char letter) const { return FMatches[static_cast<unsigned char>(letter)]; }

    std::size_t FLength;
    TMask FAll;
    // 1-based, with a 0 before and after the letters.
    std::array<char, MaxWordLength + 2> FTyped{};
    std::array<char, MaxDepth + 1> FIntended{};
    // Bit k set where the letter is the typed letter with k letters after it.
    std::array<TMask, 256> FMatches{};
    using TRow = std::array<TMask, MaxEdits + 1>;
    std::array<TRow, MaxDepth + 1> FRows{};

    std::array<int, MaxWordLength + 1> FInsertion{};
    std::array<const TSubstitutionRow*, MaxWordLength + 1> FSubstitution{};
    // Rows 0..FCostDepth of FCost belong to the current prefix.
    std::size_t FCostDepth = 0;
    std::array<int, MaxDepth + 1> FRowMinimum{};
    std::array<std::array<int, Columns>, MaxDepth + 1> FCost;
};
