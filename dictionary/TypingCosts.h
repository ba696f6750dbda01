#pragma once
// What a slip of the fingers or of the ear costs, for the near-miss ranking. Costs are in
// hundredths of an ordinary edit: a plain insertion, deletion or substitution costs EditCost; the
// slips people make most often cost less.
//
// - A substitution by a neighbouring key of the language's keyboard (Keyboards.h; QWERTY unless
//   the search is given another), by another vowel, by a letter of
//   the same sound group (c k q, s z c, g j, f v ph, b p, d t, m n, i y) or by the same letter
//   with or without its accent costs less than one by an unrelated letter.
// - Doubling a letter (untill) and undoubling one (ocurred), an extra key next to the one meant,
//   and a missing or extra apostrophe cost less than other insertions and deletions.
// - Swapping two neighbouring letters costs TranspositionCost.
//
// No slip costs more than EditCost: the near-miss search bounds what a word some edits away can
// cost by it (NearMissRanking's CostCeiling).
//
// Letters are OEM bytes as the .DCT files hold them, ASCII letters in lower case.

#include "dictionary/Keyboards.h"

#include <array>
#include <cstdint>

constexpr int EditCost = 100;
constexpr int TranspositionCost = 60;

// The cost of each intended letter standing where it was meant, by the letter typed there: the
// search looks the row of a typed letter up once and reads it for every letter of the graph.
using TSubstitutionRow = std::array<std::uint8_t, 256>;
const TSubstitutionRow& SubstitutionCosts(char typed, const TKeyboard& keyboard = QwertyKeyboard());

// `typed` stands where `intended` was meant.
inline int SubstitutionCost(char typed, char intended,
                            const TKeyboard& keyboard = QwertyKeyboard()) {
    return SubstitutionCosts(typed, keyboard)[static_cast<unsigned char>(intended)];
}

// `intended` is missing after `previous`, the letter before it in the intended word (0 at the
// start).
int DeletionCost(char intended, char previous);

// `typed` was typed between `before` and `after` (0 at either end) and belongs to no letter of
// the intended word.
int InsertionCost(char typed, char before, char after,
                  const TKeyboard& keyboard = QwertyKeyboard());

// The unaccented letter of a small OEM accented letter, or the letter itself.
char BaseLetter(char oem);

// Whether two letters lie side by side on a QWERTY keyboard (in a row, or across the rows), as
// the benchmarks' slips are made.
bool AreNeighbourKeys(char a, char b);
