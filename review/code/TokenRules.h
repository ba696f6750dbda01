#pragma once
// What the code-aware rules make of the token an unknown word stands in: the run of characters
// around it up to blanks (and, in a string, up to its quotes), without the punctuation that
// encloses it. All the rules that tell code from prose are here, one function each, and
// TokenRuleOf tries them in order:
// - a token that is plainly no word is passed over: a URL, an e-mail address, markup or a
//   key=value pair, a path or an escape, a format specifier, a file name, an extension or a
//   domain, a qualified name (javax.swing, TForm.Create), a name with a sigil ($EXTRAOPT,
//   @param), binary data or text beyond the letters of the languages chosen (another language),
//   anything with a digit (Windows95, 12s, a GUID, a version), a hex number, a date or time
//   pattern;
// - a word in capitals is a constant, a define or an acronym (GDI, MSWINDOWS);
// - any other token is checked by its parts: an identifier splits at underscores, dots and
//   changes of case (TAboutBox: T About Box; HTMLParser: HTML Parser), a word joined by slashes
//   (and/or) at the slashes, and a contraction (wasn't, 'wasn''t') is one part.
// A comment line that reads as a Pascal statement is code too (IsCommentedOutCode); on a line
// that names authors the capitalised words are names (IsAuthorLine), and so is a capitalised
// word inside a sentence (StartsSentence). A string that is one token is a name, a key or a code
// (a resource, a registry or INI key, a glyph); unknown words that are two words run together
// (keypresses, headerpos) are compounds of code.

#include "dictionary/CharSets.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// A quote inside a multi-line string as the scanned text holds it (CodeText.h): a word character,
// so that neither the buffer (for which a quote opens or closes a string) nor a word's end sees
// it; an apostrophe to these rules.
inline constexpr char ContentQuote = '\x02';

enum class TTokenRule : std::uint8_t {
    Word, // none of the rules below: the token is checked by its parts
    Url,
    Email,
    Markup,
    Path,
    FormatSpecifier,
    FileName,
    QualifiedName,
    Sigil,
    NonAscii,
    Digits,
    Hex,
    DateTimePattern,
    Capitals,
};
inline constexpr std::size_t TokenRuleCount = 14;

// The rule's name, for the measures of what each rule passes over.
std::string_view TokenRuleName(TTokenRule rule);

// A span of a line: the first character and the one after the last, from 0.
struct TSpan {
    std::size_t Start = 0;
    std::size_t End = 0;
    std::size_t Size() const { return End - Start; }
    bool operator==(const TSpan&) const = default;
};

// The token of `line` that holds the word at `word`, inside `region` (the characters of the
// string or comment it lies in). In a string (`inString`) a doubled quote is a character of the
// token, a single one ends it.
TSpan TokenAround(std::string_view line, TSpan word, TSpan region, bool inString);

// The rules take tokens in code page 1252 and the letters of the dictionaries chosen: with
// wlLatin a Latin letter beyond ASCII (ß, Ü, ç) is a letter of its case, as ASCII ones are;
// with wlEnglish it is no letter of a word.

// The rule that passes `token` over, or Word for a token to check by its parts.
TTokenRule TokenRuleOf(std::string_view token, TWordLetters letters = wlEnglish);

// The parts of a token to check (offsets into it): its runs of letters, split at changes of
// case, with a contraction's apostrophe (one quote, or two doubled in a string) kept inside.
std::vector<TSpan> TokenParts(std::string_view token, TWordLetters letters = wlEnglish);

// Whether the text of a comment or string on one line names people: a copyright notice, an
// author, a maintainer, thanks, an e-mail address.
bool IsAuthorLine(std::string_view text);

// Whether a token is written as an identifier is: a capital after a small letter (TDirItemz,
// initWithName), an underscore inside it (DRAW_BUFFERi), or a run of capitals before a small
// letter (HTMLParsr). Its parts are names of code, whose misspellings no author can mend.
bool IsIdentifierLike(std::string_view token);

// Whether a token is written as a name is: a capital, then small letters (or, with wlLatin,
// letters of no case: Straße).
bool IsCapitalised(std::string_view token, TWordLetters letters = wlEnglish);

// Whether the character at `at` of a comment's or string's text starts a sentence: nothing but
// delimiters and blanks before it, or the end of a sentence.
bool StartsSentence(std::string_view text, std::size_t at);

// Whether a comment's text on one line (without its delimiters) is code that was commented out:
// it holds ":=", or ends with ";" after code, or starts with begin, end, if, for, while, with,
// uses, procedure or function followed by code.
bool IsCommentedOutCode(std::string_view text);
