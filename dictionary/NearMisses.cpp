#include "dictionary/NearMisses.h"

#include "dictionary/EditRows.h"
#include "dictionary/RankedCandidates.h"
#include "dictionary/SuggestList.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Costs beyond the edits themselves, in the hundredths of TypingCosts.
constexpr int FirstLetterCost = 60;
constexpr int SoundAlikeBonus = 25;
constexpr int NameCost = 25;
constexpr int SplitCost = 50;
// Words of this level or lower are common enough for a split pair of them to compete.
constexpr int CommonLevel = 20;
// The user's own words count as fairly common.
constexpr int UserWordLevel = 35;
// Words of a dictionary without a levels file.
constexpr int UnknownWordLevel = 50;

// How uncommon a word is, by its SCOWL size level.
int LevelCost(int level) {
    if (level <= 10)
        return 0;
    if (level <= 20)
        return 8;
    if (level <= 35)
        return 20;
    if (level <= 40)
        return 25;
    if (level <= 50)
        return 40;
    if (level <= 55)
        return 50;
    return 60;
}

std::string_view Cut(std::string_view word) {
    return word.substr(0, std::min(word.size(), MaxWordLength));
}

// What a typed word is compared with, and what every candidate's score needs to know of it.
struct TTarget {
    std::string Word;  // OEM, lower case, without a final 's
    std::string Suffix; // "'s" or empty
    std::string SoundCode;
    bool Capitalised = false;
};

// The cost of a first letter that differs, unless the first two letters were swapped.
int FirstLetterPenalty(std::string_view typed, std::string_view intended) {
    if (typed.empty() || intended.empty() || typed[0] == intended[0])
        return 0;
    if (typed.size() > 1 && intended.size() > 1 && typed[0] == intended[1] &&
        typed[1] == intended[0])
        return 0;
    return FirstLetterCost;
}

// The level of a word of a file (lower is more common) and whether it is a name only.
struct TWordLevel {
    int Level;
    bool NameOnly;
};

} // namespace

struct TNearMisses::TSource {
    TSource(TDCTFile& file) : File(&file), FileName(file.FileName), Graph(file) {
        const std::string levelsName = WordLevelsFileName(FileName);
        if (!FileExists(levelsName)) {
            LevelsProblem = levelsName + ": not found";
            return;
        }
        try {
            std::string problem;
            Levels = TWordLevels::Read(ReadFileBytes(levelsName), Graph.Identity(), problem);
            if (!Levels)
                LevelsProblem = levelsName + ": " + problem;
        } catch (const Exception& e) {
            LevelsProblem = levelsName + ": " + e.Message();
        }
    }

    TWordLevel LevelOf(std::uint32_t wordNumber) const {
        if (!Levels)
            return {UnknownWordLevel, false};
        const std::uint8_t byte = Levels->LevelByte(wordNumber);
        const int level = byte & LevelMask;
        return {level == UnknownLevel ? UnknownWordLevel : level, (byte & NameOnlyFlag) != 0};
    }

    bool Matches(const TDCTFile& file) const {
        return &file == File && file.FileName == FileName && file.NodeCount() == Graph.NodeCount();
    }

    TDCTFile* File;
    std::string FileName;
    TNearMissGraph Graph;
    std::optional<TWordLevels> Levels;
    std::string LevelsProblem;
};

namespace {

// One search over the candidates of every source.
class TSearch {
public:
    TSearch(const TTarget& target, TRankedCandidates& ranked, const TStringList* exclusions)
        : FTarget(target), FRows(target.Word), FRanked(ranked), FExclusions(exclusions) {}

    void Walk(const TNearMisses::TSource& source) {
        FSource = &source;
        FVisitsLeft = MaxSearchVisits;
        const TNearMissGraph& graph = source.Graph;
        for (std::size_t bit = 0; bit < FTarget.Word.size(); ++bit)
            FFollowerLetters[bit] = graph.LetterBit(FRows.FollowerLetter(static_cast<int>(bit)));
        if (graph.NodeCount() > 0)
            WalkRun(1, graph.RootLetters(), 0, 0);
    }

