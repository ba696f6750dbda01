#pragma once
// The sets of word characters the word scanners share.

#include "platform/CharSet.h"

// The characters of a word as it starts out: the apostrophe, digits, ASCII letters, and the bytes
// 128 to 165, the accented letters of the OEM code page in which working copies are held.
inline constexpr TCharSet DefaultWordChars = TCharSet::Range('\'', '\'') + DigitChars +
                                             TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z') +
                                             TCharSet::Range(128, 165);

// The one process-wide set of word characters. A buffer class may change it for as long as it
// needs (the Pascal-aware buffer swaps the apostrophe for the ampersand) and puts it back after;
// every scanner sees a change at once.
extern TCharSet WordChars;
