#include "dictionary/WordGraphCheck.h"

#include "dictionary/DictionaryErrors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr std::int8_t Unknown = -1;

std::vector<TDCTNode> ReadNodes(TDCTFile& file) {
    const auto count = static_cast<std::size_t>(file.NodeCount());
    std::vector<std::uint8_t> bytes(4 * count);
    if (count == 0 ||
        file.DataFile->ReadAt(DCTHeaderSize, bytes.data(), bytes.size()) != bytes.size())
        throw TEDictionaryCorrupt();
    // Nodes are stored little-endian.
    std::vector<TDCTNode> nodes(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = &bytes[4 * i];
        nodes[i] = static_cast<TDCTNode>(p[0]) | static_cast<TDCTNode>(p[1]) << 8 |
                   static_cast<TDCTNode>(p[2]) << 16 | static_cast<TDCTNode>(p[3]) << 24;
    }
    return nodes;
}

// The most letters a walk spells from the run at `start` down, `depth` letters already above it,
// each run's once found kept in `heights` (whose entry 0, for "no child", is 0). A run on the way
// down is not known yet, so a cycle recurses until it is too deep.
int LettersBelow(const std::vector<TDCTNode>& nodes, std::vector<std::int8_t>& heights,
                 std::size_t start, int depth) {
    int most = 0;
    for (std::size_t index = start;; ++index) {
        const TDCTNode node = nodes[index - 1];
        const auto child = static_cast<std::size_t>(TDCTFile::ChildIndex(node));
        int below = heights[child]; // NOLINT(bugprone-signed-char-misuse): a count, not a letter
        if (below == Unknown) {
            // The walk raises when it descends from a node of MaxWordLength letters.
            if (depth + 1 >= static_cast<int>(MaxWordLength))
                throw TEDictionaryCorrupt();
            below = LettersBelow(nodes, heights, child, depth + 1);
        }
        most = std::max(most, 1 + below);
        if (TDCTFile::IsLastSibling(node))
            break;
    }
    // Also a run known from a shallower visit may be too deep from here.
    if (depth + most > static_cast<int>(MaxWordLength))
        throw TEDictionaryCorrupt();
    heights[start] = static_cast<std::int8_t>(most);
    return most;
}

} // namespace

void CheckWordGraph(TDCTFile& file) {
    const std::vector<TDCTNode> nodes = ReadNodes(file);
    // A run from any index up to the last node with the last-sibling flag ends inside the file.
    std::int32_t lastEnd = 0;
    std::int32_t highestChild = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (TDCTFile::IsLastSibling(nodes[i]))
            lastEnd = static_cast<std::int32_t>(i + 1);
        highestChild = std::max(highestChild, TDCTFile::ChildIndex(nodes[i]));
    }
    if (lastEnd == 0 || highestChild > lastEnd)
        throw TEDictionaryCorrupt();
    std::vector<std::int8_t> heights(nodes.size() + 1, Unknown);
    heights[0] = 0;
    LettersBelow(nodes, heights, 1, 0);
}
