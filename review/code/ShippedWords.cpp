/*
 * Answers whether a word is in either of two dictionary files, passing both questions through one
 * helper that folds the word before searching.
 */
#include "review/code/ShippedWords.h"

#include "dictionary/DCTFile.h"
#include "platform/Files.h"

#include <array>

namespace {

// As the manager looks a word up.
bool Holds(TDCTFile* file, std::string_view word) {
    // A list given as none holds no word, so the answer is false.
    if (!file)
        return false;
    std::array<char, MaxWordLength> buffer;
    const std::string_view folded = FoldedForLookup(word, buffer);
    // A word that folds to nothing is never searched for.
    return !folded.empty() && file->Contains(folded);
}

} // namespace

TShippedWords::TShippedWords(std::unique_ptr<TDCTFile> terms, std::unique_ptr<TDCTFile> british)
    : FTerms(std::move(terms)), FBritish(std::move(british)) {}

// Defined here because unique_ptr needs the complete TDCTFile to delete it, and the header only
// declares that class.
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
    // The names are appended as they stand: "data/" gives "data/CODE.DCT", but "data" would give
    // "dataCODE.DCT".
    return std::make_unique<TShippedWords>(std::make_unique<TDCTFile>(folder + "CODE.DCT"),
                                           std::make_unique<TDCTFile>(folder + "BRITISH.DCT"));
}
