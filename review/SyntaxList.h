#pragma once
// The syntax states of a loaded file: one node per line, in line order, built once when the file
// is loaded. They are not updated when the text is edited afterwards, so after lines are added
// or removed each line reads the state of the line that had its number at load time.

#include "dictionary/LinkedList.h"

#include <cstdint>
#include <memory>
#include <string>

// The kinds of one line.
class TSyntaxStr : public TLinkedListNode {
public:
    // KindCount kind characters and a terminating zero; null for an empty line.
    std::unique_ptr<char[]> Kinds;
    std::uint8_t KindCount = 0;
};

// Nodes in line order: the node at position n (from 0) belongs to line n + 1. Built by
// AddSyntaxLine, which appends only TSyntaxStr nodes.
class TSyntaxList : public TLinkedList {};

// The syntax states of the file in the review window; null while no file is loaded. Every reader
// tests it first.
extern std::unique_ptr<TSyntaxList> SyntaxList;

// The kinds of line `LineNumber` (from 1): empty for an empty line, and 255 skPlain characters
// for a line that has no node (before the first line, past the last one, or a node that is not
// a TSyntaxStr), so that text added after the load is painted plain.
std::string GetLineKinds(std::int32_t LineNumber, const TSyntaxList& List);
