#include "tools/dctbuild/WordList.h"

#include "dictionary/DCTFile.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Unicode of the upper half of code page 437. The engine's conversion pairs every byte of one
// code page with one of the other; only pairs that stand for the same character are letters the
// dictionary can hold.
constexpr std::array<char32_t, 128> Oem437Upper = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

char32_t DecodeOne(std::string_view utf8) {
    const auto byte = [&](std::size_t i) { return static_cast<char32_t>(utf8[i]) & 0xFF; };
    if (utf8.size() == 1)
        return byte(0);
    if (utf8.size() == 2)
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

// The table of code page 1252 bytes that have a twin in code page 437 (0 where none).
std::array<unsigned char, 256> MakeTwins() {
    std::array<unsigned char, 256> twins{};
    for (int a = 0x80; a < 0x100; ++a) {
        const char ansi = static_cast<char>(a);
        const auto oem = static_cast<unsigned char>(AnsiToOemChar(ansi));
        if (oem >= 0x80 && Oem437Upper[oem - 0x80] == DecodeOne(AnsiToUtf8({&ansi, 1})))
            twins[static_cast<std::size_t>(a)] = oem;
    }
    return twins;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

TWordVerdict NormaliseWord(std::string_view ansiWord, std::string& oemWord) {
    static const std::array<unsigned char, 256> twins = MakeTwins();
    if (ansiWord.size() > MaxWordLength)
        return wvTooLong;
    oemWord.clear();
    for (const char c : ansiWord) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
            return wvBadCharacter;
        if (byte < 0x80) {
            oemWord.push_back(LowCase(c));
            continue;
        }
        if (twins[byte] == 0)
            return wvBadCharacter;
        oemWord.push_back(static_cast<char>(twins[byte]));
    }
    if (std::string_view(oemWord).ends_with("'s"))
        oemWord.resize(oemWord.size() - 2);
    return oemWord.empty() ? wvNothingLeft : wvKept;
}

std::vector<std::string> NormaliseWordList(std::string_view text, TWordListCounts& counts) {
    const bool utf8 = IsValidUtf8(text);
    if (utf8 && text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> words;
    std::string oem;
    while (!text.empty()) {
        const std::size_t stop = text.find_first_of("\r\n");
        const std::string_view line = Trim(text.substr(0, stop));
        text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
        if (line.empty())
            continue;
        ++counts.WordsIn;
        std::optional<std::string> ansi;
        if (utf8)
            ansi = Utf8ToAnsi(line);
        else
            ansi = std::string(line);
        const TWordVerdict verdict = ansi ? NormaliseWord(*ansi, oem) : wvBadCharacter;
        switch (verdict) {
        case wvKept:
            words.push_back(oem);
            break;
        case wvTooLong:
            ++counts.TooLong;
            break;
        case wvBadCharacter:
            ++counts.BadCharacter;
            break;
        case wvNothingLeft:
            ++counts.NothingLeft;
            break;
        }
    }
    // std::string compares its characters as unsigned bytes.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}
