#include "dictionary/EditRows.h"

#include <algorithm>
#include <bit>

template <int MaxEditsT>
TEditRows<MaxEditsT>::TEditRows(std::string_view typed, const TKeyboard& keyboard)
    : FLength(std::min(typed.size(), MaxWordLength)) {
    std::copy_n(typed.begin(), FLength, &FTyped[1]);
    for (std::size_t j = 1; j <= FLength; ++j) {
        FMatches[static_cast<unsigned char>(FTyped[j])] |= TMask{1} << (FLength - j);
        FInsertion[j] = InsertionCost(FTyped[j], FTyped[j - 1], FTyped[j + 1], keyboard);
        FSubstitution[j] = &SubstitutionCosts(FTyped[j], keyboard);
    }
    while (FMatches[static_cast<unsigned char>(FUntyped)] != 0)
        ++FUntyped;
    FRows[0] = {};
    // Row 0: the first j typed letters are j insertions.
    Row(0) = {};
    for (int d = 0; d <= MaxEdits; ++d)
        for (std::size_t j = 0; j <= std::min<std::size_t>(FLength, d); ++j)
            Row(0)[d] |= TMask{1} << (FLength - j);
    // Rows past FLength + MaxEdits are never computed; every cost off the band stays as set here.
    const std::size_t rows = std::min(FLength + MaxEdits, MaxDepth);
    for (std::size_t i = 0; i <= rows; ++i)
        std::fill_n(FCost[i].begin(), FLength + 1, NoCost);
    FCost[0][0] = 0;
    for (std::size_t j = 1; j <= std::min<std::size_t>(FLength, MaxEdits); ++j)
        FCost[0][j] = FCost[0][j - 1] + FInsertion[j];
    FRowMinimum[0] = 0;
}

template <int MaxEditsT>
void TEditRows<MaxEditsT>::SetLetterClasses(const std::array<TClasses, 256>& classes) {
    // Only cells of rows a search can reach are asked for: k from -2 * MaxEdits on.
    const std::size_t used = std::min(ClassCells, FLength + 2 * MaxEdits + 2 * ClassChunk);
    // Cell k (at k + 2 * MaxEdits) has k typed letters left: typed letter FLength - k + 1 comes
    // next. Cells below 1 and above FLength have none.
    std::fill_n(FCellClasses.begin(), used, TClasses{0});
    for (std::size_t k = 1; k <= FLength; ++k)
        FCellClasses[k + 2 * MaxEdits] =
            classes[static_cast<unsigned char>(FTyped[FLength + 1 - k])];
    for (std::size_t from = 0; from + ClassChunk <= used; ++from) {
        auto& after = FClassesAfter[from];
        after[0] = 0;
        for (std::size_t bit = 0, size = 1; bit < ClassChunk; ++bit, size <<= 1)
            for (std::size_t chunk = 0; chunk < size; ++chunk)
                after[size + chunk] = after[chunk] | FCellClasses[from + bit];
    }
}

// The limit holds for cells with fewer than typedLetters - 1 letters done: the second letter of a
// swap that ends past the limit then always has a row to stand on.
template <int MaxEditsT>
void TEditRows<MaxEditsT>::LimitEdits(std::size_t typedLetters, int edits) {
    FLimitedEdits = std::clamp(edits, 0, MaxEdits);
    const std::size_t free = typedLetters > 0 ? typedLetters - 1 : 0;
    FUnlimited = free > FLength ? 0 : (TMask{1} << (FLength - free + 1)) - 1;
    for (int d = FLimitedEdits + 1; d <= MaxEdits; ++d)
        Row(0)[d] &= Row(0)[FLimitedEdits] | FUnlimited;
}

template <int MaxEditsT> int TEditRows<MaxEditsT>::CostOf(std::string_view intended) {
    if (intended.size() > FLength + MaxEdits)
        return NoCost;
    std::copy(intended.begin(), intended.end(), &FIntended[1]);
    FCostDepth = 0;
    return Cost(intended.size());
}

template <int MaxEditsT> void TEditRows<MaxEditsT>::ComputeCosts(std::size_t depth) {
    for (std::size_t i = FCostDepth + 1; i <= depth; ++i) {
        const char letter = FIntended[i];
        const char previous = FIntended[i - 1];
        const std::size_t low = i > MaxEdits ? i - MaxEdits : 0;
        const std::size_t high = std::min(FLength, i + MaxEdits);
        const auto& above = FCost[i - 1];
        auto& row = FCost[i];
        const int deletion = DeletionCost(letter, previous);
        int minimum = NoCost;
        for (std::size_t j = low; j <= high; ++j) {
            int cost = above[j] + deletion;
            if (j > 0) {
                cost = std::min(
                    {cost, above[j - 1] + (*FSubstitution[j])[static_cast<unsigned char>(letter)],
                     row[j - 1] + FInsertion[j]});
                if (i > 1 && j > 1 && letter == FTyped[j - 1] && previous == FTyped[j] &&
                    letter != previous)
                    cost = std::min(cost, FCost[i - 2][j - 2] + TranspositionCost);
            }
            row[j] = std::min(cost, NoCost);
            minimum = std::min(minimum, row[j]);
        }
        FRowMinimum[i] = minimum;
    }
    FCostDepth = std::max(FCostDepth, depth);
}

// A path through the table reaches the last row through every row, except that a swap steps
// over one.
template <int MaxEditsT> int TEditRows<MaxEditsT>::LowerBound(std::size_t depth) {
    ComputeCosts(depth);
    if (depth == 0)
        return FRowMinimum[0];
    return std::min(FRowMinimum[depth], FRowMinimum[depth - 1] + TranspositionCost);
}

template class TEditRows<2>;
template class TEditRows<3>;
