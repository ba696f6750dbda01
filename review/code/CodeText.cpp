#include "review/code/CodeText.h"

#include "platform/editor/EditorText.h"
#include "platform/editor/OvcEditor.h"
#include "review/FormStrings.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/InlineMarkers.h"
#include "review/code/ModernLexer.h"
#include "review/code/TokenRules.h"

#include <algorithm>

#include <cstring>
#include <optional>

namespace {

// A node of the kinds of one line, as the buffer reads them.
TSyntaxStr* NodeOf(const std::string& kinds) {
    auto node = std::make_unique<TSyntaxStr>();
    node->KindCount = static_cast<std::int32_t>(kinds.size());
    if (!kinds.empty()) {
        node->Kinds = std::make_unique_for_overwrite<char[]>(kinds.size() + 1);
        std::memcpy(node->Kinds.get(), kinds.data(), kinds.size());
        node->Kinds[kinds.size()] = '\0';
    }
    return node.release();
}

} // namespace

struct TCodeText::TImpl {
    TTextKind Kind;
    std::optional<TJoinedFormText> Joined;
    TOvcTextFileEditor Editor{nullptr};
    std::unique_ptr<TSyntaxList> Syntax = std::make_unique<TSyntaxList>();
    TTextState State;
    TInlineMarkers Markers;
};

TCodeText::TCodeText(std::string_view text, TTextKind kind) : FImpl(std::make_unique<TImpl>()) {
    TImpl& impl = *FImpl;
    impl.Kind = kind;
    std::vector<std::string> lines;
    for (EditorLine& line : EditorText::SplitLines(text))
        lines.push_back(std::move(line.Text));

    // The kinds of each stored line and the state before it, which a joined line that stands
    // as stored takes over rather than being lexed again.
    std::vector<std::string> kinds;
    std::vector<TModernLexState> before;
    if (kind == TTextKind::Form) {
        impl.Joined.emplace(lines);
    } else {
        // Strings start where the lexer says they do, never on a line that a multi-line
        // string opens, holds or closes: those stay as they are.
        std::vector<bool> multiLine;
        kinds.reserve(lines.size());
        TModernLexState state;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            before.push_back(state);
            const bool inside = state.Open == TModernLexState::MultiLineString;
            kinds.push_back(LexModernLine(lines[line], state));
            multiLine.push_back(inside || state.Open == TModernLexState::MultiLineString);
            impl.Markers.ReadLine(static_cast<std::int32_t>(line + 1), lines[line], kinds.back());
        }
        impl.Joined.emplace(lines, [&](std::size_t line, std::size_t column) {
            return !multiLine[line] && kinds[line][column] == skString;
        });
    }
    // The quotes inside a multi-line string are text: they open and close nothing.
    std::vector<std::string> joined = impl.Joined->Lines();
    for (std::size_t line = 0; line < before.size(); ++line) {
        if (before[line].Open != TModernLexState::MultiLineString)
            continue;
        std::string& content = joined[line];
        const std::size_t first = content.find_first_not_of(" \t");
        const bool closing = first != std::string::npos &&
                             content.compare(first, before[line].Quotes,
                                             std::string(before[line].Quotes, '\'')) == 0;
        if (!closing)
            std::replace(content.begin(), content.end(), '\'', ContentQuote);
    }
    TModernLexState state;
    for (std::size_t line = 0; line < joined.size(); ++line) {
        if (line < kinds.size() && state == before[line] && joined[line] == lines[line]) {
            impl.Syntax->Append(NodeOf(kinds[line]));
            // What the last line leaves open matters to no line.
            if (line + 1 < before.size())
                state = before[line + 1];
            continue;
        }
        impl.Syntax->Append(NodeOf(LexModernLine(joined[line], state)));
    }
    std::string scanned;
    for (std::size_t line = 0; line < joined.size(); ++line)
        scanned += (line ? "\r\n" : "") + joined[line];
    impl.Editor.SetText(scanned);
    impl.State.Syntax = impl.Syntax.get();
    impl.State.WordChars.Include(ContentQuote);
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
