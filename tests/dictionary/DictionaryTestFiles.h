#pragma once
// Helpers shared by the dictionary tests: built test dictionaries and .DCT images written node by
// node.

#include "dictionary/DCTFile.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace dicttest {

// A built test dictionary (tests/dictionary/data/NAME.txt).
inline std::string TestDCT(const std::string& name) {
    return std::string(MORVANEL_TEST_DCT) + "/" + name + ".DCT";
}

struct TNodeSpec {
    char Letter;
    bool WordEnd;
    bool LastSibling;
    std::int32_t Child;
};

inline TDCTNode MakeNode(const TNodeSpec& spec) {
    TDCTNode node = static_cast<TDCTNode>(static_cast<unsigned char>(spec.Letter)) << 24 |
                    static_cast<TDCTNode>(spec.Child);
    if (spec.WordEnd)
        node |= WordEndFlag;
    if (spec.LastSibling)
        node |= LastSiblingFlag;
    return node;
}

// A .DCT image with the right signature and the given nodes (node 1 first).
inline std::string DCTImage(const std::vector<TNodeSpec>& nodes) {
    std::string bytes(1, '\0');
    bytes.append(DictionarySignature.begin(), DictionarySignature.end());
    bytes.resize(DCTHeaderSize, '\0');
    for (const TNodeSpec& spec : nodes) {
        const TDCTNode node = MakeNode(spec);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>(node >> shift & 0xFF));
    }
    return bytes;
}

// Every word of a file, in stored order, as the suggestions' walk lists them.
inline std::vector<std::string> AllWords(TDCTFile& file) {
    std::vector<std::string> words;
    file.ForEachWord([&](std::string_view word) { words.emplace_back(word); });
    return words;
}

} // namespace dicttest
