#pragma once
// What is kept for each line of a text (its characters, its state, what was found in it) follows
// an edit that replaced some lines with others. The items of the lines after the edit move only
// when the count of lines changed, and then once: a keystroke in a long text moves nothing.

#include <cstddef>
#include <vector>

// Puts `newCount` default items in place of the `oldCount` items from `first`.
template <typename TItem>
void SpliceLines(std::vector<TItem>& items, std::size_t first, std::size_t oldCount,
                 std::size_t newCount) {
    const auto at = items.begin() + static_cast<std::ptrdiff_t>(first);
    if (newCount > oldCount)
        items.insert(at + static_cast<std::ptrdiff_t>(oldCount), newCount - oldCount, TItem{});
    else
        items.erase(at + static_cast<std::ptrdiff_t>(newCount),
                    at + static_cast<std::ptrdiff_t>(oldCount));
    for (std::size_t item = first; item < first + newCount; ++item)
        items[item] = TItem{};
}

// The same for states kept at each line's start and after the last line: the states inside the
// `oldCount` lines from `first` (between the one before the first and the one after the last)
// make room for those inside the `newCount` lines. Both counts are at least 1.
template <typename TState>
void SpliceLineStates(std::vector<TState>& states, std::size_t first, std::size_t oldCount,
                      std::size_t newCount) {
    SpliceLines(states, first + 1, oldCount - 1, newCount - 1);
}
