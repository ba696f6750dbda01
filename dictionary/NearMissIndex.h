#pragma once
// The near-miss index beside a .DCT file (ENGLISH.NMI beside ENGLISH.DCT): the two word graphs
// the near-miss search walks (NearMissGraph.h), the graph of the file and the graph of its words
// spelled backwards, laid out as they lie in memory. Building them takes some tens of
// milliseconds, which every first suggestion would pay; dctindex builds them once, when the
// dictionary is built, and a program maps the file when its search first needs the dictionary
// and reads the graphs where they lie, so only the pages a search touches are read at all.
//
// Layout (little-endian; every array starts at a multiple of 8 bytes):
//   0   40  NearMissIndexSignature, a notice padded with zero bytes
//   40  8   TChecksum of every byte after this field
//   48  4   nodes of the .DCT file it was made for
//   52  4   words of that file
//   56  8   TDCTFile::NodeChecksum of that file
//   64  4   graphs: 1 (the file's alone) or 2 (the file's, then the backward one)
//   68  4   0
//   72      the graphs, one after the other, each:
//     0   4   E, entries of the node array (the nodes and an unused entry 0; 0 for no node)
//     4   4   words
//     8   4   flags: 1 numbers its words, 2 runs in ascending byte order (letter sets), 4 word
//             counts in 32 bits
//     12  4   the letters of the root run (TNearMissGraph::RootLetters)
//     16  4   R, the nodes of the root run when the word counts are in 16 bits, else 0
//     20  4   0
//     24  32  the letters the nodes hold: bit b % 8 of byte b / 8 for the letter of byte b
//     56  9 E the nodes (TNearMissGraph::TNode), padded with zero bytes to a multiple of 8
//     then, for a graph that numbers its words, the words before each node in its run:
//             in 16 bits: 4 (R + 1) those of the root run in full, padded, and 2 E all of them
//             in 32 bits: 4 E
//             each padded to a multiple of 8
//
// An index is used only with the very dictionary it was made for, and only whole: a file whose
// signature, sizes or checksum are wrong, or that was made for another dictionary (or an older
// build of this one), is refused with a message that says so, and the search builds the graphs
// in memory as it does for a dictionary without an index. The checksum is what guards the search,
// which trusts the graphs it walks: it finds damage, not a file made to mislead.

#include "dictionary/DCTFile.h"
#include "dictionary/NearMissGraph.h"

#include <optional>
#include <string>
#include <string_view>

// The graphs the near-miss search walks for one dictionary file.
struct TNearMissGraphs {
    TNearMissGraph Forward;
    // None for a dictionary too large to spell backwards (TNearMissGraph::Reversed).
    std::optional<TNearMissGraph> Backward;
};

// The bytes of the index of a dictionary whose graphs these are.
std::string WriteNearMissIndex(const TNearMissGraphs& graphs);

// The graphs stored in the index beside `dictionary`; none when it has no index it may use, and
// `problem` then says why, after the index's name ("ENGLISH.NMI: not found"). Raises what reading
// `dictionary` raises.
std::optional<TNearMissGraphs> OpenNearMissIndex(TDCTFile& dictionary, std::string& problem);

// The graphs of `dictionary`: those of its index, else built in memory (and `problem` says why
// the index was not used; it is empty when it was). Raises TEDictionaryCorrupt when the graph
// must be built and the file is damaged, EInOutError when a read of the dictionary fails.
TNearMissGraphs NearMissGraphsOf(TDCTFile& dictionary, std::string& problem);

// Whether the index beside `dictionary` was made for it, as its header says (the rest of it is
// not read). dctindex indexes only a dictionary whose whole word graph passes CheckWordGraph, so
// a dictionary with an index made for it needs no check of its own when it is opened. Raises what
// reading `dictionary` raises.
bool HasIndexMadeForIt(TDCTFile& dictionary);

// The name of the index of a dictionary file: the same name with the extension ".NMI".
std::string NearMissIndexFileName(std::string_view dictionaryFileName);
