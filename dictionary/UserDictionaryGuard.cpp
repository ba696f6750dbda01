#include "dictionary/UserDictionaryGuard.h"

#include "dictionary/DCTFile.h"
#include "platform/CharSet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The letters of code page 437: ASCII, the accented Latin letters from 0x80 (less the currency
// signs 0x9B to 0x9E), the ordinal indicators, and the Greek letters from 0xE0.
constexpr TCharSet OemLetters = TCharSet::Range('A', 'Z') + TCharSet::Range('a', 'z') +
                                TCharSet::Range(0x80, 0x9A) + TCharSet::Range(0x9F, 0xA7) +
                                TCharSet::Range(0xE0, 0xEB) + TCharSet::Range(0xED, 0xEE);
constexpr TCharSet LettersAndDigits = OemLetters + DigitChars;
constexpr TCharSet InsideWord = LettersAndDigits + TCharSet::Of("'-");
// The bytes of a text file that are no sign of a binary one.
constexpr TCharSet TextControls = TCharSet::Of("\t\r\n\f");
// A Ctrl+Z ends the data; what may follow it without a word being lost.
constexpr std::string_view AfterEndMark = "\x1A\r\n";

bool IsWord(std::string_view line) {
    return !line.empty() && line.size() <= MaxWordLength &&
           LettersAndDigits.Contains(line.front()) && LettersAndDigits.Contains(line.back()) &&
           std::all_of(line.begin(), line.end(), [](char c) { return InsideWord.Contains(c); });
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

std::string Hex(char c) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned char>(c));
    return text;
}

bool IsDCTFile(std::string_view bytes) {
    return bytes.size() >= DCTSignatureOffset + DCTSignatureSize &&
           std::memcmp(bytes.data() + DCTSignatureOffset, DictionarySignature.data(),
                       DCTSignatureSize) == 0;
}

std::optional<std::string> EarlyEnd(std::string_view bytes) {
    const std::size_t end = bytes.find_first_of(std::string_view("\0\x1A", 2));
    if (end == std::string_view::npos)
        return std::nullopt;
    const bool nul = bytes[end] == '\0';
    if (!nul && bytes.find_first_not_of(AfterEndMark, end) == std::string_view::npos)
        return std::nullopt;
    return std::string("its words end early, at ") +
           (nul ? "a NUL byte" : "an end-of-file mark (Ctrl+Z)") + " at byte " +
           std::to_string(end) + " of " + std::to_string(bytes.size()) +
           ", and a save would drop what follows";
}

// Judged on the data a reader takes, up to the first NUL or Ctrl+Z.
std::optional<std::string> NoWordList(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find_first_of(std::string_view("\0\x1A", 2)));
    std::size_t lines = 0;
    std::size_t noWords = 0;
    while (!bytes.empty()) {
        const std::size_t stop = std::min(bytes.find_first_of("\r\n"), bytes.size());
        if (stop > 0) {
            ++lines;
            noWords += !IsWord(bytes.substr(0, stop));
        }
        bytes.remove_prefix(std::min(stop + 1, bytes.size()));
    }
    if (2 * noWords <= lines)
        return std::nullopt;
    return "it is no word list: " + std::to_string(noWords) + " of its " + std::to_string(lines) +
           " lines are no words";
}

} // namespace

std::optional<std::string> UserDictionaryContentRefusal(std::string_view bytes) {
    if (IsDCTFile(bytes))
        return "it is a .DCT dictionary, not a word list";
    const auto binary = std::find_if(bytes.begin(), bytes.end(), [](char c) {
        return IsControl(c) && !TextControls.Contains(c) && c != '\0' && c != '\x1A';
    });
    if (binary != bytes.end())
        return "it is a binary file (it holds the control byte " + Hex(*binary) + ")";
    if (std::optional<std::string> early = EarlyEnd(bytes))
        return early;
    return NoWordList(bytes);
}

std::optional<std::string> AddedWordRefusal(std::string_view word) {
    if (word.find_first_of("\r\n") != std::string_view::npos)
        return "it holds a line break";
    // Tab, and the no-break space of code page 437.
    if (word.find_first_of(" \t\xFF") != std::string_view::npos)
        return "it holds a blank";
    if (const auto control = std::find_if(word.begin(), word.end(), IsControl);
        control != word.end())
        return "it holds the control byte " + Hex(*control);
    if (word.size() > MaxWordLength)
        return "it is longer than " + std::to_string(MaxWordLength) +
               " letters, the longest word a dictionary holds";
    return std::nullopt;
}
