/*
 * Parses integers by hand into a wider type and checks the 32-bit range at the end. The two
 * StrToInt variants share that parser and differ only in whether failure raises an exception or
 * gives a default.
 */
#include "platform/Conversions.h"

#include "platform/Exceptions.h"

#include <limits>

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<int> ParseInteger(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign comes before the prefix, so -$10 is -16. The 0x form is accepted as well as $; a
    // bare 0x is too short to count as a prefix and fails on the x.
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        int digit = HexDigit(c);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Checking after each digit keeps long input from overflowing: the value never exceeds
        // 2^32 before it is multiplied by at most 16.
        value = value * base + digit;
        if (value > 0x100000000LL)
            return std::nullopt;
    }
    // Negated before the range check, so -2147483648 is accepted while 2147483648 is not.
    if (negative)
        value = -value;
    // Hexadecimal values fill all 32 bits, as $FFFFFFFF is -1 to the class library.
    if (base == 16 && value > std::numeric_limits<int>::max() && value <= 0xFFFFFFFFLL)
        value -= 0x100000000LL;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

int StrToInt(std::string_view text) {
    auto value = ParseInteger(text);
    if (!value)
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *value;
}

int StrToIntDef(std::string_view text, int defaultValue) {
    return ParseInteger(text).value_or(defaultValue);
}

std::string IntToStr(long long value) {
    return std::to_string(value);
}
