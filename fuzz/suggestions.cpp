// Suggestions and completions on damaged files and odd words: the first input byte gives the
// word's length (up to 60, so cutting to 50 is exercised), the word follows, and the rest is the
// node array behind a valid header. Both searches must end with a list of at most the asked
// count, "Dictionary Corrupt." or an input/output error; never a hang, a crash or a read outside
// the data. Scores stay within 0..100.

#include "dictionary/Dictionary.h"
#include "dictionary/DictionaryErrors.h"
#include "dictionary/SuggestList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view word =
        input.substr(0, std::min<std::size_t>(data[0] % 61, input.size()));
    input.remove_prefix(word.size());
    std::string image(1, '\0');
    image.append(DictionarySignature.begin(), DictionarySignature.end());
    image.resize(DCTHeaderSize, '\0');
    image.append(input);

    const int score = TSuggestList::Similarity(word, input.substr(0, MaxWordLength));
    if (score < 0 || score > 100)
        __builtin_trap();
    TDictionary::MatchCase(word, input.substr(0, 60));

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
