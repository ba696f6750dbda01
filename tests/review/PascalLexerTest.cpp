/*
 * Checks the lexer by its visible result: one kind letter for each byte kept, compared with
 * strings written by hand. TBuiltList feeds lines in order to AddSyntaxLine with the same flags
 * and list, so a comment left open on one line changes the kinds of the next. Most tests then read
 * the list back with GetLineKinds, which counts lines from 1; those that look at a node itself
 * call LexLine directly.
 */
#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a list the way the review window does: the flags start false and carry from line to
// line.
struct TBuiltList {
    explicit TBuiltList(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            AddSyntaxLine(InBraceComment, InParenComment, InStringLiteral, line, List);
    }
    TSyntaxList List;
    bool InBraceComment = false;
    bool InParenComment = false;
    bool InStringLiteral = false;
};

struct TLexCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<std::string> Kinds; // one kind string per line
};

// Each kind string is as long as its line. In the first case x gives i, the blank after it repeats
// i, the two signs and the next blank give y, and 1 gives n. The last case passes its length
// because the zero byte would otherwise end the string.
const TLexCase LexCases[] = {
    {"assignment: blanks keep the kind before them", {"x := 1"}, {"iiyyyn"}},
    {"underscore ends a token", {"my_var"}, {"iiirrr"}},
    {"reserved words in any case", {"Begin BEGIN begins"}, {"rrrrrrrrrrrriiiiii"}},
    {"doubled quote stays string", {"'It''s'"}, {"sssssss"}},
    {"string closes at the end of its line", {"s := 'open", "x"}, {"iiyyysssss", "i"}},
    {"a string hides comment openers", {"'(*' {", "x"}, {"sssssc", "c"}},
    {"quote inside a comment opens no string", {"{ it's } x"}, {"ccccccccii"}},
    {"paren opener inside a brace comment", {"{ a (* b } c"}, {"ccccccccccii"}},
    {"brace closer inside a paren comment", {"(* a } b *) x"}, {"cccccccccccii"}},
    {"paren comment spans lines", {"(* open", "still *) end"}, {"ccccccc", "ccccccccirrr"}},
    {"brace comment spans an empty line", {"x { a", "", "b } y"}, {"iiccc", "", "cccii"}},
    {"dollar keeps the kind before it", {"a := $FF"}, {"iiyyyyii"}},
    {"digits then letters", {"12abc"}, {"iiiii"}},
    {"largest 32-bit number", {"2147483647"}, {"nnnnnnnnnn"}},
    {"too large for 32 bits", {"2147483648"}, {"iiiiiiiiii"}},
    {"two slashes are two symbols", {"a // b"}, {"iiyyyi"}},
    {"parenthesis at the end of a line", {"f(", "* x"}, {"iy", "iii"}},
    {"text after a closed comment", {"{c}- x;"}, {"ccciiiy"}},
    {"control and high bytes", {std::string("a\0\x1f\x80\xff", 5)}, {"iiiii"}},
};

TEST(PascalLexerTest, KindsOfLines) {
    for (const TLexCase& test : LexCases) {
        SCOPED_TRACE(test.Name);
        TBuiltList built(test.Lines);
        ASSERT_EQ(built.List.Count, static_cast<std::int32_t>(test.Lines.size()));
        for (std::size_t k = 0; k < test.Lines.size(); ++k)
            EXPECT_EQ(GetLineKinds(static_cast<std::int32_t>(k + 1), built.List), test.Kinds[k])
                << "line " << k + 1 << ": " << test.Lines[k];
        // Holds for the unclosed 'open too: a string ends with its line, so the x on the next line
        // reads i.
        EXPECT_FALSE(built.InStringLiteral);
    }
}

TEST(PascalLexerTest, FlagsCarryOnlyComments) {
    TBuiltList brace({"x { open"});
    EXPECT_TRUE(brace.InBraceComment);
    EXPECT_FALSE(brace.InParenComment);

    TBuiltList paren({"x (* open"});
    EXPECT_TRUE(paren.InParenComment);
    EXPECT_FALSE(paren.InBraceComment);

    // Both comments close on this line and the string does not, yet all three flags must end
    // false.
    TBuiltList closed({"(* a *) { b } 'c"});
    EXPECT_FALSE(closed.InBraceComment || closed.InParenComment || closed.InStringLiteral);
}

TEST(PascalLexerTest, EmptyLineHasNoKindsAndLeavesFlags) {
    TSyntaxStr node;
    bool inBrace = true;
    bool inParen = false;
    bool inString = true;
    // An empty line leaves the flags as they came, even the string flag, which a non-empty line
    // clears.
    LexLine("", inBrace, inParen, inString, node);
    EXPECT_EQ(node.KindCount, 0);
    EXPECT_EQ(node.Kinds, nullptr);
    EXPECT_TRUE(inBrace);
    EXPECT_TRUE(inString);

    // The empty line still gets a node, so the result is empty and not the 255 plain kinds of a
    // line without one.
    TBuiltList built({""});
    EXPECT_EQ(GetLineKinds(1, built.List), "");
}

TEST(PascalLexerTest, KindsAreZeroTerminated) {
    TSyntaxStr node;
    bool inBrace = false, inParen = false, inString = false;
    LexLine("a;", inBrace, inParen, inString, node);
    ASSERT_NE(node.Kinds, nullptr);
    EXPECT_EQ(node.KindCount, 2);
    EXPECT_STREQ(node.Kinds.get(), "iy");
}

TEST(PascalLexerTest, LinesWithoutNodeReadAsPlain) {
    TBuiltList built({"x", "y"});
    const std::string plain(255, skPlain);
    EXPECT_EQ(GetLineKinds(3, built.List), plain);
    EXPECT_EQ(GetLineKinds(0, built.List), plain);
    // INT32_MIN is the value from which taking 1, to turn a line number into an index, would
    // overflow.
    EXPECT_EQ(GetLineKinds(INT32_MIN, built.List), plain);
    EXPECT_EQ(GetLineKinds(2, built.List), "i");
}

TEST(PascalLexerTest, LongLinesAreCutTo255) {
    // The brace past the cut must not open a comment for the next line.
    TBuiltList built({std::string(255, 'a') + "{ x", "y"});
    EXPECT_EQ(GetLineKinds(1, built.List), std::string(255, skIdentifier));
    EXPECT_FALSE(built.InBraceComment);
    EXPECT_EQ(GetLineKinds(2, built.List), "i");

    // Here the brace is byte 255, the last one kept, so it still counts and opens a comment.
    TBuiltList full({std::string(254, ' ') + "{"});
    EXPECT_EQ(GetLineKinds(1, full.List), std::string(254, skIdentifier) + "c");
    EXPECT_TRUE(full.InBraceComment);
}

} // namespace
