#include "dictionary/NearMisses.h"

#include "dictionary/NearMissRanking.h"
#include "dictionary/NearMissSearch.h"
#include "dictionary/NearMissSource.h"
#include "dictionary/SuggestList.h"
#include "dictionary/WordFormation.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/LatinLetters.h"

#include <algorithm>

namespace {

// Every word within this many edits is a candidate.
constexpr int NearEdits = 2;
// When no word is that near, words within this many edits are the candidates, for typed words of
// at least FarWordLength letters: such garbled words (algorthin, accidetly) are long, and the far
// words of shorter ones are many and seldom what anyone meant.
constexpr int FarEdits = 3;
constexpr std::size_t FarWordLength = 6;
// Typed words of at least LongWordLength letters also get the words within FarEdits edits that
// begin with their first letters (FrontLetters), though words nearer exist: a long word is
// garbled more often (definetally), and its own first letters keep such far words few and alike.
constexpr std::size_t LongWordLength = 7;

std::string_view Cut(std::string_view word) {
    return word.substr(0, std::min(word.size(), MaxWordLength));
}

using TSource = TNearMisses::TSource;

// Offers the words a search of a file's own graph finds.
class TOfferFound {
public:
    TOfferFound(TNearMissRanking& ranking, const TSource& source)
        : FRanking(ranking), FSource(source) {}

    template <typename TSearch> void Found(TSearch& search, std::size_t length) {
        FRanking.Offer(search.Rows().Intended(length), search.Rows().Cost(length),
                       FSource.LevelOf(search.WordNumber(length)));
    }
    template <typename TSearch> bool MayGetPlace(TSearch& search, std::size_t depth) {
        return !FRanking.HasBar() || FRanking.MayGetPlace(search.Rows().Intended(depth)[0],
                                                          search.Rows().LowerBound(depth));
    }

    // Offers a word of the file found otherwise, costed by `rows`.
    template <typename TRows> void Offer(TRows& rows, std::string_view word) {
        const auto number = FSource.Graph.WordNumber(word);
        FRanking.Offer(word, rows.CostOf(word),
                       number ? FSource.LevelOf(*number) : TWordLevel{UnknownWordLevel, false});
    }

private:
    TNearMissRanking& FRanking;
    const TSource& FSource;
};

// Keeps the words a search of a backward graph finds, spelled forwards.
class TCollectFound {
public:
    template <typename TSearch> void Found(TSearch& search, std::size_t length) {
        const std::string_view backwards = search.Rows().Intended(length);
        Words.emplace_back(backwards.rbegin(), backwards.rend());
    }
    template <typename TSearch> bool MayGetPlace(TSearch&, std::size_t) { return true; }

    std::vector<std::string> Words;
};

// How many of the first typed letters a word must begin with to be found by the forward search
// of a word of `length` letters; 0: one forward search finds every word.
std::size_t FrontLetters(std::size_t length) {
    if (length < 5)
        return 0;
    return length <= 6 ? 2 : 3;
}

// Offers every word of `source` within Edits edits of the typed word.
template <int Edits>
void SearchSource(const TSource& source, const TNearMissTarget& target, TNearMissRanking& ranking) {
    TOfferFound offer(ranking, source);
    TNearMissSearch<Edits, TOfferFound> forward(target.Word, *target.Keyboard, offer);
    const std::size_t length = target.Word.size();
    const std::size_t front = FrontLetters(length);
    if (front == 0 || !source.Backward) {
        forward.Walk(source.Graph);
        return;
    }
    // A word within Edits edits either begins with the first `front` typed letters, or needs an
    // edit among them and then at most Edits - 1 for the rest of the typed word: the forward
    // search walks only below those first letters, the backward one allows one edit less until
    // it comes to them. Each visits few prefixes; between them they find every word.
    forward.WalkBelow(source.Graph, std::string_view(target.Word).substr(0, front));
    TCollectFound collect;
    const std::string backwards(target.Word.rbegin(), target.Word.rend());
    TNearMissSearch<Edits, TCollectFound> backward(backwards, *target.Keyboard, collect);
    backward.Rows().LimitEdits(length - front + 1, Edits - 1);
    backward.Walk(*source.Backward);
    // The forward search has found those that begin with the first letters already.
    const std::string_view first = std::string_view(target.Word).substr(0, front);
    for (const std::string& word : collect.Words)
        if (!word.starts_with(first))
            offer.Offer(forward.Rows(), word);
}

// Offers the words of `source` within Edits edits of the typed word that begin with its first
// FrontLetters letters.
template <int Edits>
void SearchBelowFront(const TSource& source, const TNearMissTarget& target,
                      TNearMissRanking& ranking) {
    TOfferFound offer(ranking, source);
    TNearMissSearch<Edits, TOfferFound> forward(target.Word, *target.Keyboard, offer);
    forward.WalkBelow(source.Graph,
                      std::string_view(target.Word).substr(0, FrontLetters(target.Word.size())));
}

} // namespace

