#include "dictionary/Languages.h"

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
    for (std::size_t i = 0; i < Languages.size(); ++i)
        if (SameName(codeOrName, Languages[i].Code) || SameName(codeOrName, Languages[i].Name))
            return i;
    return std::nullopt;
}

std::string DictionaryFileName(const TLanguage& language) {
    std::string name(language.Name);
    std::ranges::transform(name, name.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return name + ".DCT";
}
