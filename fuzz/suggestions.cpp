// Suggestions and completions on damaged files and odd words: the input is a word and a node
// array behind a valid header (WordAndNodes). Both searches must end with a list of at most the
// asked count, "Dictionary Corrupt." or an input/output error; never a hang, a crash or a read
// outside the data. Scores stay within 0..100.

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/SuggestList.h"
#include "fuzz/DctImages.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto [word, nodes] = WordAndNodes(data, size);
    std::string image = DCTImageWithNodes(nodes);

    const int score = TSuggestList::Similarity(word, nodes.substr(0, MaxWordLength));
    if (score < 0 || score > 100)
        __builtin_trap();
    TDictionary::MatchCase(word, nodes.substr(0, 60));

    TDictionary dictionary;
    try {
        dictionary.Files.Append(new TDCTFile("fuzz.dct", DCTDataFromBytes(std::move(image))));
        constexpr int count = 10;
        if (dictionary.GetSuggestions(word, count)->Count() > count)
            __builtin_trap();
        if (dictionary.GetCompletions(word, count)->Count() > count)
            __builtin_trap();
    } catch (const TEDictionaryCorrupt&) {
    } catch (const EInOutError&) {
    }
    return 0;
}
