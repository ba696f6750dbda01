// The .DCT reader on damaged files: the input is the node array behind a valid header (or, when
// its first byte is 0xFF, the whole file, header included). Lookups and a bounded word walk must
// end with an answer, "Dictionary Corrupt." or an input/output error; never a hang, a crash or a
// read outside the data.

#include "dictionary/DCTFile.h"
#include "dictionary/DictionaryErrors.h"
#include "fuzz/DctImages.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string image =
        !input.empty() && data[0] == 0xFF ? std::string(input.substr(1)) : DCTImageWithNodes(input);
    try {
        TDCTFile file("fuzz.dct", DCTDataFromBytes(std::move(image)));
        // Words made of the input's own letters reach deep into its graph.
        for (std::size_t length = 1; length <= MaxWordLength && length <= size; length += 7)
            file.Contains(input.substr(size - length, length));
        file.Contains(std::string(MaxWordLength, 'a'));
        int visits = 0;
        file.WalkWords(1, "", [&](std::string_view word, TDCTNode) {
            if (word.size() > MaxWordLength + 1)
                __builtin_trap();
            return ++visits < 20000 ? waDescend : waStop;
        });
    } catch (const TEDictionaryCorrupt&) {
    } catch (const EInOutError&) {
    }
    return 0;
}
