#pragma once
// What the spell-check component and its dialogs share: the action codes through which a dialog
// reports the user's choice, and the enumerations of the label languages, the dialog looks, the
// accent groups and the rankings of suggestions.

#include "dictionary/Languages.h"
#include "platform/classes/IdentNames.h"

#include <cstdint>
#include <initializer_list>

// The action codes of a spelling dialog. The cancel code equals the platform's modal result for
// Cancel.
enum : std::int16_t {
    actNone = 0,
    actCancel = 2,
    actReplace = 20,
    actAdd = 21,
    actSkip = 22,
    actSkipAll = 23,
    actReplaceAll = 24
};

// The label and dictionary languages, in the order of the table of languages (a value indexes
// it). New languages come after lgEnglish, so a stored lgEnglish keeps its value.
enum TLanguages : std::uint8_t {
    lgEnglish,
    lgBritish,
    lgGerman,
    lgFrench,
    lgSpanish,
    lgItalian,
    lgBrazilian,
    lgPortuguese,
    lgDutch,
    lgSwedish
};
inline constexpr int LanguageCount = lgSwedish + 1;
inline constexpr TIdentName<TLanguages> LanguageIdentNames[] = {
    {"lgEnglish", lgEnglish},     {"lgBritish", lgBritish},       {"lgGerman", lgGerman},
    {"lgFrench", lgFrench},       {"lgSpanish", lgSpanish},       {"lgItalian", lgItalian},
    {"lgBrazilian", lgBrazilian}, {"lgPortuguese", lgPortuguese}, {"lgDutch", lgDutch},
    {"lgSwedish", lgSwedish}};
static_assert(Languages.size() == LanguageCount && Languages[lgEnglish].Code == "en" &&
                  Languages[lgBritish].Code == "en-GB" && Languages[lgGerman].Code == "de" &&
                  Languages[lgFrench].Code == "fr" && Languages[lgSpanish].Code == "es" &&
                  Languages[lgItalian].Code == "it" && Languages[lgBrazilian].Code == "pt-BR" &&
                  Languages[lgPortuguese].Code == "pt-PT" && Languages[lgDutch].Code == "nl" &&
                  Languages[lgSwedish].Code == "sv",
              "TLanguages follows the table of languages");

enum TDialogTypes : std::uint8_t { dtWordPerfect, dtMSWord, dtWordPro96 };
inline constexpr TIdentName<TDialogTypes> DialogTypeNames[] = {
    {"dtWordPerfect", dtWordPerfect}, {"dtMSWord", dtMSWord}, {"dtWordPro96", dtWordPro96}};

// How the suggestion list is ordered: the dictionary's fixed ranking (split pairs, then
// sound-alike words), or the near-miss ranking, which puts the likeliest intended word first.
enum TSuggestionRankings : std::uint8_t { srFixed, srNearMisses };
inline constexpr TIdentName<TSuggestionRankings> SuggestionRankingNames[] = {
    {"srFixed", srFixed}, {"srNearMisses", srNearMisses}};

// The groups of accent buttons, one for each language with letters a plain keyboard lacks (both
// Portuguese languages share one). Later groups come after acSpanish, so a stored set keeps its
// meaning.
enum TAccents : std::uint8_t {
    acSpanish,
    acGerman,
    acFrench,
    acItalian,
    acPortuguese,
    acDutch,
    acSwedish
};
inline constexpr int AccentGroupCount = acSwedish + 1;
// As set members in a resource (each name's value is its bit in the set).
inline constexpr TIdentName<unsigned> AccentNames[] = {
    {"acSpanish", 1u << acSpanish},       {"acGerman", 1u << acGerman},
    {"acFrench", 1u << acFrench},         {"acItalian", 1u << acItalian},
    {"acPortuguese", 1u << acPortuguese}, {"acDutch", 1u << acDutch},
    {"acSwedish", 1u << acSwedish}};

// A set of accent groups.
class TAccentSet {
public:
    constexpr TAccentSet() = default;
    constexpr TAccentSet(std::initializer_list<TAccents> accents) {
        for (TAccents accent : accents)
            FBits |= Bit(accent);
    }
    constexpr bool Contains(TAccents accent) const { return (FBits & Bit(accent)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    // The set of a resource's members (bit i for group i); bits of no group are dropped.
    static constexpr TAccentSet OfBits(unsigned bits) {
        TAccentSet set;
        set.FBits = static_cast<std::uint8_t>(bits & ((1u << AccentGroupCount) - 1));
        return set;
    }
    constexpr unsigned Bits() const { return FBits; }
    constexpr bool operator==(const TAccentSet&) const = default;

private:
    static constexpr std::uint8_t Bit(TAccents accent) {
        return static_cast<std::uint8_t>(1u << accent);
    }
    std::uint8_t FBits = 0;
};