    void OfferUserWord(std::string_view userWord) {
        const std::string word = LowerCase(Cut(userWord));
        if (word.empty())
            return;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (!FRows.Push(i + 1, word[i]))
                return;
        if (FRows.Distance(word.size()) <= TEditRows::MaxEdits)
            Consider(word.size(), {UserWordLevel, false});
    }

private:
    // The run at `start` (with `letters`) below a prefix of `depth` letters; `wordNumber` is the
    // number of the first word spelled through the run. False when the walk has used up its
    // visits.
    bool WalkRun(std::int32_t start, TNearMissGraph::TLetters letters, std::size_t depth,
                 std::uint32_t wordNumber) {
        const TNearMissGraph& graph = FSource->Graph;
        if (graph.HasLetterSets() && !FRows.HasSpareEdit(depth)) {
            // Only a few letters can follow: go to their nodes straight away.
            TNearMissGraph::TLetters wanted = 0;
            for (TEditRows::TMask followers = FRows.Followers(depth); followers != 0;
                 followers &= followers - 1)
                wanted |= FFollowerLetters[static_cast<std::size_t>(std::countr_zero(followers))];
            for (wanted &= letters; wanted != 0; wanted &= wanted - 1) {
                const std::int32_t index =
                    TNearMissGraph::NodeOfLetter(start, letters, wanted & (~wanted + 1));
                if (!Visit(index, depth, wordNumber))
                    return false;
            }
            return true;
        }
        for (std::int32_t index = start;; ++index) {
            if (!Visit(index, depth, wordNumber))
                return false;
            if (TDCTFile::IsLastSibling(graph.Node(index)))
                return true;
        }
    }

    // The node at `index` of a run below `depth` letters, and the nodes below it.
    bool Visit(std::int32_t index, std::size_t depth, std::uint32_t runWordNumber) {
        if (--FVisitsLeft < 0)
            return false;
        const TNearMissGraph& graph = FSource->Graph;
        const TDCTNode node = graph.Node(index);
        const std::size_t length = depth + 1;
        if (!FRows.Push(length, TDCTFile::NodeLetter(node)) ||
            !FRows.MayEnd(length, graph.EndLengths(index)))
            return true;
        const std::uint32_t wordNumber = runWordNumber + graph.WordsBefore(index);
        const bool wordEnd = TDCTFile::IsWordEnd(node);
        if (wordEnd && FRows.Distance(length) <= TEditRows::MaxEdits)
            Consider(length, FSource->LevelOf(wordNumber));
        const std::int32_t child = TDCTFile::ChildIndex(node);
        if (child == 0 || length >= TEditRows::MaxDepth || !Promising(length))
            return true;
        return WalkRun(child, graph.ChildLetters(index), length, wordNumber + (wordEnd ? 1 : 0));
    }

    // Whether a word below the first `depth` letters could still get a place.
    bool Promising(std::size_t depth) {
        const int bar = FRanked.Bar();
        if (bar == std::numeric_limits<int>::max())
            return true;
        const std::string_view typed = FTarget.Word;
        const char first = FRows.Intended(depth)[0];
        const bool firstMayBeSwapped = typed.size() > 1 && typed[1] == first;
        const int firstLetter = typed[0] != first && !firstMayBeSwapped ? FirstLetterCost : 0;
        return FRows.LowerBound(depth) + firstLetter - SoundAlikeBonus <= bar;
    }

