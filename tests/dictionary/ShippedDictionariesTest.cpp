// The dictionaries the build ships, one test each: every word of its word list is known, as the
// list spells it, and a table of the language's common words, capitalised forms and misspellings
// gets the answers a speaker expects.

#include "dictionary/Dictionary.h"
#include "dictionary/Languages.h"
#include "platform/CodePages.h"
#include "platform/Files.h"
#include "tools/dctbuild/WordList.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

struct TShippedDictionary {
    std::string File;
    std::string Code;
    std::string WordList;
};

// The build's list of its dictionaries (data/CMakeLists.txt), by language code.
std::map<std::string, TShippedDictionary> ShippedDictionaries() {
    std::map<std::string, TShippedDictionary> dictionaries;
    std::istringstream lines(ReadFileBytes(MORVANEL_WORD_LISTS));
    for (TShippedDictionary entry; std::getline(lines, entry.File, '\t') &&
                                   std::getline(lines, entry.Code, '\t') &&
                                   std::getline(lines, entry.WordList);)
        dictionaries[entry.Code] = entry;
    return dictionaries;
}

// A manager with only the language's dictionary open.
struct TLanguageDictionary {
    TDictionary Dictionary;
    TShippedDictionary Shipped;

    explicit TLanguageDictionary(const TLanguage& language)
        : Shipped(ShippedDictionaries().at(std::string(language.Code))) {
        EXPECT_EQ(Shipped.File, DictionaryFileName(language));
        EXPECT_TRUE(Dictionary.OpenDictionary(std::string(MORVANEL_BIN_DIR) + "/" + Shipped.File));
    }
    // `utf8` as a buffer holds it: code page 437.
    bool Knows(std::string_view utf8) {
        return Dictionary.IsKnownWord(AnsiToOem(*Utf8ToAnsi(utf8)));
    }
};

class ShippedDictionary : public testing::TestWithParam<TLanguage> {};

} // namespace

// Names the language in a failure, not its bytes.
void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << language.Code;
}

namespace {

std::string Blanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? "" : std::string(line.substr(first));
}

} // namespace

TEST_P(ShippedDictionary, KnowsEveryWordOfItsList) {
    const TLanguage& language = GetParam();
    TLanguageDictionary dictionary(language);
    const std::string text = ReadFileBytes(dictionary.Shipped.WordList);
    const bool utf8 = IsValidUtf8(text);
    std::istringstream lines(text);
    std::int64_t words = 0, skipped = 0, unknown = 0;
    std::string oem;
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        line = Blanks(line);
        if (line.empty())
            continue;
        ++words;
        const std::optional<std::string> ansi = utf8 ? Utf8ToAnsi(line) : line;
        if (!ansi || NormaliseWord(*ansi, oem, LettersOf(language)) != wvKept) {
            ++skipped;
            continue;
        }
        if (!dictionary.Dictionary.IsKnownWord(AnsiToOem(*ansi)) && ++unknown <= 10)
            ADD_FAILURE() << "unknown: " << line;
    }
    EXPECT_EQ(unknown, 0);
    // What dctbuild drops is what the list itself cannot spell (Dutch has "10 eurobiljet" and
    // "CO₂"), never a share of it that matters.
    EXPECT_GT(words, 80'000);
    EXPECT_LT(skipped * 50, words) << skipped << " of " << words << " skipped";
}

TEST_P(ShippedDictionary, AnswersCommonWordsAndMisspellings) {
    const struct {
        std::string_view Code;
        std::vector<std::string_view> Known;
        std::vector<std::string_view> Unknown;
    } cases[] = {
        {"en", {"color", "receive", "café", "The"}, {"recieve", "colour", "informação"}},
        {"en-GB", {"colour", "organise", "organize", "centre", "Receive"}, {"recieve", "colr"}},
        {"de",
         {"Straße", "STRASSE", "GRÖSSE", "MASSE", "über", "Über", "ÜBER", "Mädchen", "häuser"},
         {"Strase", "Strasse", "STRASE", "Maedchen", "übber", "informação"}},
        {"fr",
         {"cœur", "Cœur", "coeur", "être", "français", "Élève", "garçon"},
         {"cœurr", "francais"}},
        {"es", {"año", "niño", "información", "España", "ÁRBOL"}, {"anio", "informacion"}},
        {"it", {"perché", "città", "però", "Università"}, {"perche", "cittá"}},
        {"pt-BR", {"informação", "Informação", "você", "não", "ação"}, {"informaçao", "voce"}},
        {"pt-PT", {"informação", "INFORMAÇÃO", "facto", "não", "Órgão"}, {"informacão", "nao"}},
        {"nl", {"één", "België", "zeeën", "Ideeën", "foto's"}, {"belgie", "ideeen"}},
        {"sv", {"även", "också", "här", "Kärlek", "ÖVER"}, {"ocksa", "karlek"}},
    };
    const TLanguage& language = GetParam();
    TLanguageDictionary dictionary(language);
    for (const auto& c : cases) {
        if (c.Code != language.Code)
            continue;
        for (const std::string_view word : c.Known)
            EXPECT_TRUE(dictionary.Knows(word)) << word;
        for (const std::string_view word : c.Unknown)
            EXPECT_FALSE(dictionary.Knows(word)) << word;
        return;
    }
    ADD_FAILURE() << "no words for " << language.Code;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedDictionary, testing::ValuesIn(Languages),
                         [](const testing::TestParamInfo<TLanguage>& language) {
                             return std::string(language.param.Name);
                         });
