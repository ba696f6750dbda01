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
//
// A search may also be told to allow fewer edits while the first typed letters are being typed
// (LimitEdits): two such searches, one from each end of the words, find between them every word
// within MaxEdits edits, and each visits far fewer prefixes than one search without the limit.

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

    // `typed` is cut to MaxWordLength letters; slips are weighed on `keyboard`.
    explicit TEditRows(std::string_view typed, const TKeyboard& keyboard = QwertyKeyboard());

    // At most `edits` edits (fewer than MaxEdits) while fewer than `typedLetters` typed letters
    // are done: an edit counts as made where the letters it has typed are done. Distance then
    // tells no fewer edits than a word needs, and more where every way to reach it within
    // MaxEdits makes more than `edits` edits over the first `typedLetters` letters. Set before
    // the first Push.
    void LimitEdits(std::size_t typedLetters, int edits);

    // Letter classes, for TRunReach and ForEachExactEnding: each letter gets a set of class bits
    // (a word graph's letter bits, say), by which the search tells which letters may come next
    // below a node. Set them before TRunReach or ForEachExactEnding is used.
    using TClasses = std::uint64_t;
    void SetLetterClasses(const std::array<TClasses, 256>& classes);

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

private:
    // What a letter would make of row `depth`, as far as TRunReach needs it.
    struct TStep {
        // The cells within reach of a word end (see Reach) and those at the limit.
        TMask Reach;
        TMask Limit;
        bool Spare;
        // The classes of the letters that may come next without an edit to spare.
        TClasses Next;
    };

