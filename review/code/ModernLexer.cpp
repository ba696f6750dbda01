/*
 * Lexes Pascal source one line at a time into a string that holds one kind for each character.
 * What stays open at a line's end (a comment, a directive or a multi-line string) and whether
 * comments nest are carried in TModernLexState, so lines must be lexed in order, each with the
 * state the line before left. TModernLineLexer::Run picks a handler by that state; each handler
 * paints a stretch, moves FAt past it and may change the state for the next one.
 */
#include "review/code/ModernLexer.h"

#include "platform/CharCase.h"
#include "platform/CharSet.h"
#include "review/PackedWords.h"

#include <algorithm>

namespace {

constexpr TCharSet Letters = TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z');
constexpr TCharSet IdentStart = Letters + TCharSet::Of("_");
constexpr TCharSet IdentChars = IdentStart + DigitChars;
constexpr TCharSet HexDigits = DigitChars + TCharSet::Range('A', 'F') + TCharSet::Range('a', 'f');
constexpr TCharSet Blanks = TCharSet::Of(" \t\f\v\r");

constexpr TPackedWords ReservedWordSet(ModernReservedWords);

// For each first letter and length, the last letters of the reserved words of that length that
// start with it (bit n: the letter n after a): most identifiers are told from them without a
// search.
constexpr std::size_t LongestReservedWord = 16;
// Built at compile time, so a reserved word longer than LongestReservedWord, or one that starts
// with a capital, stops the build instead of indexing past the table. A word like `begin` sets bit
// 13 (n) in row b, length 5.
constexpr auto ReservedEnds = [] {
    std::array<std::array<std::uint32_t, LongestReservedWord + 1>, 26> ends{};
    for (const std::string_view word : ModernReservedWords)
        ends[static_cast<std::size_t>(word.front() - 'a')][word.size()] |= 1u
                                                                           << (word.back() - 'a');
    return ends;
}();

bool MayBeReserved(std::string_view word) {
    const char first = LowCase(word.front());
    // Needs a word that is not empty. True means only that a search is worthwhile: `bacon` has the
    // same first letter, length and last letter as `begin`. The length and letter tests must stay
    // before the table is indexed.
    const char last = LowCase(word.back());
    return word.size() <= LongestReservedWord && first >= 'a' && first <= 'z' && last >= 'a' &&
           last <= 'z' &&
           (ReservedEnds[static_cast<std::size_t>(first - 'a')][word.size()] >> (last - 'a') &
            1u) != 0;
}

// The directives that turn the nesting of comments on or off, lower-cased, without the brace.
bool NestsAfter(std::string_view directive, bool nested) {
    // Blanks are dropped so that spacing does not matter: `$Mode ObjFPC` becomes `$modeobjfpc`.
    std::string text;
    for (char c : directive)
        if (!Blanks.Contains(c))
            text += LowCase(c);
    // `$modeswitch` starts with `$mode` too and must not be taken for a mode. A mode other than
    // these two turns nesting off.
    if (text.starts_with("$mode") && !text.starts_with("$modeswitch"))
        return text.starts_with("$modeobjfpc") || text.starts_with("$modefpc");
    if (text.starts_with("$modeswitchnestedcomments"))
        return !text.starts_with("$modeswitchnestedcomments-");
    return nested;
}

// Lives for one line and writes straight into the caller's state and kinds, which must outlive it.
class TModernLineLexer {
public:
    TModernLineLexer(std::string_view line, TModernLexState& state, std::string& kinds)
        : FLine(line), FState(state), FKinds(kinds) {
        FKinds.assign(line.size(), skSymbol);
    }

