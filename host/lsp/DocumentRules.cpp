/*
 * Hands out the code-aware scans, one for each distinct set of rules in use, all over one
 * dictionary and one project vocabulary. ScanFor finds or builds a scan, and AddProjectWords grows
 * the vocabulary they refer to.
 */
#include "host/lsp/DocumentRules.h"

#include <algorithm>
#include <iterator>

TDocumentRules::TDocumentRules(TDictionary& dictionary,
                               const std::function<void(const std::string&)>& log)
    : FDictionary(dictionary) {
    try {
        FShipped = OpenShippedWords();
    } catch (const std::exception& e) {
        log("tyrsel: the shipped terms and British spellings are left out: " +
            std::string(e.what()));
    }
}

TDocumentRules::~TDocumentRules() = default;

std::shared_ptr<TCodeScan> TDocumentRules::ScanFor(const TCodeRules& rules) {
    // Expired scans go first, so that lock below finds a live one.
    std::erase_if(FScans, [](const auto& scan) { return scan.second.expired(); });
    for (const auto& [scanned, scan] : FScans)
        if (scanned == rules)
            return scan.lock();
    auto scan = std::make_shared<TCodeScan>(FDictionary, rules,
                                            TCodeVocabularies{&FProjectWords, FShipped.get()});
    FScans.emplace_back(rules, scan);
    return scan;
}

std::vector<std::string> TDocumentRules::AddProjectWords(const TVocabulary& words) {
    std::vector<std::string> added;
    // The difference is taken before the merge, after which no word would be new.
    std::set_difference(words.Words().begin(), words.Words().end(), FProjectWords.Words().begin(),
                        FProjectWords.Words().end(), std::back_inserter(added));
    if (!added.empty())
        FProjectWords.Merge(words);
    return added;
}
