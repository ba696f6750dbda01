#pragma once
// The lines of a text a stretch at a time, so that what a scan needs besides the text (an editor
// with a paragraph for each line, the syntax states of every line) is held for one stretch of
// some hundred kilobytes, never for the whole of a large file.
//
// Each stretch stands in an editor of its own behind one empty paragraph: a scan of it from
// paragraph 2 enters its first line as a scan of the whole text enters that line, and goes on
// from the region state the stretch before it left (TUnknownWordScan's stretches). Its syntax
// states are lexed on from the state the lines before it left, so every line gets the kinds it
// has in the whole text.

#include "platform/editor/OvcEditor.h"
#include "review/MyBuffer.h"
#include "review/PascalLexer.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TSyntaxList;

class TTextStretches {
public:
    // The paragraph of a stretch's editor that holds the stretch's first line.
    static constexpr std::int32_t FirstParagraph = 2;

    // `text` outlives this; its words are runs of `wordChars` (TextWordChars).
    TTextStretches(std::string_view text, const TCharSet& wordChars);
    ~TTextStretches();
    TTextStretches(const TTextStretches&) = delete;
    TTextStretches& operator=(const TTextStretches&) = delete;

    // Moves on to the next stretch; false after the last one (at once for an empty text).
    bool Next();

    // The stretch's editor and its text state (its syntax states), until the next Next.
    TOvcCustomEditor& Editor() { return FEditor; }
    const TTextState& State() const { return FState; }
    // The line of the text (from 1) that the next stretch starts with.
    std::int32_t NextLine() const { return FNextLine; }
    // The line of the text (from 1) that paragraph `paragraph` of the editor holds.
    std::int32_t LineOf(std::int32_t paragraph) const {
        return FFirstLine + paragraph - FirstParagraph;
    }

private:
    std::string_view FRest;
    std::int32_t FFirstLine = 1;
    std::int32_t FNextLine = 1;
    TOvcTextFileEditor FEditor{nullptr};
    std::unique_ptr<TSyntaxList> FSyntax;
    TCharSet FWordChars;
    TTextState FState;
    TLexState FLexState;
};
