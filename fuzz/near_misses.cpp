// The near-miss search on damaged files and odd words: the input is a word and a node array
// behind a valid header (WordAndNodes). A search must end with a list of at most the asked count,
// "Dictionary Corrupt." or an input/output error; never a hang, a crash or a read outside the
// data. Every suggestion that is not a split pair is within two edits of the word, or three for a
// word of six letters or more.

#include "dictionary/DictionaryErrors.h"
#include "dictionary/EditRows.h"
#include "dictionary/NearMisses.h"
#include "fuzz/DctImages.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <int Edits> bool WithinEdits(std::string_view typed, std::string_view word) {
    return TEditRows<Edits>(typed).DistanceTo(word) <= Edits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto [word, nodes] = WordAndNodes(data, size);
    std::string image = DCTImageWithNodes(nodes);

    TDictionary dictionary;
    TNearMisses nearMisses(dictionary);
    try {
        dictionary.Files.Append(new TDCTFile("fuzz.dct", DCTDataFromBytes(std::move(image))));
        constexpr int count = 10;
        const auto suggestions = nearMisses.GetSuggestions(word, count);
        if (suggestions->Count() > count)
            __builtin_trap();
        // Where case matching leaves the suggestions as found: two small letters first.
        const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
        if (word.size() < 2 || !small(word[0]) || !small(word[1]))
            return 0;
        const std::string typed = LowerCase(AnsiToOem(word.substr(0, MaxWordLength)));
        if (typed.size() > 2 && typed.ends_with("'s"))
            return 0;
        for (const std::string& suggestion : *suggestions) {
            const std::string oem = AnsiToOem(suggestion);
            if (suggestion.find(' ') == std::string::npos &&
                !(typed.size() >= 6 ? WithinEdits<3>(typed, oem) : WithinEdits<2>(typed, oem)))
                __builtin_trap();
        }
    } catch (const TEDictionaryCorrupt&) {
    } catch (const EInOutError&) {
    }
    return 0;
}
