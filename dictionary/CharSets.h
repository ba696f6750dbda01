#pragma once
// The sets of word characters the word scanners share, and the letters a dictionary holds.

#include "platform/CharSet.h"

#include <cstdint>

// The characters of a word as it starts out: the apostrophe, digits, ASCII letters, and the bytes
// 128 to 165, the accented letters of the OEM code page in which working copies are held.
inline constexpr TCharSet DefaultWordChars = TCharSet::Range('\'', '\'') + DigitChars +
                                             TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z') +
                                             TCharSet::Range(128, 165);

// The one process-wide set of word characters. A buffer class may change it for as long as it
// needs (the Pascal-aware buffer swaps the apostrophe for the ampersand) and puts it back after;
// every scanner sees a change at once.
extern TCharSet WordChars;

// Which letters a dictionary holds and how it folds their case. English keeps the letters of
// DefaultWordChars and folds ASCII only; the other languages hold every Latin letter of code page
// 1252 (LatinLetters.h), those that code page 437 lacks by their OEM twins, and fold them all.
enum TWordLetters : std::uint8_t { wlEnglish = 0, wlLatin = 1 };

// The word characters of text checked against a dictionary with these letters: DefaultWordChars,
// widened by the OEM bytes of the Latin letters for wlLatin.
const TCharSet& WordCharsOf(TWordLetters letters);

// Makes `chars` hold the letters of `letters` and no other Latin ones, leaving its other members
// (an apostrophe or ampersand a buffer swapped) as they are.
void UseWordLetters(TCharSet& chars, TWordLetters letters);
