#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TSyntaxStr* Node(const std::string& line) {
    auto* node = new TSyntaxStr;
    bool inBrace = false, inParen = false, inString = false;
    LexLine(line, inBrace, inParen, inString, *node);
    return node;
}

// The kinds of every line and of the line after the last, as GetLineKinds reads them.
std::vector<std::string> AllKinds(const TSyntaxList& list) {
    std::vector<std::string> kinds;
    for (std::int32_t line = 1; line <= list.Count + 1; ++line)
        kinds.push_back(GetLineKinds(line, list));
    return kinds;
}

const std::string NoNode(255, skPlain);

} // namespace

// Lookups go through an index of the nodes by line; each change must leave them reading the
// list as it now is, also a change made through the plain list operations.
TEST(SyntaxListTest, LookupsFollowEveryChangeOfTheList) {
    TSyntaxList list;
    list.Append(Node("a"));
    list.Append(Node(";"));
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"i", "y", NoNode}));

    list.Append(Node("1")); // while the index is in use
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"i", "y", "n", NoNode}));

    list.Prepend(Node("{"));
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"c", "i", "y", "n", NoNode}));

    // Two changes that leave the count, the head and the tail as they were.
    list.Delete(list.Items(1));
    list.Insert(Node("'"), list.Tail);
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"c", "y", "s", "n", NoNode}));

    TLinkedList& plain = list;
    plain.Delete(plain.Items(1));
    plain.Append(Node(":"));
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"c", "s", "n", "y", NoNode}));
    plain.Delete(plain.Head);
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"s", "n", "y", NoNode}));

    // A node of another kind reads as a line without a node.
    list.Insert(new TLinkedListNode, list.Tail);
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"s", "n", NoNode, "y", NoNode}));

    list.Clear();
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{NoNode}));
    list.Append(Node(""));
    EXPECT_EQ(AllKinds(list), (std::vector<std::string>{"", NoNode}));
}

TEST(SyntaxListTest, AReplacedWordMovesTheKindsBehindIt) {
    const std::string line = "s := 'teh'; x"; // kinds iiyyysssssyyi
    struct Case {
        const char* Name;
        std::int32_t Line, Column, OldLength, NewLength;
        std::string Kinds;
    } cases[] = {
        {"longer", 1, 7, 3, 5, "iiyyysssssssyyi"},
        {"shorter", 1, 7, 3, 1, "iiyyysssyyi"},
        {"cut to 255", 1, 7, 3, 300, "iiyyys" + std::string(249, skString)},
        {"the whole line gone", 1, 1, 13, 0, ""},
        {"a column past the kinds", 1, 14, 1, 5, "iiyyysssssyyi"},
        {"a line without kinds", 2, 1, 1, 5, ""},
        {"a line without a node", 3, 1, 1, 5, NoNode},
    };
    for (const Case& c : cases) {
        TSyntaxList list;
        list.Append(Node(line));
        list.Append(Node(""));
        ResizeWordKinds(list, c.Line, c.Column, c.OldLength, c.NewLength);
        EXPECT_EQ(GetLineKinds(c.Line, list), c.Kinds) << c.Name;
        if (c.Kinds.empty()) {
            EXPECT_EQ(list.Line(c.Line)->Kinds, nullptr) << c.Name;
        }
    }
}
