// Scans arbitrary bytes as a plain-text buffer, with and without HTML tag skipping (the first
// byte chooses), and checks what the check loop relies on: every word is a run of word
// characters of the text at FWordStart..FWordEnd, shorter than the word limit, positions only
// move forward, and the scan ends within the loaded text.
#include "dictionary/CharSets.h"
#include "engine/PCharBuffer.h"
#include "platform/MessageBoxes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool html = data[0] & 1;
    // The buffer reads up to the first null, as it would read a caller's text.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto buffer = TPCharBuffer::CreateFromText(text.c_str());
    buffer->FSupportHTML = html;

    const std::string_view loaded(text.c_str());
    std::int32_t last = 1;
    for (std::string word = buffer->GetNextWord(); !word.empty(); word = buffer->GetNextWord()) {
        Require(buffer->FWordStart >= last);
        Require(buffer->FWordEnd - buffer->FWordStart == static_cast<std::int32_t>(word.size()));
        Require(word.size() < static_cast<std::size_t>(TPCharBuffer::MaxWordLength));
        Require(loaded.substr(buffer->FWordStart - 1, word.size()) == word);
        for (char c : word)
            Require(WordChars.Contains(c));
        last = buffer->FWordEnd;
    }
    Require(buffer->FPosition <= buffer->FTextLen);
    ClearMessageBoxLog();
    return 0;
}
