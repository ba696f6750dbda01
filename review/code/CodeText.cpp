#include "review/code/CodeText.h"

#include "platform/CharCase.h"
#include "platform/editor/EditorText.h"
#include "platform/editor/LineSplice.h"
#include "platform/editor/OvcEditor.h"
#include "review/FormStrings.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/InlineMarkers.h"
#include "review/code/ModernLexer.h"
#include "review/code/TokenRules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Whether a value on the line may go on into the next: the line ends (past blanks) with a
// string piece (a quote or a character code) or with the "+" between two. A blank line passes
// on what the line before it does.
bool MayPassValueOn(std::string_view line) {
    std::size_t end = line.find_last_not_of(" \t");
    if (end == std::string_view::npos)
        return true;
    if (line[end] == '\'' || line[end] == '+')
        return true;
    while (end > 0 && IsHex(line[end]))
        --end;
    return (line[end] == '#' || (line[end] == '$' && end > 0 && line[end - 1] == '#')) &&
           end + 1 < line.size();
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A word as the counts of lines know it: a hash of its letters in lower case.
using TWordKey = std::uint64_t;

TWordKey KeyOf(std::string_view word) {
    TWordKey key = 14695981039346656037ull; // FNV-1a
    for (char c : word)
        key = (key ^ static_cast<unsigned char>(LowCase(c))) * 1099511628211ull;
    return key;
}

// The words of a line (runs of ASCII letters), each once, into `words`.
void WordsOfLine(std::string_view line, std::vector<TWordKey>& words) {
    words.clear();
    for (std::size_t at = 0; at < line.size();) {
        if (!IsAsciiLetter(line[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && IsAsciiLetter(line[end]))
            ++end;
        words.push_back(KeyOf(line.substr(at, end - at)));
        at = end;
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

} // namespace

struct TCodeText::TImpl {
    TTextKind Kind;
    std::optional<TJoinedFormText> Joined;
    TOvcTextFileEditor Editor{nullptr};
    std::unique_ptr<TSyntaxList> Syntax = std::make_unique<TSyntaxList>();
    TTextState State;
    TInlineMarkers Markers;
    // The stored lines, and for a Pascal source the modern lexer's state at the start of each
    // (and after the last line), from which a line's kinds are lexed again when they are asked
    // for; the same state for each joined line, which the syntax states come from.
    std::vector<std::string> Lines;
    std::vector<TModernLexState> LexBefore;
    // For a Pascal source, the kinds of each stored line, as its state before gives them.
    std::vector<std::string> StoredKinds;
    std::vector<TModernLexState> JoinedLexBefore;
    // For each word, the stored lines that hold it; none until a rule first asks.
    std::optional<std::unordered_map<TWordKey, std::size_t>> LinesOfWord;

    // Counts the words of stored lines `first` to `end` - 1 in (`by` 1) or out (-1), keeping in
    // `before` (unless none) the count each word had before the first of them.
    void CountWords(std::size_t first, std::size_t end, int by,
                    std::unordered_map<TWordKey, std::size_t>* before) {
        std::vector<TWordKey> words;
        for (std::size_t line = first; line < end; ++line) {
            WordsOfLine(Lines[line], words);
            for (const TWordKey word : words) {
                std::size_t& count = (*LinesOfWord)[word];
                if (before)
                    before->try_emplace(word, count);
                count = by > 0 ? count + 1 : count - 1;
            }
        }
    }

    // Replaces stored lines as Replace does, keeping the counts of lines; answers whether a
    // word came to stand on RepeatedLines lines or more, or ceased to.
    bool SpliceCounted(std::size_t from, std::size_t old, std::span<const std::string> lines) {
        std::unordered_map<TWordKey, std::size_t> before;
        if (LinesOfWord)
            CountWords(from, from + old, -1, &before);
        SpliceLines(Lines, from, old, lines.size());
        std::copy(lines.begin(), lines.end(), Lines.begin() + static_cast<std::ptrdiff_t>(from));
        if (!LinesOfWord)
            return false;
        CountWords(from, from + lines.size(), 1, &before);
        return std::any_of(before.begin(), before.end(), [&](const auto& word) {
            return (word.second >= RepeatedLines) != (LinesOfWord->at(word.first) >= RepeatedLines);
        });
    }

    // Lexes stored lines from `first` on; answers the line after the last one lexed, which is at
    // least `mustEnd`.
    std::size_t LexStored(std::size_t first, std::size_t mustEnd) {
        TModernLexState state = LexBefore[first];
        std::size_t line = first;
        for (; line < Lines.size(); ++line) {
            if (line >= mustEnd && state == LexBefore[line])
                return line;
            LexBefore[line] = state;
            LexModernLine(Lines[line], state, StoredKinds[line]);
        }
        LexBefore[line] = state;
        return line;
    }

    // The strings of stored lines `first` to `end` - 1 joined, as if they were the whole text.
    TJoinedFormText JoinedLines(std::size_t first, std::size_t end) const {
        const std::span<const std::string> lines(Lines.data() + first, end - first);
        if (Kind == TTextKind::Form)
            return TJoinedFormText(lines);
        // Strings start where the lexer says they do, never on a line that a multi-line string
        // opens, holds or closes: those stay as they are.
        std::vector<bool> multiLine;
        for (std::size_t line = first; line < end; ++line)
            multiLine.push_back(LexBefore[line].Open == TModernLexState::MultiLineString ||
                                LexBefore[line + 1].Open == TModernLexState::MultiLineString);
        return TJoinedFormText(lines, [&](std::size_t line, std::size_t column) {
            return !multiLine[line] && KindsOf(first + line)[column] == skString;
        });
    }

    const std::string& KindsOf(std::size_t line) const { return StoredKinds[line]; }

    void ReadMarkers() {
        Markers = TInlineMarkers();
        if (Kind == TTextKind::Form)
            return;
        for (std::size_t line = 0; line < Lines.size(); ++line)
            if (TInlineMarkers::MayHoldMarker(Lines[line]))
                Markers.ReadLine(static_cast<std::int32_t>(line + 1), Lines[line], KindsOf(line));
    }

    // A joined line as the scan reads it: the quotes inside a multi-line string are text, which
    // open and close nothing, so they stand as ContentQuote, but on the line that closes it.
    std::string ScannedLine(std::size_t line) const {
        std::string content = Joined->Lines()[line];
        const TModernLexState& before = LexBefore[line];
        if (before.Open != TModernLexState::MultiLineString)
            return content;
        const std::size_t first = content.find_first_not_of(" \t");
        const bool closing =
            first != std::string::npos &&
            content.compare(first, before.Quotes, std::string(before.Quotes, '\'')) == 0;
        if (!closing)
            std::replace(content.begin(), content.end(), '\'', ContentQuote);
        return content;
    }

    std::vector<std::string> ScannedLines(std::size_t first, std::size_t end) const {
        std::vector<std::string> lines;
        lines.reserve(end - first);
        for (std::size_t line = first; line < end; ++line)
            lines.push_back(ScannedLine(line));
        return lines;
    }

    // Lexes joined lines from `first` on into their syntax nodes; answers the line after the
    // last one lexed, which is at least `mustEnd`.
    std::size_t LexJoined(std::size_t first, std::size_t mustEnd) {
        TModernLexState state = JoinedLexBefore[first];
        TSyntaxStr* node = Syntax->Line(static_cast<std::int32_t>(first + 1));
        std::size_t line = first;
        for (; line < Lines.size(); ++line, node = static_cast<TSyntaxStr*>(node->Next)) {
            if (line >= mustEnd && state == JoinedLexBefore[line])
                return line;
            JoinedLexBefore[line] = state;
            // Most lines join nothing: lexed from the same state, they have the stored line's
            // kinds.
            if (Kind == TTextKind::PascalSource && state == LexBefore[line] &&
                state.Open != TModernLexState::MultiLineString &&
                Joined->Lines()[line] == Lines[line]) {
                SetKinds(*node, StoredKinds[line]);
                state = LexBefore[line + 1];
            } else {
                SetKinds(*node, LexModernLine(ScannedLine(line), state));
            }
        }
        JoinedLexBefore[line] = state;
        return line;
    }

    static void SetKinds(TSyntaxStr& node, const std::string& kinds) {
        node.KindCount = static_cast<std::int32_t>(kinds.size());
        node.Kinds.reset();
        if (kinds.empty())
            return;
        node.Kinds = std::make_unique_for_overwrite<char[]>(kinds.size() + 1);
        std::memcpy(node.Kinds.get(), kinds.data(), kinds.size());
        node.Kinds[kinds.size()] = '\0';
    }
};

TCodeText::TCodeText(std::string_view text, TTextKind kind, const TCharSet& wordChars)
    : FImpl(std::make_unique<TImpl>()) {
    TImpl& impl = *FImpl;
    impl.Kind = kind;
    for (EditorLine& line : EditorText::SplitLines(text))
        impl.Lines.push_back(std::move(line.Text));
    const std::size_t count = impl.Lines.size();
    impl.LexBefore.assign(count + 1, {});
    impl.StoredKinds.assign(count, {});
    if (kind == TTextKind::PascalSource)
        impl.LexStored(0, count);
    impl.ReadMarkers();
    impl.Joined.emplace(impl.JoinedLines(0, count));
    impl.JoinedLexBefore.assign(count + 1, {});
    for (std::size_t line = 0; line < count; ++line)
        impl.Syntax->Append(new TSyntaxStr);
    impl.LexJoined(0, count);
    // The paragraphs must be the lines one for one, a last line left empty too.
    impl.Editor.ReplaceParagraphs(0, impl.Editor.ParagraphCount(), impl.ScannedLines(0, count));
    impl.State.Syntax = impl.Syntax.get();
    impl.State.WordChars = wordChars;
    impl.State.WordChars.Include(ContentQuote);
}

TCodeText::TChange TCodeText::Replace(std::int32_t first, std::int32_t oldCount,
                                      std::span<const std::string> lines) {
    TImpl& impl = *FImpl;
    if (first < 0 || oldCount < 0 ||
        static_cast<std::size_t>(first) + static_cast<std::size_t>(oldCount) > impl.Lines.size())
        throw std::out_of_range("lines " + std::to_string(first) + " to " +
                                std::to_string(first + oldCount) + " replaced in a text of " +
                                std::to_string(impl.Lines.size()));
    if (lines.empty() && static_cast<std::size_t>(oldCount) == impl.Lines.size())
        throw std::invalid_argument("a text keeps one line at least");
    if (oldCount == 0 && lines.empty())
        return {first, 0, 0, first, false, false};
    const auto from = static_cast<std::size_t>(first);
    const auto old = static_cast<std::size_t>(oldCount);
    const std::size_t added = lines.size();
    const std::int32_t delta = static_cast<std::int32_t>(added) - oldCount;
    const auto holdsMarker = [&](std::size_t begin, std::size_t end) {
        return std::any_of(
            impl.Lines.begin() + static_cast<std::ptrdiff_t>(begin),
            impl.Lines.begin() + static_cast<std::ptrdiff_t>(end),
            [](const std::string& line) { return TInlineMarkers::MayHoldMarker(line); });
    };
    bool markers = impl.Kind == TTextKind::PascalSource && holdsMarker(from, from + old);

    // The first joined line no value reaches from before: the lines before the edit are as they
    // were, and so is what they pass on.
    const auto joinedFrom = [&](std::size_t line) {
        while (line > 0 && (impl.Joined->JoinedLineOf(static_cast<std::int32_t>(line + 1)) <=
                                static_cast<std::int32_t>(line) ||
                            MayPassValueOn(impl.Lines[line - 1])))
            --line;
        return line;
    };
    std::size_t windowStart = joinedFrom(from);
    // The old lines that values reached from the edited ones, which are joined again too.
    std::size_t oldWindowEnd = from + old;
    while (oldWindowEnd < impl.Lines.size() &&
           impl.Joined->JoinedLineOf(static_cast<std::int32_t>(oldWindowEnd + 1)) <=
               static_cast<std::int32_t>(oldWindowEnd))
        ++oldWindowEnd;

    const bool repeats = impl.SpliceCounted(from, old, lines);
    SpliceLineStates(impl.LexBefore, from, old, added);
    SpliceLines(impl.StoredKinds, from, old, added);
    std::size_t lexEnd = from + added;
    if (impl.Kind == TTextKind::PascalSource) {
        lexEnd = impl.LexStored(from, from + added);
        markers = markers || holdsMarker(from, lexEnd);
    }
    if (markers)
        impl.ReadMarkers();
    else
        impl.Markers.Move(first + oldCount + 1, delta);

    // Joined again up to the first line that no value reaches from the lines before it.
    const auto joinedTo = [&](std::size_t line) {
        while (line < impl.Lines.size() && MayPassValueOn(impl.Lines[line - 1]))
            ++line;
        return line;
    };
    std::size_t windowEnd = joinedTo(std::max(
        lexEnd, static_cast<std::size_t>(static_cast<std::int32_t>(oldWindowEnd) + delta)));
    // The joined text and the editor replace one line at least: lines inserted where no value
    // reaches take the line after them in, or the one before at the end.
    if (windowEnd - windowStart + old == added) {
        if (windowEnd < impl.Lines.size())
            windowEnd = joinedTo(windowEnd + 1);
        else
            windowStart = joinedFrom(windowStart - 1);
    }
    const std::size_t newWindow = windowEnd - windowStart;
    const std::size_t oldWindow =
        static_cast<std::size_t>(static_cast<std::int32_t>(newWindow) - delta);
    impl.Joined->Splice(windowStart, oldWindow, impl.JoinedLines(windowStart, windowEnd));

    impl.Editor.ReplaceParagraphs(static_cast<int>(windowStart), static_cast<int>(oldWindow),
                                  impl.ScannedLines(windowStart, windowEnd));
    impl.Syntax->ReplaceLines(static_cast<std::int32_t>(windowStart),
                              static_cast<std::int32_t>(oldWindow),
                              static_cast<std::int32_t>(newWindow));
    SpliceLineStates(impl.JoinedLexBefore, windowStart, oldWindow, newWindow);
    const std::size_t kindsEnd = impl.LexJoined(windowStart, windowEnd);
    return {static_cast<std::int32_t>(windowStart),
            static_cast<std::int32_t>(oldWindow),
            static_cast<std::int32_t>(newWindow),
            static_cast<std::int32_t>(kindsEnd),
            markers,
            repeats};
}

TCodeText::~TCodeText() = default;

TTextKind TCodeText::Kind() const {
    return FImpl->Kind;
}

TOvcCustomEditor& TCodeText::Editor() {
    return FImpl->Editor;
}

const TTextState& TCodeText::State() const {
    return FImpl->State;
}

const TInlineMarkers& TCodeText::Markers() const {
    return FImpl->Markers;
}

TWordFinding TCodeText::Stored(const TWordFinding& finding) const {
    return FImpl->Joined->Stored(finding);
}

std::int32_t TCodeText::JoinedLineOf(std::int32_t line) const {
    return FImpl->Joined->JoinedLineOf(line);
}

bool TCodeText::IsRepeated(std::string_view word) {
    TImpl& impl = *FImpl;
    if (!impl.LinesOfWord) {
        impl.LinesOfWord.emplace();
        impl.CountWords(0, impl.Lines.size(), 1, nullptr);
    }
    const auto found = impl.LinesOfWord->find(KeyOf(word));
    return found != impl.LinesOfWord->end() && found->second >= RepeatedLines;
}
