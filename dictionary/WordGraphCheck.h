#pragma once
// A check of a whole .DCT word graph, made when morvanel opens its dictionary, so that a damaged
// file is refused before any answer rather than found by the lookup that meets the damage. It
// reads the nodes once in file order and visits each run once: about 0.7 ms for the English
// dictionary's 75,713 nodes (MorvanelToolBench, CheckEnglishWordGraph), which would be a third of
// morvanel's start. So dctindex checks a dictionary before it indexes it, and a dictionary whose
// near-miss index was made for it (HasIndexMadeForIt: its nodes have the checksum the index
// records, some 40 microseconds) is not checked again.

#include "dictionary/DCTFile.h"

// Raises TEDictionaryCorrupt unless every child index lies within the file, every run ends with
// a last sibling before the file does, the root run exists, and no word or prefix is longer
// than MaxWordLength letters (which is also how a cycle shows). Read errors raise EInOutError.
void CheckWordGraph(TDCTFile& file);
