#include "dictionary/EditRows.h"

#include <algorithm>

TEditRows::TEditRows(std::string_view typed)
    : FLength(std::min(typed.size(), MaxWordLength)),
      FAll((TMask{1} << (FLength + 1)) - 1) {
    std::copy_n(typed.begin(), FLength, &FTyped[1]);
    for (std::size_t j = 1; j <= FLength; ++j) {
        FMatches[static_cast<unsigned char>(FTyped[j])] |= TMask{1} << (FLength - j);
        FInsertion[j] = InsertionCost(FTyped[j], FTyped[j - 1], FTyped[j + 1]);
        FSubstitution[j] = &SubstitutionCosts(FTyped[j]);
    }
    // Row 0: the first j typed letters are j insertions.
    for (int d = 0; d <= MaxEdits; ++d)
        for (std::size_t j = 0; j <= std::min<std::size_t>(FLength, d); ++j)
            FRows[0][d] |= TMask{1} << (FLength - j);
    // Rows past FLength + MaxEdits are never computed; every cost off the band stays as set here.
    const std::size_t rows = std::min(FLength + MaxEdits, MaxDepth);
    for (std::size_t i = 0; i <= rows; ++i)
        std::fill_n(FCost[i].begin(), FLength + 1, NoCost);
    FCost[0][0] = 0;
    for (std::size_t j = 1; j <= std::min<std::size_t>(FLength, MaxEdits); ++j)
        FCost[0][j] = FCost[0][j - 1] + FInsertion[j];
    FRowMinimum[0] = 0;
}

// A typed letter right after a cell at the limit. (The second letter of a swap that began with a
// cell an edit below needs no bit of its own: that cell puts one at the limit right before it.)
TEditRows::TMask TEditRows::Followers(std::size_t depth) const {
    // Bit FLength would be the letter before the first.
    return FRows[depth][MaxEdits] >> 1 & (FAll >> 1);
}

int TEditRows::Distance(std::size_t depth) const {
    for (int d = 0; d <= MaxEdits; ++d)
        if ((FRows[depth][d] & 1) != 0)
            return d;
    return TooFar;
}

void TEditRows::ComputeCosts(std::size_t depth) {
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
                cost = std::min({cost,
                                 above[j - 1] + (*FSubstitution[j])[static_cast<unsigned char>(letter)],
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
int TEditRows::LowerBound(std::size_t depth) {
    ComputeCosts(depth);
    if (depth == 0)
        return FRowMinimum[0];
    return std::min(FRowMinimum[depth], FRowMinimum[depth - 1] + TranspositionCost);
}
