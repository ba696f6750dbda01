// morvanel's check of a whole word graph against the reader: a graph the check passes must never
// give "Dictionary Corrupt." to a lookup or a word walk later, which is what the check is for.
// The input is the node array behind a valid header.

#include "dictionary/DCTFile.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/WordGraphCheck.h"
#include "fuzz/DctImages.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string image = DCTImageWithNodes(input);
    TDCTFile file("fuzz.dct", DCTDataFromBytes(std::move(image)));
    try {
        CheckWordGraph(file);
    } catch (const TEDictionaryCorrupt&) {
        return 0;
    }
    try {
        for (std::size_t length = 1; length <= MaxWordLength && length <= size; length += 5)
            file.Contains(input.substr(size - length, length));
        // A graph without cycles can still spell more words than a fuzzer can wait for.
        int visits = 0;
        file.WalkWords(1, "", [&](std::string_view, TDCTNode) {
            return ++visits < 100000 ? waDescend : waStop;
        });
    } catch (const TEDictionaryCorrupt&) {
        __builtin_trap();
    }
    return 0;
}
