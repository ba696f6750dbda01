#pragma once
// Builds the minimal word graph of a sorted word list: dctbuild writes it out as a .DCT file, and
// the near-miss search makes from it a second graph of every word spelled backwards.
//
// The graph is made of runs, as a .DCT file stores it: a run is the list of letters that may
// follow a prefix, each an edge with its letter, whether a word ends with it, and the run that
// follows. Words come in ascending byte order, each once; a run that no later word can change is
// merged with an equal run met before (same letters, same word ends, same runs below) as soon as
// the list has gone past it, so only the runs along the last word are ever open.

#include "dictionary/DCTFile.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TGraphEdge {
    char Letter;
    bool WordEnd;
    // The run below, or NoRun.
    std::int32_t Target;

    static constexpr std::int32_t NoRun = -1;
};

// The .DCT node of `edge`, given whether it ends its run and where the run below starts (0: none).
TDCTNode NodeOf(const TGraphEdge& edge, bool lastSibling, std::int32_t childStart);

class TWordGraphBuilder {
public:
    // `word` (1 to MaxWordLength letters) comes after every word added before.
    void Add(std::string_view word);

    // Closes the graph; nothing may be added after it. The root run has at least one edge: with
    // no word, one that spells nothing (letter 0, no word end, no run below), as a .DCT file
    // needs a root node.
    void Finish();

    std::int32_t Root() const { return FRoot; }
    std::size_t RunCount() const { return FRuns.size(); }
    std::span<const TGraphEdge> Run(std::int32_t run) const {
        const TRun& r = FRuns[static_cast<std::size_t>(run)];
        return {FEdges.data() + r.First, r.Count};
    }

    // The graph as .DCT nodes: entry 0 unused, the root run at 1, the other runs after it.
    std::vector<TDCTNode> Nodes() const;

private:
    struct TRun {
        std::uint32_t First;
        std::uint32_t Count;
    };
    using TOpenRun = std::vector<TGraphEdge>;

    // Merges the open runs deeper than `depth` and closes them.
    void CloseBelow(std::size_t depth);
    std::int32_t Merge(const TOpenRun& run);
    std::int32_t AddRun(const TOpenRun& run);

    std::string FLast;
    // The open runs along FLast, the root first: FPath[i] holds the letters after i letters.
    std::vector<TOpenRun> FPath = std::vector<TOpenRun>(1);
    std::vector<TRun> FRuns;
    std::vector<TGraphEdge> FEdges;
    // Merged runs by hash of their content.
    std::unordered_multimap<std::uint64_t, std::int32_t> FMerged;
    std::int32_t FRoot = TGraphEdge::NoRun;
};
