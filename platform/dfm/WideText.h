#pragma once
// Conversions between the encodings of form strings: UTF-16 (wide strings), UTF-8 and code page
// 1252 (narrow strings). Used by the form readers and writers, and by the checks that read a
// form's strings.

#include <optional>
#include <string>
#include <string_view>

// Strict UTF-8 decoding: none on a malformed sequence, an overlong form, an encoded surrogate or
// a code point above U+10FFFF.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

// None when `text` holds an unpaired surrogate, which UTF-8 cannot carry.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// The Unicode character of a code page 1252 byte (undefined bytes give their C1 code point).
char16_t AnsiCharToWide(unsigned char c);

// The code page 1252 byte of a character; none when that code page lacks it.
std::optional<char> WideCharToAnsi(char16_t c);