    void Run() {
        // Asked only once, before the loop, because a multi-line string can be closed only by
        // quotes at the start of a line, after blanks.
        if (FState.Open == TModernLexState::MultiLineString)
            MultiLineContent();
        // Each handler moves FAt on by at least one character, or this would not end. An empty
        // line leaves the state as it was.
        while (FAt < FLine.size()) {
            switch (FState.Open) {
            case TModernLexState::None:
                Code();
                break;
            case TModernLexState::BraceComment:
            case TModernLexState::ParenComment:
                Comment();
                break;
            case TModernLexState::BraceDirective:
            case TModernLexState::ParenDirective:
                Directive();
                break;
            case TModernLexState::MultiLineString:
                Paint(FLine.size(), skString);
                break;
            }
        }
    }

private:
    // Past the end gives a character that no set here holds, so the callers can look ahead without
    // testing the length.
    char At(std::size_t at) const { return at < FLine.size() ? FLine[at] : '\0'; }
    bool Starts(std::string_view text) const { return FLine.substr(FAt).starts_with(text); }
    // Paints from FAt up to `end` and moves there.
    void Paint(std::size_t end, char kind) {
        // Quoted asks for one place past the end when a string is not closed on its line.
        end = std::min(end, FLine.size());
        std::fill(FKinds.begin() + static_cast<std::ptrdiff_t>(FAt),
                  FKinds.begin() + static_cast<std::ptrdiff_t>(end), kind);
        FAt = end;
    }
    std::size_t QuoteRun(std::size_t from) const {
        std::size_t end = from;
        while (At(end) == '\'')
            ++end;
        return end - from;
    }
    bool OnlyBlanksFrom(std::size_t from) const {
        for (std::size_t at = from; at < FLine.size(); ++at)
            if (!Blanks.Contains(FLine[at]))
                return false;
        return true;
    }

    // Takes one token or one run of blanks. Where a comment or directive opens, only its opener is
    // painted here; Run then hands the rest to Comment or Directive by the new state.
    void Code() {
        const char c = FLine[FAt];
        if (Blanks.Contains(c)) {
            // Symbols, as every character starts: passed over a run at a time.
            while (FAt < FLine.size() && Blanks.Contains(FLine[FAt]))
                ++FAt;
        } else if (c == '/' && At(FAt + 1) == '/') {
            Paint(FLine.size(), skComment);
        } else if (c == '{') {
            const bool directive = At(FAt + 1) == '$' || At(FAt + 1) == '%';
            FState.Open =
                directive ? TModernLexState::BraceDirective : TModernLexState::BraceComment;
            FState.Depth = 0;
            FOpenedAt = FAt;
            Paint(FAt + 1, directive ? skDirective : skComment);
        } else if (c == '(' && At(FAt + 1) == '*') {
            const bool directive = At(FAt + 2) == '$';
            FState.Open =
                directive ? TModernLexState::ParenDirective : TModernLexState::ParenComment;
            FState.Depth = 0;
            FOpenedAt = FAt;
            // Both characters are passed at once, so the star of `(*)` cannot serve as the start
            // of the closer as well.
            Paint(FAt + 2, directive ? skDirective : skComment);
        } else if (c == '\'') {
            Quoted();
        } else if (c == '#' && (DigitChars.Contains(At(FAt + 1)) ||
                                (At(FAt + 1) == '$' && HexDigits.Contains(At(FAt + 2))))) {
            // A character code such as `#13` or `#$0D` is painted as a string, so `'a'#13'b'` is
            // one unbroken string run.
            std::size_t end = FAt + (At(FAt + 1) == '$' ? 2 : 1);
            while (HexDigits.Contains(At(end)))
                ++end;
            Paint(end, skString);
        } else if (IdentStart.Contains(c) || (c == '&' && IdentStart.Contains(At(FAt + 1)))) {
            std::size_t end = FAt + 1;
            while (IdentChars.Contains(At(end)))
                ++end;
            // `&begin` is an identifier, ampersand included, though the bare word may be reserved.
            const bool escaped = c == '&';
            Paint(end, !escaped && IsModernReservedWord(FLine.substr(FAt, end - FAt))
                           ? skReserved
                           : skIdentifier);
        } else if (DigitChars.Contains(c) || (c == '$' && HexDigits.Contains(At(FAt + 1)))) {
            // The hex digits take in the exponent's letter, so `1.5e3` is one run; a sign ends the
            // run.
            std::size_t end = FAt + 1;
            while (HexDigits.Contains(At(end)) || At(end) == '.' || At(end) == '_')
                ++end;
            Paint(end, skNumber);
        } else {
            Paint(FAt + 1, skSymbol);
        }
    }

