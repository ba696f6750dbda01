#pragma once
// How the checks that run without the review window (the command-line check and the language
// server) read the text of a source, so that both find the same words in the same text.
//
// The interactive check takes a file's bytes as code page 1252. A source saved as UTF-8 would
// then have each of its accented letters split into two or three characters that are no
// letters, so its words would break apart there. These checks therefore read a file that is
// valid UTF-8 and holds a character beyond ASCII (or starts with the UTF-8 byte order mark,
// which is dropped) as UTF-8: each character becomes one code page 1252 byte, and a character
// that code page lacks becomes NoCharacter, which no word holds. Any other file is taken as code
// page 1252, as the interactive check takes it. Either way one byte of the text stands for one
// character of the source, so a byte's place in a line is the character's column there.

#include <cstdint>
#include <string>
#include <string_view>

enum TSourceEncoding : std::uint8_t { seAnsi, seUtf8 };

struct TSourceText {
    TSourceEncoding Encoding = seAnsi;
    // Code page 1252, one byte a character.
    std::string Ansi;
};

// Stands for a character that code page 1252 lacks: a control character, no word character, no
// delimiter.
inline constexpr char NoCharacter = '\x01';

// Takes the bytes over, so that a large file in code page 1252 is not held twice.
TSourceText DecodeSourceText(std::string bytes);

// UTF-8 text in code page 1252, one byte a character: NoCharacter for a character that code page
// lacks and for each byte of a malformed sequence.
std::string Utf8ToSourceAnsi(std::string_view utf8);
