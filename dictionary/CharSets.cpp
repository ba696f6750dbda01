/*
 * Builds the word-character sets for the two kinds of dictionary letters and switches a live set
 * between them, touching only the letters in which they differ.
 */
#include "dictionary/CharSets.h"

#include "platform/LatinLetters.h"

TCharSet WordChars = DefaultWordChars;

namespace {

TCharSet MakeLatinWordChars() {
    TCharSet chars = DefaultWordChars;
    for (int byte = 0; byte < 256; ++byte)
        if (IsLatinLetterOem(static_cast<char>(byte)))
            chars.Include(static_cast<char>(byte));
    return chars;
}

} // namespace

const TCharSet& WordCharsOf(TWordLetters letters) {
    static const TCharSet latin = MakeLatinWordChars();
    return letters == wlLatin ? latin : DefaultWordChars;
}

void UseWordLetters(TCharSet& chars, TWordLetters letters) {
    const TCharSet& wanted = WordCharsOf(letters);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Skips what both sets share as well as every non-letter, so an apostrophe that a buffer
        // took out is not put back.
        if (!IsLatinLetterOem(c) || DefaultWordChars.Contains(c))
            continue;
        if (wanted.Contains(c))
            chars.Include(c);
        else
            chars.Exclude(c);
    }
}
