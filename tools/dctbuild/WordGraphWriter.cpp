#include "tools/dctbuild/WordGraphWriter.h"

#include "dictionary/DCTFile.h"
#include "dictionary/WordGraphBuilder.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <span>
#include <stdexcept>

namespace {

// Places the runs so that a lookup crosses few 512-byte blocks. Each block is filled from a seed
// run: the run itself, then, as long as they fit, the runs below it, heaviest first (the runs
// below which most words end, which most lookups pass). Runs that do not fit become the seeds of
// the next blocks, heaviest first.
std::vector<std::int32_t> LayOut(const TWordGraphBuilder& graph, std::int32_t maxNodes) {
    std::vector<double> weight(graph.RunCount(), -1);
    const std::function<double(int)> weigh = [&](int state) {
        double& w = weight[static_cast<std::size_t>(state)];
        if (w >= 0)
            return w;
        double sum = 0;
        for (const TGraphEdge& edge : graph.Run(state))
            sum += (edge.WordEnd ? 1 : 0) +
                   (edge.Target != TGraphEdge::NoRun ? weigh(edge.Target) : 0);
        return w = sum;
    };
    weigh(graph.Root());
    const auto lighter = [&](int a, int b) {
        return weight[static_cast<std::size_t>(a)] < weight[static_cast<std::size_t>(b)];
    };
    std::vector<std::int32_t> start(graph.RunCount(), 0);
    std::int64_t next = 1;
    std::priority_queue<int, std::vector<int>, decltype(lighter)> seeds(lighter);
    seeds.push(graph.Root());
    while (!seeds.empty()) {
        const int seed = seeds.top();
        seeds.pop();
        if (start[static_cast<std::size_t>(seed)] != 0)
            continue;
        std::priority_queue<int, std::vector<int>, decltype(lighter)> fill(lighter);
        fill.push(seed);
        // The fill ends with the block that holds the seed's last node, or with the block after
        // it when the seed ends exactly at a block's end.
        std::int64_t fillEnd = 0;
        while (!fill.empty()) {
            const int state = fill.top();
            fill.pop();
            if (start[static_cast<std::size_t>(state)] != 0)
                continue;
            const std::span<const TGraphEdge> edges = graph.Run(state);
            const auto size = static_cast<std::int64_t>(edges.size());
            if (fillEnd != 0 && next + size > fillEnd) {
                seeds.push(state);
                continue;
            }
            if (fillEnd == 0) {
                fillEnd = ((next + size - 2) / NodesPerBlock + 1) * NodesPerBlock + 1;
                if (next + size == fillEnd)
                    fillEnd += NodesPerBlock;
            }
            if (next + static_cast<std::int64_t>(edges.size()) - 1 > maxNodes)
                throw std::length_error("The word graph needs more nodes than a .DCT file holds");
            start[static_cast<std::size_t>(state)] = static_cast<std::int32_t>(next);
            next += static_cast<std::int64_t>(edges.size());
            for (const TGraphEdge& edge : edges)
                if (edge.Target != TGraphEdge::NoRun)
                    fill.push(edge.Target);
        }
    }
    return start;
}

void PutNode(std::string& out, TDCTNode node) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>(node >> shift & 0xFF));
}

} // namespace

std::string WriteWordGraph(const std::vector<std::string>& words, TWordGraphSize* size,
                           TWordLetters letters, std::int32_t maxNodes) {
    TWordGraphBuilder graph;
    for (const std::string& word : words)
        graph.Add(word);
    graph.Finish();
    const std::vector<std::int32_t> start = LayOut(graph, maxNodes);

    std::vector<std::int32_t> order; // placed runs by position
    for (std::size_t run = 0; run < start.size(); ++run)
        if (start[run] != 0)
            order.push_back(static_cast<std::int32_t>(run));
    std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return start[static_cast<std::size_t>(a)] < start[static_cast<std::size_t>(b)];
    });

    std::string out(1, '\0');
    out.append(DictionarySignature.begin(), DictionarySignature.end());
    out.resize(DCTHeaderSize, '\0');
    out[DCTLettersOffset] = static_cast<char>(letters);
    std::int64_t nodes = 0;
    for (const std::int32_t run : order) {
        const std::span<const TGraphEdge> edges = graph.Run(run);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const std::int32_t target = edges[i].Target;
            PutNode(
                out,
                NodeOf(edges[i], i + 1 == edges.size(),
                       target == TGraphEdge::NoRun ? 0 : start[static_cast<std::size_t>(target)]));
            ++nodes;
        }
    }
    if (size)
        *size = {nodes, static_cast<std::int64_t>(out.size())};
    return out;
}
