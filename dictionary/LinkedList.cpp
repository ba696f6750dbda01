/*
 * Links nodes through their Next pointers and keeps head, tail and count in step at each change.
 * Adding at either end needs no walk, but work in the middle first searches from the head for the
 * predecessor, as nodes hold no back link. Removal and destruction share one unlinking step, whose
 * result tells Delete whether the node belongs to this list.
 */
#include "dictionary/LinkedList.h"

TLinkedList::~TLinkedList() {
    Clear();
}

void TLinkedList::Append(TLinkedListNode* node) {
    if (!node)
        return;
    if (!Head)
        Head = node;
    node->Next = nullptr;
    if (Tail)
        Tail->Next = node;
    Tail = node;
    ++Count;
}

void TLinkedList::Prepend(TLinkedListNode* node) {
    if (!node)
        return;
    node->Next = Head;
    Head = node;
    if (!Tail)
        Tail = node;
    ++Count;
}

void TLinkedList::Insert(TLinkedListNode* node, TLinkedListNode* before) {
    if (!node)
        return;
    if (!before || before == Head) {
        Prepend(node);
        return;
    }
    // The head was handled above, so null here can only mean that `before` is not in this list.
    TLinkedListNode* previous = FindPrevious(before);
    if (!previous) {
        Append(node);
        return;
    }
    previous->Next = node;
    node->Next = before;
    ++Count;
}

bool TLinkedList::Unlink(TLinkedListNode* node) {
    if (!node || !Head)
        return false;
    // The head has no predecessor, so FindPrevious would report it as missing; it needs its own
    // branch. Unlinking a sole node leaves both Head and Tail null.
    if (node == Head) {
        Head = node->Next;
        node->Next = nullptr;
        --Count;
        if (node == Tail)
            Tail = nullptr;
        return true;
    }
    TLinkedListNode* previous = FindPrevious(node);
    if (!previous)
        return false;
    previous->Next = node->Next;
    if (node == Tail)
        Tail = previous;
    node->Next = nullptr;
    --Count;
    return true;
}

void TLinkedList::Remove(TLinkedListNode* node) {
    Unlink(node);
}

void TLinkedList::Delete(TLinkedListNode* node) {
    if (Unlink(node))
        delete node;
}

void TLinkedList::Clear() {
    // Each pass unlinks the head before destroying it, so Head already points to the next node and
    // no pass has to search.
    while (Head)
        Delete(Head);
}

TLinkedListNode* TLinkedList::FindPrevious(const TLinkedListNode* node) const {
    if (!node)
        return nullptr;
    for (TLinkedListNode* p = Head; p; p = p->Next)
        if (p->Next == node)
            return p;
    return nullptr;
}

TLinkedListNode* TLinkedList::Items(std::int32_t index) const {
    if (index < 0 || index >= Count)
        return nullptr;
    if (index == Count - 1)
        return Tail;
    TLinkedListNode* p = Head;
    for (std::int32_t i = 0; i < index; ++i)
        p = p->Next;
    return p;
}

TLinkedListNode* TLinkedList::NextOf(const TLinkedListNode* node) const {
    return node ? node->Next : nullptr;
}
