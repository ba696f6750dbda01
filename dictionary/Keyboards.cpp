/*
 * Keeps a table of key rows for each language and tells from it whether two letters are typed on
 * adjoining keys. Rows are turned from UTF-8 into OEM, one byte per letter, so a letter's position
 * in its row string is its column. Lookups by code or by file name hand out references into one
 * shared table, and QWERTY serves wherever no entry fits.
 */
#include "dictionary/Keyboards.h"

#include "dictionary/Languages.h"
#include "platform/CodePages.h"

#include <optional>
#include <utility>

namespace {

struct TLanguageKeyboard {
    std::string_view Code;
    std::array<std::string_view, 4> Rows;
};

// The first keyboard is QWERTY; each language names its own.
constexpr std::array<TLanguageKeyboard, KeyboardCount> LanguageKeyboards = {{
    {"", {"qwertyuiop", "asdfghjkl", "zxcvbnm", ""}},
    {"de", {"qwertzuiopü", "asdfghjklöä", "yxcvbnm", ""}},
    {"fr", {" é    è çà", "azertyuiop", "qsdfghjklmù", "wxcvbn"}},
    {"es", {"qwertyuiop", "asdfghjklñ", "zxcvbnm", ""}},
    {"it", {"qwertyuiopè", "asdfghjklòàù", "zxcvbnm", ""}},
    {"pt-BR", {"qwertyuiop", "asdfghjklç", "zxcvbnm", ""}},
    {"pt-PT", {"qwertyuiop", "asdfghjklç", "zxcvbnm", ""}},
    {"sv", {"qwertyuiopå", "asdfghjklöä", "zxcvbnm", ""}},
}};

// Built on the first call and kept until the program ends, so the references handed out stay
// valid. Each keyboard's index is its position in LanguageKeyboards.
const std::array<TKeyboard, KeyboardCount>& Keyboards() {
    static const std::array<TKeyboard, KeyboardCount> keyboards = [] {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return std::array<TKeyboard, KeyboardCount>{TKeyboard(I, LanguageKeyboards[I].Rows)...};
        }
        (std::make_index_sequence<KeyboardCount>());
    }();
    return keyboards;
}

} // namespace

TKeyboard::TKeyboard(std::size_t index, const std::array<std::string_view, 4>& rows)
    : FIndex(index) {
    // A row that can't be converted becomes empty, so its letters have no place and no neighbours.
    for (std::size_t row = 0; row < rows.size(); ++row)
        FRows[row] = AnsiToOem(Utf8ToAnsi(rows[row]).value_or(""));
}

TKeyboard::TKeyPlace TKeyboard::PlaceOf(char key) const {
    // A blank only holds a column open; without this test it would be found as a key in the French
    // top row.
    if (key == ' ')
        return {};
    for (std::size_t row = 0; row < FRows.size(); ++row)
        if (const std::size_t column = FRows[row].find(key); column != std::string::npos)
            return {static_cast<int>(row), static_cast<int>(column)};
    return {};
}

bool TKeyboard::AreNeighbourKeys(char a, char b) const {
    const TKeyPlace p = PlaceOf(a);
    const TKeyPlace q = PlaceOf(b);
    if (p.Row < 0 || q.Row < 0 || a == b)
        return false;
    if (p.Row == q.Row)
        return p.Column - q.Column == 1 || q.Column - p.Column == 1;
    // With the lower row half a key to the right, a key touches the same column below and the one
    // before it: on QWERTY, s (column 1) touches z (0) and x (1).
    if (q.Row == p.Row + 1)
        return q.Column == p.Column || q.Column == p.Column - 1;
    if (p.Row == q.Row + 1)
        return p.Column == q.Column || p.Column == q.Column - 1;
    return false;
}

const TKeyboard& QwertyKeyboard() {
    return Keyboards()[0];
}

const TKeyboard& KeyboardOf(std::string_view languageCode) {
    for (std::size_t i = 1; i < KeyboardCount; ++i)
        if (LanguageKeyboards[i].Code == languageCode)
            return Keyboards()[i];
    return QwertyKeyboard();
}

const TKeyboard& KeyboardOfDictionaryFile(std::string_view fileName) {
    const std::optional<std::size_t> language = LanguageOfDictionaryFile(fileName);
    return language ? KeyboardOf(Languages[*language].Code) : QwertyKeyboard();
}
