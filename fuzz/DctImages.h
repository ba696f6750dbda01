#pragma once
// The in-memory dictionaries the fuzz targets read: a valid header in front of the fuzzer's
// bytes, or the word graph of a few words.

#include "dictionary/DCTFile.h"
#include "dictionary/Dictionary.h"
#include "tools/dctbuild/WordGraphWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A .DCT image whose node array is `nodes`, behind a valid header.
inline std::string DCTImageWithNodes(std::string_view nodes) {
    std::string image(1, '\0');
    image.append(DictionarySignature.begin(), DictionarySignature.end());
    image.resize(DCTHeaderSize, '\0');
    image.append(nodes);
    return image;
}

// A fuzz input of at least one byte, taken as a word to search for and the node array of a
// dictionary: the first byte gives the word's length (up to 60, so that cutting to 50 is
// exercised), the word follows, and the rest is the node array.
struct TWordAndNodes {
    std::string_view Word;
    std::string_view Nodes;
};

inline TWordAndNodes WordAndNodes(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view word =
        input.substr(0, std::min<std::size_t>(data[0] % 61, input.size()));
    input.remove_prefix(word.size());
    return {word, input};
}

// A dictionary whose one file, fuzz.dct, holds `words`. Made once for a fuzzing run and kept to
// its end.
inline TDictionary* DictionaryOfWords(const std::vector<std::string>& words) {
    auto* made = new TDictionary;
    made->Files.Append(new TDCTFile("fuzz.dct", DCTDataFromBytes(WriteWordGraph(words))));
    return made;
}
