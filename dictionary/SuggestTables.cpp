/*
 * Turns paired letter strings into 256-entry tables, so a sound digit or a capital is found with
 * one array read. Characters pair by index alone, so both strings of a pair must change together.
 * The tables are filled once, at startup.
 */
#include "dictionary/SuggestTables.h"

#include <array>

// Parallel strings: SoundDigits[i] is the digit of SoundAlphabet[i].
const std::string_view SoundAlphabet =
    "AEIOUWY"
    "\xFC\xE9\xE2\xE4\xE0\xE5\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6\xF2\xFB\xF9\xFF"
    "\xD6\xDC\xE1\xED\xF3\xFA"
    "BFPV\x83"
    "CGHJKQSXZ\xC7\xE7"
    "DT"
    "L"
    "MN\xF1\xD1"
    "R";
const std::string_view SoundDigits = "0000000"
                                     "00000000000000000000000"
                                     "000000"
                                     "11111"
                                     "22222222222"
                                     "33"
                                     "4"
                                     "5555"
                                     "6";

const std::string_view AccentLower = "\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xF1"
                                     "\xEA\xEB\xE8\xEF\xEE\xEC\xE6\xF3"
                                     "\xF4\xF6\xF2\xFB\xFF\xE1\xED\xFA";
// The literals break after C9 and C4 because a hex escape would swallow a following A.
const std::string_view AccentUpper = "\xDC\xC9"
                                     "A\xC4"
                                     "A\xC5\xC7\xD1"
                                     "EEEIII\xC6"
                                     "OO\xD6OUYAIU";

namespace {

using CharTable = std::array<char, 256>;

// Gives all 256 bytes a default, then overwrites the listed ones; `to` must be at least as long as
// `from`, and `other` is ignored when `upperAscii` is set.
CharTable MakeTable(std::string_view from, std::string_view to, bool upperAscii, char other) {
    CharTable table{};
    for (int c = 0; c < 256; ++c)
        table[c] = upperAscii ? static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) : other;
    for (std::size_t i = 0; i < from.size(); ++i)
        table[static_cast<unsigned char>(from[i])] = to[i];
    return table;
}

const CharTable SoundDigitTable = MakeTable(SoundAlphabet, SoundDigits, false, '=');
const CharTable UpperCharTable = MakeTable(AccentLower, AccentUpper, true, 0);

} // namespace

char SoundDigit(char ansi) {
    // Bytes above 127 may be negative as plain char, so the cast keeps the index within 0 to 255.
    return SoundDigitTable[static_cast<unsigned char>(ansi)];
}

char UpperChar(char ansi) {
    return UpperCharTable[static_cast<unsigned char>(ansi)];
}
