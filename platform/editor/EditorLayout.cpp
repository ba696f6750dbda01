/*
 * Cuts paragraphs into display lines in one pass and answers lookups both ways from the two lists
 * Build fills. A change of text or wrap column needs a new Build before the next lookup.
 */
#include "platform/editor/EditorLayout.h"

#include "platform/classes/TextWrap.h"

#include <algorithm>

void EditorLayout::Build(const EditorText& text, int wrapColumn) {
    FLines.clear();
    FFirstLine.clear();
    for (int p = 0; p < text.Count(); ++p) {
        FFirstLine.push_back(LineCount());
        const std::string& paragraph = text.Text(p);
        const int length = static_cast<int>(paragraph.size());
        if (wrapColumn <= 0) {
            FLines.push_back({p, 0, length});
            continue;
        }
        std::vector<int> starts = WrapStarts(paragraph, wrapColumn);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            int end = i + 1 < starts.size() ? starts[i + 1] : length;
            FLines.push_back({p, starts[i], end - starts[i]});
        }
    }
    // The extra entry lets LastLine subtract one from the next paragraph's first line, even for
    // the last paragraph.
    FFirstLine.push_back(LineCount());
}

EditorLinePos EditorLayout::ToLine(EditorTextPos pos) const {
    auto first = FLines.begin() + FirstLine(pos.Paragraph);
    auto last = FLines.begin() + LastLine(pos.Paragraph) + 1;
    // Finds the first line starting behind the offset; the one before it holds the position. With
    // starts 0, 10 and 20, offset 10 gives the second line, column 0.
    auto after =
        std::upper_bound(first, last, pos.Offset,
                         [](int offset, const EditorDisplayLine& l) { return offset < l.Start; });
    auto line = after - 1;
    return {static_cast<int>(line - FLines.begin()), pos.Offset - line->Start};
}

EditorTextPos EditorLayout::ToText(EditorLinePos pos) const {
    const EditorDisplayLine& line = FLines[std::clamp(pos.Line, 0, LineCount() - 1)];
    return {line.Paragraph, line.Start + std::clamp(pos.Column, 0, line.Length)};
}
