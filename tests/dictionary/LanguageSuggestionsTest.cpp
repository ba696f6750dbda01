// Each language's near-miss ranking: its keyboard's neighbouring keys, and a table of accent
// slips, keyboard slips and slips inside compounds and elisions with the first suggestion a
// speaker expects from its shipped dictionary.

#include "dictionary/Dictionary.h"
#include "dictionary/Keyboards.h"
#include "dictionary/Languages.h"
#include "platform/CodePages.h"

#include <gtest/gtest.h>

namespace {

// `utf8` in the OEM code page, as the keyboards and dictionaries hold letters.
char Oem(std::string_view utf8) {
    // Takes the first byte of the result, so `utf8` is to be a single letter that the ANSI code
    // page holds; the optional from Utf8ToAnsi is dereferenced as it comes.
    return AnsiToOem(*Utf8ToAnsi(utf8))[0];
}

} // namespace

// The same letters are asked about under several layouts, so that a layout used for the wrong
// language shows: t and y are neighbours under en and nl but not under de, where t and z are. The
// rows that expect false keep a keyboard that calls everything neighbours from passing.
TEST(Keyboards, EachLanguageHasItsOwnNeighbouringKeys) {
    const struct {
        std::string_view Code;
        std::string_view A;
        std::string_view B;
        bool Neighbours;
    } cases[] = {
        {"en", "t", "y", true},    {"en", "t", "z", false}, {"en", "m", "l", false},
        {"de", "t", "z", true},    {"de", "t", "y", false}, {"de", "p", "ü", true},
        {"de", "ö", "ä", true},    {"de", "y", "x", true},  {"fr", "a", "z", true},
        {"fr", "m", "l", true},    {"fr", "w", "a", false}, {"fr", "é", "z", true},
        {"fr", "à", "p", true},    {"es", "ñ", "l", true},  {"es", "ñ", "p", true},
        {"it", "ò", "à", true},    {"it", "è", "p", true},  {"pt-BR", "ç", "l", true},
        {"pt-PT", "ç", "p", true}, {"sv", "å", "p", true},  {"sv", "ö", "l", true},
        {"nl", "t", "y", true},    {"sv", "a", "ä", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyboardOf(c.Code).AreNeighbourKeys(Oem(c.A), Oem(c.B)), c.Neighbours)
            << c.Code << ": " << c.A << " " << c.B;
    // Compares addresses, so both calls must give the very same keyboard object. The folder and
    // the small letters of german.dct make no difference, and a file name that belongs to no
    // language gets the QWERTY keyboard.
    EXPECT_EQ(&KeyboardOfDictionaryFile("/any/where/german.dct"), &KeyboardOf("de"));
    EXPECT_EQ(&KeyboardOfDictionaryFile("MYWORDS.DCT"), &QwertyKeyboard());
}

// Only the first of up to ten suggestions counts. In Pflanue for Pflanze, u was hit instead of z,
// its neighbour on a German keyboard.
TEST(LanguageSuggestions, SlipsGetTheWordMeantFirst) {
    const struct {
        std::string_view Code;
        std::string_view Typed;
        std::string_view First;
    } cases[] = {
        {"de", "uber", "über"},
        {"de", "Pflanue", "Pflanze"},
        {"de", "Hitue", "Hitze"},
        {"de", "Wprterbuch", "Wörterbuch"},
        {"fr", "cafe", "café"},
        {"fr", "tres", "très"},
        {"fr", "fzmme", "femme"},
        {"es", "informacion", "información"},
        {"es", "pequelo", "pequeño"},
        {"es", "montala", "montaña"},
        {"it", "perche", "perché"},
        {"it", "universita", "università"},
        {"pt-BR", "voce", "você"},
        {"pt-BR", "servilo", "serviço"},
        {"pt-PT", "informacao", "informação"},
        {"pt-PT", "coralão", "coração"},
        {"nl", "belgie", "belgië"},
        {"nl", "vriemd", "vriend"},
        {"sv", "ocksa", "också"},
        {"sv", "hlgt", "högt"},
        {"sv", "stlrre", "större"},
        // The last part of a compound or an elision, corrected behind its beginning.
        {"de", "Kundenverwaltnug", "Kundenverwaltung"},
        {"de", "Verwaltungsprgramm", "Verwaltungsprogramm"},
        {"nl", "gebruikersnaaam", "gebruikersnaam"},
        {"sv", "stavningskontrol", "stavningskontroll"},
        {"fr", "l'hommme", "l'homme"},
        {"fr", "Qu'ill", "Qu'il"},
        {"it", "nell'ambitto", "nell'ambito"},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so one language's dictionary is gone before the next is opened.
        TDictionary dictionary;
        // The code must be one that FindLanguage knows, as the result is used as an index at once.
        // A dictionary that does not open ends the whole test, not just its row.
        ASSERT_TRUE(
            dictionary.OpenDictionary(std::string(MORVANEL_BIN_DIR) + "/" +
                                      DictionaryFileName(Languages[*FindLanguage(c.Code)])));
        const auto suggestions = dictionary.GetNearMisses(*Utf8ToAnsi(c.Typed), 10);
        // Asserted, not merely expected, because the next line reads entry 0.
        ASSERT_GT(suggestions->Count(), 0) << c.Code << ": " << c.Typed;
        EXPECT_EQ(AnsiToUtf8((*suggestions)[0]), c.First) << c.Code << ": " << c.Typed;
    }
}
