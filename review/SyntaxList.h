#pragma once
// The syntax states of a loaded file: one node per line, in line order, built once when the file
// is loaded. They are not updated when the text is edited afterwards, so after lines are added
// or removed each line reads the state of the line that had its number at load time.

#include "dictionary/LinkedList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The kinds of one line.
class TSyntaxStr : public TLinkedListNode {
public:
    // KindCount kind characters and a terminating zero; null for an empty line.
    std::unique_ptr<char[]> Kinds;
    std::int32_t KindCount = 0;
};

// Nodes in line order: the node at position n (from 0) belongs to line n + 1. Built by
// AddSyntaxLine, which appends only TSyntaxStr nodes.
//
// Readers ask for lines all over a long file (the buffer of the review window for every quote and
// comment opener, the painter for every line shown), so the list keeps an index of its nodes by
// line, which makes every lookup one step instead of a walk from the head. The operations below
// hide those of TLinkedList and keep the index in step: an append extends it, any other change
// drops it and the next lookup builds it again. A list changed behind their back (through a
// TLinkedList reference) is noticed by its head, tail or count and indexed again.
class TSyntaxList : public TLinkedList {
public:
    void Append(TLinkedListNode* node);
    void Prepend(TLinkedListNode* node);
    void Insert(TLinkedListNode* node, TLinkedListNode* before);
    void Remove(TLinkedListNode* node);
    void Delete(TLinkedListNode* node);
    void Clear();

    // Puts `newCount` new nodes without kinds in place of the `oldCount` nodes of the lines from
    // `first` (from 0), for an edit that replaced those lines; the index stays in step, so that
    // a long list is not walked for it. Every node of the list must be a TSyntaxStr.
    void ReplaceLines(std::int32_t first, std::int32_t oldCount, std::int32_t newCount);

    // The node of line `LineNumber` (from 1); null before the first line, past the last one and
    // for a node that is not a TSyntaxStr.
    const TSyntaxStr* Line(std::int32_t LineNumber) const;
    TSyntaxStr* Line(std::int32_t LineNumber) {
        return const_cast<TSyntaxStr*>(std::as_const(*this).Line(LineNumber));
    }

private:
    bool IndexInStep() const;
    void DropIndex();

    // The node of each line, null where a node is not a TSyntaxStr; valid while IndexInStep.
    mutable std::vector<const TSyntaxStr*> FIndex;
    // Head and tail when the index was last in step, so that a change made around the
    // operations above shows.
    mutable const TLinkedListNode* FIndexedHead = nullptr;
    mutable const TLinkedListNode* FIndexedTail = nullptr;
};

// The syntax states of the file in the review window; null while no file is loaded. Every reader
// tests it first, and tests it again after letting messages be processed: closing the review
// window frees it.
extern std::unique_ptr<TSyntaxList> SyntaxList;

// The check replaced the `OldLength` characters of line `LineNumber` from column `Column` (both
// from 1) with `NewLength` characters of their kind (the word lay inside a string or comment):
// the kinds behind the word move with the text, so that the delimiters after it are read where
// they now stand. The kinds stay cut to 255 characters; nothing changes for a line without a
// node or kinds, or a column beyond its kinds.
void ResizeWordKinds(TSyntaxList& List, std::int32_t LineNumber, std::int32_t Column,
                     std::int32_t OldLength, std::int32_t NewLength);

// The kinds of line `LineNumber` (from 1): empty for an empty line, and 255 skPlain characters
// for a line that has no node (before the first line, past the last one, or a node that is not
// a TSyntaxStr), so that text added after the load is painted plain.
std::string GetLineKinds(std::int32_t LineNumber, const TSyntaxList& List);
