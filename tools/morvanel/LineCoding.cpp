/*
 * Turns input lines into code page 1252 and turns answers back into the encoding of the line they
 * belong to. Decode passes ASCII lines through, converts valid UTF-8 with a reverse table built on
 * first use, and takes other lines as code page 1252 already. It remembers the encoding of the
 * last non-ASCII line, so the order of Decode calls decides what later ASCII lines report.
 */
#include "tools/morvanel/LineCoding.h"

#include "platform/CodePages.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

// Code point -> code page 1252 byte, for the bytes 0x80..0xFF (ASCII maps to itself).
const std::unordered_map<char32_t, char>& AnsiOfCodePoint() {
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> map;
        for (int byte = 0x80; byte < 0x100; ++byte) {
            const std::string utf8 = AnsiToUtf8(std::string(1, static_cast<char>(byte)));
            // The lead byte carries 5 bits of the code point in a two-byte sequence and 4 in a
            // three-byte one. Byte 0x80, the euro sign, is E2 82 AC in UTF-8 and gives 0x20AC.
            char32_t codePoint =
                static_cast<unsigned char>(utf8[0]) & (utf8.size() == 2 ? 0x1F : 0x0F);
            for (std::size_t i = 1; i < utf8.size(); ++i)
                codePoint = codePoint << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
            map.emplace(codePoint, static_cast<char>(byte));
        }
        return map;
    }();
    return table;
}

// `line` is valid UTF-8.
void Utf8ToAnsiLine(std::string_view line, std::string& ansi) {
    const auto& table = AnsiOfCodePoint();
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            ansi.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The shift leaves the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. The bytes after it are read without a bounds check, so a truncated sequence must
        // not get here.
        char32_t codePoint = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            codePoint = codePoint << 6 | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        const auto found = table.find(codePoint);
        ansi.push_back(found == table.end() ? TLineCoding::Unmapped : found->second);
        i += length;
    }
}

} // namespace

bool IsAscii(std::string_view text) {
    // Eight bytes at a time: this runs over every line of the input.
    std::size_t i = 0;
    // Gathers the bits of all bytes, so that one test of the top bits at the end is enough.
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

std::string_view TLineCoding::Decode(std::string_view line, std::string& buffer,
                                     TLineEncoding& encoding) {
    if (IsAscii(line)) {
        encoding = FLast;
        return line;
    }
    buffer.clear();
    if (IsValidUtf8(line)) {
        Utf8ToAnsiLine(line, buffer);
        encoding = FLast = leUtf8;
        return buffer;
    }
    encoding = FLast = leAnsi;
    return line;
}

void TLineCoding::Encode(std::string_view ansi, TLineEncoding encoding, std::string& out) {
    // ASCII text has the same bytes in both encodings, so it needs no conversion.
    if (encoding == leAnsi || IsAscii(ansi))
        out.append(ansi);
    else
        out.append(AnsiToUtf8(ansi));
}
