#include "review/code/ShippedWords.h"

#include "dictionary/DCTFile.h"
#include "platform/CharCase.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>

namespace {

// As the manager folds a word before it looks it up.
bool Holds(TDCTFile* file, std::string_view word) {
    if (!file)
        return false;
    std::array<char, MaxWordLength> buffer;
    const std::size_t length = std::min(word.size(), MaxWordLength);
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = LowCase(word[i]);
    std::string_view folded(buffer.data(), length);
    if (folded.ends_with("'s"))
        folded.remove_suffix(2);
    return !folded.empty() && file->Contains(folded);
}

} // namespace

TShippedWords::TShippedWords(std::unique_ptr<TDCTFile> terms, std::unique_ptr<TDCTFile> british)
    : FTerms(std::move(terms)), FBritish(std::move(british)) {}

TShippedWords::~TShippedWords() = default;

bool TShippedWords::IsTerm(std::string_view word) {
    return Holds(FTerms.get(), word);
}

bool TShippedWords::IsBritish(std::string_view word) {
    return Holds(FBritish.get(), word);
}

std::unique_ptr<TShippedWords> OpenShippedWords(std::string folder) {
    if (folder.empty())
        folder = ModuleFolder(reinterpret_cast<const void*>(&OpenShippedWords));
    return std::make_unique<TShippedWords>(std::make_unique<TDCTFile>(folder + "CODE.DCT"),
                                           std::make_unique<TDCTFile>(folder + "BRITISH.DCT"));
}
