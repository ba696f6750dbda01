#include "host/check/TextStretches.h"

#include "review/SyntaxList.h"
#include "review/UnknownWords.h"

#include <string>

namespace {

// Bytes a stretch takes at least (the rest of its last line besides): enough that the work for
// each stretch is nothing beside its scan, little beside a large file.
constexpr std::size_t StretchBytes = std::size_t(256) << 10;

// The size of the first stretch of `text`: StretchBytes and on to the end of that line, where
// the editor would end it too (LF, CR LF or a lone CR).
std::size_t StretchEnd(std::string_view text) {
    if (text.size() <= StretchBytes)
        return text.size();
    for (std::size_t i = StretchBytes - 1; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            return i + 1;
    return text.size();
}

} // namespace

TTextStretches::TTextStretches(std::string_view text, const TCharSet& wordChars)
    : FRest(text), FWordChars(wordChars) {}

TTextStretches::~TTextStretches() = default;

bool TTextStretches::Next() {
    if (FRest.empty())
        return false;
    const std::size_t end = StretchEnd(FRest);
    FEditor.SetText("\n" + std::string(FRest.substr(0, end)));
    FRest.remove_prefix(end);
    FFirstLine = FNextLine;
    FNextLine += FEditor.ParagraphCount() - 1;
    FSyntax = SyntaxStatesOf(FEditor, FLexState);
    FState = TTextState{FSyntax.get(), FWordChars};
    return true;
}
