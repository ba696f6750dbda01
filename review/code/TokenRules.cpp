#include "review/code/TokenRules.h"

#include "platform/CharCase.h"
#include "platform/CharSet.h"
#include "platform/LatinLetters.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr TCharSet Upper = TCharSet::Range('A', 'Z');
constexpr TCharSet Lower = TCharSet::Range('a', 'z');
// Letters of the code page the scan holds words in, beyond ASCII: letters of no case but with
// Latin letters (IsUpper, IsLower).
constexpr TCharSet OtherLetters = TCharSet::Range(128, 255);
constexpr TCharSet Letters = Upper + Lower + OtherLetters;
constexpr TCharSet HexLetters = TCharSet::Range('A', 'F') + TCharSet::Range('a', 'f');
constexpr TCharSet Blanks = TCharSet::Of(" \t\r\f\v");
// What encloses a token without belonging to it.
constexpr TCharSet Leading = TCharSet::Of("([{<\"'`*-");
constexpr TCharSet Trailing = TCharSet::Of(")]}>\"'`,;:.!?*-");

// By the order of TTokenRule.
constexpr std::array<std::string_view, TokenRuleCount> RuleNames{
    "word",           "url",   "email",     "markup", "path", "format-specifier",  "file-name",
    "qualified-name", "sigil", "non-ascii", "digits", "hex",  "date-time-pattern", "capitals"};

// A letter's case by the letters of the languages chosen; ß has none.
bool IsUpper(char c, TWordLetters letters) {
    return letters == wlLatin ? IsLatinLetter(c) && LatinLowCase(c) != c : Upper.Contains(c);
}

// A small letter, or with Latin letters one of no case (ß), as a name may hold after its capital.
bool IsSmallOrCaseless(char c, TWordLetters letters) {
    return letters == wlLatin ? IsLatinLetter(c) && !IsUpper(c, letters) : Lower.Contains(c);
}

bool IsLower(char c, TWordLetters letters) {
    return letters == wlLatin ? IsLatinLetter(c) && LatinUpCase(c) != c : Lower.Contains(c);
}

bool Any(std::string_view token, TCharSet set) {
    return std::any_of(token.begin(), token.end(), [&](char c) { return set.Contains(c); });
}

bool IsUrl(std::string_view token) {
    const std::string lowered = LowerCase(token);
    return lowered.find("://") != std::string::npos || lowered.starts_with("www.") ||
           lowered.starts_with("mailto:");
}

bool IsEmail(std::string_view token) {
    const std::size_t at = token.find('@');
    return at != std::string_view::npos && at > 0 && token.find('.', at) != std::string_view::npos;
}

// HTML, CSS, SQL operators, INI and registry values: the signs of code that prose holds not.
bool IsMarkup(std::string_view token) {
    if (Any(token, TCharSet::Of("<>=|{}^~[]")))
        return true;
    // A call or a declaration (Foo(x), __declspec(dllexport); word(s) is prose.
    const std::size_t open = token.find('(');
    return (open != std::string_view::npos && token.substr(open) != "(s)" &&
            token.substr(open) != "(es)") ||
           token.find(')') < open;
}

bool IsPath(std::string_view token) {
    if (token.find('\\') != std::string_view::npos)
        return true;
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos)
        return false;
    // A slash between words (and/or) is prose; a path has more, or starts or ends with one.
    return slash == 0 || token.back() == '/' || std::count(token.begin(), token.end(), '/') > 1 ||
           token.find('.') != std::string_view::npos;
}

bool IsFormatSpecifier(std::string_view token) {
    return token.find('%') != std::string_view::npos;
}

// name.ext, .ext, a domain: a dot inside the token whose last part is a short run of letters and
// digits, or a dot before letters that starts it.
bool IsFileName(std::string_view token) {
    const std::size_t dot = token.rfind('.');
    if (dot == std::string_view::npos || dot + 1 >= token.size())
        return false;
    if (token[0] == '.' && token.size() > 1 && Letters.Contains(token[1]))
        return true;
    if (dot == 0)
        return false;
    const std::string_view extension = token.substr(dot + 1);
    return extension.size() <= 4 && std::all_of(extension.begin(), extension.end(), [](char c) {
               return Letters.Contains(c) || DigitChars.Contains(c) || c == '*';
           });
}

