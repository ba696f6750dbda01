#pragma once
// Writes a .DCT file from a word list: a minimal word graph (words that end alike share their
// endings), letters of a run in byte order, and runs laid out so that a lookup stays within few
// 512-byte blocks.

#include "dictionary/CharSets.h"
#include "dictionary/DCTFile.h"

#include <cstdint>
#include <string>
#include <vector>

struct TWordGraphSize {
    std::int64_t Nodes = 0;
    std::int64_t Bytes = 0;
};

// `words` must be sorted by unsigned byte value, without duplicates or empty words, each at most
// MaxWordLength bytes (what NormaliseWordList gives). An empty list gives a file whose one root
// node spells no word. Raises std::length_error when the graph needs more than `maxNodes` nodes
// (by default all a .DCT file can index). The header tells the reader which `letters` the words
// hold.
std::string WriteWordGraph(const std::vector<std::string>& words, TWordGraphSize* size = nullptr,
                           TWordLetters letters = wlEnglish, std::int32_t maxNodes = MaxNodeCount);
