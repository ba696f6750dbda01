#pragma once
// The bounded search of a word graph for the words within Edits edits of a typed word: a walk
// that carries the rows of TEditRows down the graph and leaves a prefix as soon as no word below
// it can end within reach, so it visits only prefixes that can still lead to a candidate.
//
// A run whose prefix has an edit to spare is tested a bit a node, without a branch on each, and
// only the nodes that pass are pushed; below a prefix without an edit to spare the words can only
// go on as the typed word does, and those few ways are followed letter by letter.
//
// The listener hears of each word found, and may stop the walk below a prefix:
//   void Found(TNearMissSearch& search, std::size_t length): the word is Rows().Intended(length)
//   bool MayGetPlace(TNearMissSearch& search, std::size_t depth): whether a word that begins
//       with the first `depth` letters could still be offered

#include "dictionary/EditRows.h"
#include "dictionary/NearMissGraph.h"
#include "dictionary/SuggestList.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

template <int Edits, typename TListener> class TNearMissSearch {
public:
    using TRows = TEditRows<Edits>;
    using TMask = typename TRows::TMask;
    using TLetters = TNearMissGraph::TLetters;

    // `typed` as the graph spells its words, its slips weighed on `keyboard`.
    TNearMissSearch(std::string_view typed, const TKeyboard& keyboard, TListener& listener)
        : FRows(typed, keyboard), FListener(listener) {}

    TRows& Rows() { return FRows; }

    // Walks every word of `graph`. A walk stops after MaxSearchVisits nodes.
    void Walk(const TNearMissGraph& graph) {
        if (Begin(graph))
            WalkRun(1, graph.RootLetters() | FAnyLetter, 0);
    }

    // Walks only the words that begin with `prefix` (not empty).
    void WalkBelow(const TNearMissGraph& graph, std::string_view prefix) {
        if (!Begin(graph))
            return;
        std::int32_t start = 1;
        TLetters letters = graph.RootLetters();
        for (std::size_t depth = 0;; ++depth) {
            const std::int32_t index = FindInRun(start, letters, prefix[depth]);
            if (index == 0)
                return;
            const TNearMissGraph::TNode node = FNodes[index];
            if (depth + 1 == prefix.size()) {
                Enter(index, node, depth);
                return;
            }
            FRows.Push(depth + 1, prefix[depth]);
            FPath[depth] = index;
            start = TDCTFile::ChildIndex(node.Value());
            letters = node.ChildLetters();
            if (start == 0)
                return;
        }
    }

    // The number of the word spelled by the path down to `length` letters, in a graph that
    // numbers its words: the words of the runs before each of its nodes, and the shorter words
    // on the path.
    std::uint32_t WordNumber(std::size_t length) const {
        std::uint32_t number = 0;
        for (std::size_t depth = 0; depth < length; ++depth) {
            number += FGraph->WordsBefore(FPath[depth]);
            if (depth + 1 < length && TDCTFile::IsWordEnd(FNodes[FPath[depth]].Value()))
                ++number;
        }
        return number;
    }

private:
    bool Begin(const TNearMissGraph& graph) {
        FGraph = &graph;
        FNodes = graph.Nodes();
        FVisitsLeft = MaxSearchVisits;
        FLetterSets = graph.HasLetterSets();
        // Without letter sets the letters that may follow a prefix are not known ahead.
        FAnyLetter = FLetterSets ? 0 : ~TLetters{0};
        FRows.SetLetterClasses(graph.LetterClasses());
        return graph.NodeCount() > 0;
    }

    // The run at `start` (with `letters`) below a prefix of `depth` letters. False when the walk
    // has used up its visits.
    bool WalkRun(std::int32_t start, TLetters letters, std::size_t depth) {
        if (!FRows.HasSpareEdit(depth))
            return WalkExactEndings(start, letters, depth);
        const typename TRows::TRunReach run = FRows.RunReach(depth + 1);
        if (run.OthersEnd() && FLetterSets) {
            // Only a few letters can follow: go to their nodes straight away.
            for (TLetters wanted = letters & run.OwnClasses(); wanted != 0; wanted &= wanted - 1) {
                const TLetters bit = wanted & (~wanted + 1);
                for (std::int32_t at = start + TNearMissGraph::CountBits(letters & (bit - 1));;
                     ++at) {
                    const TNearMissGraph::TNode node = FNodes[at];
                    // Letters that share the last bit lie together at the end of the run.
                    if (FGraph->LetterBit(TDCTFile::NodeLetter(node.Value())) != bit)
                        break;
                    --FVisitsLeft;
                    if (run.MayReach(TDCTFile::NodeLetter(node.Value()), node.EndLengths(),
                                     node.ChildLetters()) &&
                        !Enter(at, node, depth))
                        return false;
                    if (TDCTFile::IsLastSibling(node.Value()))
                        break;
                }
            }
            return FVisitsLeft >= 0;
        }
        for (std::int32_t index = start;;) {
            const std::int32_t first = index;
            TMask reaching = 0;
            TMask own = 0;
            bool last = false;
            for (int bit = 0; bit < 64 && !last; ++bit, ++index) {
                const TNearMissGraph::TNode node = FNodes[index];
                reaching |= TMask{run.MayReachLikeOthers(node.EndLengths(),
                                                         node.ChildLetters() | FAnyLetter)}
                            << bit;
                own |= TMask{!run.IsLikeOthers(TDCTFile::NodeLetter(node.Value()))} << bit;
                last = TDCTFile::IsLastSibling(node.Value());
            }
            FVisitsLeft -= index - first;
            if (FVisitsLeft < 0)
                return false;
            // The few letters that make a row of their own.
            reaching &= ~own;
            for (; own != 0; own &= own - 1) {
                const int bit = std::countr_zero(own);
                const TNearMissGraph::TNode node = FNodes[first + bit];
                reaching |= TMask{run.MayReach(TDCTFile::NodeLetter(node.Value()),
                                               node.EndLengths(), node.ChildLetters() | FAnyLetter)}
                            << bit;
            }
            for (; reaching != 0; reaching &= reaching - 1) {
                const std::int32_t at = first + std::countr_zero(reaching);
                if (!Enter(at, FNodes[at], depth))
                    return false;
            }
            if (last)
                return true;
        }
    }

    // The node at `index`, which may follow the first `depth` letters, and the nodes below it.
    bool Enter(std::int32_t index, TNearMissGraph::TNode node, std::size_t depth) {
        const std::size_t length = depth + 1;
        if (!FRows.Push(length, TDCTFile::NodeLetter(node.Value())))
            return true;
        FPath[depth] = index;
        if (TDCTFile::IsWordEnd(node.Value()) && FRows.Distance(length) <= Edits)
            FListener.Found(*this, length);
        const std::int32_t child = TDCTFile::ChildIndex(node.Value());
        if (child == 0 || length >= TRows::MaxDepth || !FListener.MayGetPlace(*this, length))
            return true;
        return WalkRun(child, node.ChildLetters() | FAnyLetter, length);
    }

    // Below a prefix of `depth` letters without an edit to spare: only the words that go on as
    // the rows say, which are followed letter by letter.
    bool WalkExactEndings(std::int32_t start, TLetters letters, std::size_t depth) {
        bool goOn = true;
        FRows.ForEachExactEnding(depth, letters, [&](char first, std::size_t rest) {
            goOn = goOn && FollowEnding(start, letters, depth, first, FRows.Typed().substr(rest));
        });
        return goOn;
    }

    // The word that goes on from the run at `start` below `depth` letters with `first` and then
    // `rest`, if the graph has it.
    bool FollowEnding(std::int32_t start, TLetters letters, std::size_t depth, char first,
                      std::string_view rest) {
        std::size_t length = depth;
        for (char letter = first;; letter = rest[length - depth - 1]) {
            const std::int32_t index = FindInRun(start, letters, letter);
            if (FVisitsLeft < 0)
                return false;
            if (index == 0)
                return true;
            const TNearMissGraph::TNode node = FNodes[index];
            const std::size_t left = rest.size() - (length - depth);
            if (!EndsAt(node.EndLengths(), left))
                return true;
            FPath[length++] = index;
            if (left == 0)
                break;
            start = TDCTFile::ChildIndex(node.Value());
            if (start == 0)
                return true;
            letters = node.ChildLetters();
        }
        for (std::size_t at = depth; at < length; ++at)
            FRows.Push(at + 1, TDCTFile::NodeLetter(FNodes[FPath[at]].Value()));
        if (FRows.Distance(length) <= Edits)
            FListener.Found(*this, length);
        return true;
    }

    // Whether a word ends `left` letters below a node with these end lengths.
    static bool EndsAt(TMask lengths, std::size_t left) { return (lengths >> left & 1) != 0; }

    // The node of `letter` in the run at `start` (with `letters`), 0 when the run lacks it.
    std::int32_t FindInRun(std::int32_t start, TLetters letters, char letter) {
        --FVisitsLeft;
        if (FLetterSets)
            return FGraph->NodeOfLetter(start, letters, letter);
        for (std::int32_t index = start;; ++index) {
            const TDCTNode node = FNodes[index].Value();
            --FVisitsLeft;
            if (TDCTFile::NodeLetter(node) == letter)
                return index;
            if (TDCTFile::IsLastSibling(node))
                return 0;
        }
    }

    TRows FRows;
    TListener& FListener;
    const TNearMissGraph* FGraph = nullptr;
    const TNearMissGraph::TNode* FNodes = nullptr;
    // The node of each letter of the current prefix.
    std::array<std::int32_t, TRows::MaxDepth> FPath{};
    std::int64_t FVisitsLeft = 0;
    bool FLetterSets = false;
    TLetters FAnyLetter = 0;
};
