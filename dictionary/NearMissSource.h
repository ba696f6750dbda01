#pragma once
// One dictionary file as the near-miss search reads it: its two word graphs (from the index
// stored beside it, else built in memory) and its word levels, with why either file beside it
// was not used.

#include "dictionary/NearMissIndex.h"
#include "dictionary/NearMissRanking.h"
#include "dictionary/NearMisses.h"
#include "dictionary/WordLevels.h"

#include <optional>
#include <string>

struct TNearMisses::TSource {
    // Raises as NearMissGraphsOf does.
    explicit TSource(TDCTFile& file);

    TWordLevel LevelOf(std::uint32_t wordNumber) const;
    // Whether this is still the source of `file`: the same open file, of the same size.
    bool Matches(const TDCTFile& file) const;

    TDCTFile* File;
    std::string FileName;
    std::string IndexProblem;
    TNearMissGraph Graph;
    // The same words spelled backwards; none for a dictionary too large for one.
    std::optional<TNearMissGraph> Backward;
    std::optional<TWordLevels> Levels;
    std::string LevelsProblem;

private:
    struct TLoaded {
        TNearMissGraphs Graphs;
        std::string IndexProblem;
    };
    static TLoaded Load(TDCTFile& file);
    TSource(TDCTFile& file, TLoaded loaded);
};
