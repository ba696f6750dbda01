/*
 * Checks the owning, singly linked TLinkedList through a small node type that carries a number and
 * can count its own destruction. Most tests build a list, change it and pass it to Values, which
 * walks from Head and confirms that Count and Tail agree with what the walk found. Ownership is
 * the other theme: Remove hands a node back to the caller alive, while Delete, Clear and the
 * list's destructor destroy it.
 */
#include "dictionary/LinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts destructions so tests can tell Delete/Clear from Remove.
struct TCountedNode : TLinkedListNode {
    // The counter is optional. When given, it must outlive the node, since the destructor writes
    // to it.
    explicit TCountedNode(int value, int* destroyed = nullptr)
        : Value(value), Destroyed(destroyed) {}
    // Overrides the base destructor, so the count also rises when the list deletes a node through
    // a TLinkedListNode pointer.
    ~TCountedNode() override {
        if (Destroyed)
            ++*Destroyed;
    }
    int Value;
    int* Destroyed;
};

// The values from Head to Tail, checking the list's invariants on the way.
std::vector<int> Values(const TLinkedList& list) {
    std::vector<int> values;
    // Trails one step behind the walk, ending on the last node reached, or null for an empty list,
    // which is what Tail must then be.
    const TLinkedListNode* last = nullptr;
    for (const TLinkedListNode* p = list.Head; p; p = p->Next) {
        values.push_back(static_cast<const TCountedNode*>(p)->Value);
        last = p;
    }
    EXPECT_EQ(static_cast<std::int32_t>(values.size()), list.Count);
    EXPECT_EQ(last, list.Tail);
    EXPECT_EQ(list.Head == nullptr, list.Count == 0);
    return values;
}

TEST(LinkedListTest, AppendPrependAndInsertKeepOrder) {
    TLinkedList list;
    auto* two = new TCountedNode(2);
    list.Insert(two, nullptr); // empty list: becomes head and tail
    EXPECT_EQ(list.Head, two);
    EXPECT_EQ(list.Tail, two);
    list.Append(new TCountedNode(4));
    list.Prepend(new TCountedNode(1));
    // The list is 1, 2, 4 at this point; inserting ahead of the tail puts 3 between 2 and 4.
    list.Insert(new TCountedNode(3), list.Tail);
    list.Insert(new TCountedNode(0), list.Head); // ahead of the head is Prepend
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(LinkedListTest, RemoveKeepsInvariants) {
    struct Case {
        const char* name;
        int removed; // value of the node to remove
        std::vector<int> remaining;
    };
    const Case cases[] = {
        {"head", 1, {2, 3}},
        {"inner", 2, {1, 3}},
        {"tail", 3, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the list because the list's destructor still destroys the two remaining
        // nodes and counts them here.
        int destroyed = 0;
        TLinkedList list;
        TCountedNode* target = nullptr;
        for (int v = 1; v <= 3; ++v) {
            auto* node = new TCountedNode(v, &destroyed);
            if (v == c.removed)
                target = node;
            list.Append(node);
        }
        list.Remove(target);
        // The removed node must not keep a link into the list it has left.
        EXPECT_EQ(target->Next, nullptr);
        EXPECT_EQ(Values(list), c.remaining);
        EXPECT_EQ(list.Tail->Next, nullptr);
        EXPECT_EQ(destroyed, 0);
        // After Remove the caller owns the node, so the test has to free it.
        delete target;
    }
}

TEST(LinkedListTest, RemovingTheOnlyNodeEmptiesTheList) {
    TLinkedList list;
    // This node lives on the stack, so it must be out of the list before the list's destructor
    // could try to delete it.
    TCountedNode only(7);
    list.Append(&only);
    list.Remove(&only);
    EXPECT_EQ(list.Head, nullptr);
    EXPECT_EQ(list.Tail, nullptr);
    EXPECT_EQ(list.Count, 0);
}

TEST(LinkedListTest, ForeignNodesAreLeftAlone) {
    int destroyed = 0;
    TLinkedList list;
    list.Append(new TCountedNode(1, &destroyed));
    list.Append(new TCountedNode(2, &destroyed));
    TCountedNode stranger(9, &destroyed);
    list.Remove(&stranger);
    list.Delete(&stranger); // not ours: must not be destroyed
    list.Remove(nullptr);
    list.Delete(nullptr);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(LinkedListTest, InsertAheadOfAForeignNodeAppends) {
    TLinkedList list;
    list.Append(new TCountedNode(1));
    TCountedNode stranger(9);
    // An unknown position does not lose the new node: it goes to the end, and the stranger stays
    // outside.
    list.Insert(new TCountedNode(2), &stranger);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(LinkedListTest, ItemsAndFindPrevious) {
    TLinkedList list;
    for (int v = 0; v < 4; ++v)
        list.Append(new TCountedNode(v));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<TCountedNode*>(list.Items(i))->Value, i);
    EXPECT_EQ(list.Items(3), list.Tail);
    // An index past either end gives null, so 4 and -1 are both valid questions to a list of four.
    EXPECT_EQ(list.Items(4), nullptr);
    EXPECT_EQ(list.Items(-1), nullptr);
    EXPECT_EQ(list.FindPrevious(list.Head), nullptr);
    EXPECT_EQ(list.FindPrevious(list.Tail), list.Items(2));
    EXPECT_EQ(list.NextOf(list.Head), list.Items(1));
    EXPECT_EQ(list.NextOf(nullptr), nullptr);
}

TEST(LinkedListTest, DeleteClearAndDestructorDestroyThroughTheNodesDestructor) {
    int destroyed = 0;
    {
        TLinkedList list;
        for (int v = 0; v < 5; ++v)
            list.Append(new TCountedNode(v, &destroyed));
        list.Delete(list.Items(2));
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 3, 4}));
        list.Clear();
        // One node went through Delete and the other four through Clear, which makes five.
        EXPECT_EQ(destroyed, 5);
        EXPECT_EQ(Values(list), std::vector<int>{});
        // A cleared list can be used again. These two nodes are left for the destructor at the end
        // of the scope, bringing the total to seven.
        list.Append(new TCountedNode(8, &destroyed));
        list.Append(new TCountedNode(9, &destroyed));
    }
    EXPECT_EQ(destroyed, 7);
}

} // namespace
