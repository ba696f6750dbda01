#pragma once
// The word levels list beside a word list (data/english-levels.txt): one word a line, a tab, and
// the word's SCOWL size level (10 = most common ... 60). Words are normalised as the .DCT file
// stores them (NormaliseWord), so several lines may give one stored word: it keeps the lowest
// level, and counts as a name only when every one of its lines was capitalised.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

struct TLevelList {
    // The level byte of the levels file (WordLevels.h) for each stored word.
    std::unordered_map<std::string, std::uint8_t> Levels;
    std::int64_t Lines = 0;
    std::int64_t Skipped = 0; // words a .DCT file cannot store
};

// Reads the list (UTF-8, or code page 1252 when it is not UTF-8). A line without a tab and a
// level from 1 to 127 raises EConvertError naming its line number.
TLevelList ReadLevelList(std::string_view text);
