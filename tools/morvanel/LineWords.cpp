#include "tools/morvanel/LineWords.h"

#include "dictionary/CharSets.h"
#include "platform/CodePages.h"
#include "tools/morvanel/LineCoding.h"

namespace {

// The letters of code page 1252 beyond ASCII: the Latin letters of 0x83..0x9F, the ordinal
// indicators and the micro sign, and 0xC0..0xFF but for the two signs among them.
bool IsAnsiLetter(char ansi) {
    const auto c = static_cast<unsigned char>(ansi);
    switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
        return true;
    default:
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

} // namespace

const std::array<bool, 256>& AnsiWordChars() {
    static const std::array<bool, 256> chars = [] {
        std::array<bool, 256> table{};
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            table[byte] = DefaultWordChars.Contains(AnsiToOemChar(c)) || IsAnsiLetter(c) ||
                          IsApostrophe(c) || c == TLineCoding::UnmappedLetter;
        }
        return table;
    }();
    return chars;
}

void LookupForm(std::string_view ansiWord, std::string& oemWord) {
    oemWord.resize(ansiWord.size());
    for (std::size_t i = 0; i < ansiWord.size(); ++i)
        oemWord[i] = IsApostrophe(ansiWord[i]) ? '\'' : AnsiToOemChar(ansiWord[i]);
}
