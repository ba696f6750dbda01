#pragma once
// Case folding as the engine does it: ASCII letters only. Accented letters keep their case;
// the dictionaries of languages other than English fold them with LatinLetters.h.

#include <string>
#include <string_view>

// Inline: the lexer and the dictionary fold every character they look up, from other libraries.
inline char UpCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
inline char LowCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// The case-insensitive collation of the user dictionary. Strings are compared byte by byte after
// folding ASCII letters to lower case, as unsigned bytes; a string that is a prefix of another
// sorts first. Words that differ only in ASCII case compare equal, so this is a strict weak order
// whose equivalence classes are exactly the case variants. Result < 0, 0 or > 0.
int lstrcmpi(std::string_view a, std::string_view b);

bool SameText(std::string_view a, std::string_view b);
