#pragma once
// A small line-by-line Pascal lexer that gives each character of a line a syntax kind. Only
// three flags carry over from one line to the next, so a comment can span lines and a string
// cannot.
//
// Its quirks are relied upon by the line painter, the Pascal-aware buffer and the project
// walker, so they stay:
// - A run of one kind paints from its start to the end of the line; later runs overwrite it.
//   Characters that start no run of their own (blanks, # $ ^ @ - * _ and every byte outside
//   ASCII) therefore keep the kind painted before them.
// - Symbols are looked up one character at a time: := is two symbols, and // is two symbols
//   rather than a comment.
// - The text after a closed comment is an identifier until the next run overwrites it.
// - A string closes at the end of its line whether or not its quote does.

#include "platform/CharSet.h"
#include "review/SyntaxList.h"

#include <array>
#include <string_view>

// The characters of identifiers, numbers and reserved words; the underscore is not one of them.
inline constexpr TCharSet IdentChars =
    DigitChars + TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z');

// Compared with the token lower-cased (ASCII letters only).
inline constexpr std::array<std::string_view, 62> ReservedWords{
    "and",         "as",         "asm",      "array",
    "begin",       "case",       "class",    "const",
    "constructor", "destructor", "div",      "do",
    "downto",      "else",       "end",      "except",
    "exports",     "file",       "finally",  "for",
    "function",    "goto",       "if",       "implementation",
    "in",          "inherited",  "inline",   "initialization",
    "interface",   "is",         "label",    "library",
    "mod",         "nil",        "not",      "object",
    "of",          "or",         "packed",   "private",
    "procedure",   "program",    "property", "public",
    "raise",       "record",     "repeat",   "set",
    "shl",         "shr",        "string",   "then",
    "to",          "try",        "type",     "unit",
    "until",       "uses",       "var",      "while",
    "with",        "xor"};

// The lexer only ever looks up single characters here, so the three two-character entries never
// match.
inline constexpr std::array<std::string_view, 16> SymbolTokens{
    ":=", ";", "(", ")", "[", "]", ":", ",", ".", "+", "=", "/", ">", "<", ">=", "<="};

// The characters of a line that the lexer reads; the rest of a longer line is cut off.
inline constexpr std::size_t LexedLineLength = 255;

// Fills `Node` with the kinds of `Text` and updates the three flags for the next line. Only the
// first 255 characters of a longer line are lexed (and they alone decide the flags), as the
// kinds of a line are held in at most 255 characters. Any byte may occur, NUL included. An empty
// line leaves the flags as they are and `Node.Kinds` null.
void LexLine(std::string_view Text, bool& InBraceComment, bool& InParenComment,
             bool& InStringLiteral, TSyntaxStr& Node);

// What a line leaves open for the next one: the three flags LexLine and AddSyntaxLine carry.
struct TLexState {
    bool InBraceComment = false;
    bool InParenComment = false;
    bool InStringLiteral = false;
    bool operator==(const TLexState&) const = default;
};

// Lexes `Text` into a new node appended to `List`. A list is built by calling this for every
// line in order, the three flags false before the first line and passed along unchanged.
void AddSyntaxLine(bool& InBraceComment, bool& InParenComment, bool& InStringLiteral,
                   std::string_view Text, TSyntaxList& List);
