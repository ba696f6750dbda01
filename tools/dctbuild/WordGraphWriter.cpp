#include "tools/dctbuild/WordGraphWriter.h"

#include "dictionary/DCTFile.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <queue>
#include <stdexcept>
#include <unordered_map>

namespace {

constexpr int NoState = -1;

// A transition of the graph is what a .DCT node stores: a letter, whether a word ends with it,
// and the state (run of transitions) that follows.
struct TEdge {
    char Letter;
    bool WordEnd;
    int Target;
};

struct TState {
    std::vector<TEdge> Edges;
};

// Incremental construction of a minimal acyclic graph from sorted words: only the path of the
// latest word is still open; when the next word leaves it, the states it leaves behind are final
// and are merged with an equal state met before.
class TGraphBuilder {
public:
    TGraphBuilder() { FStates.emplace_back(); }

    void Add(const std::string& word) {
        std::size_t common = 0;
        while (common < word.size() && common < FPrevious.size() &&
               word[common] == FPrevious[common])
            ++common;
        assert(common < word.size() && "words must be sorted and unique");
        Seal(common);
        // FPath[i] is the state reached after i letters of the open word. A word that extends the
        // previous one needs a state after the previous word's last letter.
        FPath.resize(std::min(FPath.size(), common + 1));
        if (FPath.size() == common)
            FPath.push_back(NewChild(FPath[common - 1]));
        for (std::size_t i = common; i < word.size(); ++i) {
            TState& state = FStates[static_cast<std::size_t>(FPath[i])];
            state.Edges.push_back({word[i], i + 1 == word.size(), NoState});
            if (i + 1 < word.size())
                FPath.push_back(NewChild(FPath[i]));
        }
        FPrevious = word;
    }

    // Seals the whole open path; the root is state 0.
    std::vector<TState> Finish() {
        Seal(0);
        return std::move(FStates);
    }

private:
    int NewChild(int parent) {
        const int child = static_cast<int>(FStates.size());
        FStates.emplace_back();
        FStates[static_cast<std::size_t>(parent)].Edges.back().Target = child;
        return child;
    }

    // Seals the open states below depth `depth`, deepest first.
    void Seal(std::size_t depth) {
        for (std::size_t i = FPath.size(); i-- > depth;) {
            auto& edges = FStates[static_cast<std::size_t>(FPath[i])].Edges;
            if (edges.empty()) // the root before the first word
                continue;
            TEdge& edge = edges.back();
            if (edge.Target == NoState)
                continue;
            const std::string key = Key(FStates[static_cast<std::size_t>(edge.Target)]);
            const auto [known, inserted] = FRegister.try_emplace(key, edge.Target);
            if (!inserted) {
                FStates[static_cast<std::size_t>(edge.Target)].Edges.clear();
                edge.Target = known->second;
            }
        }
    }

    static std::string Key(const TState& state) {
        std::string key;
        for (const TEdge& edge : state.Edges) {
            key.push_back(edge.Letter);
            key.push_back(edge.WordEnd ? '1' : '0');
            key.append(reinterpret_cast<const char*>(&edge.Target), sizeof edge.Target);
        }
        return key;
    }

    std::vector<TState> FStates;
    std::unordered_map<std::string, int> FRegister;
    std::vector<int> FPath{0};
    std::string FPrevious;
};

// Places the runs so that a lookup crosses few 512-byte blocks. Each block is filled from a seed
// run: the run itself, then, as long as they fit, the runs below it, heaviest first (the runs
// below which most words end, which most lookups pass). Runs that do not fit become the seeds of
// the next blocks, heaviest first.
std::vector<std::int32_t> LayOut(const std::vector<TState>& states) {
    std::vector<double> weight(states.size(), -1);
    const std::function<double(int)> weigh = [&](int state) {
        double& w = weight[static_cast<std::size_t>(state)];
        if (w >= 0)
            return w;
        double sum = 0;
        for (const TEdge& edge : states[static_cast<std::size_t>(state)].Edges)
            sum += (edge.WordEnd ? 1 : 0) + (edge.Target != NoState ? weigh(edge.Target) : 0);
        return w = sum;
    };
    weigh(0);
    const auto lighter = [&](int a, int b) {
        return weight[static_cast<std::size_t>(a)] < weight[static_cast<std::size_t>(b)];
    };
    std::vector<std::int32_t> start(states.size(), 0);
    std::int64_t next = 1;
    std::priority_queue<int, std::vector<int>, decltype(lighter)> seeds(lighter);
    seeds.push(0);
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
            const auto& edges = states[static_cast<std::size_t>(state)].Edges;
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
            if (next + static_cast<std::int64_t>(edges.size()) - 1 > MaxNodeCount)
                throw std::length_error("The word graph needs more nodes than a .DCT file holds");
            start[static_cast<std::size_t>(state)] = static_cast<std::int32_t>(next);
            next += static_cast<std::int64_t>(edges.size());
            for (const TEdge& edge : edges)
                if (edge.Target != NoState)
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

std::string WriteWordGraph(const std::vector<std::string>& words, TWordGraphSize* size) {
    TGraphBuilder builder;
    for (const std::string& word : words)
        builder.Add(word);
    std::vector<TState> states = builder.Finish();
    if (states[0].Edges.empty()) // the root run needs a node even when no word is stored
        states[0].Edges.push_back({'\0', false, NoState});
    const std::vector<std::int32_t> start = LayOut(states);

    std::vector<std::int32_t> order; // placed states by position
    for (std::size_t s = 0; s < states.size(); ++s)
        if (start[s] != 0)
            order.push_back(static_cast<std::int32_t>(s));
    std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return start[static_cast<std::size_t>(a)] < start[static_cast<std::size_t>(b)];
    });

    std::string out(1, '\0');
    out.append(DictionarySignature.begin(), DictionarySignature.end());
    out.resize(DCTHeaderSize, '\0');
    std::int64_t nodes = 0;
    for (const std::int32_t s : order) {
        const auto& edges = states[static_cast<std::size_t>(s)].Edges;
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const TEdge& edge = edges[i];
            TDCTNode node = static_cast<TDCTNode>(static_cast<unsigned char>(edge.Letter)) << 24;
            if (edge.WordEnd)
                node |= WordEndFlag;
            if (i + 1 == edges.size())
                node |= LastSiblingFlag;
            if (edge.Target != NoState)
                node |= static_cast<TDCTNode>(start[static_cast<std::size_t>(edge.Target)]);
            PutNode(out, node);
            ++nodes;
        }
    }
    if (size)
        *size = {nodes, static_cast<std::int64_t>(out.size())};
    return out;
}
