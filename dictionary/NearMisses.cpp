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

// Every word within this many edits is a candidate.
constexpr int NearEdits = 2;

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
        return &file == File && file.FileName == FileName && file.NodeCount() == static_cast<std::int32_t>(Graph.Identity().Nodes);
    }

    TDCTFile* File;
    std::string FileName;
    TNearMissGraph Graph;
    std::optional<TWordLevels> Levels;
    std::string LevelsProblem;
};

namespace {

// One search over the candidates of every source, within `Edits` edits of the typed word.
template <int Edits> class TSearch {
public:
    using TRows = TEditRows<Edits>;
    using TMask = typename TRows::TMask;
    using TLetters = TNearMissGraph::TLetters;

    // Only words at least `fewestEdits` edits away are offered: the nearer ones were offered by
    // an earlier search.
    TSearch(const TTarget& target, TRankedCandidates& ranked, const TStringList* exclusions,
            int fewestEdits = 0)
        : FTarget(target), FRows(target.Word), FRanked(ranked), FExclusions(exclusions),
          FFewestEdits(fewestEdits) {}

    void Walk(const TNearMisses::TSource& source) {
        if (Begin(source))
            WalkRun(1, source.Graph.RootLetters(), 0);
    }

    // Only the words that begin with the typed word's first letter.
    void WalkFirstLetter(const TNearMisses::TSource& source) {
        if (!Begin(source))
            return;
        const char first = FTarget.Word[0];
        const std::int32_t index = FindInRun(1, source.Graph.RootLetters(), first);
        if (index != 0 && FRows.RunReach(1).MayReach(first, FNodes[index].EndLengths,
                                                     FNodes[index].ChildLetters | FAnyLetter))
            Enter(index, FNodes[index], 0);
    }

    void OfferUserWord(std::string_view userWord) {
        const std::string word = LowerCase(Cut(userWord));
        if (word.empty())
            return;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (!FRows.Push(i + 1, word[i]))
                return;
        if (IsWithinReach(word.size()))
            Consider(word.size(), {UserWordLevel, false});
    }

private:
    bool Begin(const TNearMisses::TSource& source) {
        FSource = &source;
        FNodes = source.Graph.Nodes();
        FVisitsLeft = MaxSearchVisits;
        FLetterSets = source.Graph.HasLetterSets();
        // Without letter sets the letters that may follow a prefix are not known ahead.
        FAnyLetter = FLetterSets ? 0 : ~TLetters{0};
        if (FLetterSets) {
            FRows.SetLetterClasses(source.Graph.LetterBits());
        } else {
            std::array<TLetters, 256> classes;
            classes.fill(1);
            FRows.SetLetterClasses(classes);
        }
        return source.Graph.NodeCount() > 0;
    }

    bool IsWithinReach(std::size_t length) const {
        const int distance = FRows.Distance(length);
        return distance <= Edits && distance >= FFewestEdits;
    }

    // The run at `start` (with `letters`) below a prefix of `depth` letters. False when the walk
    // has used up its visits.
    bool WalkRun(std::int32_t start, TLetters letters, std::size_t depth) {
        if (!FRows.HasSpareEdit(depth))
            return WalkExactEndings(start, letters, depth);
        // Every letter may follow: first find the nodes whose words can still end within reach,
        // a bit each, without a branch that a search could not foresee, then enter those.
        const typename TRows::TRunReach run = FRows.RunReach(depth + 1);
        for (std::int32_t index = start;;) {
            const std::int32_t first = index;
            TMask reaching = 0;
            TMask typed = 0;
            bool last = false;
            for (int bit = 0; bit < 64 && !last; ++bit, ++index) {
                const TNearMissGraph::TNode node = FNodes[index];
                reaching |= TMask{run.MayReachUntyped(node.EndLengths, node.ChildLetters | FAnyLetter)}
                            << bit;
                typed |= TMask{run.IsTyped(TDCTFile::NodeLetter(node.Value))} << bit;
                last = TDCTFile::IsLastSibling(node.Value);
            }
            FVisitsLeft -= index - first;
            if (FVisitsLeft < 0)
                return false;
            // The letters of the typed word each make a row of their own.
            reaching &= ~typed;
            for (; typed != 0; typed &= typed - 1) {
                const int bit = std::countr_zero(typed);
                const TNearMissGraph::TNode node = FNodes[first + bit];
                reaching |= TMask{run.MayReach(TDCTFile::NodeLetter(node.Value), node.EndLengths,
                                               node.ChildLetters | FAnyLetter)}
                            << bit;
            }
            for (; reaching != 0; reaching &= reaching - 1) {
                const std::int32_t at = first + std::countr_zero(reaching);
                if (!Enter(at, FNodes[at], depth))
                    return false;
            }
            if (last)
                return true;
        }
    }

    // The node at `index`, which may follow the first `depth` letters, and the nodes below it.
    bool Enter(std::int32_t index, TNearMissGraph::TNode node, std::size_t depth) {
        const std::size_t length = depth + 1;
        FRows.Push(length, TDCTFile::NodeLetter(node.Value));
        FPath[depth] = index;
        if (TDCTFile::IsWordEnd(node.Value) && IsWithinReach(length))
            Consider(length, FSource->LevelOf(WordNumber(length)));
        const std::int32_t child = TDCTFile::ChildIndex(node.Value);
        if (child == 0 || length >= TRows::MaxDepth || !Promising(length))
            return true;
        return WalkRun(child, node.ChildLetters, length);
    }

    // Below a prefix of `depth` letters without an edit to spare: only the words that go on as
    // the rows say, which are followed letter by letter.
    bool WalkExactEndings(std::int32_t start, TLetters letters, std::size_t depth) {
        bool goOn = true;
        FRows.ForEachExactEnding(depth, letters | FAnyLetter, [&](char first, std::size_t rest) {
            goOn = goOn && FollowEnding(start, letters, depth, first, FRows.Typed().substr(rest));
        });
        return goOn;
    }

    // The word that goes on from the run at `start` below `depth` letters with `first` and then
    // `rest`, if the graph has it.
    bool FollowEnding(std::int32_t start, TLetters letters, std::size_t depth, char first,
                      std::string_view rest) {
        std::size_t length = depth;
        for (char letter = first;; letter = rest[length - depth - 1]) {
            if (--FVisitsLeft < 0)
                return false;
            const std::int32_t index = FindInRun(start, letters, letter);
            if (index == 0)
                return true;
            const TNearMissGraph::TNode node = FNodes[index];
            const std::size_t left = rest.size() - (length - depth);
            if (!EndsAt(node.EndLengths, left))
                return true;
            FPath[length++] = index;
            if (left == 0)
                break;
            start = TDCTFile::ChildIndex(node.Value);
            letters = node.ChildLetters;
        }
        for (std::size_t at = depth; at < length; ++at)
            FRows.Push(at + 1, TDCTFile::NodeLetter(FNodes[FPath[at]].Value));
        if (IsWithinReach(length))
            Consider(length, FSource->LevelOf(WordNumber(length)));
        return true;
    }

    // Whether a word ends `left` letters below a node with these end lengths.
    static bool EndsAt(std::uint32_t lengths, std::size_t left) {
        return (left < 31 ? lengths >> left : lengths >> 31) & 1;
    }

    // The node of `letter` in the run at `start` (with `letters`), 0 when the run lacks it.
    std::int32_t FindInRun(std::int32_t start, TLetters letters, char letter) {
        if (FLetterSets) {
            const TLetters bit = FSource->Graph.LetterBit(letter);
            return (letters & bit) != 0 ? TNearMissGraph::NodeOfLetter(start, letters, bit) : 0;
        }
        for (std::int32_t index = start;; ++index) {
            const TDCTNode node = FNodes[index].Value;
            if (TDCTFile::NodeLetter(node) == letter)
                return index;
            if (TDCTFile::IsLastSibling(node) || --FVisitsLeft < 0)
                return 0;
        }
    }

    // The number of the word spelled by the path down to `length` letters: the words of the runs
    // before each of its nodes, and the shorter words on the path.
    std::uint32_t WordNumber(std::size_t length) const {
        const TNearMissGraph& graph = FSource->Graph;
        std::uint32_t number = 0;
        for (std::size_t depth = 0; depth < length; ++depth) {
            number += graph.WordsBefore(FPath[depth]);
            if (depth + 1 < length && TDCTFile::IsWordEnd(FNodes[FPath[depth]].Value))
                ++number;
        }
        return number;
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
    TRows FRows;
    TRankedCandidates& FRanked;
    const TStringList* FExclusions;
    const int FFewestEdits;
    const TNearMisses::TSource* FSource = nullptr;
    const TNearMissGraph::TNode* FNodes = nullptr;
    // The node of each letter of the current prefix.
    std::array<std::int32_t, TRows::MaxDepth> FPath{};
    std::int64_t FVisitsLeft = 0;
    bool FLetterSets = false;
    TLetters FAnyLetter = 0;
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
    TSearch<NearEdits> search(target, ranked, FDictionary.ExclusionWords.get());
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
