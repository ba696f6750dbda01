#pragma once
// Dictionaries for the suggestion and pipe-checker tests, built on the spot from a few words, so
// each test shows the words its answers come from.

#include "DictionaryTestFiles.h"
#include "tools/dctbuild/WordGraphWriter.h"
#include "tools/dctbuild/WordList.h"

#include <initializer_list>
#include <string>

namespace dicttest {

// Writes a .DCT file of `words` (UTF-8, one a line as dctbuild takes them) in `letters` into
// `folder` as `name` and returns its full name.
inline std::string WriteDCT(const TempFolder& folder, const std::string& name,
                            std::initializer_list<std::string> words,
                            TWordLetters letters = wlEnglish) {
    std::string list;
    for (const std::string& word : words)
        list += word + "\n";
    TWordListCounts counts;
    std::string fileName = folder / name;
    TempFolder::WriteFile(
        fileName, WriteWordGraph(NormaliseWordList(list, counts, letters), nullptr, letters));
    return fileName;
}

} // namespace dicttest
