#pragma once
// Builds the minimal word graph of a sorted word list, as the nodes of a .DCT file: the near-miss
// search keeps a second graph of every word spelled backwards, made from the dictionary when it
// is first searched.
//
// Words come in ascending byte order, each once; states that no later word can change are merged
// with an equal state met before (same word end, same letters leading to the same states) as soon
// as the list has gone past them, so only the path of the last word is ever open.

#include "dictionary/DCTFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TWordGraphBuilder {
public:
    // `word` (1 to MaxWordLength letters) comes after every word added before.
    void Add(std::string_view word);

    // The graph as .DCT nodes: entry 0 unused, the root run at 1, each run's letters in
    // ascending byte order; empty when no word was added.
    std::vector<TDCTNode> Finish();

private:
    struct TEdge {
        char Letter;
        // A merged state; -1 while the state it leads to is still open.
        std::int32_t Target;
    };
    struct TOpenState {
        std::vector<TEdge> Edges;
        bool Final = false;
    };
    struct TState {
        std::uint32_t First;
        std::uint32_t Count;
        bool Final;
    };

    // Merges the open states deeper than `depth` and closes them.
    void CloseBelow(std::size_t depth);
    std::int32_t Merge(const TOpenState& state);
    std::uint64_t HashOf(const TEdge* edges, std::size_t count, bool final) const;

    std::string FLast;
    // The open states along FLast, the root first.
    std::vector<TOpenState> FPath = std::vector<TOpenState>(1);
    std::vector<TState> FStates;
    std::vector<TEdge> FEdges;
    // Merged states by hash of their content.
    std::unordered_multimap<std::uint64_t, std::int32_t> FMerged;
};
