/*
 * Turns each input line into one byte per character for the checker, and turns answers back into
 * the encoding of their line. Decode tries plain ASCII first, then UTF-8, and takes what is left
 * as code page 1252. For UTF-8 it also records where each character began, so that a word found in
 * the inner form can be shown with its received bytes. The last line that was not ASCII decides
 * the encoding reported for the ASCII lines after it, so lines have to be decoded in input order.
 */
#include "tools/morvanel/LineCoding.h"

#include "platform/CodePages.h"

#include <cstring>
#include <locale.h>
#include <unordered_map>
#include <wctype.h>

namespace {

// Takes exactly one well-formed character; an empty view would be read out of bounds.
char32_t CodePointOfUtf8(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80)
        return lead;
    // The mask drops the length bits of the lead byte. For "é" (C3 A9) it is 0x7F >> 2 = 0x1F,
    // which leaves 3; the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t codePoint = lead & (0x7F >> utf8.size());
    for (std::size_t i = 1; i < utf8.size(); ++i)
        codePoint = codePoint << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    return codePoint;
}

// Only right for a lead byte: a continuation byte would count as 2.
std::size_t Utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// Code point -> code page 1252 byte, for the bytes 0x80..0xFF (ASCII maps to itself).
const std::unordered_map<char32_t, char>& AnsiOfCodePoint() {
    // Built on the first call and shared by all later ones.
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> map;
        for (int byte = 0x80; byte < 0x100; ++byte)
            map.emplace(CodePointOfUtf8(AnsiToUtf8(std::string(1, static_cast<char>(byte)))),
                        static_cast<char>(byte));
        return map;
    }();
    return table;
}

// `line` is valid UTF-8.
void Utf8ToAnsiLine(std::string_view line, std::string& ansi, std::vector<std::uint32_t>& starts) {
    const auto& table = AnsiOfCodePoint();
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length = Utf8Length(static_cast<unsigned char>(line[i]));
        // One start is pushed for each byte appended to `ansi`, so both have the same index.
        starts.push_back(static_cast<std::uint32_t>(i));
        const char32_t codePoint = CodePointOfUtf8(line.substr(i, length));
        if (codePoint < 0x80) {
            ansi.push_back(static_cast<char>(codePoint));
        } else if (const auto found = table.find(codePoint); found != table.end()) {
            ansi.push_back(found->second);
        } else {
            ansi.push_back(IsLetter(codePoint) ? TLineCoding::UnmappedLetter
                                               : TLineCoding::Unmapped);
        }
        i += length;
    }
    // The closing entry gives the last character an end. "aé" has the starts 0, 1, 3, so its
    // second character takes 3 - 1 = 2 bytes.
    starts.push_back(static_cast<std::uint32_t>(line.size()));
}

} // namespace

bool IsLetter(char32_t codePoint) {
    // The classification of the C.UTF-8 locale, which every system with glibc has built in;
    // combining marks are not letters there, but belong to the word they mark.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (codePoint >= 0x300 && codePoint <= 0x36F)
        return true;
    // If the locale could not be made, only the combining marks above count as letters.
    return unicode && iswalpha_l(static_cast<wint_t>(codePoint), unicode);
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time: this runs over every line of the input.
    std::size_t i = 0;
    // Collects the bits of all bytes, so that the top bits need a single test at the end.
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, text.data() + i, 8);
        high |= chunk;
    }
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & 0x8080808080808080ull) == 0;
}

void TLineCoding::Decode(std::string_view line, TDecodedLine& decoded) {
    decoded.Received = line;
    decoded.FCharStarts.clear();
    decoded.Plain = IsAscii(line);
    if (decoded.Plain) {
        decoded.Ansi = line;
        decoded.Encoding = FLast;
        return;
    }
    if (IsValidUtf8(line)) {
        decoded.FBuffer.clear();
        Utf8ToAnsiLine(line, decoded.FBuffer, decoded.FCharStarts);
        // The view is taken after the buffer is filled, since appending may move its storage.
        decoded.Ansi = decoded.FBuffer;
        decoded.Encoding = FLast = leUtf8;
        return;
    }
    decoded.Ansi = line;
    decoded.Encoding = FLast = leAnsi;
}

void TLineCoding::Encode(std::string_view ansi, TLineEncoding encoding, std::string& out) {
    // ASCII bytes are the same in both encodings, so they need no conversion.
    if (encoding == leAnsi || IsAscii(ansi))
        out.append(ansi);
    else
        out.append(AnsiToUtf8(ansi));
}