    // A quoted piece, or the opening of a multi-line string.
    void Quoted() {
        const std::size_t quotes = QuoteRun(FAt);
        // Three quotes with only blanks after them open a multi-line string. Four are an ordinary
        // string that holds one quote, and `'''a'` is ordinary too, as text follows the run.
        if (quotes >= 3 && quotes % 2 == 1 && OnlyBlanksFrom(FAt + quotes)) {
            FState.Open = TModernLexState::MultiLineString;
            FState.Quotes = static_cast<std::uint16_t>(quotes);
            Paint(FLine.size(), skString);
            return;
        }
        // In `'it''s'` the quote at 3 is followed by another, so both are skipped; the one at 6
        // stands alone and ends the string. With no closing quote the string ends with the line,
        // and the next line starts as code.
        std::size_t end = FAt + 1;
        for (; end < FLine.size(); ++end) {
            if (FLine[end] != '\'')
                continue;
            if (At(end + 1) != '\'')
                break;
            ++end; // a doubled quote stands for one
        }
        Paint(end + 1, skString);
    }

    // The start of a line inside a multi-line string: its closing run, after blanks, ends it.
    void MultiLineContent() {
        std::size_t first = 0;
        while (first < FLine.size() && Blanks.Contains(FLine[first]))
            ++first;
        // Only as many quotes as opened the string are painted; whatever follows them on the line
        // is lexed as code.
        if (QuoteRun(first) >= FState.Quotes) {
            Paint(first + FState.Quotes, skString);
            FState.Open = TModernLexState::None;
            FState.Quotes = 0;
            return;
        }
        Paint(FLine.size(), skString);
    }

    // With nesting on, in `{ a { b } c }` the inner brace raises Depth to 1, the first closer
    // lowers it to 0 and the second ends the comment. With nesting off the first closer ends it.
    // At the line's end Open and Depth stay for the next line.
    void Comment() {
        const bool brace = FState.Open == TModernLexState::BraceComment;
        const std::string_view opener = brace ? "{" : "(*";
        const std::string_view closer = brace ? "}" : "*)";
        // Only these characters can open or close a comment: the text between them is painted
        // at once.
        const char stop = brace ? '}' : '*';
        const char nest = brace ? '{' : '(';
        while (FAt < FLine.size()) {
            if (Starts(closer)) {
                Paint(FAt + closer.size(), skComment);
                if (FState.Depth == 0) {
                    FState.Open = TModernLexState::None;
                    return;
                }
                --FState.Depth;
            } else if (FState.NestedComments && Starts(opener)) {
                ++FState.Depth;
                Paint(FAt + opener.size(), skComment);
            } else {
                // Starts one further on, since the character at FAt may itself be a `*` or `(`
                // that neither opens nor closes; stopping at it again would loop forever.
                std::size_t end = FAt + 1;
                while (end < FLine.size() && FLine[end] != stop && FLine[end] != nest)
                    ++end;
                Paint(end, skComment);
            }
        }
    }

    void Directive() {
        const std::string_view closer = FState.Open == TModernLexState::BraceDirective ? "}" : "*)";
        const std::size_t start = FAt;
        // Directives do not nest: the first closer ends one, whatever Depth or NestedComments say.
        const std::size_t close = FLine.find(closer, FAt);
        if (close == std::string_view::npos) {
            Paint(FLine.size(), skDirective);
            return;
        }
        Paint(close + closer.size(), skDirective);
        FState.Open = TModernLexState::None;
        // A directive read whole on its line may switch the nesting of comments.
        if (FOpenedAt <= start) {
            // The body starts at the `$`. For `{$mode objfpc}` at place 0, body is 1 and close is
            // 13, which gives `$mode objfpc`.
            const std::size_t body = FOpenedAt + (closer == "}" ? 1 : 2);
            FState.NestedComments =
                NestsAfter(FLine.substr(body, close - body), FState.NestedComments);
        }
    }

    std::string_view FLine;
    TModernLexState& FState;
    std::string& FKinds;
    std::size_t FAt = 0;
    // Where the directive or comment open now was opened on this line; past the line's end for
    // one opened on a line before.
    std::size_t FOpenedAt = std::string_view::npos;
};

} // namespace

bool IsModernReservedWord(std::string_view word) {
    // The test for an empty word comes first because MayBeReserved reads the first and last
    // letters.
    return !word.empty() && MayBeReserved(word) && ReservedWordSet.Contains(word);
}

std::string LexModernLine(std::string_view line, TModernLexState& state) {
    std::string kinds;
    LexModernLine(line, state, kinds);
    return kinds;
}

// Overwrites `kinds` whole, so a caller can reuse one buffer from line to line.
void LexModernLine(std::string_view line, TModernLexState& state, std::string& kinds) {
    TModernLineLexer(line, state, kinds).Run();
}
