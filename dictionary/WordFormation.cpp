#include "dictionary/WordFormation.h"

#include "dictionary/Compounds.h"
#include "dictionary/DCTFile.h"
#include "dictionary/Elisions.h"
#include "dictionary/Languages.h"

bool IsFormedOfKnownWords(TDCTFile& file, std::string_view word) {
    if (file.Letters() != wlLatin)
        return false;
    const std::optional<std::size_t> language = LanguageOfDictionaryFile(file.FileName);
    if (!language)
        return false;
    const std::string_view code = Languages[*language].Code;
    const auto inList = [&](std::string_view part) { return file.Contains(part); };
    if (const std::optional<TCompoundRule> rule = CompoundRuleOf(code))
        return IsCompoundOfKnownWords(word, *rule, inList);
    const std::span<const std::string_view> elisions = ElidedFormsOf(code);
    return !elisions.empty() && IsElisionOfKnownWord(word, elisions, inList);
}