// A dot between two letters: Unit.Name, javax.swing.plaf.
bool IsQualifiedName(std::string_view token) {
    for (std::size_t i = 1; i + 1 < token.size(); ++i)
        if (token[i] == '.' && Letters.Contains(token[i - 1]) && Letters.Contains(token[i + 1]))
            return true;
    return false;
}

// $EXTRAOPT, @param: the names of macros, variables and documentation tags.
bool HasSigil(std::string_view token) {
    return token.size() > 1 && (token[0] == '$' || token[0] == '@') && Letters.Contains(token[1]);
}

// Control characters and any character beyond ASCII but the Latin letters of the languages
// chosen: binary data, or text of another language or code page, which no word of theirs is.
bool IsNonAscii(std::string_view token, TWordLetters letters) {
    return std::any_of(token.begin(), token.end(), [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || (byte >= 0x80 && !(letters == wlLatin && IsLatinLetter(c)));
    });
}

bool IsHex(std::string_view token) {
    if (token.size() < 2 || (token[0] != '$' && token[0] != '#'))
        return false;
    return std::all_of(token.begin() + 1, token.end(),
                       [](char c) { return DigitChars.Contains(c) || HexLetters.Contains(c); });
}

// yyyy, dd/mm/yyyy, hh:nn:ss.zzz: only the letters of date and time formats, one doubled.
bool IsDateTimePattern(std::string_view token) {
    constexpr TCharSet patternLetters = TCharSet::Of("dmyhnszDMYHNSZ");
    bool doubled = false;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (Letters.Contains(c) && !patternLetters.Contains(c))
            return false;
        if (!Letters.Contains(c) && !TCharSet::Of("/:-. ").Contains(c))
            return false;
        doubled =
            doubled || (i > 0 && patternLetters.Contains(c) && LowCase(token[i - 1]) == LowCase(c));
    }
    return doubled;
}

// GDI, MSWINDOWS, VCL's: constants, defines and acronyms, which code writes in capitals.
bool IsCapitals(std::string_view token, TWordLetters letters) {
    if (token.ends_with("'s"))
        token.remove_suffix(2);
    std::size_t capitals = 0;
    for (char c : token) {
        if (IsLower(c, letters) || (OtherLetters.Contains(c) && !IsUpper(c, letters)))
            return false;
        capitals += IsUpper(c, letters);
    }
    return capitals >= 1;
}

bool IsApostrophe(std::string_view token, std::size_t at) {
    return token[at] == '\'' || token[at] == ContentQuote;
}

} // namespace

std::string_view TokenRuleName(TTokenRule rule) {
    return RuleNames[static_cast<std::size_t>(rule)];
}

TSpan TokenAround(std::string_view line, TSpan word, TSpan region, bool inString) {
    region.End = std::min(region.End, line.size());
    // A quote of a string ends the token unless it is doubled.
    const auto endsToken = [&](std::size_t at, bool forward) {
        const char c = line[at];
        if (Blanks.Contains(c))
            return true;
        if (!inString || c != '\'')
            return false;
        const std::size_t other = forward ? at + 1 : at - 1;
        const bool doubled =
            (forward ? other < region.End : at > region.Start) && line[other] == '\'';
        return !doubled;
    };
    TSpan token = word;
    while (token.Start > region.Start && !endsToken(token.Start - 1, false)) {
        --token.Start;
        if (inString && line[token.Start] == '\'')
            --token.Start; // the other quote of a doubled one
    }
    while (token.End < region.End && !endsToken(token.End, true)) {
        if (inString && line[token.End] == '\'')
            ++token.End;
        ++token.End;
    }
    token.End = std::min(token.End, region.End);
    // The punctuation around the token, never into the word.
    while (token.Start < word.Start && Leading.Contains(line[token.Start]))
        ++token.Start;
    while (token.End > word.End && Trailing.Contains(line[token.End - 1]))
        --token.End;
    return token;
}

