#include "review/code/Confidence.h"

#include "dictionary/Dictionary.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"

namespace {

// The letters of a word, a final 's (which the search drops) not counted.
std::size_t LettersOf(std::string_view word) {
    return word.size() - (word.ends_with("'s") ? 2 : 0);
}

// The slip of a word one letter longer than `shorter`: which letter it has in excess.
TSlip AddedSlip(std::string_view longer, std::string_view shorter) {
    std::size_t at = 0;
    while (at < shorter.size() && longer[at] == shorter[at])
        ++at;
    if (longer.substr(at + 1) != shorter.substr(at))
        return TSlip::TwoEdits;
    // The added letter is the first that differs; beside the same letter, it doubles it.
    if (at == 0)
        return TSlip::FirstLetter;
    if (longer[at] == longer[at - 1] || (at + 1 < longer.size() && longer[at] == longer[at + 1]))
        return TSlip::Doubled;
    return at + 1 == longer.size() ? TSlip::AddedAtEnd : TSlip::Extra;
}

// How common the nearest word is. Where no levels tell it (the dictionaries of languages
// without a levels file), distance alone decides, as for a fairly common word: a typing slip
// of a word of ConvincingLongLength letters convinces, a short word or two edits do not.
int LevelOf(const TNearMisses::TNearestWord& nearest) {
    return nearest.Levelled ? nearest.Level : StrongMaxLevel;
}

} // namespace

TSlip SlipOf(std::string_view wordText, std::string_view nearestText) {
    const std::string word = LowerCase(wordText);
    const std::string nearest = LowerCase(nearestText);
    if (word.size() == nearest.size() + 1)
        return AddedSlip(word, nearest);
    if (word.size() + 1 == nearest.size()) {
        switch (AddedSlip(nearest, word)) {
        case TSlip::Doubled:
            return TSlip::Undoubled;
        case TSlip::Extra:
            return TSlip::Missing;
        case TSlip::AddedAtEnd:
            return TSlip::MissingAtEnd;
        case TSlip::FirstLetter:
            return TSlip::FirstLetter;
        default:
            return TSlip::TwoEdits;
        }
    }
    if (word.size() != nearest.size())
        return TSlip::TwoEdits;
    std::size_t at = 0;
    while (at < word.size() && word[at] == nearest[at])
        ++at;
    if (at == word.size())
        return TSlip::TwoEdits; // the same word: no slip to tell
    if (at + 1 < word.size() && word[at] == nearest[at + 1] && word[at + 1] == nearest[at] &&
        word.substr(at + 2) == nearest.substr(at + 2))
        return TSlip::Swapped;
    if (word.substr(at + 1) != nearest.substr(at + 1))
        return TSlip::TwoEdits;
    if (at == 0)
        return TSlip::FirstLetter;
    return at + 1 == word.size() ? TSlip::ChangedAtEnd : TSlip::Changed;
}

bool IsTypingSlip(TSlip slip) {
    return slip == TSlip::Swapped || slip == TSlip::Doubled || slip == TSlip::Undoubled ||
           slip == TSlip::Missing;
}

const std::optional<TConfidenceJudge::TNear>& TConfidenceJudge::NearestOf(std::string_view word) {
    // Folded into a buffer kept between calls: most words were judged before.
    FFolded.assign(word);
    for (char& c : FFolded)
        c = LowCase(c);
    if (const auto known = FNearest.find(std::string_view(FFolded)); known != FNearest.end())
        return known->second;
    std::string key = FFolded;
    std::optional<TNear> near;
    const std::size_t letters = LettersOf(key);
    // The farthest and rarest nearest word that any question below can take for a slip, by the
    // word's length: Of's, within which the others' lie.
    const TNearMisses::TNearestLimit limit =
        letters < LikelyMinLength       ? TNearMisses::TNearestLimit{1, ShortLikelyMaxLevel}
        : letters < LikelyTwoEditLength ? TNearMisses::TNearestLimit{1, LikelyMaxLevel}
                                        : TNearMisses::TNearestLimit{2, LikelyMaxLevel};
    if (letters >= ShortLikelyMinLength)
        // The search takes the word as shown (ANSI), which an umlaut's OEM byte is not.
        if (auto nearest = FDictionary.NearMissSearch().Nearest(OemToAnsi(key), limit)) {
            const TSlip slip = nearest->Edits == 1 ? SlipOf(key, nearest->Word) : TSlip::TwoEdits;
            near = TNear{std::move(*nearest), slip};
        }
    return FNearest.emplace(std::move(key), std::move(near)).first->second;
}

