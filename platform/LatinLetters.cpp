#include "platform/LatinLetters.h"

#include "platform/CodePages.h"

#include <array>

namespace {

using TByteTable = std::array<char, 256>;

// The capital of each small letter in code page 1252 and the reverse; an entry for a byte
// without another case is the byte itself.
struct TCaseTables {
    TByteTable Lower{};
    TByteTable Upper{};
};

constexpr TCaseTables MakeAnsiCaseTables() {
    TCaseTables tables;
    for (int byte = 0; byte < 256; ++byte) {
        tables.Lower[byte] = static_cast<char>(byte);
        tables.Upper[byte] = static_cast<char>(byte);
    }
    const auto pair = [&](int capital, int small) {
        tables.Lower[capital] = static_cast<char>(small);
        tables.Upper[small] = static_cast<char>(capital);
    };
    for (int capital = 'A'; capital <= 'Z'; ++capital)
        pair(capital, capital + 0x20);
    for (int capital = 0xC0; capital <= 0xDE; ++capital)
        if (capital != 0xD7)
            pair(capital, capital + 0x20);
    pair(0x8A, 0x9A); // Š š
    pair(0x8C, 0x9C); // Œ œ
    pair(0x8E, 0x9E); // Ž ž
    pair(0x9F, 0xFF); // Ÿ ÿ
    return tables;
}

constexpr TCaseTables AnsiCase = MakeAnsiCaseTables();

unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

// The ANSI tables carried over to the OEM bytes through the code page tables.
TCaseTables MakeOemCaseTables() {
    TCaseTables tables;
    for (int byte = 0; byte < 256; ++byte) {
        const char ansi = OemToAnsiChar(static_cast<char>(byte));
        tables.Lower[byte] = AnsiToOemChar(AnsiCase.Lower[Byte(ansi)]);
        tables.Upper[byte] = AnsiToOemChar(AnsiCase.Upper[Byte(ansi)]);
    }
    return tables;
}

const TCaseTables& OemCase() {
    static const TCaseTables tables = MakeOemCaseTables();
    return tables;
}

} // namespace

bool IsLatinLetter(char ansi) {
    const unsigned char c = Byte(ansi);
    switch (c) {
    case 0x83:
    case 0xAA:
    case 0xB5:
    case 0xBA:
    case 0xDF:
        return true;
    default:
        return AnsiCase.Lower[c] != ansi || AnsiCase.Upper[c] != ansi;
    }
}

char LatinLowCase(char ansi) {
    return AnsiCase.Lower[Byte(ansi)];
}

char LatinUpCase(char ansi) {
    return AnsiCase.Upper[Byte(ansi)];
}

bool IsLatinLetterOem(char oem) {
    return IsLatinLetter(OemToAnsiChar(oem));
}

char LatinLowCaseOem(char oem) {
    return OemCase().Lower[Byte(oem)];
}

char LatinUpCaseOem(char oem) {
    return OemCase().Upper[Byte(oem)];
}
