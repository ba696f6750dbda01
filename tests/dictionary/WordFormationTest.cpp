// Compounds and elisions: the rules over a small set of words, and the shipped dictionaries of
// the languages that form words answering real compounds, elisions and slips inside them.

#include "dictionary/Compounds.h"
#include "dictionary/Dictionary.h"
#include "dictionary/Elisions.h"
#include "dictionary/Languages.h"
#include "platform/CodePages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

// The views point at string literals, so they stay valid for the whole run. "abc" is listed so
// that "hausabc" splits into two known words and can fail only on the length of a part.
const std::set<std::string_view> SmallList = {"kunden", "verwaltung", "programm", "haus",
                                              "tür",    "abc",        "homme",    "il"};

// Stands in for a dictionary as the lookup passed to both rules. The match is exact, with no
// folding of case, which is why the rows below are in lower case.
bool InSmallList(std::string_view word) {
    return SmallList.contains(word);
}

} // namespace

TEST(Compounds, SplitByPartLengthPartsAndJoiningLetters) {
    // The rule is optional and is dereferenced for every row, so the test must stop here if German
    // has none.
    const std::optional<TCompoundRule> german = CompoundRuleOf("de");
    ASSERT_TRUE(german);
    EXPECT_FALSE(CompoundRuleOf("fr"));
    const struct {
        std::string_view Word;
        bool Compound;
    } cases[] = {
        {"kundenverwaltung", true},
        {"verwaltungsprogramm", true},            // the joining s
        {"kundenverwaltungsprogramm", true},      // three parts
        {"hauskundenverwaltungsprogramm", false}, // four parts
        {"verwaltungxprogramm", false},           // no joining letter
        {"verwaltungssprogramm", false},          // one joining letter only
        {"hausabc", false},                       // a part under the least length
        {"kundenverwaltng", false},
        {"kunden", false}, // one part is no compound
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsCompoundOfKnownWords(c.Word, *german, InSmallList), c.Compound) << c.Word;
}

TEST(Elisions, OnlyTheLanguagesElidedFormsBeforeAKnownWord) {
    const std::span<const std::string_view> french = ElidedFormsOf("fr");
    EXPECT_TRUE(ElidedFormsOf("de").empty());
    // False means "not an elision", not "misspelled": "homme" is in the list and still answers
    // false. In "l'l'homme" the first l' leaves "l'homme", which the list does not hold, so elided
    // forms do not stack.
    const struct {
        std::string_view Word;
        bool Elision;
    } cases[] = {
        {"l'homme", true},    {"qu'il", true}, {"x'homme", false}, {"l'hommme", false},
        {"l'l'homme", false}, {"l'", false},   {"homme", false},   {"lorsqu'il", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsElisionOfKnownWord(c.Word, french, InSmallList), c.Elision) << c.Word;
}

namespace {

// `utf8` as a buffer holds it, asked of a manager with only the language's shipped dictionary.
bool Knows(TDictionary& dictionary, std::string_view utf8) {
    // The word goes from UTF-8 through ANSI to OEM before the lookup. The first conversion's
    // result is dereferenced directly, so a word added to the tables below must be one that
    // converts.
    return dictionary.IsKnownWord(AnsiToOem(*Utf8ToAnsi(utf8)));
}

std::string ShippedFile(std::string_view code) {
    // The code must be one that FindLanguage finds, since its result is used at once as the index
    // into Languages.
    return std::string(MORVANEL_BIN_DIR) + "/" + DictionaryFileName(Languages[*FindLanguage(code)]);
}

} // namespace

TEST(WordFormation, ShippedDictionariesKnowCompoundsAndElisionsButNotSlipsInThem) {
    const struct {
        std::string_view Code;
        std::vector<std::string_view> Known;
        std::vector<std::string_view> Unknown;
    } cases[] = {
        {"de",
         {"Kundenverwaltung", "Verwaltungsprogramm", "Datenbankverbindung", "Rechtschreibprüfung",
          "Wörterbuchdatei"},
         {"Kundenverwaltnug", "Verwaltungsprgramm", "Datenbankverbindnug", "Wörterbuchdatie"}},
        {"nl", {"zoekresultaten", "gebruikersnaam", "spellingcontrole"}, {"gebruikersnaaam"}},
        {"sv", {"stavningskontroll", "datorprogram", "kundregister"}, {"stavningskontrol"}},
        {"fr",
         {"l'homme", "L'homme", "qu'il", "d'un", "c'est", "jusqu'à", "aujourd'hui"},
         {"l'homme'", "x'homme", "l'hommme", "qu'ill"}},
        {"it", {"dell'anno", "un'altra", "l'uomo", "Nell'ambito"}, {"dell'anon", "zz'altra"}},
        {"es", {}, {"l'hombre"}},
    };
    for (const auto& c : cases) {
        // A new manager for each row keeps one language's words from answering for another's.
        TDictionary dictionary;
        ASSERT_TRUE(dictionary.OpenDictionary(ShippedFile(c.Code)));
        for (const std::string_view word : c.Known)
            EXPECT_TRUE(Knows(dictionary, word)) << c.Code << ": " << word;
        for (const std::string_view word : c.Unknown)
            EXPECT_FALSE(Knows(dictionary, word)) << c.Code << ": " << word;
    }
}

TEST(WordFormation, OnlyAFileNamedForItsLanguageFormsWords) {
    const std::filesystem::path folder = testing::TempDir() + "word-formation";
    std::filesystem::create_directories(folder);
    const std::filesystem::path renamed = folder / "MYWORDS.DCT";
    // The folder is not removed afterwards, so a later run can find the earlier copy, and
    // copy_file would throw without overwrite_existing.
    std::filesystem::copy_file(ShippedFile("de"), renamed,
                               std::filesystem::copy_options::overwrite_existing);
    TDictionary dictionary;
    ASSERT_TRUE(dictionary.OpenDictionary(renamed.string()));
    // A plain word shows that the renamed file was loaded. The same dictionary under its shipped
    // name accepts "Kundenverwaltung" in the test above, so the refusal here comes from the file
    // name alone.
    EXPECT_TRUE(Knows(dictionary, "Verwaltung"));
    EXPECT_FALSE(Knows(dictionary, "Kundenverwaltung"));
}
