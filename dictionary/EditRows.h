#pragma once
// The edit-distance table between a typed word and the words of a search, one row per letter of
// the intended word, pushed as a walk goes down a word graph (or along one word) and reused by
// every word that shares the prefix.
//
// Two tables are kept: the plain distance (insertions, deletions, substitutions and swaps of
// neighbouring letters, one edit each), which decides what is a candidate, and the weighted cost
// of TypingCosts, which ranks the candidates. A plain row is one bit mask over the typed word's
// positions for each number of edits up to MaxEdits, so a push costs a few word operations: bit k
// of mask d is set when all but the last k typed letters are within d edits of the intended
// prefix. Counting from the end lets a row be compared with the lengths of the words below a node
// of the graph. Weighted rows are only computed when a cost is asked for, from the deepest row
// still valid for the prefix, and only within MaxEdits of the diagonal: a cell further off lies on
// no path of MaxEdits edits or fewer.

#include "dictionary/DCTFile.h"
#include "dictionary/TypingCosts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

template <int MaxEditsT> class TEditRows {
public:
    static constexpr int MaxEdits = MaxEditsT;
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
        if (depth > FLength + MaxEdits)
            return false;
        FIntended[depth] = letter;
        FCostDepth = std::min(FCostDepth, depth - 1);
        const TRow row = NextRow(depth, letter);
        Row(depth) = row;
        return row[MaxEdits] != 0;
    }

    // Letter classes, for MayReach: each letter gets a set of class bits (a word graph's letter
    // bits, say). Until they are set every letter is of class 1.
    using TClasses = std::uint64_t;
    void SetLetterClasses(const std::array<TClasses, 256>& classes);

private:
    // A letter the typed word lacks (the word is at most MaxWordLength letters).
    static char UntypedLetter(const TEditRows& rows) {
        int letter = 0;
        while (rows.FMatches[static_cast<std::size_t>(letter)] != 0)
            ++letter;
        return static_cast<char>(letter);
    }

    // What a letter would make of row `depth`, as far as TRunReach needs it.
    struct TStep {
        TMask Limit;
        bool Spare;
        // The classes of the letters that may come next without an edit to spare.
        TClasses Next;
    };

