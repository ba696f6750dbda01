#include "review/PascalLexer.h"

#include "platform/CharCase.h"
#include "review/PackedWords.h"
#include "review/SyntaxKinds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr TPackedWords ReservedWordSet(ReservedWords);
static_assert(std::all_of(ReservedWords.begin(), ReservedWords.end(),
                          [](std::string_view word) { return word.size() <= 16; }));

constexpr TCharSet SymbolChars = [] {
    char singles[SymbolTokens.size() + 1]{};
    std::size_t count = 0;
    for (std::string_view token : SymbolTokens)
        if (token.size() == 1)
            singles[count++] = token[0];
    return TCharSet::Of(std::string_view(singles, count));
}();

bool IsReservedWord(std::string_view token) {
    return ReservedWordSet.Contains(token);
}

// A longer token is made of identifier characters, which no entry holds, so only the
// single-character entries can ever match.
bool IsSymbolToken(std::string_view token) {
    return token.size() == 1 && SymbolChars.Contains(token[0]);
}

// Digits only, with a value that fits a signed 32-bit integer (leading zeros allowed).
bool IsNumber(std::string_view token) {
    if (token.empty())
        return false;
    std::int64_t value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return false;
    }
    return true;
}

char KindOfToken(std::string_view token) {
    if (IsReservedWord(token))
        return skReserved;
    if (IsSymbolToken(token))
        return skSymbol;
    if (IsNumber(token))
        return skNumber;
    return skIdentifier;
}

// One pass over a line. Positions are 1-based like the kinds they index (FKinds[0] is unused).
class TLineLexer {
public:
    TLineLexer(std::string_view text, bool& inBraceComment, bool& inParenComment,
               bool& inStringLiteral)
        : FText(text), FLength(text.size()), FInBraceComment(inBraceComment),
          FInParenComment(inParenComment), FInStringLiteral(inStringLiteral) {}

    // Lexes the whole line, which is 1 to 255 characters long.
    void Run() {
        std::memset(FKinds + 1, InComment() ? skComment : skIdentifier, FLength);
        while (FPosition <= FLength) {
            Step(FText[FPosition - 1]);
            ++FPosition;
        }
        // The last token is classified even when it is one character long.
        if (FRunStart <= FLength)
            Emit();
        FInStringLiteral = false;
    }

    const char* Kinds() const { return FKinds + 1; }

private:
    bool AnyFlag() const { return FInBraceComment || FInParenComment || FInStringLiteral; }
    bool InComment() const { return FInBraceComment || FInParenComment; }
    // The character after the current one; none (-1) at the end of the line.
    int NextChar() const {
        return FPosition < FLength ? static_cast<unsigned char>(FText[FPosition]) : -1;
    }

    // Classifies the pending token (or the open string or comment) and paints from the run's
    // start to the end of the line; the next run starts at the current position.
    void Emit() {
        char kind = skString;
        if (!AnyFlag())
            kind = KindOfToken(FText.substr(FTokenStart, FTokenLength));
        else if (InComment())
            kind = skComment;
        if (FRunStart <= FLength)
            std::memset(FKinds + FRunStart, kind, FLength - FRunStart + 1);
        FTokenLength = 0;
        FRunStart = FPosition;
    }

    void Step(char c) {
        if (IdentChars.Contains(c) && !AnyFlag()) {
            if (!FGathering)
                FTokenStart = FPosition - 1;
            FGathering = true;
            ++FTokenLength;
            return;
        }
        if (FGathering)
            Emit();
        FGathering = false;
        if (!InComment() && c == '\'') {
            // A doubled quote closes the string and opens the next at once; both halves stay
            // string.
            if (!FInStringLiteral)
                FRunStart = FPosition;
            const bool wasInString = FInStringLiteral;
            FInStringLiteral = true;
            Emit();
            FInStringLiteral = !wasInString;
            if (!FInStringLiteral)
                FRunStart = FPosition + 1;
        } else if (!FInParenComment && !FInStringLiteral && c == '{') {
            FInBraceComment = true;
            Emit();
        } else if (FInBraceComment && c == '}') {
            // The text after the brace starts as an identifier run.
            FInBraceComment = false;
            FRunStart = FPosition + 1;
            Emit();
            FRunStart = FPosition + 1;
        } else if (!AnyFlag() && c == '(' && NextChar() == '*') {
            ++FPosition;
            FInParenComment = true;
            Emit();
        } else if (FInParenComment && c == '*' && NextChar() == ')') {
            ++FPosition;
            FRunStart = FPosition + 1;
            FInParenComment = false;
            Emit();
            FRunStart = FPosition + 1;
        } else {
            // Symbols are runs of one character; anything else starts no run and keeps the kind
            // painted before it.
            if (!AnyFlag() && SymbolChars.Contains(c)) {
                FTokenStart = FPosition - 1;
                FTokenLength = 1;
                Emit();
            }
            FRunStart = FPosition + 1;
        }
    }

    std::string_view FText;
    std::size_t FLength;
    bool& FInBraceComment;
    bool& FInParenComment;
    bool& FInStringLiteral;
    char FKinds[LexedLineLength + 1];
    std::size_t FPosition = 1; // the character being read
    std::size_t FRunStart = 1; // the first position the next run paints
    // The token being gathered from identifier characters (or a symbol), as a slice of FText.
    std::size_t FTokenStart = 0;
    std::size_t FTokenLength = 0;
    bool FGathering = false;
};

} // namespace

void LexLine(std::string_view Text, bool& InBraceComment, bool& InParenComment,
             bool& InStringLiteral, TSyntaxStr& Node) {
    Text = Text.substr(0, std::min(Text.size(), LexedLineLength));
    Node.KindCount = static_cast<std::int32_t>(Text.size());
    Node.Kinds.reset();
    if (Text.empty())
        return;
    TLineLexer lexer(Text, InBraceComment, InParenComment, InStringLiteral);
    lexer.Run();
    Node.Kinds = std::make_unique_for_overwrite<char[]>(Text.size() + 1);
    std::memcpy(Node.Kinds.get(), lexer.Kinds(), Text.size());
    Node.Kinds[Text.size()] = '\0';
}

void AddSyntaxLine(bool& InBraceComment, bool& InParenComment, bool& InStringLiteral,
                   std::string_view Text, TSyntaxList& List) {
    auto node = std::make_unique<TSyntaxStr>();
    LexLine(Text, InBraceComment, InParenComment, InStringLiteral, *node);
    List.Append(node.release());
}
