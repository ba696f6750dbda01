#pragma once
// The code-aware rules of the language server's documents, as tyrsel check uses them: a scan for
// each of the configurations in force (their words and patterns), over the dictionaries, the
// terms and British spellings that ship beside the program, and the project's vocabulary, which
// grows as the server reads the project's code (the open documents and the Pascal files of the
// workspace folders). The scans hold the vocabulary by reference, so a word added is known at the
// next check of a document.

#include "review/code/CodeScan.h"
#include "review/code/ShippedWords.h"
#include "review/code/Vocabulary.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TDictionary;

class TDocumentRules {
public:
    // `dictionary` outlives the rules. Shipped words that cannot be opened are told through
    // `log` once and left out.
    TDocumentRules(TDictionary& dictionary, const std::function<void(const std::string&)>& log);
    ~TDocumentRules();
    TDocumentRules(const TDocumentRules&) = delete;
    TDocumentRules& operator=(const TDocumentRules&) = delete;

    // The scan of `rules`, shared by the documents checked by them while any holds it. Raises
    // ECodeRules for rules that cannot be used.
    std::shared_ptr<TCodeScan> ScanFor(const TCodeRules& rules);
    const TVocabulary& ProjectWords() const { return FProjectWords; }
    // Adds `words` to the project's vocabulary; answers the words that were new.
    std::vector<std::string> AddProjectWords(const TVocabulary& words);

private:
    TDictionary& FDictionary;
    std::unique_ptr<TShippedWords> FShipped;
    TVocabulary FProjectWords;
    std::vector<std::pair<TCodeRules, std::weak_ptr<TCodeScan>>> FScans;
};
