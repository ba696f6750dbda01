/*
 * Decides which code page 1252 bytes make up words, and converts a word to the code page 437 form
 * used for lookups.
 */
#include "tools/morvanel/LineWords.h"

#include "dictionary/CharSets.h"
#include "platform/CodePages.h"
#include "platform/LatinLetters.h"
#include "tools/morvanel/LineCoding.h"

const std::array<bool, 256>& AnsiWordChars() {
    static const std::array<bool, 256> chars = [] {
        std::array<bool, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            // DefaultWordChars is asked in code page 437, so the byte is converted first; the
            // other tests take it as it is.
            table[byte] = DefaultWordChars.Contains(AnsiToOemChar(c)) || IsLatinLetter(c) ||
                          IsApostrophe(c) || c == TLineCoding::UnmappedLetter;
        }
        return table;
    }();
    return chars;
}

void LookupForm(std::string_view ansiWord, std::string& oemWord) {
    // Each byte becomes one byte, so the size is known beforehand and the caller's string can be
    // reused from word to word.
    oemWord.resize(ansiWord.size());
    for (std::size_t i = 0; i < ansiWord.size(); ++i)
        oemWord[i] = IsApostrophe(ansiWord[i]) ? '\'' : AnsiToOemChar(ansiWord[i]);
}
