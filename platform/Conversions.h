#pragma once
// Number <-> text conversions of the class library.

#include <optional>
#include <string>
#include <string_view>

// Decimal with an optional sign, or `$` followed by hexadecimal digits; surrounding blanks are
// allowed. None for anything else, or a value outside 32 bits.
std::optional<int> ParseInteger(std::string_view text);

// As ParseInteger; raises EConvertError ("'abc' is not a valid integer value") when it fails.
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int defaultValue);
std::string IntToStr(long long value);
