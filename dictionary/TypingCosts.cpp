/*
 * Prices one slip of typing from the letters involved and, for substitutions and insertions, the
 * keyboard. Substitution costs are worked out for every pair of bytes into one table per keyboard,
 * and later calls only read a row of it; insertions and deletions are priced afresh on each call.
 * In each of these functions the first test that applies decides the cost, so the order of the
 * tests is part of the result.
 */
#include "dictionary/TypingCosts.h"

#include "platform/CodePages.h"

#include <array>
#include <memory>
#include <mutex>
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

// A letter may stand in two groups without joining them: c goes with both k and s, but k and s
// share no group.
constexpr std::string_view SoundGroups[] = {"ckq", "csz", "gj", "fvp", "bp", "dt", "mn", "iy"};

bool Contains(std::string_view set, char c) {
    return c != 0 && set.find(c) != std::string_view::npos;
}

bool IsVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

int ComputeSubstitutionCost(char typed, char intended, const TKeyboard& keyboard) {
    if (typed == intended)
        return 0;
    const char typedBase = BaseLetter(typed);
    const char intendedBase = BaseLetter(intended);
    if (typedBase == intendedBase)
        return AccentCost;
    // Tried with the accents on, then off, so é typed for r still counts as e beside r on QWERTY.
    if (keyboard.AreNeighbourKeys(typed, intended) ||
        keyboard.AreNeighbourKeys(typedBase, intendedBase))
        return NeighbourKeyCost;
    if (IsVowel(typedBase) && IsVowel(intendedBase))
        return VowelCost;
    for (const std::string_view group : SoundGroups)
        if (Contains(group, typedBase) && Contains(group, intendedBase))
            return SoundGroupCost;
    return EditCost;
}

using TCostTable = std::array<TSubstitutionRow, 256>;

// Each keyboard's table is made when a search on it first asks.
const TCostTable& AllSubstitutionCosts(const TKeyboard& keyboard) {
    static std::array<std::once_flag, KeyboardCount> made;
    static std::array<std::unique_ptr<TCostTable>, KeyboardCount> tables;
    const std::size_t index = keyboard.Index();
    // Threads that ask at once wait for one build. If it throws, the flag stays unset and the next
    // call tries again.
    std::call_once(made[index], [&] {
        auto costs = std::make_unique<TCostTable>();
        for (int typed = 0; typed < 256; ++typed)
            for (int intended = 0; intended < 256; ++intended)
                (*costs)[typed][intended] = static_cast<std::uint8_t>(ComputeSubstitutionCost(
                    static_cast<char>(typed), static_cast<char>(intended), keyboard));
        tables[index] = std::move(costs);
    });
    // A table is never replaced once made, so rows handed out stay valid.
    return *tables[index];
}

} // namespace

char BaseLetter(char oem) {
    // Code page 1252 from 0xC0 on, small letters only (capitals are not stored in .DCT files).
    constexpr std::string_view Bases = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    const auto ansi = static_cast<unsigned char>(OemToAnsiChar(oem));
    // For example, é is 0xE9, entry 9, which gives e.
    if (ansi >= 0xE0)
        return Bases[ansi - 0xE0];
    return oem;
}

bool AreNeighbourKeys(char a, char b) {
    return QwertyKeyboard().AreNeighbourKeys(a, b);
}

const TSubstitutionRow& SubstitutionCosts(char typed, const TKeyboard& keyboard) {
    return AllSubstitutionCosts(keyboard)[static_cast<unsigned char>(typed)];
}

int DeletionCost(char intended, char previous) {
    // Tested first, so a second apostrophe costs 45, not 30.
    if (intended == previous)
        return DoubledLetterCost;
    if (intended == '\'')
        return ApostropheCost;
    return IsVowel(intended) ? VowelDeletionCost : ConsonantDeletionCost;
}

int InsertionCost(char typed, char before, char after, const TKeyboard& keyboard) {
    if (typed == before)
        return DoubledLetterCost;
    if (typed == '\'')
        return ApostropheCost;
    if (keyboard.AreNeighbourKeys(typed, before) || keyboard.AreNeighbourKeys(typed, after))
        return NeighbourInsertionCost;
    return EditCost;
}
