/*
 * Converts text between code pages 1252 and 437, and between 1252 and UTF-8. The single-byte
 * tables are worked out at compile time: the two lists of code points yield the ANSI to OEM
 * permutation, and from it come the inverse and the table of shared characters. At run time those
 * conversions are one lookup a byte and keep the length. The UTF-8 side goes through code points,
 * with one decoder behind conversion, validation and character length, so the three agree on what
 * is well formed.
 */
#include "platform/CodePages.h"

#include <array>
#include <cstdint>

namespace {

// Unicode code points of the bytes 0x80..0xFF; 0 marks a byte the code page leaves undefined.
constexpr std::array<char32_t, 128> Cp1252High = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
    // 0xA0..0xFF are Latin-1.
    0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xAE, 0xAF,
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF,
    0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF,
    0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
    0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};

constexpr std::array<char32_t, 128> Cp437High = {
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

using ByteTable = std::array<std::uint8_t, 256>;

// Pairs the characters the two code pages share; the bytes left over on each side are paired
// in ascending order, which keeps the table a permutation.
constexpr ByteTable MakeAnsiToOem() {
    // A shared character, traced: byte 0xE9 has code point 0xE9, which stands at index 2 of the
    // OEM list, so the byte maps to 0x82.
    ByteTable table{};
    std::array<bool, 128> oemTaken{};
    std::array<bool, 128> ansiPaired{};
    for (int i = 0; i < 128; ++i)
        table[i] = static_cast<std::uint8_t>(i);
    for (int a = 0; a < 128; ++a) {
        if (Cp1252High[a] == 0)
            continue;
        for (int o = 0; o < 128; ++o) {
            if (Cp437High[o] == Cp1252High[a]) {
                table[128 + a] = static_cast<std::uint8_t>(128 + o);
                oemTaken[o] = true;
                ansiPaired[a] = true;
                break;
            }
        }
    }
    // Both halves have 128 places and the first pass pairs them one to one, so as many OEM bytes
    // are free as ANSI bytes are unpaired, and the search stays inside the array. Byte 0x80, the
    // euro sign, has no twin: the first free OEM index is 30, so it maps to 0x9E. The undefined
    // 0x81 gets the next free one, index 41, as 0xA9.
    int nextOem = 0;
    for (int a = 0; a < 128; ++a) {
        if (ansiPaired[a])
            continue;
        while (oemTaken[nextOem])
            ++nextOem;
        table[128 + a] = static_cast<std::uint8_t>(128 + nextOem);
        oemTaken[nextOem] = true;
    }
    return table;
}

// Needs a permutation: if two bytes shared a target, the later would overwrite the earlier and
// some other slot would stay zero.
constexpr ByteTable Invert(const ByteTable& table) {
    ByteTable inverse{};
    for (int i = 0; i < 256; ++i)
        inverse[table[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr ByteTable AnsiToOemTable = MakeAnsiToOem();

// A byte from 0x80 up is shared only if its mapped place holds its own character, which tells real
// twins from leftovers that were merely paired. 0xE9 passes; 0x80 does not, since 0x9E holds
// 0x20A7.
constexpr std::array<bool, 256> MakeShared() {
    std::array<bool, 256> shared{};
    for (int a = 0; a < 256; ++a)
        shared[a] = a < 128 || (Cp1252High[a - 128] != 0 &&
                                Cp437High[AnsiToOemTable[a] - 128] == Cp1252High[a - 128]);
    return shared;
}
constexpr std::array<bool, 256> SharedAnsiChars = MakeShared();
constexpr ByteTable OemToAnsiTable = Invert(AnsiToOemTable);

// 256 entries without a repeat must cover all 256 values, so looking for a repeat is enough.
constexpr bool IsPermutation(const ByteTable& table) {
    std::array<bool, 256> seen{};
    for (auto b : table) {
        if (seen[b])
            return false;
        seen[b] = true;
    }
    return true;
}
// Fails the build if, say, a code point stood twice in the 1252 list, which would send two bytes
// to one OEM byte.
static_assert(IsPermutation(AnsiToOemTable), "ANSI/OEM tables must be lossless");

// A plain char may be signed; without the cast, bytes from 0x80 up could index the tables with a
// negative number.
std::uint8_t Byte(char c) {
    return static_cast<std::uint8_t>(c);
}

std::string Translate(std::string_view text, const ByteTable& table) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(table[Byte(c)]);
    return result;
}

char32_t AnsiCodePoint(std::uint8_t b) {
    if (b < 0x80)
        return b;
    char32_t cp = Cp1252High[b - 0x80];
    return cp != 0 ? cp : b; // undefined bytes show as their C1 control code point
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`, advancing it; none for a malformed sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
    // `pos` must lie inside the text, and it moves only on success. The high bits of the first
    // byte tell how many continuation bytes follow; a stray continuation byte such as 0xA9 fits no
    // pattern and gives -1.
    std::uint8_t lead = Byte(text[pos]);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0 || text.size() - pos <= static_cast<std::size_t>(extra))
        return std::nullopt;
    // The mask drops the length bits: for C3 A9 it is 0x1F, which leaves 3, and the loop makes (3
    // << 6) | 0x29 = 0xE9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        std::uint8_t next = Byte(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    // The least code point each length may carry, to turn down overlong forms: C0 80 would decode
    // to 0, which is below 0x80.
    static constexpr char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    pos += extra + 1;
    return cp;
}

} // namespace

bool IsSharedAnsiChar(char c) {
    return SharedAnsiChars[Byte(c)];
}

char AnsiToOemChar(char c) {
    return static_cast<char>(AnsiToOemTable[Byte(c)]);
}
char OemToAnsiChar(char c) {
    return static_cast<char>(OemToAnsiTable[Byte(c)]);
}

std::string AnsiToOem(std::string_view text) {
    return Translate(text, AnsiToOemTable);
}
std::string OemToAnsi(std::string_view text) {
    return Translate(text, OemToAnsiTable);
}

void AnsiToOemBuff(char* buffer, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = AnsiToOemChar(buffer[i]);
}

void OemToAnsiBuff(char* buffer, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = OemToAnsiChar(buffer[i]);
}

std::string AnsiToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        AppendUtf8(out, AnsiCodePoint(Byte(c)));
    return out;
}

std::optional<std::string> Utf8ToAnsi(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto cp = DecodeUtf8(text, pos);
        if (!cp)
            return std::nullopt;
        if (*cp < 0x80) {
            out += static_cast<char>(*cp);
            continue;
        }
        // Searching through AnsiCodePoint makes this the exact reverse of AnsiToUtf8: U+0081 comes
        // back as byte 0x81, while U+0080 is refused because byte 0x80 stands for the euro sign.
        bool found = false;
        for (int b = 0x80; b < 0x100 && !found; ++b) {
            if (AnsiCodePoint(static_cast<std::uint8_t>(b)) == *cp) {
                out += static_cast<char>(b);
                found = true;
            }
        }
        if (!found)
            return std::nullopt;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (!DecodeUtf8(text, pos))
            return false;
    }
    return true;
}

// `at` must be below the text's length, since the decoder reads the byte there at once. The answer
// is at least 1, so a caller that steps by it moves on even over broken text.
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    std::size_t pos = at;
    return DecodeUtf8(text, pos) ? pos - at : 1;
}