public:
    // Which nodes of a run below the first `depth` - 1 intended letters are worth a push, told
    // without pushing them (and without a branch on each).
    class TRunReach {
    public:
        // Whether a word that begins with the prefix and `letter` can be within MaxEdits edits
        // of the typed word, when the words below that letter's node end r letters further for
        // the bits r of `lengths` (bit 0: the node ends a word) and the letters that may come
        // next are of the classes `next`.
        bool MayReach(char letter, TMask lengths, TClasses next) const {
            return Reaches(FRows.Step(FDepth, letter), lengths, next);
        }
        // Most letters of a run make the row that a letter the typed word lacks makes: for
        // them MayReachLikeOthers tells what MayReach does, at less cost.
        bool IsLikeOthers(char letter) const { return (FRows.MatchesOf(letter) & FTelling) == 0; }
        bool MayReachLikeOthers(TMask lengths, TClasses next) const {
            return Reaches(FOthers, lengths, next);
        }
        // Whether no letter like the others can follow the prefix at all; then only the
        // letters of the classes OwnClasses can.
        bool OthersEnd() const { return FOthers.Reach == 0; }
        TClasses OwnClasses() const { return FOwn; }

    private:
        friend class TEditRows;
        TRunReach(const TEditRows& rows, std::size_t depth)
            : FRows(rows), FDepth(depth),
              // A letter makes its own row only where it is typed right after a cell of the row
              // above, or where it ends a swap begun two rows up.
              FTelling(rows.Row(depth - 1)[MaxEdits] >> 1 | rows.TwoUp(depth)[MaxEdits - 1] >> 1),
              FOthers(rows.Step(depth, rows.FUntyped)),
              FOwn(rows.ClassesAt(depth - 1, rows.Row(depth - 1)[MaxEdits]) |
                   rows.ClassesAt(depth - 1, rows.TwoUp(depth)[MaxEdits - 1])) {}

        static bool Reaches(const TStep& step, TMask lengths, TClasses next) {
            // Without an edit to spare: the word ends here, or the next letter is one that the
            // endings of ForEachExactEnding begin with.
            const bool goesOn =
                step.Spare | ((step.Limit & lengths & 1) != 0) | ((step.Next & next) != 0);
            return ((step.Reach & lengths) != 0) & goesOn;
        }

        const TEditRows& FRows;
        std::size_t FDepth;
        TMask FTelling;
        TStep FOthers;
        TClasses FOwn;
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
        // done + 1 (0-based), so the next one is typed letter done. It ends at the limit, so
        // not where edits are limited.
        for (TMask cells = Row(depth - 1)[MaxEdits - 1] & MatchesOf(FIntended[depth]) << 2 &
                           FUnlimited << 2 & passing;
             cells != 0; cells &= cells - 1) {
            const std::size_t done = FLength - static_cast<std::size_t>(std::countr_zero(cells));
            visit(FTyped[done + 1], done + 2);
        }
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
    // Edits between the typed word and the whole of `intended` (TooFar for more than MaxEdits).
    // The rows then hold `intended`, so Cost(intended.size()) gives its weighted cost.
    int DistanceTo(std::string_view intended) {
        for (std::size_t i = 0; i < intended.size(); ++i)
            if (!Push(i + 1, intended[i]))
                return TooFar;
        return Distance(intended.size());
    }
    // The weighted cost of the typed word for `intended` meant, whatever the plain rows hold;
    // the rows of the current prefix are lost.
    int CostOf(std::string_view intended);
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
    // Row i of the plain table at i + 1, behind a row of zeros: no swap ends before the second
    // letter.
    TRow& Row(std::size_t depth) { return FRows[depth + 1]; }
    const TRow& Row(std::size_t depth) const { return FRows[depth + 1]; }
    const TRow& TwoUp(std::size_t depth) const { return FRows[depth - 1]; }
    // The numbers of typed letters left with which a word may still end within MaxEdits edits:
    // a cell k within d edits allows k +- (MaxEdits - d). (Without a limit on edits that is the
    // row at the limit itself: neighbouring cells differ by one edit at most.)
    static TMask Reach(const TRow& row) {
        TMask reach = row[MaxEdits];
        for (int d = 0; d < MaxEdits; ++d)
            for (int shift = 1; shift <= MaxEdits - d; ++shift)
                reach |= row[d] << shift | row[d] >> shift;
        return reach;
    }

    TStep Step(std::size_t depth, char letter) const {
        if (depth > FLength + MaxEdits)
            return {0, 0, false, 0};
        const TRow row = NextRow(depth, letter);
        // The endings of ForEachExactEnding.
        const TMask swaps = Row(depth - 1)[MaxEdits - 1] & MatchesOf(letter) << 2 & FUnlimited << 2;
        return {Reach(row), row[MaxEdits], row[MaxEdits - 1] != 0,
                ClassesAt(depth, (row[MaxEdits] & ~TMask{1}) | swaps)};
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
        return FClassesAfter[from][window & 0xF] |
               FClassesAfter[from + ClassChunk][window >> 4 & 0xF];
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

    // The row of intended letter `depth` if it were `letter`.
    TRow NextRow(std::size_t depth, char letter) const {
        const TMask matches = MatchesOf(letter);
        const TRow& above = Row(depth - 1);
        const TRow& twoUp = TwoUp(depth);
        const TMask swaps = matches >> 1 & MatchesOf(FIntended[depth - 1]);
        TRow row;
        // The letter typed right; from a cell an edit below: typed wrong, left out, a letter too
        // many typed, or the second of two letters swapped (two rows up).
        row[0] = above[0] >> 1 & matches;
        for (int d = 1; d <= MaxEdits; ++d)
            row[d] = (above[d] >> 1 & matches) | above[d - 1] >> 1 | above[d - 1] |
                     row[d - 1] >> 1 | (twoUp[d - 1] >> 2 & swaps);
        for (int d = FLimitedEdits + 1; d <= MaxEdits; ++d)
            row[d] &= row[FLimitedEdits] | FUnlimited;
        return row;
    }

    std::size_t FLength;
    // 1-based, with a 0 before and after the letters.
    std::array<char, MaxWordLength + 2> FTyped{};
    // 1-based; letter 0 before the first.
    std::array<char, MaxDepth + 1> FIntended{};
    // Bit k set where the letter is the typed letter with k letters after it.
    std::array<TMask, 256> FMatches{};
    // A letter the typed word lacks.
    char FUntyped = 0;
    // The cells where LimitEdits allows every edit, and how many it allows elsewhere.
    TMask FUnlimited = ~TMask{0};
    int FLimitedEdits = MaxEdits;
    // Row i at i + 1, behind the row of zeros.
    std::array<TRow, MaxDepth + 2> FRows;

    // Per cell k + 2 * MaxEdits: the classes of the typed letter after it, and for each set of
    // the ClassChunk cells from there the classes of the letters after them.
    static constexpr std::size_t ClassCells = MaxWordLength + 4 * MaxEdits + 2 * ClassChunk;
    std::array<TClasses, ClassCells> FCellClasses;
    std::array<std::array<TClasses, 1 << ClassChunk>, ClassCells> FClassesAfter;

    std::array<int, MaxWordLength + 1> FInsertion;
    std::array<const TSubstitutionRow*, MaxWordLength + 1> FSubstitution;
    // Rows 0..FCostDepth of FCost belong to the current prefix.
    std::size_t FCostDepth = 0;
    std::array<int, MaxDepth + 1> FRowMinimum;
    std::array<std::array<int, Columns>, MaxDepth + 1> FCost;
};

extern template class TEditRows<2>;
extern template class TEditRows<3>;
