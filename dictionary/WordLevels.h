#pragma once
// The word levels file beside a .DCT file (ENGLISH.LVL beside ENGLISH.DCT): how common each word
// of the dictionary is, for the near-miss ranking. The .DCT format itself stays as it is.
//
// Layout (little-endian):
//   0   50  WordLevelsSignature, a notice padded with zero bytes
//   50  4   number of nodes of the .DCT file it belongs to
//   54  4   number of words of that file
//   58  8   TDCTFile::NodeChecksum of that file
//   66  1 a word, for each word in the stored order of the .DCT file (its word number): the
//           word's SCOWL size level in bits 0..6 (10 = most common ... 60, 0 = not known), bit 7
//           set when every list entry of the word was capitalised (a name or an abbreviation)
//
// A levels file is only used with the very dictionary it was made for: a file that does not
// match is refused with a message, and suggestions are then ranked without word levels.

#include "dictionary/DCTFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::size_t WordLevelsHeaderSize = 66;
constexpr std::uint8_t LevelMask = 0x7F;
constexpr std::uint8_t NameOnlyFlag = 0x80;
constexpr std::uint8_t UnknownLevel = 0;

class TWordLevels {
public:
    // A levels file: one level byte for each word of the dictionary, by word number.
    static std::string Write(const TDCTIdentity& dictionary,
                             const std::vector<std::uint8_t>& levels);

    // Reads `bytes` as the levels of `dictionary`. On bytes that are not a levels file or belong
    // to another dictionary, the result is empty and `problem` says why.
    static std::optional<TWordLevels> Read(std::string_view bytes, const TDCTIdentity& dictionary,
                                           std::string& problem);

    std::uint8_t LevelByte(std::uint32_t wordNumber) const {
        return wordNumber < FLevels.size() ? FLevels[wordNumber] : UnknownLevel;
    }
    std::size_t WordCount() const { return FLevels.size(); }

private:
    std::vector<std::uint8_t> FLevels;
};

// The name of the levels file of a dictionary file: the same name with the extension ".LVL".
std::string WordLevelsFileName(std::string_view dictionaryFileName);
