// Lexes arbitrary bytes as the lines of one file (split at line feeds, so every other byte, NUL
// included, is part of a line) and checks what the line painter and the Pascal-aware buffer
// rely on: one kind per character of the first 255, only the lexer's own kinds, a terminating
// zero, at most one flag set, and no string carried to the next line.
#include "review/PascalLexer.h"
#include "review/SyntaxKinds.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool IsLexerKind(char kind) {
    return kind == skIdentifier || kind == skReserved || kind == skComment || kind == skString ||
           kind == skSymbol || kind == skNumber;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TSyntaxList list;
    bool inBraceComment = false;
    bool inParenComment = false;
    bool inStringLiteral = false;
    std::int32_t lineNumber = 0;
    while (true) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral, line, list);
        ++lineNumber;
        Require(inBraceComment + inParenComment + inStringLiteral <= 1);
        Require(!inStringLiteral);

        const auto* node = static_cast<const TSyntaxStr*>(list.Tail);
        const std::size_t expected = line.size() < 255 ? line.size() : 255;
        Require(static_cast<std::size_t>(node->KindCount) == expected);
        Require((node->Kinds == nullptr) == (expected == 0));
        if (node->Kinds) {
            Require(node->Kinds[expected] == '\0');
            for (std::size_t k = 0; k < expected; ++k)
                Require(IsLexerKind(node->Kinds[k]));
        }
        Require(GetLineKinds(lineNumber, list).size() == expected);

        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    Require(list.Count == lineNumber);
    return 0;
}
