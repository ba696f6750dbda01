#pragma once
// The letters of the Western European languages as code page 1252 holds them, and their case.
// The dictionaries of languages other than English fold case with these; English, and the user
// dictionary's collation, keep the ASCII-only folding of CharCase.h.
//
// A letter that code page 437 lacks (ã, õ, œ, Â) still has an OEM byte, its twin in the lossless
// tables of CodePages.h, so the OEM forms below treat that byte as the letter it stands for: a
// byte is a letter when its code page 1252 twin is, and folds as its twin does.

// ASCII letters, the Latin letters of 0x83..0x9F (ƒ, Š, Œ, Ž, š, œ, ž, Ÿ), the ordinal indicators,
// the micro sign, and 0xC0..0xFF but for × and ÷.
bool IsLatinLetter(char ansi);
// Capitals to small letters and back; ß, ƒ, µ and the ordinal indicators have no other case and
// stay as they are, as does every byte that is no letter.
char LatinLowCase(char ansi);
char LatinUpCase(char ansi);

// The same for a byte of code page 437.
bool IsLatinLetterOem(char oem);
char LatinLowCaseOem(char oem);
char LatinUpCaseOem(char oem);