public:
    // Which nodes of a run below the first `depth` - 1 intended letters to push, told without
    // pushing them (and without a branch on each): see MayReach.
    class TRunReach {
    public:
        // Whether a word that begins with the prefix and `letter` can be within MaxEdits edits
        // of the typed word, when the words below that letter's node end r letters further for
        // the bits r of `lengths` (see MayEnd; bit 0: the node ends a word) and the letters that
        // may come next are of the classes `next`.
        bool MayReach(char letter, std::uint32_t lengths, TClasses next) const {
            return Reaches(FRows.Step(FDepth, letter), lengths, next);
        }
        // Most letters of a run are no typed letter at all, and all such make the same row: for
        // them this tells the same as MayReach, at less cost.
        bool IsTyped(char letter) const { return FRows.MatchesOf(letter) != 0; }
        bool MayReachUntyped(std::uint32_t lengths, TClasses next) const {
            return Reaches(FUntyped, lengths, next);
        }

    private:
        friend class TEditRows;
        TRunReach(const TEditRows& rows, std::size_t depth)
            : FRows(rows), FDepth(depth), FUntyped(rows.Step(depth, UntypedLetter(rows))) {}

        static bool Reaches(const TStep& step, std::uint32_t lengths, TClasses next) {
            // Without an edit to spare: the word ends here, or the next letter is one that the
            // endings of ForEachExactEnding begin with.
            const bool goesOn =
                step.Spare | ((step.Limit & lengths & 1) != 0) | ((step.Next & next) != 0);
            return ((step.Limit & Ends(lengths)) != 0) & goesOn;
        }

        const TEditRows& FRows;
        std::size_t FDepth;
        TStep FUntyped;
    };
    // The nodes of a run at `depth` (1 <= depth <= MaxDepth).
    TRunReach RunReach(std::size_t depth) const { return TRunReach(*this, depth); }

    // Whether the prefix of `depth` letters has an edit to spare somewhere: then every letter may
    // follow it.
    bool HasSpareEdit(std::size_t depth) const { return Row(depth)[MaxEdits - 1] != 0; }

    // Without an edit to spare, every word below the first `depth` intended letters goes on with
    // the typed word exactly from a cell at the limit, or finishes a swap of two letters begun a
    // letter up and then goes on exactly. Calls visit(first, rest) for each way whose first
    // letter is of the classes `next`: the word goes on with letter `first`, then with the typed
    // letters from `rest` (0-based) to the end.
    template <typename TVisit>
    void ForEachExactEnding(std::size_t depth, TClasses next, TVisit&& visit) const {
        const TMask passing = CellsBefore(depth, next);
        // Bit k: k typed letters left. The cell with none left ends here or nowhere.
        for (TMask cells = Row(depth)[MaxEdits] & passing & ~TMask{1}; cells != 0;
             cells &= cells - 1) {
            const std::size_t done = FLength - static_cast<std::size_t>(std::countr_zero(cells));
            visit(FTyped[done + 1], done + 1);
        }
        // A swap from a cell with `done` typed letters done: this letter was typed letter
        // done + 1 (0-based), so the next one is typed letter done.
        for (TMask cells = Row(depth - 1)[MaxEdits - 1] & MatchesOf(FIntended[depth]) << 2 & passing;
             cells != 0; cells &= cells - 1) {
            const std::size_t done = FLength - static_cast<std::size_t>(std::countr_zero(cells));
            visit(FTyped[done + 1], done + 2);
        }
    }

    // Whether a word that ends `r` letters after the first `depth` intended letters, for some bit
    // r of `lengths`, can be within MaxEdits edits of the typed word. Bit 31 stands for 31
    // letters or more.
    bool MayEnd(std::size_t depth, std::uint32_t lengths) const {
        // A word that ends r letters further needs at least |r - k| more edits from a cell with
        // k typed letters left. Neighbouring cells of a row differ by one edit at most, so such
        // a cell within the limit puts the cell with r letters left within it too: that cell
        // alone decides.
        return (Row(depth)[MaxEdits] & Ends(lengths)) != 0;
    }

    // Edits between the typed word and the first `depth` intended letters (TooFar for more than
    // MaxEdits).
    int Distance(std::size_t depth) const {
        for (int d = 0; d <= MaxEdits; ++d)
            if ((Row(depth)[d] & 1) != 0)
                return d;
        return TooFar;
    }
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

    using TRow = std::array<TMask, MaxEdits + 1>;

    void ComputeCosts(std::size_t depth);
    TMask MatchesOf(char letter) const { return FMatches[static_cast<unsigned char>(letter)]; }
    TStep Step(std::size_t depth, char letter) const {
        if (depth > FLength + MaxEdits)
            return {0, false, 0};
        const TRow row = NextRow(depth, letter);
        const TMask limit = row[MaxEdits];
        // The endings of ForEachExactEnding.
        const TMask followers = (limit & ~TMask{1}) |
                                (Row(depth - 1)[MaxEdits - 1] & MatchesOf(letter) << 2);
        return {limit, row[MaxEdits - 1] != 0, ClassesAt(depth, followers)};
    }

    // Cells with k typed letters left, of a row at `depth` or of the one above it, lie within
    // Window bits from k = FLength - depth - MaxEdits on.
    static constexpr int Window = 2 * MaxEdits + 2;
    static constexpr int ClassChunk = 4;
    static_assert(Window <= 2 * ClassChunk);
    // The classes of the typed letters right after the cells of `cells` (bit k: k letters left).
    TClasses ClassesAt(std::size_t depth, TMask cells) const {
        const std::size_t from = FLength - depth + MaxEdits;
        const TMask window = (cells << 2 * MaxEdits) >> from;
        return FClassesAfter[from][window & 0xF] | FClassesAfter[from + ClassChunk][window >> 4 & 0xF];
    }

    // The cells of a row at `depth` or of the one above it after which comes a typed letter of
    // the classes `next`.
    TMask CellsBefore(std::size_t depth, TClasses next) const {
        const std::size_t from = FLength - depth + MaxEdits;
        TMask window = 0;
        for (int bit = 0; bit < Window; ++bit)
            window |= TMask{(FCellClasses[from + bit] & next) != 0} << bit;
        return (window << from) >> 2 * MaxEdits;
    }

    // Row i of the plain table; row -1 is all zeros (no swap ends before the second letter).
    TRow& Row(std::size_t depth) { return FRows[depth + 1]; }
    const TRow& Row(std::size_t depth) const { return FRows[depth + 1]; }
    static TMask Ends(std::uint32_t lengths) {
        TMask ends = lengths;
        if ((lengths & 0x80000000u) != 0)
            ends |= ~TMask{0} << 31;
        return ends;
    }

    // The row of intended letter `depth` if it were `letter`. Row 0 holds the cell with no typed
    // letter in every mask, so a row's cell for "every intended letter so far left out" comes
    // from the row above like any other.
    TRow NextRow(std::size_t depth, char letter) const {
        const TMask matches = MatchesOf(letter);
        const TRow& above = Row(depth - 1);
        const TRow& twoUp = FRows[depth - 1];
        const TMask swaps = matches >> 1 & MatchesOf(FIntended[depth - 1]);
        TRow row;
        // The letter typed right; from a cell an edit below: typed wrong, left out, a letter too
        // many typed, or the second of two letters swapped (two rows up).
        row[0] = above[0] >> 1 & matches;
        for (int d = 1; d <= MaxEdits; ++d)
            row[d] = (above[d] >> 1 & matches) | above[d - 1] >> 1 | above[d - 1] |
                     row[d - 1] >> 1 | (twoUp[d - 1] >> 2 & swaps);
        return row;
    }

    std::size_t FLength;
    TMask FAll;
    // 1-based, with a 0 before and after the letters.
    std::array<char, MaxWordLength + 2> FTyped{};
    // 1-based; letter 0 matches no typed letter.
    std::array<char, MaxDepth + 1> FIntended{};
    // Bit k set where the letter is the typed letter with k letters after it.
    std::array<TMask, 256> FMatches{};
    // Row i at i + 1, behind the zero row.
    std::array<TRow, MaxDepth + 2> FRows{};

    // Per cell k + 2 * MaxEdits, for each set of the ClassChunk cells from there: the classes of
    // the typed letters after them.
    std::array<std::array<TClasses, 1 << ClassChunk>, MaxWordLength + 4 * MaxEdits + 2 * ClassChunk>
        FClassesAfter{};
    // Per cell k + 2 * MaxEdits: the classes of the typed letter after it.
    std::array<TClasses, MaxWordLength + 4 * MaxEdits + 2 * ClassChunk> FCellClasses{};

    std::array<int, MaxWordLength + 1> FInsertion{};
    std::array<const TSubstitutionRow*, MaxWordLength + 1> FSubstitution{};
    // Rows 0..FCostDepth of FCost belong to the current prefix.
    std::size_t FCostDepth = 0;
    std::array<int, MaxDepth + 1> FRowMinimum{};
    std::array<std::array<int, Columns>, MaxDepth + 1> FCost;
};

extern template class TEditRows<2>;
extern template class TEditRows<3>;
