/*
 * Checks how a token from source text is classed, split and found, and how a comment is judged to
 * be code or prose. Each test is a table of inputs with the expected answer, run through one
 * function. TokenRuleOf gives a token its class, TokenParts cuts it into the pieces that can be
 * looked up, and TokenAround widens a word to the token it stands in. The set of letters is an
 * argument that defaults to English, so the same bytes can be a word under one set and none under
 * the other.
 */
#include "review/code/TokenRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Several tokens would fit more than one rule and so pin down which one wins. HintDelay=500 and
// the braced GUID hold digits but are Markup, x86_64 behind ../units/ is part of a Path, and
// dd/mm/yyyy is a Path because of its slashes while hh:nn:ss stays a DateTimePattern. A change in
// the order of the rules shows up here first.
TEST(TokenRules, PassesOverTokensThatAreNoWords) {
    const std::vector<std::pair<std::string, TTokenRule>> cases = {
        {"https://example.org/path", TTokenRule::Url},
        {"www.freepascal.org", TTokenRule::Url},
        {"someone@example.com", TTokenRule::Email},
        {"<td>", TTokenRule::Markup},
        {"HintDelay=500", TTokenRule::Markup},
        {"C:\\Windows\\System32", TTokenRule::Path},
        {"\\n", TTokenRule::Path},
        {"/usr/lib", TTokenRule::Path},
        {"../units/x86_64", TTokenRule::Path},
        {"%-12s", TTokenRule::FormatSpecifier},
        {"%.2f", TTokenRule::FormatSpecifier},
        {"tasktask.bmp", TTokenRule::FileName},
        {"*.txt", TTokenRule::FileName},
        {"example.com", TTokenRule::FileName},
        {"Windows95", TTokenRule::Digits},
        {"{00020400-0000-0000-C000-000000000046}", TTokenRule::Markup},
        {"3rd", TTokenRule::Digits},
        {"$FFFF", TTokenRule::Hex},
        {"yyyy", TTokenRule::DateTimePattern},
        {"dd/mm/yyyy", TTokenRule::Path},
        {"hh:nn:ss", TTokenRule::DateTimePattern},
        {"GDI", TTokenRule::Capitals},
        {"VCL's", TTokenRule::Capitals},
        {"MERCHANTABILITY", TTokenRule::Capitals},
        // Checked by their parts.
        {"and/or", TTokenRule::Word},
        {"TAboutBox", TTokenRule::Word},
        {"Classes.TStringList", TTokenRule::QualifiedName},
        {"javax.swing.border", TTokenRule::QualifiedName},
        {".notdef", TTokenRule::FileName},
        {"$EXTRAOPT", TTokenRule::Sigil},
        {"@defgroup", TTokenRule::Sigil},
        {"IEND\xAE"
         "B",
         TTokenRule::NonAscii},
        {"doesn't", TTokenRule::Word},
        {"madam", TTokenRule::Word},
        {"file(s)", TTokenRule::Word},
        {"__declspec(dllexport", TTokenRule::Markup},
        {"caf\xE9", TTokenRule::NonAscii},
    };
    // The names are compared instead of the enum values, so a failure prints which rule was taken.
    for (const auto& [token, rule] : cases)
        EXPECT_EQ(TokenRuleName(TokenRuleOf(token)), TokenRuleName(rule)) << token;
}

std::vector<std::string> Parts(const std::string& token, TWordLetters letters = wlEnglish) {
    std::vector<std::string> parts;
    for (const TSpan part : TokenParts(token, letters))
        parts.push_back(token.substr(part.Start, part.Size()));
    return parts;
}

// A capital followed by small letters starts a new part, so the last capital of a run goes with
// what follows: HTMLParser gives HTML and Parser, and by the same rule URLs gives UR and Ls.
// Underscores, dots and slashes separate and are dropped. An apostrophe inside a word stays, also
// when doubled, but quotes around it go.
TEST(TokenRules, SplitsIdentifiersIntoTheirParts) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"TAboutBox", {"T", "About", "Box"}},
        {"DefaultColumns", {"Default", "Columns"}},
        {"HTMLParser", {"HTML", "Parser"}},
        {"GetWindowWord", {"Get", "Window", "Word"}},
        {"WM_VSCROLL", {"WM", "VSCROLL"}},
        {"under_scores", {"under", "scores"}},
        {"Classes.TList", {"Classes", "T", "List"}},
        {"and/or", {"and", "or"}},
        {"hWnd", {"h", "Wnd"}},
        {"doesn't", {"doesn't"}},
        {"wasn''t", {"wasn''t"}},
        {"'quoted'", {"quoted"}},
        {"colour", {"colour"}},
        {"URLs", {"UR", "Ls"}},
    };
    for (const auto& [token, parts] : cases)
        EXPECT_EQ(Parts(token), parts) << token;
}

