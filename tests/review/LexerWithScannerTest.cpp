// The lexer and the engine's word scanner each test characters against their own character
// sets. This binary links every library, so under the sanitizers (no optimisation, no inlining)
// it shows whether one program still gives each of them its own answers.

#include "engine/PCharBuffer.h"
#include "review/PascalLexer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LexerWithScanner, EachKeepsItsOwnCharacterSet) {
    const std::string line = "begin Caption := 'It''s'; end";

    bool inBrace = false;
    bool inParen = false;
    bool inString = false;
    TSyntaxStr node;
    LexLine(line, inBrace, inParen, inString, node);
    // Reserved words are made of identifier characters; the quote is none of them.
    EXPECT_EQ(std::string(node.Kinds.get()), "rrrrrriiiiiiiiyyysssssssyyrrr");

    // For the scanner the quote is a word character.
    auto buffer = TPCharBuffer::CreateFromText(line.c_str());
    std::vector<std::string> words;
    for (std::string word = buffer->GetNextWord(); !word.empty(); word = buffer->GetNextWord())
        words.push_back(word);
    EXPECT_EQ(words, (std::vector<std::string>{"begin", "Caption", "'It''s'", "end"}));
}
