/*
 * Matches names that people, editors and files use against the Languages table, and derives
 * dictionary file names from it. File names are recognised by building each language's own name
 * and comparing, so both directions follow the same rule. Comparisons fold only ASCII letters and
 * the underscore, whatever the locale.
 */
#include "dictionary/Languages.h"

#include "platform/FileNames.h"

#include <algorithm>

namespace {

// Codes are compared without regard to case, and '_' stands for '-' as in locale names.
char Folded(char c) {
    if (c == '_')
        return '-';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Folded(x) == Folded(y); });
}

} // namespace

std::optional<std::size_t> FindLanguage(std::string_view codeOrName) {
    const auto named = [&](const TLanguage& language) {
        if (SameName(codeOrName, language.Code) || SameName(codeOrName, language.Name))
            return true;
        for (std::string_view names = language.OtherNames; !names.empty();) {
            // The last name has no blank after it, so the position is held to the length and the
            // name is taken whole.
            const std::size_t blank = std::min(names.find(' '), names.size());
            if (SameName(codeOrName, names.substr(0, blank)))
                return true;
            names.remove_prefix(std::min(blank + 1, names.size()));
        }
        return false;
    };
    for (std::size_t i = 0; i < Languages.size(); ++i)
        if (named(Languages[i]))
            return i;
    // A locale ("de_AT.UTF-8"): tried again without its last part, encoding first, then region.
    const std::size_t cut = codeOrName.find_last_of(".@_-");
    // A separator at the very front would leave nothing to look up, so the search ends there.
    if (cut == std::string_view::npos || cut == 0)
        return std::nullopt;
    // Each round is shorter, so this ends: "en_GB.UTF-8" becomes "en_GB.UTF", then "en_GB", which
    // matches en-GB before it could be cut down to "en".
    return FindLanguage(codeOrName.substr(0, cut));
}

std::string KnownLanguages() {
    std::string text;
    for (const TLanguage& language : Languages) {
        if (!text.empty())
            text += ", ";
        text += std::string(language.Code) + " (" + std::string(language.Name) + ")";
    }
    return text;
}

std::string DictionaryFileName(const TLanguage& language) {
    std::string name(language.Name);
    std::ranges::transform(name, name.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return name + ".DCT";
}

std::optional<std::size_t> LanguageOfDictionaryFile(std::string_view fileName) {
    // Only the name part counts, so a full path finds its language too.
    const std::string name = ExtractFileName(fileName);
    for (std::size_t i = 0; i < Languages.size(); ++i)
        if (SameName(name, DictionaryFileName(Languages[i])))
            return i;
    return std::nullopt;
}

TWordLetters LettersOf(const TLanguage& language) {
    const bool english = language.Code == "en" || language.Code.starts_with("en-");
    return english ? wlEnglish : wlLatin;
}
