#include "dictionary/TypingCosts.h"

#include "platform/CodePages.h"

#include <array>
#include <string_view>

namespace {

constexpr int NeighbourKeyCost = 55;
constexpr int VowelCost = 60;
constexpr int SoundGroupCost = 70;
constexpr int AccentCost = 20;
constexpr int DoubledLetterCost = 45;
constexpr int ApostropheCost = 30;
constexpr int NeighbourInsertionCost = 75;
constexpr int VowelDeletionCost = 60;
constexpr int ConsonantDeletionCost = 65;

constexpr std::string_view KeyRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
constexpr std::string_view SoundGroups[] = {"ckq", "csz", "gj", "fvp", "bp", "dt", "mn", "iy"};

bool Contains(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// The unaccented letter of an OEM accented letter, or the letter itself.
char BaseLetter(char oem) {
    // Code page 1252 from 0xC0 on, small letters only (capitals are not stored in .DCT files).
    constexpr std::string_view Bases = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    const auto ansi = static_cast<unsigned char>(OemToAnsiChar(oem));
    if (ansi >= 0xE0)
        return Bases[ansi - 0xE0];
    return oem;
}

struct TKeyPlace {
    int Row = -1;
    int Column = 0;
};

TKeyPlace PlaceOf(char key) {
    for (int row = 0; row < 3; ++row)
        if (const std::size_t column = KeyRows[row].find(key); column != std::string_view::npos)
            return {row, static_cast<int>(column)};
    return {};
}

int ComputeSubstitutionCost(char typed, char intended) {
    if (typed == intended)
        return 0;
    const char typedBase = BaseLetter(typed);
    const char intendedBase = BaseLetter(intended);
    if (typedBase == intendedBase)
        return AccentCost;
    if (AreNeighbourKeys(typedBase, intendedBase))
        return NeighbourKeyCost;
    if (IsVowel(typedBase) && IsVowel(intendedBase))
        return VowelCost;
    for (const std::string_view group : SoundGroups)
        if (Contains(group, typedBase) && Contains(group, intendedBase))
            return SoundGroupCost;
    return EditCost;
}

using TCostTable = std::array<TSubstitutionRow, 256>;

const TCostTable& AllSubstitutionCosts() {
    static const TCostTable table = [] {
        TCostTable costs{};
        for (int typed = 0; typed < 256; ++typed)
            for (int intended = 0; intended < 256; ++intended)
                costs[typed][intended] = static_cast<std::uint8_t>(
                    ComputeSubstitutionCost(static_cast<char>(typed), static_cast<char>(intended)));
        return costs;
    }();
    return table;
}

} // namespace

bool AreNeighbourKeys(char a, char b) {
    const TKeyPlace p = PlaceOf(a);
    const TKeyPlace q = PlaceOf(b);
    if (p.Row < 0 || q.Row < 0 || a == b)
        return false;
    if (p.Row == q.Row)
        return p.Column - q.Column == 1 || q.Column - p.Column == 1;
    // Each row sits half a key to the right of the one above it.
    if (q.Row == p.Row + 1)
        return q.Column == p.Column || q.Column == p.Column - 1;
    if (p.Row == q.Row + 1)
        return p.Column == q.Column || p.Column == q.Column - 1;
    return false;
}

const TSubstitutionRow& SubstitutionCosts(char typed) {
    return AllSubstitutionCosts()[static_cast<unsigned char>(typed)];
}

int DeletionCost(char intended, char previous) {
    if (intended == previous)
        return DoubledLetterCost;
    if (intended == '\'')
        return ApostropheCost;
    return IsVowel(intended) ? VowelDeletionCost : ConsonantDeletionCost;
}

int InsertionCost(char typed, char before, char after) {
    if (typed == before)
        return DoubledLetterCost;
    if (typed == '\'')
        return ApostropheCost;
    if (AreNeighbourKeys(typed, before) || AreNeighbourKeys(typed, after))
        return NeighbourInsertionCost;
    return EditCost;
}
