#pragma once
// Turns a word list into the words a .DCT file stores: code page 437, letters lowered as the
// dictionary's TWordLetters fold them, a final "'s" dropped (the lookup drops it too, so "cat's"
// is stored as "cat"). Words over MaxWordLength characters, and words with a character that a
// word cannot hold (blanks, control characters) or that the dictionary's letters lack, are
// skipped and counted. English letters lack whatever code page 437 lacks; Latin letters hold
// those too, by their OEM twins (LatinLetters.h).

#include "dictionary/CharSets.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TWordVerdict { wvKept, wvTooLong, wvBadCharacter, wvNothingLeft };

// `ansiWord` is code page 1252; on wvKept, `oemWord` is the stored form.
TWordVerdict NormaliseWord(std::string_view ansiWord, std::string& oemWord,
                           TWordLetters letters = wlEnglish);

struct TWordListCounts {
    std::int64_t WordsIn = 0;      // non-blank lines
    std::int64_t TooLong = 0;      // skipped: over MaxWordLength characters
    std::int64_t BadCharacter = 0; // skipped: a character the letters lack, or a blank
    std::int64_t NothingLeft = 0;  // skipped: nothing but "'s"
    std::int64_t Skipped() const { return TooLong + BadCharacter + NothingLeft; }
    // More than half the lines are no words: a binary file or prose, not a word list.
    bool MostlyNotWords() const { return 2 * Skipped() > WordsIn; }
};

// A whole list, one word per line (CR LF, CR or LF), in UTF-8 when it reads as UTF-8 and in code
// page 1252 otherwise. Blanks around a word are ignored, blank lines too. The result is sorted by
// unsigned byte value without duplicates.
std::vector<std::string> NormaliseWordList(std::string_view text, TWordListCounts& counts,
                                           TWordLetters letters = wlEnglish);
