/*
 * Checks how a language is looked up, which dictionary file it names and which letter set it gets.
 * The expected numbers are places in the Languages table, so these rows must follow when that
 * table's order changes.
 */
#include "dictionary/Languages.h"

#include <gtest/gtest.h>

TEST(Languages, AreFoundByCodeOrNameInAnyCase) {
    const struct {
        std::string_view Asked;
        // Empty when nothing matches. A bare pt finds none although pt-BR is 6 and pt_PT is 7,
        // whereas de_AT.UTF-8 still finds 2.
        std::optional<std::size_t> Found;
    } cases[] = {{"en", 0},          {"EN", 0},
                 {"English", 0},     {"en-GB", 1},
                 {"en_gb", 1},       {"german", 2},
                 {"de", 2},          {"pt-BR", 6},
                 {"Brasil", 6},      {"pt_PT", 7},
                 {"sv", 9},          {"pt", std::nullopt},
                 {"deutsch", 2},     {"Svenska", 9},
                 {"de_AT.UTF-8", 2}, {"en_US", 0},
                 {"pt_BR.utf8", 6},  {"pt_AO", std::nullopt},
                 {"brasileiro", 6},  {"british-english", 1},
                 {"", std::nullopt}, {"klingon", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(FindLanguage(c.Asked), c.Found) << c.Asked;
}

TEST(Languages, NameTheirDictionaryFiles) {
    EXPECT_EQ(DictionaryFileName(Languages[0]), "ENGLISH.DCT");
    EXPECT_EQ(DictionaryFileName(Languages[6]), "BRASIL.DCT");
    EXPECT_EQ(DictionaryFileName(Languages[9]), "SWEDISH.DCT");
}

TEST(Languages, EnglishKeepsTheEngineLettersAndTheOthersHoldEveryLatinOne) {
    for (const TLanguage& language : Languages)
        EXPECT_EQ(LettersOf(language), language.Code.starts_with("en") ? wlEnglish : wlLatin)
            << language.Code;
}
