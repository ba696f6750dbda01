#include "review/code/CodeText.h"

#include "platform/editor/EditorText.h"
#include "platform/editor/OvcEditor.h"
#include "review/FormStrings.h"
#include "review/SyntaxList.h"
#include "review/code/CodeScan.h"
#include "review/code/InlineMarkers.h"
#include "review/code/ModernLexer.h"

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

    if (kind == TTextKind::Form) {
        impl.Joined.emplace(lines);
    } else {
        // Strings start where the lexer says they do, never on a line that a multi-line
        // string opens, holds or closes: those stay as they are.
        std::vector<std::string> kinds;
        std::vector<bool> multiLine;
        kinds.reserve(lines.size());
        TModernLexState state;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const bool inside = state.Open == TModernLexState::MultiLineString;
            kinds.push_back(LexModernLine(lines[line], state));
            multiLine.push_back(inside || state.Open == TModernLexState::MultiLineString);
            impl.Markers.ReadLine(static_cast<std::int32_t>(line + 1), lines[line], kinds.back());
        }
        impl.Joined.emplace(lines, [&](std::size_t line, std::size_t column) {
            return !multiLine[line] && kinds[line][column] == skString;
        });
    }
    const std::vector<std::string>& joined = impl.Joined->Lines();
    TModernLexState state;
    for (const std::string& line : joined)
        impl.Syntax->Append(NodeOf(LexModernLine(line, state)));
    impl.Editor.SetText(impl.Joined->Text());
    impl.State.Syntax = impl.Syntax.get();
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

TWordFinding TCodeText::Stored(TWordFinding finding) const {
    return FImpl->Joined->Stored(finding);
}
