#pragma once
// The display lines of an editor's text. Without word wrap each paragraph is one display line.
// With word wrap a paragraph is broken at the wrap column as every wrapped text is
// (classes/TextWrap.h). Columns count bytes: a tab is one column, as every character is.
//
// Line and column numbers here are 0-based; the editor adds one for its callers.

#include "platform/editor/EditorText.h"

#include <vector>

struct EditorDisplayLine {
    int Paragraph = 0;
    int Start = 0; // offset of its first character in the paragraph
    int Length = 0;
};

struct EditorLinePos {
    int Line = 0;
    int Column = 0;
    auto operator<=>(const EditorLinePos&) const = default;
};

class EditorLayout {
public:
    // `wrapColumn` 0 means no word wrap.
    void Build(const EditorText& text, int wrapColumn);

    int LineCount() const { return static_cast<int>(FLines.size()); }
    const EditorDisplayLine& Line(int line) const { return FLines[line]; }
    int FirstLine(int paragraph) const { return FFirstLine[paragraph]; }
    int LastLine(int paragraph) const { return FFirstLine[paragraph + 1] - 1; }

    // The display line and column of a position inside the text. A position where a wrapped
    // paragraph breaks belongs to the start of the next display line.
    EditorLinePos ToLine(EditorTextPos pos) const;
    // The text position shown at a line and column; both are clamped to the text, a column past
    // the end of its line to just behind the line's last character.
    EditorTextPos ToText(EditorLinePos pos) const;

private:
    std::vector<EditorDisplayLine> FLines;
    std::vector<int> FFirstLine; // per paragraph, plus one entry for the end
};
