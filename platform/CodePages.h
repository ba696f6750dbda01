#pragma once
// Conversions between the two single-byte character sets of the system: code page 1252 ("ANSI",
// the text of controls and files) and code page 437 ("OEM", the text inside the engine).
//
// The two tables are inverse permutations of the 256 byte values: a byte that exists in both
// code pages maps to its twin, and the bytes that exist in only one of them are paired among
// themselves, so converting one way and back always gives the original byte.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

char AnsiToOemChar(char c);
char OemToAnsiChar(char c);

// Whether the character of a code page 1252 byte exists in code page 437 too, so that its OEM
// twin stands for the same character (all of ASCII does); the other bytes are only paired.
bool IsSharedAnsiChar(char c);

std::string AnsiToOem(std::string_view text);
std::string OemToAnsi(std::string_view text);

// In place on a buffer of `length` bytes; a null byte converts like any other.
void AnsiToOemBuff(char* buffer, std::size_t length);
void OemToAnsiBuff(char* buffer, std::size_t length);

// Code page 1252 text as UTF-8, for display. Bytes that code page 1252 leaves undefined show as
// their C1 control code point, so distinct bytes stay distinct on screen.
std::string AnsiToUtf8(std::string_view text);

// UTF-8 text in code page 1252; none when the text is not valid UTF-8 or holds a character that
// code page 1252 lacks.
std::optional<std::string> Utf8ToAnsi(std::string_view text);

// True when the text is well-formed UTF-8 (plain ASCII is); used to tell UTF-8 input from code
// page 1252 input.
bool IsValidUtf8(std::string_view text);

// The bytes of the character that starts at `at`: its whole sequence when that is well-formed
// UTF-8, else 1 (a byte that starts no character, or a broken or cut sequence).
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at);
