/*
 * Feeds Pascal source lines to LexModernLine and compares the kind given to each character with
 * expectations written by hand. One TModernLexState goes from line to line, so a comment,
 * directive, multi-line string or nesting mode begun on one line decides how the next is read.
 * Lines therefore go in source order, and unrelated texts need a fresh state. The table test sees
 * the kinds through a reduced alphabet; the other two tests look at the state itself and at
 * reserved words, which that alphabet folds into the dot.
 */
#include "review/code/ModernLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The kinds of each line in short: c comment, s string, x directive, . code of any kind.
std::vector<std::string> Shapes(const std::vector<std::string>& lines) {
    // One state serves the whole list, so the lines of a case act as consecutive lines of one
    // source, and the next call starts with nothing open.
    TModernLexState state;
    std::vector<std::string> shapes;
    for (const std::string& line : lines) {
        std::string shape = LexModernLine(line, state);
        for (char& kind : shape)
            if (kind != skComment && kind != skString && kind != skDirective)
                kind = '.';
            else
                kind = kind == skComment ? 'c' : kind == skString ? 's' : 'x';
        shapes.push_back(shape);
    }
    return shapes;
}

struct TLexCase {
    const char* What;
    std::vector<std::string> Lines;
    // One shape for each line, as long as the line itself: `y := 2;` has seven characters and so
    // seven dots.
    std::vector<std::string> Shapes;
};

TEST(ModernLexer, EachConstructHasItsKind) {
    const std::vector<TLexCase> cases = {
        {"a // comment runs to the line's end, and an apostrophe in it opens nothing",
         {"x := 1; // we can't stop", "y := 2;"},
         {"........cccccccccccccccc", "......."}},
        {"a brace in a // comment opens no comment",
         {"// see {TFoo", "y := 2;"},
         {"cccccccccccc", "......."}},
        {"directives are neither comments nor strings",
         {"{$IFDEF MSWINDOWS} x", "(*$R *.DFM*)", "{%MainUnit unit1.pas}"},
         {"xxxxxxxxxxxxxxxxxx..", "xxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxxxx"}},
        {"a directive may span lines", {"{$DEFINE", " X} y"}, {"xxxxxxxx", "xxx.."}},
        {"character codes are string, beside quotes or alone",
         {"s := 'can'#39't';", "c := #$27 + #13#10;"},
         {".....sssssssssss.", ".....ssss...ssssss."}},
        {"a doubled quote stays inside its string", {"s := 'it''s';"}, {".....sssssss."}},
        {"a string left open ends with its line",
         {"s := 'open", "x := 1;"},
         {".....sssss", "......."}},
        {"a multi-line string runs to its closing run, quotes inside it are text",
         {"s := '''", "  it's here", "  ''';"},
         {".....sss", "sssssssssss", "sssss."}},
        {"comments span lines and hold the other kind's closer",
         {"{ start (* ", "still *) }x", "(* a } b", "*)y"},
         {"ccccccccccc", "cccccccccc.", "cccccccc", "cc."}},
        {"without a mode that nests, the first closer ends a comment",
         {"{ a { b } c }"},
         {"ccccccccc...."}},
        {"objfpc mode nests comments of one kind",
         {"{$mode objfpc}", "{ a { b } c } x", "(* a (* b *) c *) x"},
         {"xxxxxxxxxxxxxx", "ccccccccccccc..", "ccccccccccccccccc.."}},
        {"delphi mode turns nesting off again",
         {"{$MODE FPC}", "{$mode delphi}", "{ a { b } c }"},
         {"xxxxxxxxxxx", "xxxxxxxxxxxxxx", "ccccccccc...."}},
        {"the mode switch for nested comments",
         {"{$modeswitch nestedcomments}", "{ { } }"},
         {"xxxxxxxxxxxxxxxxxxxxxxxxxxxx", "ccccccc"}},
    };
    for (const TLexCase& c : cases)
        EXPECT_EQ(Shapes(c.Lines), c.Shapes) << c.What;
}

TEST(ModernLexer, CarriesWhatALineLeavesOpen) {
    TModernLexState state;
    LexModernLine("{ open", state);
    EXPECT_EQ(state.Open, TModernLexState::BraceComment);
    // The assignment runs before the call and yields the state itself, so the line is lexed from a
    // reset state and its result can still be read there.
    LexModernLine("s := '''", state = {});
    EXPECT_EQ(state.Open, TModernLexState::MultiLineString);
    EXPECT_EQ(state.Quotes, 3);
    LexModernLine("s := 'open", state = {});
    // An ordinary string ends with its line, so nothing may be left over that would change how the
    // next line is read.
    EXPECT_EQ(state, TModernLexState{});
}

TEST(ModernLexer, TellsReservedWordsFromIdentifiers) {
    TModernLexState state;
    const std::string kinds = LexModernLine("Begin &begin Result", state);
    EXPECT_EQ(kinds.substr(0, 5), std::string(5, skReserved));
    // The `&` at index 6 makes `&begin` an identifier, and it has the identifier kind itself.
    EXPECT_EQ(kinds.substr(6, 6), std::string(6, skIdentifier));
    EXPECT_EQ(kinds.substr(13), std::string(6, skIdentifier));
    EXPECT_TRUE(IsModernReservedWord("RESOURCESTRING"));
    EXPECT_FALSE(IsModernReservedWord("Result"));
}

} // namespace
