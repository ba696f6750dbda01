#pragma once
// The letters of each group of accent buttons (code page 1252, in octal), in the order of the
// panel's seven buttons, btnA to btnN2; the Spanish group is the panel's own. The panel shows one
// group: the first of the set in the order of TAccents.

#include "dialogs/SpellDialogTypes.h"

#include <array>
#include <optional>

inline constexpr int AccentButtonCount = 7;
using TAccentLetters = std::array<char, AccentButtonCount>;

inline constexpr std::array<TAccentLetters, AccentGroupCount> AccentLetters = {{
    {'\341', '\351', '\355', '\363', '\372', '\361', '\321'}, // acSpanish: á é í ó ú ñ Ñ
    {'\344', '\366', '\374', '\337', '\304', '\326', '\334'}, // acGerman: ä ö ü ß Ä Ö Ü
    {'\340', '\342', '\347', '\351', '\350', '\352', '\364'}, // acFrench: à â ç é è ê ô
    {'\340', '\350', '\351', '\354', '\362', '\371', '\310'}, // acItalian: à è é ì ò ù È
    {'\341', '\343', '\347', '\351', '\352', '\363', '\365'}, // acPortuguese: á ã ç é ê ó õ
    {'\351', '\350', '\353', '\357', '\363', '\366', '\374'}, // acDutch: é è ë ï ó ö ü
    {'\345', '\344', '\366', '\351', '\305', '\304', '\326'}, // acSwedish: å ä ö é Å Ä Ö
}};

// The group the panel shows for the set; none for an empty set.
constexpr std::optional<TAccents> ShownAccents(TAccentSet accents) {
    for (int group = 0; group < AccentGroupCount; ++group)
        if (accents.Contains(static_cast<TAccents>(group)))
            return static_cast<TAccents>(group);
    return std::nullopt;
}

// The accent group with the letters of the language's words (none for English).
constexpr TAccentSet LanguageAccents(TLanguages language) {
    switch (language) {
    case lgGerman:
        return {acGerman};
    case lgFrench:
        return {acFrench};
    case lgSpanish:
        return {acSpanish};
    case lgItalian:
        return {acItalian};
    case lgBrazilian:
    case lgPortuguese:
        return {acPortuguese};
    case lgDutch:
        return {acDutch};
    case lgSwedish:
        return {acSwedish};
    case lgEnglish:
    case lgBritish:
        break;
    }
    return {};
}
