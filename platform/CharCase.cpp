#include "platform/CharCase.h"

#include <utility>

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = UpCase(c);
    return result;
}

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = LowCase(c);
    return result;
}

namespace {

// The small letters of 0x80..0x9F and their capitals, which lie apart from the rest.
constexpr std::pair<unsigned char, unsigned char> LowSmallAndCapital[] = {
    {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};

} // namespace

char AnsiUpCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return static_cast<char>(byte - 0x20);
    for (const auto& [small, capital] : LowSmallAndCapital)
        if (byte == small)
            return static_cast<char>(capital);
    return UpCase(c);
}

char AnsiLowCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<char>(byte + 0x20);
    for (const auto& [small, capital] : LowSmallAndCapital)
        if (byte == capital)
            return static_cast<char>(small);
    return LowCase(c);
}

std::string AnsiUpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = AnsiUpCase(c);
    return result;
}

std::string AnsiLowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = AnsiLowCase(c);
    return result;
}

int lstrcmpi(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(LowCase(a[i]));
        auto cb = static_cast<unsigned char>(LowCase(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
    return lstrcmpi(a, b) == 0;
}