TNearMisses::TNearMisses(TDictionary& dictionary) : FDictionary(dictionary) {}

TNearMisses::~TNearMisses() = default;

void TNearMisses::SyncSources() {
    std::size_t i = 0;
    bool same = true;
    for (TLinkedListNode* node = FDictionary.Files.Head; node; node = node->Next, ++i)
        same = same && i < FSources.size() && FSources[i]->Matches(*static_cast<TDCTFile*>(node));
    if (same && i == FSources.size())
        return;
    std::vector<std::unique_ptr<TSource>> sources;
    for (TLinkedListNode* node = FDictionary.Files.Head; node; node = node->Next) {
        TDCTFile& file = *static_cast<TDCTFile*>(node);
        const auto kept = std::find_if(FSources.begin(), FSources.end(), [&](const auto& source) {
            return source && source->Matches(file);
        });
        if (kept != FSources.end()) {
            sources.push_back(std::move(*kept));
            continue;
        }
        sources.push_back(std::make_unique<TSource>(file));
        const std::string& problem = sources.back()->IndexProblem;
        if (!problem.empty() && OnIndexProblem && FToldIndexProblems.insert(problem).second)
            OnIndexProblem(problem + "; the near-miss index is built in memory instead");
    }
    FSources = std::move(sources);
}

std::string TNearMisses::LevelsProblem(std::string_view dictionaryFileName) const {
    for (const auto& source : FSources)
        if (source->FileName == dictionaryFileName)
            return source->LevelsProblem;
    return {};
}

std::string TNearMisses::IndexProblem(std::string_view dictionaryFileName) const {
    for (const auto& source : FSources)
        if (source->FileName == dictionaryFileName)
            return source->IndexProblem;
    return {};
}

// Which beginnings and endings of a word are words: one walk down each graph finds them all, where
// asking IsKnownWord of each would walk the file again and again. With user words, or a final 's
// (which IsKnownWord drops), any part may be one.
TNearMisses::TSpelledParts TNearMisses::SpelledParts(std::string_view word) const {
    TSpelledParts parts;
    const bool any = FDictionary.UserWords.Count() > 0 || word.ends_with("'s") ||
                     std::any_of(FSources.begin(), FSources.end(),
                                 [](const auto& source) { return !source->Backward; });
    parts.Beginnings.assign(word.size() + 1, any);
    parts.Endings.assign(word.size() + 1, any);
    if (any)
        return parts;
    const std::string backwards(word.rbegin(), word.rend());
    for (const auto& source : FSources) {
        source->Graph.ForEachPrefixWord(word, [&](std::size_t length) {
            parts.Beginnings[length] = true;
            // An 's that IsKnownWord drops.
            if (length + 2 <= word.size() && word.substr(length, 2) == "'s")
                parts.Beginnings[length + 2] = true;
        });
        source->Backward->ForEachPrefixWord(
            backwards, [&](std::size_t length) { parts.Endings[length] = true; });
    }
    return parts;
}

TNearMissTarget TNearMisses::TargetOf(std::string_view shown) const {
    TNearMissTarget target;
    // Folded as the main dictionary stores its words, so that Über is one letter from Übber.
    const TWordLetters letters = FDictionary.MainLetters();
    target.Word = StoredWord(AnsiToOem(shown), letters);
    if (target.Word.empty())
        return target;
    if (target.Word.size() > 2 && std::string_view(target.Word).ends_with("'s")) {
        target.Word.resize(target.Word.size() - 2);
        target.Suffix = "'s";
    }
    target.SoundCode = TSuggestList::SoundCode(target.Word, true);
    if (FDictionary.Files.Head)
        target.Keyboard = &KeyboardOfDictionaryFile(
            static_cast<const TDCTFile*>(FDictionary.Files.Head)->FileName);
    target.Capitalised =
        letters == wlLatin ? LatinUpCase(shown[0]) == shown[0] && LatinLowCase(shown[0]) != shown[0]
                           : UpCase(shown[0]) == shown[0] && LowCase(shown[0]) != shown[0];
    return target;
}