TConfidence TConfidenceJudge::Of(std::string_view word) {
    const std::size_t letters = LettersOf(word);
    const auto& near = NearestOf(word);
    if (!near)
        return TConfidence::UnknownWord;
    const TNearMisses::TNearestWord& nearest = near->Nearest;
    bool likely = false;
    if (letters < LikelyMinLength)
        likely = nearest.Edits == 1 && LevelOf(nearest) <= ShortLikelyMaxLevel &&
                 nearest.Word.size() >= ShortLikelyMinLength && near->Slip != TSlip::FirstLetter;
    else
        likely = nearest.Edits <= (letters < LikelyTwoEditLength ? 1 : 2) &&
                 LevelOf(nearest) <= (nearest.Edits == 2 ? TwoEditMaxLevel : LikelyMaxLevel) &&
                 // A letter before a word is a prefix of code (ecomment, pbool), seldom a slip.
                 !(near->Slip == TSlip::FirstLetter && nearest.Word.size() < letters);
    return likely ? TConfidence::LikelyMisspelling : TConfidence::UnknownWord;
}

bool TConfidenceJudge::IsConvincing(std::string_view word) {
    const std::size_t letters = LettersOf(word);
    if (letters < ConvincingMinLength || Of(word) != TConfidence::LikelyMisspelling)
        return false;
    const TNear& near = *NearestOf(word);
    if (near.Nearest.Edits != 1)
        return false;
    if (IsTypingSlip(near.Slip))
        return LevelOf(near.Nearest) <= SureMaxLevel ||
               (letters >= ConvincingLongLength && LevelOf(near.Nearest) <= StrongMaxLevel);
    // A letter added after a word is as often a code's (mediump, packagea).
    return letters >= ConvincingLongLength && LevelOf(near.Nearest) <= SureMaxLevel &&
           near.Slip != TSlip::AddedAtEnd;
}

bool TConfidenceJudge::IsStrongSlip(std::string_view word) {
    if (LettersOf(word) < LikelyMinLength || Of(word) != TConfidence::LikelyMisspelling)
        return false;
    const TNear& near = *NearestOf(word);
    return near.Nearest.Edits <= 1 && LevelOf(near.Nearest) <= StrongMaxLevel &&
           (IsTypingSlip(near.Slip) || near.Slip == TSlip::Extra || near.Slip == TSlip::Changed);
}

bool TConfidenceJudge::IsSureSlip(std::string_view word) {
    if (LettersOf(word) < SureMinLength || Of(word) != TConfidence::LikelyMisspelling)
        return false;
    const TNear& near = *NearestOf(word);
    return LevelOf(near.Nearest) <= SureMaxLevel && IsTypingSlip(near.Slip);
}

bool TConfidenceJudge::IsSlipOfCommonWord(std::string_view word) {
    const auto& near = NearestOf(word);
    if (!near || LevelOf(near->Nearest) > ShortLikelyMaxLevel ||
        near->Nearest.Word.size() < ShortLikelyMinLength)
        return false;
    const TSlip slip = near->Slip;
    // A letter changed in a shorter word, or one added, is as often a name (subnet, shaders).
    return IsTypingSlip(slip) ||
           (slip == TSlip::Changed && LettersOf(word) >= ConvincingLongLength) ||
           (slip == TSlip::MissingAtEnd && LettersOf(word) >= LikelyMinLength);
}
