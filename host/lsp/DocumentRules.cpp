#include "host/lsp/DocumentRules.h"

#include <algorithm>
#include <iterator>

TDocumentRules::TDocumentRules(TDictionary& dictionary,
                               const std::function<void(const std::string&)>& log) {
    try {
        FShipped = OpenShippedWords();
    } catch (const std::exception& e) {
        log("tyrsel: the shipped terms and British spellings are left out: " +
            std::string(e.what()));
    }
    FScan = std::make_unique<TCodeScan>(dictionary, TCodeRules{},
                                        TCodeVocabularies{&FProjectWords, FShipped.get()});
}

TDocumentRules::~TDocumentRules() = default;

std::vector<std::string> TDocumentRules::AddProjectWords(const TVocabulary& words) {
    std::vector<std::string> added;
    std::set_difference(words.Words().begin(), words.Words().end(), FProjectWords.Words().begin(),
                        FProjectWords.Words().end(), std::back_inserter(added));
    if (!added.empty())
        FProjectWords.Merge(words);
    return added;
}