void TNearMisses::OfferNear(const TNearMissTarget& target, TNearMissRanking& ranking) {
    SyncSources();
    for (const auto& source : FSources)
        SearchSource<NearEdits>(*source, target, ranking);
    if (FDictionary.UserWords.Count() > 0) {
        TEditRows<NearEdits> rows(target.Word, *target.Keyboard);
        for (const std::string& userWord : FDictionary.UserWords) {
            const std::string lowered = LowerCase(Cut(userWord));
            if (!lowered.empty() && rows.DistanceTo(lowered) <= NearEdits)
                ranking.Offer(lowered, rows.Cost(lowered.size()), {UserWordLevel, false});
        }
    }
}

std::optional<TNearMisses::TNearestWord> TNearMisses::Nearest(std::string_view word,
                                                              std::optional<TNearestLimit> limit) {
    const TNearMissTarget target = TargetOf(Cut(word));
    if (target.Word.empty())
        return std::nullopt;
    // The ceiling keeps every word within the limit and every word with fewer edits, which alone
    // could be picked before one within it.
    TNearMissRanking ranking(target, NearestCandidates, FDictionary.ExclusionWords.get(),
                             limit ? CostCeiling(std::min(limit->Edits, NearEdits), limit->Level)
                                   : std::numeric_limits<int>::max());
    OfferNear(target, ranking);
    TEditRows<NearEdits> rows(target.Word, *target.Keyboard);
    const bool levelled = std::ranges::any_of(
        FSources, [](const auto& source) { return source->Levels.has_value(); });
    std::optional<TNearestWord> nearest;
    for (const TRankedCandidates::TEntry& entry : ranking.Entries()) {
        TNearestWord candidate{entry.Word, rows.DistanceTo(entry.Word), entry.Level, levelled};
        if (!nearest || candidate.Edits < nearest->Edits ||
            (candidate.Edits == nearest->Edits && candidate.Level < nearest->Level))
            nearest = std::move(candidate);
    }
    return nearest;
}

std::unique_ptr<TStringList> TNearMisses::GetSuggestions(std::string_view word, int count) {
    return WithFormedWords(FDictionary, word, count,
                           [&](std::string_view part) { return RankedSuggestions(part, count); });
}

std::unique_ptr<TStringList> TNearMisses::RankedSuggestions(std::string_view word, int count) {
    const std::string_view shown = Cut(word);
    auto result = std::make_unique<TStringList>();
    TNearMissTarget target = TargetOf(shown);
    if (target.Word.empty() || count <= 0)
        return result;
    const std::string whole = target.Word + target.Suffix;

    TNearMissRanking ranking(target, static_cast<std::size_t>(count),
                             FDictionary.ExclusionWords.get());
    OfferNear(target, ranking);

    const bool nothingNear = ranking.Entries().empty();
    if (nothingNear && target.Word.size() >= FarWordLength)
        for (const auto& source : FSources)
            SearchSource<FarEdits>(*source, target, ranking);
    else if (target.Word.size() >= LongWordLength)
        for (const auto& source : FSources)
            SearchBelowFront<FarEdits>(*source, target, ranking);

    // A split pair costs what its halves cost as words, and one slip of the space bar.
    std::vector<std::string> splits;
    const auto levelOf = [&](std::string_view half) {
        if (half.ends_with("'s"))
            half.remove_suffix(2);
        std::optional<int> level;
        for (const auto& source : FSources)
            if (const auto number = source->Graph.WordNumber(half))
                level = std::min(level.value_or(std::numeric_limits<int>::max()),
                                 source->LevelOf(*number).Level);
        return level.value_or(UserWordLevel);
    };
    const TSpelledParts parts = SpelledParts(whole);
    for (std::size_t i = 1; i < whole.size(); ++i) {
        const std::string_view left = std::string_view(whole).substr(0, i);
        const std::string_view right = std::string_view(whole).substr(i);
        if (!parts.MayBeWord(i, whole.size() - i) || !FDictionary.IsKnownWord(left) ||
            !FDictionary.IsKnownWord(right))
            continue;
        splits.push_back(std::string(left) + " " + std::string(right));
        ranking.OfferSplit(splits.back(), levelOf(left), levelOf(right));
    }
    // Split pairs come first when nothing is near; after them the words further off.
    if (nothingNear)
        for (std::size_t i = 0; i < splits.size() && result->Count() < count; ++i)
            result->Add(splits[i]);
    for (const auto& entry : ranking.Entries()) {
        if (result->Count() >= count)
            break;
        const std::string suggestion =
            entry.Word.find(' ') == std::string::npos ? entry.Word + target.Suffix : entry.Word;
        if (std::find(result->begin(), result->end(), suggestion) == result->end())
            result->Add(suggestion);
    }
    TDictionary::PrepareForDisplay(*result, shown, FDictionary.MainLetters());
    return result;
}
