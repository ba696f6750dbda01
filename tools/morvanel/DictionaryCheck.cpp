#include "tools/morvanel/DictionaryCheck.h"

#include "dictionary/DictionaryErrors.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class TGraphCheck {
public:
    explicit TGraphCheck(TDCTFile& file) {
        const auto count = static_cast<std::size_t>(file.NodeCount());
        if (count == 0)
            throw TEDictionaryCorrupt();
        // In file order, so each block is read once.
        FNodes.reserve(count);
        for (std::int32_t index = 1; index <= file.NodeCount(); ++index)
            FNodes.push_back(file.GetNode(index));
        FLetters.assign(count + 1, Unknown);
    }

    void Run() {
        // A run from any index up to the last node with the last-sibling flag ends inside.
        std::int32_t lastEnd = 0;
        for (std::size_t i = 0; i < FNodes.size(); ++i)
            if (TDCTFile::IsLastSibling(FNodes[i]))
                lastEnd = static_cast<std::int32_t>(i + 1);
        for (const TDCTNode node : FNodes)
            if (TDCTFile::ChildIndex(node) > lastEnd)
                throw TEDictionaryCorrupt();
        if (lastEnd == 0)
            throw TEDictionaryCorrupt();
        LettersBelow(1, 0);
    }

private:
    static constexpr std::int8_t Unknown = -1;

    // The most letters a walk spells from the run at `start` down, `depth` letters already above
    // it. A run on the way down is not known yet, so a cycle recurses until it is too deep.
    int LettersBelow(std::int32_t start, int depth) {
        std::int8_t& known = FLetters[static_cast<std::size_t>(start)];
        if (known == Unknown) {
            int most = 0;
            for (std::int32_t index = start;; ++index) {
                const TDCTNode node = FNodes[static_cast<std::size_t>(index - 1)];
                int letters = 1;
                if (const std::int32_t child = TDCTFile::ChildIndex(node); child != 0) {
                    if (depth + 1 >= static_cast<int>(MaxWordLength))
                        throw TEDictionaryCorrupt();
                    letters += LettersBelow(child, depth + 1);
                }
                most = std::max(most, letters);
                if (TDCTFile::IsLastSibling(node))
                    break;
            }
            known = static_cast<std::int8_t>(most);
        }
        if (depth + known > static_cast<int>(MaxWordLength))
            throw TEDictionaryCorrupt();
        return known;
    }

    std::vector<TDCTNode> FNodes;
    std::vector<std::int8_t> FLetters;
};

} // namespace

void CheckWordGraph(TDCTFile& file) {
    TGraphCheck(file).Run();
}
