#include "dictionary/WordFormation.h"

#include "dictionary/Compounds.h"
#include "dictionary/DCTFile.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Elisions.h"
#include "dictionary/Languages.h"
#include "platform/CodePages.h"

#include <algorithm>

namespace {

// The code of the language `file` is named for, when its letters are a language's.
std::optional<std::string_view> LanguageCodeOf(const TDCTFile& file) {
    if (file.Letters() != wlLatin)
        return std::nullopt;
    const std::optional<std::size_t> language = LanguageOfDictionaryFile(file.FileName);
    if (!language)
        return std::nullopt;
    return Languages[*language].Code;
}

} // namespace

bool IsFormedOfKnownWords(TDCTFile& file, std::string_view word) {
    const std::optional<std::string_view> language = LanguageCodeOf(file);
    if (!language)
        return false;
    const std::string_view code = *language;
    const auto inList = [&](std::string_view part) { return file.Contains(part); };
    if (const std::optional<TCompoundRule> rule = CompoundRuleOf(code))
        return IsCompoundOfKnownWords(word, *rule, inList);
    const std::span<const std::string_view> elisions = ElidedFormsOf(code);
    return !elisions.empty() && IsElisionOfKnownWord(word, elisions, inList);
}

std::vector<std::size_t> FormedWordHeads(TDCTFile& file, std::string_view word) {
    const std::optional<std::string_view> language = LanguageCodeOf(file);
    if (!language)
        return {};
    for (const std::string_view form : ElidedFormsOf(*language))
        if (word.size() > form.size() && word.starts_with(form))
            return {form.size()};
    const std::optional<TCompoundRule> rule = CompoundRuleOf(*language);
    if (!rule || word.size() < 2 * rule->MinPartLength)
        return {};
    for (std::size_t split = word.size() - rule->MinPartLength; split >= rule->MinPartLength;
         --split) {
        if (!file.Contains(word.substr(0, split)))
            continue;
        // A rest that begins with a joining letter is likelier the joint and a part than a part.
        std::vector<std::size_t> heads;
        const std::string_view rest = word.substr(split);
        for (const std::string_view joint : rule->JoiningLetters)
            if (rest.starts_with(joint) && rest.size() - joint.size() >= rule->MinPartLength)
                heads.push_back(split + joint.size());
        heads.push_back(split);
        return heads;
    }
    return {};
}

std::unique_ptr<TStringList>
WithFormedWords(TDictionary& dictionary, std::string_view word, int count,
                const std::function<std::unique_ptr<TStringList>(std::string_view)>& suggest) {
    std::unique_ptr<TStringList> plain = suggest(word);
    if (!dictionary.Files.Head || count <= 0)
        return plain;
    // A folding that changes the length (œ to oe) leaves no place to part the typed word at.
    const std::string_view shown = word.substr(0, std::min(word.size(), MaxWordLength));
    const TWordLetters letters = dictionary.MainLetters();
    const std::string stored = StoredWord(AnsiToOem(shown), letters);
    const std::vector<std::size_t> heads =
        stored.size() == shown.size()
            ? FormedWordHeads(*static_cast<TDCTFile*>(dictionary.Files.Head), stored)
            : std::vector<std::size_t>{};
    if (heads.empty())
        return plain;
    auto result = std::make_unique<TStringList>();
    std::vector<std::string> taken;
    const auto addOnce = [&](const std::string& suggestion) {
        std::string key = StoredWord(AnsiToOem(suggestion), letters);
        if (result->Count() >= count || std::ranges::find(taken, key) != taken.end())
            return;
        taken.push_back(std::move(key));
        result->Add(suggestion);
    };
    const auto addPlain = [&] {
        for (const std::string& suggestion : *plain)
            addOnce(suggestion);
    };
    // Where words of the list begin as the typed word does, the slip is likelier one in such a
    // word (Aktivrerung for Aktivierung), and the formed words come after them; else the typed
    // word is likelier a compound the list lacks (Kundenverwaltnug).
    const std::string_view beginning = std::string_view(stored).substr(0, heads.back());
    const bool listBeginsAlike = std::ranges::any_of(*plain, [&](const std::string& suggestion) {
        return StoredWord(AnsiToOem(suggestion), letters).starts_with(beginning);
    });
    if (listBeginsAlike)
        addPlain();
    for (const std::size_t head : heads) {
        const std::unique_ptr<TStringList> rests = suggest(shown.substr(head));
        for (const std::string& rest : *rests)
            if (const std::string formed = std::string(shown.substr(0, head)) + rest;
                dictionary.IsKnownWord(AnsiToOem(formed)))
                addOnce(formed);
    }
    addPlain();
    return result;
}
