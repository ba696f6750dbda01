#pragma once
// The lexer of the Pascal people write today (Delphi 2 and later, Free Pascal and Lazarus), for
// the code-aware rules; the add-in keeps the 16-bit lexer of the original (PascalLexer.h). It
// gives each character of a line a syntax kind, reads every line whole, and carries what a line
// leaves open to the next in TModernLexState:
// - `//` starts a comment to the end of its line;
// - `{$...}` and `(*$...*)` are compiler directives (skDirective), neither comments nor strings;
//   so are the Lazarus IDE's `{%...}`;
// - a character code (`#13`, `#$27`) is string (skString), as a quoted piece is: one string
//   literal is its pieces side by side;
// - a quote run of three or more (an odd number) that ends its line opens a multi-line string,
//   which runs to the line that starts with the same run;
// - a comment of one kind opened inside another of that kind nests where the file's mode says
//   so (`{$mode objfpc}`, `{$mode fpc}`, `{$modeswitch nestedcomments}`), as Free Pascal nests
//   them; `{$mode delphi}` and the others turn nesting off. A file says nothing, so nothing
//   nests: code written for Delphi often holds a stray brace inside a comment.
// A string left open at the end of its line ends there, as the compilers end it.

#include "review/SyntaxKinds.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Compiler directives; every character from the opening brace to the closing one.
inline constexpr char skDirective = 'x';

// Reserved words of Delphi and Free Pascal, compared lower-cased (ASCII letters only).
inline constexpr auto ModernReservedWords = std::to_array<std::string_view>({"and",
                                                                             "array",
                                                                             "as",
                                                                             "asm",
                                                                             "begin",
                                                                             "case",
                                                                             "class",
                                                                             "const",
                                                                             "constructor",
                                                                             "destructor",
                                                                             "dispinterface",
                                                                             "div",
                                                                             "do",
                                                                             "downto",
                                                                             "else",
                                                                             "end",
                                                                             "except",
                                                                             "exports",
                                                                             "file",
                                                                             "finalization",
                                                                             "finally",
                                                                             "for",
                                                                             "function",
                                                                             "generic",
                                                                             "goto",
                                                                             "if",
                                                                             "implementation",
                                                                             "in",
                                                                             "inherited",
                                                                             "initialization",
                                                                             "inline",
                                                                             "interface",
                                                                             "is",
                                                                             "label",
                                                                             "library",
                                                                             "mod",
                                                                             "nil",
                                                                             "not",
                                                                             "object",
                                                                             "of",
                                                                             "on",
                                                                             "operator",
                                                                             "or",
                                                                             "out",
                                                                             "packed",
                                                                             "private",
                                                                             "procedure",
                                                                             "program",
                                                                             "property",
                                                                             "protected",
                                                                             "public",
                                                                             "published",
                                                                             "raise",
                                                                             "record",
                                                                             "repeat",
                                                                             "resourcestring",
                                                                             "self",
                                                                             "set",
                                                                             "shl",
                                                                             "shr",
                                                                             "specialize",
                                                                             "strict",
                                                                             "string",
                                                                             "then",
                                                                             "threadvar",
                                                                             "to",
                                                                             "try",
                                                                             "type",
                                                                             "unit",
                                                                             "until",
                                                                             "uses",
                                                                             "var",
                                                                             "while",
                                                                             "with",
                                                                             "xor"});

struct TModernLexState {
    enum TOpen : std::uint8_t {
        None,
        BraceComment,
        ParenComment,
        BraceDirective,
        ParenDirective,
        MultiLineString
    };
    TOpen Open = None;
    // Comments open inside the outermost one, where they nest.
    std::uint16_t Depth = 0;
    // The quotes that opened the multi-line string.
    std::uint16_t Quotes = 0;
    // Whether the file's mode nests comments, as its directives so far say.
    bool NestedComments = false;
    bool operator==(const TModernLexState&) const = default;
};

// The kinds of `line` (as many as its characters) from `state`, which it leaves as the line
// leaves it. Any byte may occur.
std::string LexModernLine(std::string_view line, TModernLexState& state);
// The same into `kinds`, whose storage a caller lexing many lines reuses.
void LexModernLine(std::string_view line, TModernLexState& state, std::string& kinds);

// Whether `word` is one of ModernReservedWords, in any case.
bool IsModernReservedWord(std::string_view word);
