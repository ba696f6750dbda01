#include "dictionary/SuggestList.h"

#include "dictionary/SuggestTables.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t CodeLength = 4;

// The sound digit of each OEM byte: converted to ANSI and upper-cased first, as SoundCode does.
const std::array<char, 256>& OemSoundDigits() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> digits{};
        for (int c = 0; c < 256; ++c)
            digits[c] = SoundDigit(UpCase(OemToAnsiChar(static_cast<char>(c))));
        return digits;
    }();
    return table;
}

std::string_view Cut(std::string_view word) {
    return word.substr(0, std::min(word.size(), MaxWordLength));
}

} // namespace

std::string TSuggestList::SoundCode(std::string_view word, bool pad) {
    std::string w = UpperCase(OemToAnsi(Cut(word)));
    std::size_t i = 1;
    while (i < w.size()) {
        const char d = SoundDigit(w[i]);
        if (d == '0' || (i > 1 && w[i - 1] == d)) {
            w.erase(i, 1);
            continue;
        }
        w[i++] = d;
    }
    if (w.size() >= CodeLength)
        w.resize(CodeLength);
    else if (pad)
        w.resize(CodeLength, '0');
    return w;
}

bool TSuggestList::CodeMatches(std::string_view candidate) const {
    const std::string c = SoundCode(candidate, false);
    return std::string_view(Code).substr(0, c.size()) == c;
}

std::int32_t TSuggestList::RootChild(char letter) const {
    if (!Source)
        return 0;
    const TDCTNode node = Source->FindLetter(1, letter);
    return TDCTFile::NodeLetter(node) == letter ? TDCTFile::ChildIndex(node) : 0;
}

void TSuggestList::AddSuggestion(std::string_view word, std::string_view candidate) {
    word = Cut(word);
    candidate = Cut(candidate);
    // A full list drops a candidate that cannot beat its last one; twice the shorter length over
    // both lengths bounds the score, so the full score is not worth computing then.
    if (Count >= MaxCount && Tail && !(word.empty() && candidate.empty())) {
        const std::size_t shorter = std::min(word.size(), candidate.size());
        const auto bound =
            static_cast<std::int16_t>(200 * shorter / (word.size() + candidate.size()));
        if (bound <= static_cast<TSuggestion*>(Tail)->Score)
            return;
    }
    const std::int16_t score = Similarity(word, candidate);
    if (!Head) {
        Append(new TSuggestion(std::string(candidate), score));
        return;
    }
    for (TLinkedListNode* node = Head; node; node = node->Next) {
        if (static_cast<TSuggestion*>(node)->Score < score) {
            Insert(new TSuggestion(std::string(candidate), score), node);
            if (Count > MaxCount)
                Delete(Tail);
            return;
        }
    }
    if (Count < MaxCount)
        Append(new TSuggestion(std::string(candidate), score));
}

// The sound code of the prefix walked so far, as far as it decides a match: how many code
// characters it has and the last of them. Once four are there, every longer word matches.
struct TSuggestList::TCodeState {
    std::size_t Length;
    char Last;
};

struct TSuggestList::TWalk {
    std::string_view Word;
    std::array<char, MaxWordLength> Letters;
    const std::array<char, 256>& Digits;
    std::int64_t VisitsLeft = MaxSearchVisits;
};

void TSuggestList::Generate(TDCTFile& source, std::uint8_t max, std::string_view word) {
    const std::string_view w = Cut(word);
    Source = &source;
    MaxCount = max;
    Code = SoundCode(w, true);
    MaxLength = static_cast<std::int16_t>(std::min(w.size() + 2, MaxWordLength));
    MinLength = static_cast<std::int16_t>(static_cast<std::int16_t>(w.size()) - 2);
    if (w.empty())
        return;
    Code[0] = UpCase(w[0]);
    const char first = LowCase(w[0]);
    const std::int32_t child = RootChild(first);
    if (child == 0)
        return;
    // Every candidate's code begins with the ANSI form of this letter; when that is not Code's
    // first character (a letter outside A..Z), no candidate can match.
    if (UpCase(OemToAnsiChar(first)) != Code[0])
        return;
    TWalk walk{w, {}, OemSoundDigits()};
    walk.Letters[0] = first;
    VisitRun(walk, child, 1, TCodeState{1, Code[0]});
}

// Visits the run at `index` below a prefix of `depth` letters whose code state is `state`. The
// state is carried down instead of coding every prefix anew; it decides exactly what CodeMatches
// would. Children of a node at MaxLength are not visited, since none of them could be taken.
// False when the walk has used up its visits.
bool TSuggestList::VisitRun(TWalk& walk, std::int32_t index, std::size_t depth, TCodeState state) {
    const std::size_t length = depth + 1;
    for (;; ++index) {
        if (--walk.VisitsLeft < 0)
            return false;
        const TDCTNode node = Source->GetNode(index);
        const char letter = TDCTFile::NodeLetter(node);
        TCodeState next = state;
        const char digit = walk.Digits[static_cast<unsigned char>(letter)];
        bool matches = true;
        if (digit != '0' && !(state.Length > 1 && state.Last == digit) &&
            state.Length < CodeLength) {
            matches = Code[state.Length] == digit;
            next = TCodeState{state.Length + 1, digit};
        }
        if (matches && length <= static_cast<std::size_t>(MaxLength)) {
            walk.Letters[depth] = letter;
            if (TDCTFile::IsWordEnd(node) && static_cast<std::int64_t>(length) >= MinLength)
                AddSuggestion(walk.Word, std::string_view(walk.Letters.data(), length));
            if (TDCTFile::ChildIndex(node) != 0 && length < static_cast<std::size_t>(MaxLength) &&
                !VisitRun(walk, TDCTFile::ChildIndex(node), length, next))
                return false;
        }
        if (TDCTFile::IsLastSibling(node))
            return true;
    }
}
