#pragma once
// The captions of the spelling dialogs in each label language: one row per language, one entry
// per caption a look sets. Every entry fits the length the old tables gave it.

#include "dialogs/SpellDialogTypes.h"

#include <array>
#include <string_view>

template <size_t Count> using TLabelRow = std::array<std::string_view, Count>;
template <size_t Count> using TLabelTable = std::array<TLabelRow<Count>, LanguageCount>;

// The form caption of a look in a language other than English.
inline constexpr std::array<std::string_view, LanguageCount> CaptionTexts = {"Spell Checker"};

// The WordPro look.
inline constexpr TLabelTable<9> W96Labels = {
    {{"Spell Check", "Word Found:", "Word in Question:", "&Replace", "Replace All", "&Add",
      "Skip &Once", "Skip &Always", "&Done"}}};

// The Word look (entry 1 is not used by any control).
inline constexpr TLabelTable<15> MSLabels = {
    {{"In Dictionary:", "Not in Dictionary:", "Change &To:", "Suggestio&ns:", "&Change",
      "C&hange All", "&Add", "&Ignore", "I&gnore All", "&Suggest", "Cancel", "AutoCorrect",
      "&Options", "&Undo Last", "Help"}}};

// The WordPerfect look (entry 1 is not used by any control).
inline constexpr TLabelTable<10> WPLabels = {
    {{"Found", "Not Found", "Replace &With", "Sugg&estions", "&Replace", "&Add", "Skip &Once",
      "Skip &Always", "&Suggest", "Close"}}};

namespace languagetables {
template <size_t Count, size_t Row>
constexpr bool Fits(const std::array<std::array<std::string_view, Row>, Count>& table,
                    size_t most) {
    for (const auto& row : table)
        for (std::string_view entry : row)
            if (entry.size() > most)
                return false;
    return true;
}
} // namespace languagetables

static_assert(CaptionTexts[lgEnglish].size() <= 30);
static_assert(languagetables::Fits(W96Labels, 20) && languagetables::Fits(MSLabels, 20) &&
              languagetables::Fits(WPLabels, 20));