    void Consider(std::size_t length, TWordLevel level) {
        const std::string_view word = FRows.Intended(length);
        if (word == FTarget.Word)
            return;
        int cost = FRows.Cost(length) + FirstLetterPenalty(FTarget.Word, word) +
                   LevelCost(level.Level) + (level.NameOnly && !FTarget.Capitalised ? NameCost : 0);
        if (!FRanked.WouldTake(cost - SoundAlikeBonus, level.Level))
            return;
        if (TSuggestList::SoundCode(word, true) == FTarget.SoundCode)
            cost -= SoundAlikeBonus;
        if (!FRanked.WouldTake(cost, level.Level) || IsExcluded(word))
            return;
        FRanked.Offer(word, cost, level.Level);
    }

    bool IsExcluded(std::string_view word) const {
        if (!FExclusions)
            return false;
        // As IsKnownWord looks it up: without the final 's.
        return std::any_of(FExclusions->begin(), FExclusions->end(),
                           [&](const std::string& excluded) { return SameText(excluded, word); });
    }

    const TTarget& FTarget;
    TEditRows FRows;
    TRankedCandidates& FRanked;
    const TStringList* FExclusions;
    const TNearMisses::TSource* FSource = nullptr;
    // The letter bit, in the graph being walked, of the letter of each bit of a row's followers.
    std::array<TNearMissGraph::TLetters, MaxWordLength> FFollowerLetters{};
    std::int64_t FVisitsLeft = 0;
};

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
        sources.push_back(kept != FSources.end() ? std::move(*kept)
                                                 : std::make_unique<TSource>(file));
    }
    FSources = std::move(sources);
}

std::string TNearMisses::LevelsProblem(std::string_view dictionaryFileName) const {
    for (const auto& source : FSources)
        if (source->FileName == dictionaryFileName)
            return source->LevelsProblem;
    return {};
}

std::unique_ptr<TStringList> TNearMisses::GetSuggestions(std::string_view word, int count) {
    const std::string_view shown = Cut(word);
    auto result = std::make_unique<TStringList>();
    TTarget target;
    target.Word = LowerCase(AnsiToOem(shown));
    if (target.Word.empty() || count <= 0)
        return result;
    const std::string whole = target.Word;
    if (target.Word.size() > 2 && std::string_view(target.Word).ends_with("'s")) {
        target.Word.resize(target.Word.size() - 2);
        target.Suffix = "'s";
    }
    target.SoundCode = TSuggestList::SoundCode(target.Word, true);
    target.Capitalised = UpCase(shown[0]) == shown[0] && LowCase(shown[0]) != shown[0];
    SyncSources();

    TRankedCandidates ranked(static_cast<std::size_t>(count));
    TSearch search(target, ranked, FDictionary.ExclusionWords.get());
    for (const auto& source : FSources)
        search.Walk(*source);
    for (const std::string& userWord : FDictionary.UserWords)
        search.OfferUserWord(userWord);

    // A split pair costs what its halves cost as words, and one slip of the space bar.
    std::vector<std::pair<std::string, int>> splits;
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
    for (std::size_t i = 1; i < whole.size(); ++i) {
        const std::string_view left = std::string_view(whole).substr(0, i);
        const std::string_view right = std::string_view(whole).substr(i);
        if (!FDictionary.IsKnownWord(left) || !FDictionary.IsKnownWord(right))
            continue;
        const int leftLevel = levelOf(left);
        const int rightLevel = levelOf(right);
        splits.emplace_back(std::string(left) + " " + std::string(right),
                            std::max(leftLevel, rightLevel));
        if (leftLevel <= CommonLevel && rightLevel <= CommonLevel)
            ranked.Offer(splits.back().first,
                         SplitCost + LevelCost(leftLevel) + LevelCost(rightLevel), rightLevel);
    }
    const bool fallback = ranked.Entries().empty();
    for (const auto& entry : ranked.Entries())
        result->Add(entry.Word.find(' ') == std::string::npos ? entry.Word + target.Suffix
                                                               : entry.Word);
    for (std::size_t i = 0; fallback && i < splits.size() && result->Count() < count; ++i)
        result->Add(splits[i].first);
    TDictionary::PrepareForDisplay(*result, shown);
    return result;
}
