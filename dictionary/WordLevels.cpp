/*
 * Packs a dictionary's level bytes behind a header that identifies the dictionary, and unpacks
 * them only when that identity matches. Read tests the signature, the identity and the level count
 * in turn; the first that fails fills problem and ends the read.
 */
#include "dictionary/WordLevels.h"

#include "dictionary/FileFields.h"
#include "platform/FileNames.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto WordLevelsSignature = SignatureOf<50>("Morvanel word levels, format 2\r\n");

} // namespace

std::string TWordLevels::Write(const TDCTIdentity& dictionary,
                               const std::vector<std::uint8_t>& levels) {
    std::string bytes(WordLevelsSignature.begin(), WordLevelsSignature.end());
    // The order and widths here fix the offsets 50, 54 and 58 at which Read looks. The size of
    // levels is not checked, and Read refuses a file where it differs from dictionary.Words.
    PutNumber(bytes, dictionary.Nodes, 4);
    PutNumber(bytes, dictionary.Words, 4);
    PutNumber(bytes, dictionary.Checksum, 8);
    bytes.append(levels.begin(), levels.end());
    return bytes;
}

std::optional<TWordLevels> TWordLevels::Read(std::string_view bytes, const TDCTIdentity& dictionary,
                                             std::string& problem) {
    // The size test comes first so that the signature comparison and the header fields stay within
    // bytes.
    if (bytes.size() < WordLevelsHeaderSize ||
        !std::equal(WordLevelsSignature.begin(), WordLevelsSignature.end(), bytes.begin())) {
        problem = "not a word levels file";
        return std::nullopt;
    }
    const TDCTIdentity made{static_cast<std::uint32_t>(GetNumber(bytes, 50, 4)),
                            static_cast<std::uint32_t>(GetNumber(bytes, 54, 4)),
                            GetNumber(bytes, 58, 8)};
    if (made != dictionary) {
        problem = "made for another dictionary";
        return std::nullopt;
    }
    if (bytes.size() - WordLevelsHeaderSize != dictionary.Words) {
        problem = "has " + std::to_string(bytes.size() - WordLevelsHeaderSize) + " levels for " +
                  std::to_string(dictionary.Words) + " words";
        return std::nullopt;
    }
    TWordLevels levels;
    levels.FLevels.assign(bytes.begin() + WordLevelsHeaderSize, bytes.end());
    return levels;
}

std::string WordLevelsFileName(std::string_view dictionaryFileName) {
    return ChangeFileExt(dictionaryFileName, ".LVL");
}
