/*
 * Keeps the linked list of line nodes and the index over it in agreement. Changes go to the links
 * first and then settle the index: Append extends it, ReplaceLines splices it and the other
 * operations drop it. Line rebuilds a stale index on demand, and GetLineKinds and ResizeWordKinds
 * reach their nodes through it. Because that rebuild writes mutable fields in a const method, even
 * concurrent readers need a lock.
 */
#include "review/SyntaxList.h"

#include "platform/editor/LineSplice.h"
#include "review/SyntaxKinds.h"

#include <algorithm>
#include <cassert>

std::unique_ptr<TSyntaxList> SyntaxList;

bool TSyntaxList::IndexInStep() const {
    // A dropped index, empty with null ends, matches an empty list, so the first Append can extend
    // it at once.
    return FIndex.size() == static_cast<std::size_t>(Count) && FIndexedHead == Head &&
           FIndexedTail == Tail;
}

void TSyntaxList::DropIndex() {
    FIndex.clear();
    FIndexedHead = FIndexedTail = nullptr;
}

void TSyntaxList::Append(TLinkedListNode* node) {
    if (!node)
        return;
    // Asked before the append, which changes the count and tail and would make any index look
    // stale.
    const bool inStep = IndexInStep();
    TLinkedList::Append(node);
    if (!inStep) {
        DropIndex();
        return;
    }
    // A node of another type is entered as null, so that later nodes keep their line positions.
    FIndex.push_back(dynamic_cast<const TSyntaxStr*>(node));
    FIndexedHead = Head;
    FIndexedTail = Tail;
}

void TSyntaxList::Prepend(TLinkedListNode* node) {
    TLinkedList::Prepend(node);
    DropIndex();
}

void TSyntaxList::Insert(TLinkedListNode* node, TLinkedListNode* before) {
    TLinkedList::Insert(node, before);
    DropIndex();
}

void TSyntaxList::Remove(TLinkedListNode* node) {
    TLinkedList::Remove(node);
    // Removing one inner node and inserting another restores count, head and tail, which
    // IndexInStep would accept; dropping the index at each change prevents that.
    DropIndex();
}

void TSyntaxList::Delete(TLinkedListNode* node) {
    TLinkedList::Delete(node);
    DropIndex();
}

void TSyntaxList::Clear() {
    TLinkedList::Clear();
    DropIndex();
}

const TSyntaxStr* TSyntaxList::Line(std::int32_t LineNumber) const {
    // Checked before subtracting, so that no line number can overflow.
    if (LineNumber < 1 || LineNumber > Count)
        return nullptr;
    if (!IndexInStep()) {
        FIndex.clear();
        FIndex.reserve(static_cast<std::size_t>(Count));
        for (const TLinkedListNode* node = Head; node; node = node->Next)
            FIndex.push_back(dynamic_cast<const TSyntaxStr*>(node));
        FIndexedHead = Head;
        FIndexedTail = Tail;
    }
    const auto index = static_cast<std::size_t>(LineNumber - 1);
    return index < FIndex.size() ? FIndex[index] : nullptr;
}

// The replaced range must lie within the list, as only the node types are asserted. With five
// lines, first 1, oldCount 2 and newCount 1, the nodes at 1 and 2 go, one new node links those
// formerly at 0 and 3, and Count becomes 4.
void TSyntaxList::ReplaceLines(std::int32_t first, std::int32_t oldCount, std::int32_t newCount) {
    // Builds the index when it is not in step.
    Line(1);
    assert(std::none_of(FIndex.begin(), FIndex.end(), [](const TSyntaxStr* s) { return !s; }) &&
           "lines are replaced in a list of line nodes only");
    const auto at = static_cast<std::size_t>(first);
    const auto node = [&](std::size_t index) {
        return const_cast<TLinkedListNode*>(static_cast<const TLinkedListNode*>(FIndex[index]));
    };
    // Both neighbours are fetched before the splice, which shifts the positions behind the range.
    TLinkedListNode* before = at > 0 ? node(at - 1) : nullptr;
    TLinkedListNode* after = at + static_cast<std::size_t>(oldCount) < FIndex.size()
                                 ? node(at + static_cast<std::size_t>(oldCount))
                                 : nullptr;
    for (std::size_t line = at; line < at + static_cast<std::size_t>(oldCount); ++line)
        delete node(line);
    // This leaves newCount places at `at`, each filled by the loop below.
    SpliceLines(FIndex, at, static_cast<std::size_t>(oldCount), static_cast<std::size_t>(newCount));
    TLinkedListNode* last = before;
    for (std::size_t line = at; line < at + static_cast<std::size_t>(newCount); ++line) {
        auto* added = new TSyntaxStr;
        FIndex[line] = added;
        (last ? last->Next : Head) = added;
        last = added;
    }
    (last ? last->Next : Head) = after;
    // With nothing after the range, the tail is the last new node, or `before` when none was
    // added; both are null when the list ends up empty.
    if (!after)
        Tail = last;
    Count += newCount - oldCount;
    FIndexedHead = Head;
    FIndexedTail = Tail;
}

std::string GetLineKinds(std::int32_t LineNumber, const TSyntaxList& List) {
    const TSyntaxStr* node = List.Line(LineNumber);
    if (!node)
        return std::string(255, skPlain);
    if (!node->Kinds)
        return {};
    return std::string(node->Kinds.get(), node->KindCount);
}

void ResizeWordKinds(TSyntaxList& List, std::int32_t LineNumber, std::int32_t Column,
                     std::int32_t OldLength, std::int32_t NewLength) {
    TSyntaxStr* node = List.Line(LineNumber);
    if (!node || !node->Kinds || Column < 1 || Column > node->KindCount || OldLength < 0 ||
        NewLength < 0)
        return;
    std::string kinds(node->Kinds.get(), node->KindCount);
    const auto at = static_cast<std::size_t>(Column - 1);
    const char kind = kinds[at];
    // For kinds "yssssy", column 2, old length 3 and new length 5 give "yssssssy". An old length
    // that runs past the end is clipped by replace.
    kinds.replace(at, static_cast<std::size_t>(OldLength), static_cast<std::size_t>(NewLength),
                  kind);
    kinds.resize(std::min<std::size_t>(kinds.size(), 255));
    node->KindCount = static_cast<std::int32_t>(kinds.size());
    node->Kinds.reset();
    // A line left without kinds ends up like an empty one: null Kinds and a count of 0.
    if (kinds.empty())
        return;
    node->Kinds = std::make_unique<char[]>(kinds.size() + 1);
    std::copy(kinds.begin(), kinds.end(), node->Kinds.get());
    node->Kinds[kinds.size()] = '\0';
}
