#include "review/code/Vocabulary.h"

#include "platform/CharCase.h"
#include "platform/editor/EditorText.h"
#include "review/code/ModernLexer.h"
#include "review/code/TokenRules.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {

std::string Lowered(std::string_view word) {
    std::string lowered(word);
    for (char& c : lowered)
        c = LowCase(c);
    return lowered;
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void SortUnique(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

} // namespace

TVocabulary::TVocabulary(const std::vector<std::string>& words) {
    FWords.reserve(words.size());
    for (const std::string& word : words)
        if (!word.empty())
            FWords.push_back(Lowered(word));
    SortUnique(FWords);
}

void TVocabulary::Add(std::string_view word) {
    if (word.empty())
        return;
    std::string lowered = Lowered(word);
    const auto at = std::lower_bound(FWords.begin(), FWords.end(), lowered);
    if (at == FWords.end() || *at != lowered)
        FWords.insert(at, std::move(lowered));
}

void TVocabulary::Merge(const TVocabulary& other) {
    std::vector<std::string> merged;
    merged.reserve(FWords.size() + other.FWords.size());
    std::set_union(FWords.begin(), FWords.end(), other.FWords.begin(), other.FWords.end(),
                   std::back_inserter(merged));
    FWords = std::move(merged);
}

bool TVocabulary::Contains(std::string_view word) const {
    if (FWords.empty() || word.empty())
        return false;
    return std::binary_search(FWords.begin(), FWords.end(), Lowered(word));
}

std::string TVocabulary::Pack() const {
    std::string bytes;
    for (const std::string& word : FWords) {
        bytes += word;
        bytes += '\0';
    }
    return bytes;
}

TVocabulary TVocabulary::Unpack(std::string_view bytes) {
    std::vector<std::string> words;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\0'), bytes.size());
        words.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return TVocabulary(words);
}

TVocabulary IdentifiersOf(std::string_view text) {
    // Gathered distinct, and each identifier split once however often it occurs: tyrsel check
    // reads the identifiers of every file of a tree before it checks one.
    std::unordered_set<std::string> words;
    std::unordered_set<std::string> seen;
    TModernLexState state;
    for (const EditorLine& line : EditorText::SplitLines(text)) {
        const std::string kinds = LexModernLine(line.Text, state);
        for (std::size_t at = 0; at < kinds.size();) {
            // The names in directives too: the symbols a project defines and tests.
            const bool directive = kinds[at] == skDirective;
            if ((kinds[at] != skIdentifier && !directive) ||
                (directive && !IsNameCharacter(line.Text[at]))) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < kinds.size() && kinds[end] == kinds[at] &&
                   (!directive || IsNameCharacter(line.Text[end])))
                ++end;
            std::string_view identifier = std::string_view(line.Text).substr(at, end - at);
            at = end;
            if (identifier.starts_with('&'))
                identifier.remove_prefix(1);
            if (!seen.emplace(identifier).second)
                continue;
            words.insert(Lowered(identifier));
            for (const TSpan part : TokenParts(identifier))
                if (part.Size() >= 2)
                    words.insert(Lowered(identifier.substr(part.Start, part.Size())));
        }
    }
    return TVocabulary(std::vector<std::string>(words.begin(), words.end()));
}
