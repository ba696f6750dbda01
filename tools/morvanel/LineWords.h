#pragma once
// The words of a line, as the pipe-mode checker sees them. A word is a run of the check engine's
// word characters (DefaultWordChars: letters, digits, apostrophes, the accented letters of code
// page 437) and of any other letter: one that code page 437 has but the engine's word characters
// lack (ß), one that only code page 1252 has (þ), or one that neither has
// (TLineCoding::UnmappedLetter). A letter that the dictionary cannot hold thus keeps its word
// whole, and the word is unknown.
//
// Apostrophes at the edges of a run are quotes, not part of the word ('hello' is hello); inside
// it they belong to it (don't). The typographic apostrophe (U+2019, byte 0x92 of code page 1252)
// counts as an apostrophe.

#include <array>
#include <string>
#include <string_view>

// Code page 1252 bytes that can be part of a word.
const std::array<bool, 256>& AnsiWordChars();

inline bool IsApostrophe(char c) {
    return c == '\'' || c == '\x92';
}

// Calls `word(start, length)` for every word of a code page 1252 line.
template <typename TWord> void ForEachWord(std::string_view ansi, TWord word) {
    const std::array<bool, 256>& wordChars = AnsiWordChars();
    const auto isWordChar = [&](char c) { return wordChars[static_cast<unsigned char>(c)]; };
    std::size_t i = 0;
    const std::size_t size = ansi.size();
    while (i < size) {
        while (i < size && !isWordChar(ansi[i]))
            ++i;
        std::size_t start = i;
        while (i < size && isWordChar(ansi[i]))
            ++i;
        std::size_t end = i;
        while (start < end && IsApostrophe(ansi[start]))
            ++start;
        while (end > start && IsApostrophe(ansi[end - 1]))
            --end;
        if (end > start)
            word(start, end - start);
    }
}

// The word in the form the dictionary is asked about: code page 437, with typographic
// apostrophes made plain.
void LookupForm(std::string_view ansiWord, std::string& oemWord);
