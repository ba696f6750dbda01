#pragma once
// The singly linked list base of the dictionary files, the suggestion list and the syntax states.
// Nodes carry their own data by descending from TLinkedListNode; the list only links them.
//
// Ownership: a node linked into a list belongs to it. `Delete`, `Clear` and the destructor destroy
// nodes through their virtual destructor; `Remove` hands a node back to the caller. Every
// operation that takes a node does nothing (or answers none) for a null node.

#include <cstdint>

class TLinkedListNode {
public:
    TLinkedListNode() = default;
    virtual ~TLinkedListNode() = default;
    TLinkedListNode(const TLinkedListNode&) = delete;
    TLinkedListNode& operator=(const TLinkedListNode&) = delete;

    // The following node; null for the last node and for a node in no list.
    TLinkedListNode* Next = nullptr;
};

class TLinkedList {
public:
    TLinkedList() = default;
    virtual ~TLinkedList();
    TLinkedList(const TLinkedList&) = delete;
    TLinkedList& operator=(const TLinkedList&) = delete;

    // Read these freely; change them only through the operations below, which keep them
    // consistent (Head and Tail null exactly when Count is 0, Tail->Next null).
    TLinkedListNode* Head = nullptr;
    TLinkedListNode* Tail = nullptr;
    std::int32_t Count = 0;

    // Append, Prepend and Insert take ownership of a node that is in no list.
    void Append(TLinkedListNode* node);
    void Prepend(TLinkedListNode* node);
    // Links `node` immediately ahead of `before`; a null `before` or the head prepends. A
    // `before` that is not in this list appends instead, so the node is never left owned but
    // unreachable.
    void Insert(TLinkedListNode* node, TLinkedListNode* before);
    // Unlinks without destroying; a node not in this list is left alone.
    void Remove(TLinkedListNode* node);
    // Unlinks and destroys; a node not in this list is neither unlinked nor destroyed, since the
    // list does not own it.
    void Delete(TLinkedListNode* node);
    void Clear();

    // The node whose Next is `node`; null when none is (which includes `node` being the head).
    TLinkedListNode* FindPrevious(const TLinkedListNode* node) const;
    // The node at a position counted from 0; null outside 0..Count-1. The last position is
    // answered without a walk.
    TLinkedListNode* Items(std::int32_t index) const;
    // Overridable step to the following node.
    virtual TLinkedListNode* NextOf(const TLinkedListNode* node) const;

private:
    // Unlinks `node`; false when it is not in this list.
    bool Unlink(TLinkedListNode* node);
};
