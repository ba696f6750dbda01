#pragma once
// The character tables of the suggestion search, all in the ANSI set (code page 1252):
//
// - SoundAlphabet / SoundDigits: the sound digit of each letter, for a word already upper-cased
//   in A..Z. Digit '0' marks a letter the sound code drops. H counts as 2, unlike the common
//   table. Characters not in the alphabet (digits, apostrophe, hyphen, unlisted letters) get '='.
// - AccentLower / AccentUpper: the capital of each accented small letter when a suggestion is
//   capitalised. Several capitals lose their accent (â gives A); ù has no entry and stays as it is.

#include <string_view>

extern const std::string_view SoundAlphabet;
extern const std::string_view SoundDigits;
extern const std::string_view AccentLower;
extern const std::string_view AccentUpper;

// The sound digit of an ANSI character as it stands (no case folding here): '0'..'6' or '='.
char SoundDigit(char ansi);

// The capital of an ANSI character: its AccentUpper entry, otherwise the character upper-cased
// in A..Z only.
char UpperChar(char ansi);
