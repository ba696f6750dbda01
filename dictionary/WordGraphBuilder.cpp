/*
 * Turns a sorted stream of words into a graph with shared endings by comparing each word with the
 * one before it. Add keeps the runs of the last word open in FPath and passes those beyond the
 * common prefix to CloseBelow, which merges them from the deepest up and writes the resulting ids
 * into the edges above. Finish closes what is left and stores the root, which Nodes needs before
 * it can lay the runs out as one array.
 */
#include "dictionary/WordGraphBuilder.h"

#include <algorithm>

namespace {

std::uint64_t HashOf(const std::vector<TGraphEdge>& edges) {
    std::uint64_t hash = 0x9E3779B97F4A7C15u;
    for (const TGraphEdge& edge : edges) {
        // Each field has bits of its own: the target in 0 to 31, the word end at 32, the letter
        // from 40. The unsigned casts keep NoRun or a letter above 127 from spreading sign bits
        // over the others.
        hash ^= static_cast<std::uint64_t>(static_cast<unsigned char>(edge.Letter)) << 40 |
                static_cast<std::uint64_t>(edge.WordEnd) << 32 |
                static_cast<std::uint32_t>(edge.Target);
        hash *= 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 29;
    }
    return hash;
}

bool SameEdge(const TGraphEdge& a, const TGraphEdge& b) {
    return a.Letter == b.Letter && a.WordEnd == b.WordEnd && a.Target == b.Target;
}

} // namespace

TDCTNode NodeOf(const TGraphEdge& edge, bool lastSibling, std::int32_t childStart) {
    // childStart goes in unmasked, so it must stay clear of the flag bits and the letter's top
    // byte.
    TDCTNode node = static_cast<TDCTNode>(static_cast<unsigned char>(edge.Letter)) << 24 |
                    static_cast<TDCTNode>(childStart);
    if (edge.WordEnd)
        node |= WordEndFlag;
    if (lastSibling)
        node |= LastSiblingFlag;
    return node;
}

void TWordGraphBuilder::Add(std::string_view word) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(FLast.begin(), FLast.end(), word.begin(), word.end()).first - FLast.begin());
    // With "cat" added and "cow" next, common is 1: the run holding t is merged, the run holding a
    // stays open and takes o, and a new run takes w.
    CloseBelow(common);
    // A word that goes on where the last one ended needs the run after its last letter.
    if (FPath.size() == common)
        FPath.emplace_back();
    for (std::size_t i = common; i < word.size(); ++i) {
        FPath.back().push_back({word[i], i + 1 == word.size(), TGraphEdge::NoRun});
        if (i + 1 < word.size())
            FPath.emplace_back();
    }
    FLast.assign(word);
}

void TWordGraphBuilder::CloseBelow(std::size_t depth) {
    while (FPath.size() > depth + 1) {
        const std::int32_t merged = Merge(FPath.back());
        FPath.pop_back();
        FPath.back().back().Target = merged;
    }
}

std::int32_t TWordGraphBuilder::Merge(const TOpenRun& run) {
    const std::uint64_t hash = HashOf(run);
    const auto [from, to] = FMerged.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        const TRun& known = FRuns[static_cast<std::size_t>(it->second)];
        // Equal hashes do not prove equal runs. Comparing targets as ids is enough, because the
        // runs below were merged first.
        if (known.Count == run.size() &&
            std::equal(run.begin(), run.end(), FEdges.begin() + known.First, SameEdge))
            return it->second;
    }
    const std::int32_t id = AddRun(run);
    FMerged.emplace(hash, id);
    return id;
}

std::int32_t TWordGraphBuilder::AddRun(const TOpenRun& run) {
    const auto id = static_cast<std::int32_t>(FRuns.size());
    FRuns.push_back(
        {static_cast<std::uint32_t>(FEdges.size()), static_cast<std::uint32_t>(run.size())});
    FEdges.insert(FEdges.end(), run.begin(), run.end());
    return id;
}

void TWordGraphBuilder::Finish() {
    CloseBelow(0);
    if (FPath.front().empty())
        FPath.front().push_back({'\0', false, TGraphEdge::NoRun});
    FRoot = AddRun(FPath.front());
    FPath.clear();
}

std::vector<TDCTNode> TWordGraphBuilder::Nodes() const {
    std::vector<std::int32_t> start(FRuns.size(), 0);
    std::int32_t next = 1;
    const auto place = [&](std::int32_t run) {
        start[static_cast<std::size_t>(run)] = next;
        next += static_cast<std::int32_t>(FRuns[static_cast<std::size_t>(run)].Count);
    };
    // All starts are fixed before a node is written, since edges name runs by id. With a root of 1
    // edge and other runs of 1 and 2, the starts are 1, 2 and 3, and next ends at 5, the array's
    // size.
    place(FRoot);
    for (std::int32_t run = 0; run < static_cast<std::int32_t>(FRuns.size()); ++run)
        if (run != FRoot)
            place(run);
    std::vector<TDCTNode> nodes(static_cast<std::size_t>(next), 0);
    for (std::int32_t run = 0; run < static_cast<std::int32_t>(FRuns.size()); ++run) {
        const std::span<const TGraphEdge> edges = Run(run);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const std::int32_t target = edges[i].Target;
            nodes[static_cast<std::size_t>(start[static_cast<std::size_t>(run)]) + i] =
                NodeOf(edges[i], i + 1 == edges.size(),
                       target == TGraphEdge::NoRun ? 0 : start[static_cast<std::size_t>(target)]);
        }
    }
    return nodes;
}
