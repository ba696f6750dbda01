// The suggestion services of the dictionary manager: split pairs and sound-alike words for a
// misspelled word (or its near misses), completions for a typed beginning, and the case matching of
// both. Words come in and go out in the ANSI set; the search itself runs in the OEM set of the
// files.

#include "dictionary/Dictionary.h"

#include "dictionary/NearMisses.h"
#include "dictionary/SuggestList.h"
#include "dictionary/SuggestTables.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/LatinLetters.h"

#include <algorithm>
#include <limits>

namespace {

std::string_view Cut(std::string_view word) {
    return word.substr(0, std::min(word.size(), MaxWordLength));
}

std::unique_ptr<TStringList> NewList() {
    return std::make_unique<TStringList>();
}

// Adds `entry` unless the list already holds it, ignoring ASCII case.
void AddOnce(TStringList& list, const std::string& entry) {
    for (const std::string& existing : list)
        if (SameText(existing, entry))
            return;
    list.Add(entry);
}

} // namespace

std::unique_ptr<TStringList> TDictionary::SplitSuggestions(std::string_view word, int count) {
    word = Cut(word);
    auto result = NewList();
    for (std::size_t i = 1; i < word.size() && result->Count() < count; ++i) {
        const std::string_view left = word.substr(0, i);
        const std::string_view right = word.substr(i);
        if (IsKnownWord(left) && IsKnownWord(right))
            result->Add(std::string(left) + " " + std::string(right));
    }
    return result;
}

std::unique_ptr<TStringList> TDictionary::GetSuggestions(std::string_view word, int count) {
    const std::string_view shown = Cut(word);
    const std::string w = StoredWord(AnsiToOem(shown), MainLetters());
    if (w.empty() || count <= 0)
        return NewList();
    auto result = SplitSuggestions(w, count);
    const int found = result->Count();
    if (found < count) {
        TSuggestList sounds;
        // The ranked list counts in 8 bits; a larger request keeps the most it can rather than
        // wrapping around to a handful.
        const auto wanted = static_cast<std::uint8_t>(
            std::min(count - found, static_cast<int>(std::numeric_limits<std::uint8_t>::max())));
        for (TLinkedListNode* node = Files.Head; node; node = node->Next)
            sounds.Generate(*static_cast<TDCTFile*>(node), wanted, w);
        for (const std::string& userWord : UserWords)
            // An empty line of the user dictionary is no word to offer.
            if (!userWord.empty() && sounds.CodeMatches(userWord))
                sounds.AddSuggestion(w, userWord);
        for (TLinkedListNode* node = sounds.Head; node; node = node->Next)
            AddOnce(*result, static_cast<TSuggestion*>(node)->Word);
    }
    PrepareForDisplay(*result, shown, MainLetters());
    return result;
}

TNearMisses& TDictionary::NearMissSearch() {
    if (!FNearMisses)
        FNearMisses = std::make_unique<TNearMisses>(*this);
    return *FNearMisses;
}

std::unique_ptr<TStringList> TDictionary::GetNearMisses(std::string_view word, int count) {
    return NearMissSearch().GetSuggestions(word, count);
}

std::unique_ptr<TStringList> TDictionary::GetCompletions(std::string_view word, int count) {
    const std::string_view shown = Cut(word);
    // Folded as the main dictionary stores its words; MatchCase gives them the stem's case.
    const std::string stem = StoredWord(AnsiToOem(shown), MainLetters());
    auto result = NewList();
    if (!Files.Head || count <= 0)
        return result;
    TDCTFile& file = *static_cast<TDCTFile*>(Files.Head);
    std::int32_t index = 1;
    for (const char letter : stem) {
        if (index == 0)
            return result;
        const TDCTNode node = file.FindLetter(index, letter);
        if (TDCTFile::NodeLetter(node) != letter)
            return result;
        index = TDCTFile::ChildIndex(node);
    }
    // A stem of the longest length a word may have has no longer completions.
    if (index == 0 || stem.size() >= MaxWordLength)
        return result;
    std::int64_t visitsLeft = MaxSearchVisits;
    file.WalkWords(index, stem, [&](std::string_view entry, TDCTNode node) {
        if (result->Count() >= count || --visitsLeft < 0)
            return waStop;
        if (TDCTFile::IsWordEnd(node))
            result->Add(std::string(entry));
        // A damaged file may lead deeper than any word; stop there rather than fail.
        return entry.size() < MaxWordLength ? waDescend : waSkipChildren;
    });
    PrepareForDisplay(*result, shown, MainLetters());
    return result;
}

void TDictionary::PrepareForDisplay(TStringList& list, std::string_view model,
                                    TWordLetters letters) {
    for (int i = 0; i < list.Count(); ++i)
        list.SetString(i, MatchCase(model, OemToAnsi(list[i]), letters));
}

// The suggestion is not cut: a split pair of a 50-letter word has 51 characters and must keep
// its last letter.
std::string TDictionary::MatchCase(std::string_view model, std::string_view suggestion,
                                   TWordLetters letters) {
    model = Cut(model);
    std::string result(suggestion);
    if (model.empty())
        return result;
    const bool latin = letters == wlLatin;
    const auto upper = [latin](char c) { return latin ? LatinUpCase(c) : UpperChar(c); };
    const char decider = model.size() > 1 ? model[1] : model[0];
    if (upper(decider) == decider) {
        for (char& c : result)
            c = upper(c);
        return result;
    }
    for (char& c : result)
        c = latin ? LatinLowCase(c) : LowCase(c);
    if (!result.empty() && upper(model[0]) == model[0])
        result[0] = upper(result[0]);
    return result;
}