// With the Latin letters of a language beyond English (code page 1252) a token of them is a
// word, with their case, and any other byte beyond ASCII is still no letter of one.
TEST(TokenRules, TheLatinLettersOfTheLanguagesChosenMakeWords) {
    // A hex escape takes in every hex digit behind it, so a literal is broken after \xDF when an e
    // follows; otherwise the e would become part of the escape. The byte \x01 counts as NonAscii
    // under both sets although it lies below 128: DecodeSourceText puts it where code page 1252
    // lacks a character.
    const struct {
        std::string Token;
        TTokenRule English;
        TTokenRule Latin;
    } rules[] = {
        {"Stra\xDF"
         "e",
         TTokenRule::NonAscii, TTokenRule::Word},
        {"informa\xE7\xE3o", TTokenRule::NonAscii, TTokenRule::Word},
        {"l'homme", TTokenRule::Word, TTokenRule::Word},
        {"\xDC"
         "BER",
         TTokenRule::NonAscii, TTokenRule::Capitals},
        {"GRO\xDF", TTokenRule::NonAscii, TTokenRule::Word},          // ß has no capital
        {"\x84Wort\x93", TTokenRule::NonAscii, TTokenRule::NonAscii}, // German quotes
        {"IEND\xAE"
         "B",
         TTokenRule::NonAscii, TTokenRule::NonAscii},
        {"Wort\x01", TTokenRule::NonAscii, TTokenRule::NonAscii},
    };
    for (const auto& each : rules) {
        EXPECT_EQ(TokenRuleName(TokenRuleOf(each.Token)), TokenRuleName(each.English))
            << each.Token;
        EXPECT_EQ(TokenRuleName(TokenRuleOf(each.Token, wlLatin)), TokenRuleName(each.Latin))
            << each.Token;
    }

    // \xDC is a capital here, so a part starts at it; \xDF in the next check is a small letter, so
    // its part runs on to the N.
    EXPECT_EQ(Parts("Kunden\xDC"
                    "bersicht",
                    wlLatin),
              (std::vector<std::string>{"Kunden", "\xDC"
                                                  "bersicht"}));
    EXPECT_EQ(Parts("Stra\xDF"
                    "eNummer",
                    wlLatin),
              (std::vector<std::string>{"Stra\xDF"
                                        "e",
                                        "Nummer"}));
    EXPECT_EQ(Parts("l'homme", wlLatin), std::vector<std::string>{"l'homme"});

    // Capitalised means a capital first and small letters behind it; all capitals or a small first
    // letter do not count.
    EXPECT_TRUE(IsCapitalised("Gro\xDF"
                              "e",
                              wlLatin));
    EXPECT_TRUE(IsCapitalised("\xDC"
                              "ber",
                              wlLatin));
    EXPECT_FALSE(IsCapitalised("\xDC"
                               "BER",
                               wlLatin));
    EXPECT_FALSE(IsCapitalised("gro\xDF"
                               "e",
                               wlLatin));
    EXPECT_FALSE(IsCapitalised("Gro\xDF"
                               "e"))
        << "English knows no ß";
}

TEST(TokenRules, FindsTheTokenAroundAWord) {
    struct TCase {
        std::string Line;
        std::string Word;
        bool InString;
        std::string Token;
    };
    const std::vector<TCase> cases = {
        {"// see (tasktask.bmp), then", "bmp", false, "tasktask.bmp"},
        {"// the TAboutBox.", "TAboutBox", false, "TAboutBox"},
        {"s := 'it''s here';", "it", true, "it''s"},
        {"s := 'Name='+x;", "Name", true, "Name="},
        {"{TFoo}", "TFoo", false, "TFoo"},
    };
    for (const TCase& c : cases) {
        const std::size_t at = c.Line.find(c.Word);
        // The region: from the first quote or comment opener to the line's end (or the last
        // quote, for a string).
        const std::size_t start = c.InString ? c.Line.find('\'') + 1 : 0;
        // Offsets count from 0 and the end is exclusive. In s := 'Name='+x; the region is 6 to 11,
        // so the token takes in the = but stops before the closing quote. For a comment the region
        // is the whole line, and the braces of {TFoo} still stay out of the token.
        const std::size_t end = c.InString ? c.Line.rfind('\'') : c.Line.size();
        const TSpan token = TokenAround(c.Line, {at, at + c.Word.size()}, {start, end}, c.InString);
        EXPECT_EQ(c.Line.substr(token.Start, token.Size()), c.Token) << c.Line;
    }
}

// A Pascal keyword alone does not make code: the statement's shape decides. " end;" is code and "
// End of the list" is not; an if needs its then, and a semicolon in the middle of a sentence
// proves nothing. Empty text is prose.
TEST(TokenRules, TellsCommentedOutCodeFromProse) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {" x := Recieve(3);", true},
        {" FreeAndNil(FList);", true},
        {" Exit;", true},
        {" end;", true},
        {" begin", true},
        {" end else", true},
        {" if Assigned(FOnChange) then", true},
        {" uses SysUtils, Classes;", true},
        {" procedure TFoo.Paint;", true},
        {" while not Eof(F) do", true},
        {" If the user cancels, nothing changes", false},
        {" For each item we look twice", false},
        {" End of the list", false},
        {" we stop here; then go on", false},
        {" see the notes below", false},
        {" for details about the licence.", false},
        {" if needed (see below) the list grows", false},
        {"", false},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(IsCommentedOutCode(text), code) << text;
}

} // namespace
