#include "platform/CharCase.h"

#include <utility>

namespace {

// The text with `fold` applied to each of its characters.
template <class TFold> std::string EachFolded(std::string_view text, TFold fold) {
    std::string result(text);
    for (char& c : result)
        c = fold(c);
    return result;
}

// Small letters and their capitals apart from the rest: š œ ž ÿ, capitals in 0x80..0x9F.
constexpr std::pair<unsigned char, unsigned char> SmallAndCapitalApart[] = {
    {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};

} // namespace

std::string UpperCase(std::string_view text) {
    return EachFolded(text, UpCase);
}

std::string LowerCase(std::string_view text) {
    return EachFolded(text, LowCase);
}

char AnsiUpCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return static_cast<char>(byte - 0x20);
    for (const auto& [small, capital] : SmallAndCapitalApart)
        if (byte == small)
            return static_cast<char>(capital);
    return UpCase(c);
}

char AnsiLowCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
        return static_cast<char>(byte + 0x20);
    for (const auto& [small, capital] : SmallAndCapitalApart)
        if (byte == capital)
            return static_cast<char>(small);
    return LowCase(c);
}

std::string AnsiUpperCase(std::string_view text) {
    return EachFolded(text, AnsiUpCase);
}

std::string AnsiLowerCase(std::string_view text) {
    return EachFolded(text, AnsiLowCase);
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
