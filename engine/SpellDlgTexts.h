#pragma once
// The spell-check component's own texts in each label language (its dialogs' captions are in
// dialogs/LanguageTables.h). "%s" in the two word prompts stands for the word.

#include "dialogs/SpellDialogTypes.h"

#include <array>
#include <string_view>

template <size_t Most> struct TLanguageTexts {
    std::array<std::string_view, LanguageCount> Texts;
    constexpr std::string_view operator[](TLanguages language) const { return Texts[language]; }
    // Every entry fits the length the old tables gave it.
    constexpr bool Fits() const {
        for (std::string_view text : Texts)
            if (text.size() > Most)
                return false;
        return true;
    }
};

// The name a dictionary file of the language has, before its extension.
inline constexpr TLanguageTexts<8> LanguageNames = {{"English"}};
// The prompt while known words go by, and for a word in question.
inline constexpr TLanguageTexts<15> WordFoundTexts = {{"Word found:"}};
inline constexpr TLanguageTexts<15> NotFoundTexts = {{"Not found:"}};
// The end messages: no replacement made, and at least one.
inline constexpr TLanguageTexts<255> NoErrorsTexts = {
    {"No errors found. Spell checking complete..."}};
inline constexpr TLanguageTexts<255> CompleteTexts = {{"Spell checking complete."}};
inline constexpr TLanguageTexts<30> AddPromptTexts = {{"Add \"%s\" to dictionary?"}};
inline constexpr TLanguageTexts<30> KnownWordTexts = {{"\"%s\" already in dictionary."}};
// Before the reason why a word cannot go into the user dictionary.
inline constexpr TLanguageTexts<30> NotAddedTexts = {{"\"%s\" cannot be added: "}};

static_assert(LanguageNames.Fits() && WordFoundTexts.Fits() && NotFoundTexts.Fits() &&
              NoErrorsTexts.Fits() && CompleteTexts.Fits() && AddPromptTexts.Fits() &&
              KnownWordTexts.Fits() && NotAddedTexts.Fits());

// The main dictionary's extension.
inline constexpr std::string_view DictionaryExtension = ".DCT";
