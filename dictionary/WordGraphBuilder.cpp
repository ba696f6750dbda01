#include "dictionary/WordGraphBuilder.h"

#include <algorithm>

void TWordGraphBuilder::Add(std::string_view word) {
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(FLast.begin(), FLast.end(), word.begin(), word.end()).first - FLast.begin());
    CloseBelow(common);
    for (std::size_t i = common; i < word.size(); ++i) {
        FPath.back().Edges.push_back({word[i], -1});
        FPath.emplace_back();
    }
    FPath.back().Final = true;
    FLast.assign(word);
}

void TWordGraphBuilder::CloseBelow(std::size_t depth) {
    while (FPath.size() > depth + 1) {
        const std::int32_t merged = Merge(FPath.back());
        FPath.pop_back();
        FPath.back().Edges.back().Target = merged;
    }
}

std::uint64_t TWordGraphBuilder::HashOf(const TEdge* edges, std::size_t count, bool final) const {
    std::uint64_t hash = final ? 0x9E3779B97F4A7C15u : 0x2545F4914F6CDD1Du;
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= static_cast<std::uint64_t>(static_cast<unsigned char>(edges[i].Letter)) << 32 |
                static_cast<std::uint32_t>(edges[i].Target);
        hash *= 0xFF51AFD7ED558CCDu;
        hash ^= hash >> 29;
    }
    return hash;
}

std::int32_t TWordGraphBuilder::Merge(const TOpenState& state) {
    const std::uint64_t hash = HashOf(state.Edges.data(), state.Edges.size(), state.Final);
    const auto [from, to] = FMerged.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        const TState& known = FStates[static_cast<std::size_t>(it->second)];
        if (known.Final == state.Final && known.Count == state.Edges.size() &&
            std::equal(state.Edges.begin(), state.Edges.end(), FEdges.begin() + known.First,
                       [](const TEdge& a, const TEdge& b) {
                           return a.Letter == b.Letter && a.Target == b.Target;
                       }))
            return it->second;
    }
    const auto id = static_cast<std::int32_t>(FStates.size());
    FStates.push_back({static_cast<std::uint32_t>(FEdges.size()),
                       static_cast<std::uint32_t>(state.Edges.size()), state.Final});
    FEdges.insert(FEdges.end(), state.Edges.begin(), state.Edges.end());
    FMerged.emplace(hash, id);
    return id;
}

std::vector<TDCTNode> TWordGraphBuilder::Finish() {
    CloseBelow(0);
    const TOpenState& root = FPath.front();
    if (root.Edges.empty())
        return {};
    // Runs in the order a breadth-first walk from the root meets them.
    std::vector<std::int32_t> runStart(FStates.size(), 0);
    std::vector<std::int32_t> waiting;
    std::int32_t next = 1 + static_cast<std::int32_t>(root.Edges.size());
    const auto place = [&](std::int32_t state) {
        const TState& s = FStates[static_cast<std::size_t>(state)];
        if (s.Count == 0 || runStart[static_cast<std::size_t>(state)] != 0)
            return;
        runStart[static_cast<std::size_t>(state)] = next;
        next += static_cast<std::int32_t>(s.Count);
        waiting.push_back(state);
    };
    for (const TEdge& edge : root.Edges)
        place(edge.Target);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const TState& s = FStates[static_cast<std::size_t>(waiting[i])];
        for (std::uint32_t e = 0; e < s.Count; ++e)
            place(FEdges[s.First + e].Target);
    }
    std::vector<TDCTNode> nodes(1);
    nodes.reserve(static_cast<std::size_t>(next));
    const auto emit = [&](const TEdge* edges, std::size_t count) {
        for (std::size_t e = 0; e < count; ++e) {
            const std::size_t target = static_cast<std::size_t>(edges[e].Target);
            TDCTNode node = static_cast<TDCTNode>(static_cast<unsigned char>(edges[e].Letter))
                                << 24 |
                            static_cast<TDCTNode>(runStart[target]);
            if (FStates[target].Final)
                node |= WordEndFlag;
            if (e + 1 == count)
                node |= LastSiblingFlag;
            nodes.push_back(node);
        }
    };
    emit(root.Edges.data(), root.Edges.size());
    for (const std::int32_t state : waiting) {
        const TState& s = FStates[static_cast<std::size_t>(state)];
        emit(&FEdges[s.First], s.Count);
    }
    return nodes;
}