TTokenRule TokenRuleOf(std::string_view token, TWordLetters letters) {
    if (IsUrl(token))
        return TTokenRule::Url;
    if (IsEmail(token))
        return TTokenRule::Email;
    if (IsMarkup(token))
        return TTokenRule::Markup;
    if (IsPath(token))
        return TTokenRule::Path;
    if (IsFormatSpecifier(token))
        return TTokenRule::FormatSpecifier;
    if (IsFileName(token))
        return TTokenRule::FileName;
    if (IsQualifiedName(token))
        return TTokenRule::QualifiedName;
    if (IsHex(token))
        return TTokenRule::Hex;
    if (HasSigil(token))
        return TTokenRule::Sigil;
    if (IsNonAscii(token, letters))
        return TTokenRule::NonAscii;
    if (Any(token, DigitChars))
        return TTokenRule::Digits;
    if (IsDateTimePattern(token))
        return TTokenRule::DateTimePattern;
    if (IsCapitals(token, letters))
        return TTokenRule::Capitals;
    return TTokenRule::Word;
}

std::vector<TSpan> TokenParts(std::string_view token, TWordLetters letters) {
    const auto upper = [&](char c) { return IsUpper(c, letters); };
    const auto lower = [&](char c) { return IsLower(c, letters); };
    std::vector<TSpan> parts;
    std::size_t at = 0;
    while (at < token.size()) {
        if (!Letters.Contains(token[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        // A run of capitals before a capital and a small letter ends before that capital
        // (HTMLParser); a capital after a small letter starts a part (TAboutBox).
        for (++at; at < token.size(); ++at) {
            const char c = token[at];
            if (IsApostrophe(token, at)) {
                // wasn't, or wasn''t in a string: the apostrophe joins letters.
                std::size_t after = at + 1;
                if (after < token.size() && token[after] == '\'')
                    ++after;
                if (after < token.size() && lower(token[after]) &&
                    Letters.Contains(token[at - 1])) {
                    at = after;
                    continue;
                }
                break;
            }
            if (!Letters.Contains(c))
                break;
            const char before = token[at - 1];
            if (upper(c) && lower(before))
                break;
            if (lower(c) && upper(before) && at - 1 > start && upper(token[at - 2]))
                break;
        }
        // The capital that started the next part (HTML|Parser) belongs to it.
        if (at < token.size() && lower(token[at]) && at - 1 > start && upper(token[at - 1]))
            --at;
        parts.push_back({start, at});
    }
    return parts;
}

bool IsAuthorLine(std::string_view text) {
    const std::string lowered = LowerCase(text);
    constexpr auto signs = std::to_array<std::string_view>(
        {"copyright", "(c)", "\xA9", "author", "written by", "contributed by", "contributor",
         "maintainer", "thanks to", "created by", "ported by", "modified by", "by:", " by "});
    // A change log's date (11/13/00, 2001-02-10) beside its author's initials.
    for (std::size_t i = 0; i + 8 <= lowered.size(); ++i) {
        const auto digit = [&](std::size_t at) { return DigitChars.Contains(lowered[at]); };
        const char separator = lowered[i + 2];
        if (digit(i) && digit(i + 1) && (separator == '/' || separator == '-') && digit(i + 3) &&
            digit(i + 4) && lowered[i + 5] == separator && digit(i + 6) && digit(i + 7))
            return true;
    }
    // An e-mail address: a letter on both sides of an at sign, a dot after it.
    for (std::size_t at = lowered.find('@'); at != std::string::npos;
         at = lowered.find('@', at + 1))
        if (at > 0 && Letters.Contains(lowered[at - 1]) && at + 1 < lowered.size() &&
            Letters.Contains(lowered[at + 1]) && lowered.find('.', at) != std::string::npos)
            return true;
    return std::any_of(signs.begin(), signs.end(), [&](std::string_view sign) {
        return lowered.find(sign) != std::string::npos;
    });
}

bool IsIdentifierLike(std::string_view token) {
    for (std::size_t i = 1; i < token.size(); ++i) {
        const char before = token[i - 1];
        const char c = token[i];
        if ((Upper.Contains(c) && Lower.Contains(before)) ||
            (c == '_' && i + 1 < token.size() && Letters.Contains(token[i + 1]) &&
             (Letters.Contains(before) || DigitChars.Contains(before))) ||
            (Lower.Contains(c) && Upper.Contains(before) && i >= 2 && Upper.Contains(token[i - 2])))
            return true;
    }
    return false;
}

bool IsCapitalised(std::string_view token, TWordLetters letters) {
    return token.size() > 1 && IsUpper(token[0], letters) &&
           std::all_of(token.begin() + 1, token.end(),
                       [&](char c) { return IsSmallOrCaseless(c, letters) || c == '\''; });
}

bool StartsSentence(std::string_view text, std::size_t at) {
    while (at > 0) {
        const char c = text[at - 1];
        if (Letters.Contains(c) || DigitChars.Contains(c) || c == ',' || c == ';')
            return false;
        if (c == '.' || c == '!' || c == '?' || c == ':')
            return true;
        --at;
    }
    return true;
}

bool IsCommentedOutCode(std::string_view text) {
    while (!text.empty() && Blanks.Contains(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blanks.Contains(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return false;
    if (text.find(":=") != std::string_view::npos)
        return true;
    std::size_t wordEnd = 0;
    while (wordEnd < text.size() && (Letters.Contains(text[wordEnd]) || text[wordEnd] == '_'))
        ++wordEnd;
    const std::string first = LowerCase(text.substr(0, wordEnd));
    const std::string_view rest = text.substr(wordEnd);
    const bool written = text.substr(0, wordEnd) == first; // keywords in small letters
    // A declaration (X: Integer;), a type (TFoo = class).
    const std::string lowered = LowerCase(text);
    if (lowered.find(" = class") != std::string::npos ||
        lowered.find(" = record") != std::string::npos)
        return true;
    if (text.back() == ';' && text.find(": ") != std::string_view::npos &&
        std::count(text.begin(), text.end(), ' ') <= 4)
        return true;
    if (text.back() == ';') {
        std::string_view before = text.substr(0, text.size() - 1);
        while (!before.empty() && Blanks.Contains(before.back()))
            before.remove_suffix(1);
        // A call, an index, a string, or a statement of one token (Exit;).
        if (!before.empty() && (TCharSet::Of(")]'").Contains(before.back()) ||
                                !Any(before, Blanks) || first == "end" || first == "inherited"))
            return true;
    }
    if (first == "begin" || first == "end")
        return rest.empty() || rest[0] == ';' || rest[0] == '.' ||
               (written && LowerCase(rest).starts_with(" else"));
    constexpr std::array<std::string_view, 7> openers{"if",   "for",       "while",   "with",
                                                      "uses", "procedure", "function"};
    if (std::find(openers.begin(), openers.end(), first) == openers.end() || rest.empty() ||
        !Blanks.Contains(rest[0]))
        return false;
    const std::string tail = LowerCase(rest);
    const bool statementEnd = tail.ends_with(" then") || tail.ends_with(" do") ||
                              tail.ends_with(" begin") || tail.ends_with(";");
    // Comparisons, indexes and calls (a name right before its parenthesis); prose writes
    // "(see below)" after a blank, and ends with a full stop.
    bool signs = Any(rest, TCharSet::Of("=<>[]"));
    for (std::size_t i = 1; i < rest.size() && !signs; ++i)
        signs = rest[i] == '(' && (Letters.Contains(rest[i - 1]) || rest[i - 1] == '_');
    return (written && (statementEnd || signs)) || (statementEnd && signs);
}
