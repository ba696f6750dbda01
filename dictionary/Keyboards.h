#pragma once
// The letter keys of the keyboards the dictionaries' languages are typed on, by which the
// near-miss ranking knows a neighbouring key: QWERTZ for German, AZERTY for French, QWERTY with
// the language's own letter keys for Spanish (ñ), Italian (è ò à ù), Portuguese (ç), Swedish
// (å ö ä), plain QWERTY for English, Dutch and any other file. French accented letters sit on
// the row of digits, where AZERTY types them without a shift.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class TKeyboard {
public:
    // `rows` from the top, in UTF-8; a blank is a key that types no letter. Each row sits half a
    // key to the right of the one above it. `index` tells the keyboards apart (KeyboardCount).
    TKeyboard(std::size_t index, const std::array<std::string_view, 4>& rows);

    // Whether two OEM letters, small, lie side by side: in a row, or across two rows.
    bool AreNeighbourKeys(char a, char b) const;

    std::size_t Index() const { return FIndex; }

private:
    struct TKeyPlace {
        int Row = -1;
        int Column = 0;
    };
    TKeyPlace PlaceOf(char key) const;

    std::size_t FIndex;
    std::array<std::string, 4> FRows; // OEM
};

inline constexpr std::size_t KeyboardCount = 8;

const TKeyboard& QwertyKeyboard();

// The keyboard of the language with this code (Languages.h); QWERTY for any other.
const TKeyboard& KeyboardOf(std::string_view languageCode);

// The keyboard of the language a dictionary file is named for (Languages.h's
// LanguageOfDictionaryFile); QWERTY for any other file.
const TKeyboard& KeyboardOfDictionaryFile(std::string_view fileName);
