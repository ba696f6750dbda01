#pragma once
// The text in which the checks without a window find the words of a text form: the form's text
// with each string value joined into one quoted piece on the line where the value starts. A text
// form breaks a long string into chunks joined by "+", often inside a word ('ENTE' + 'R'), and
// writes some characters as codes ('Caf'#233); joined, every word is found whole. The lines the
// rest of a value took are left empty, so every line keeps its number, and each character of a
// joined line knows where it stands in the text as stored, for the findings' places.
//
// A joined piece holds each character of the value once: a quote doubled (as a quote inside a
// string is written), a control character as a blank (it parts words as a blank does), a code
// above 127 as its code page 1252 character, or '?' where that page has none.
//
// The scan of strings is lexical: a quote or a "#" followed by a digit (or by "$" and a hex
// digit) starts a value, which goes on over adjacent pieces and over "+" between pieces (blanks
// and line ends around it). A text form has quotes and "#" nowhere else. A quote left open at a
// line's end ends the value there, as the form reader would refuse it anyway.
//
// A Pascal source is joined the same way, its string literals and the codes beside them, where
// its lexer says a string starts (the code-aware rules' CodeText.h): a quote in a comment starts
// nothing.

#include "review/WordFindings.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A place in a text: line and column from 1.
struct TTextPlace {
    std::int32_t Line = 0;
    std::int32_t Column = 0;
    bool operator==(const TTextPlace&) const = default;
};

class TJoinedFormText {
public:
    // `lines`: the text form, one code page 1252 line each, without line ends.
    explicit TJoinedFormText(std::span<const std::string> lines);
    // Whether a piece at column `column` of line `line` (both from 0) may start a value; for a
    // text whose quotes are not all strings.
    using TValueStarts = std::function<bool(std::size_t line, std::size_t column)>;
    TJoinedFormText(std::span<const std::string> lines, const TValueStarts& mayStart);

    // The same of a whole text, split at its line ends.
    static TJoinedFormText OfText(std::string_view text);

    // As many as the text's lines.
    const std::vector<std::string>& Lines() const { return FLines; }
    // The lines with CR LF between them.
    std::string Text() const;

    // Where the character at `place` of the joined text starts in the stored text; a place
    // beyond its line's end is taken as that many columns past the stored end of the line.
    TTextPlace StoredPlace(TTextPlace place) const;
    // The stored place right after that character: after the last digit of a code, after both
    // quotes of a doubled one.
    TTextPlace StoredEnd(TTextPlace place) const;

    // `finding`, found in the joined text, with its place in the stored text: its line and
    // column, the end of its raw word, and its length when it stands on one line.
    TWordFinding Stored(TWordFinding finding) const;

    // The joined line (from 1) that holds the characters of stored line `line`: the line itself,
    // or the line where the value it continues starts.
    std::int32_t JoinedLineOf(std::int32_t line) const;

    // Whether joined line `line` and line `otherLine` of `other` (from 1) hold the same text
    // standing for the same stored characters, their lines counted from the joined line's own,
    // so that a line moved by lines added above it is still the same.
    bool SameLine(std::int32_t line, const TJoinedFormText& other, std::int32_t otherLine) const;

    // Puts `window` in place of joined lines `first` to `first` + `oldCount` - 1 (from 0), for an
    // edit of the stored text: `window` is the joined text of the stored lines that stand there
    // now, from line `first` on. No value may reach into the lines replaced from before them,
    // nor out of them into the lines after, before the edit or after it; the lines after keep
    // their characters, moved by the lines added or taken away.
    void Splice(std::size_t first, std::size_t oldCount, const TJoinedFormText& window);

    // The stored characters a character of the joined text stands for: from `Start` to column
    // `Last` of its line.
    struct TStoredChars {
        TTextPlace Start;
        std::int32_t Last = 0;
        bool operator==(const TStoredChars&) const = default;
    };

private:
    // The stored characters of the character at `place`, as StoredPlace takes a place.
    TStoredChars StoredChars(TTextPlace place) const;

    std::vector<std::string> FLines;
    // For each line of the joined text that differs from its stored line, the stored characters
    // of each of its characters; empty for a line as stored.
    std::vector<std::vector<TStoredChars>> FPlaces;
    // For each stored line, from 0, the joined line (from 0) that holds its characters.
    std::vector<std::size_t> FJoinedLineOf;
};
