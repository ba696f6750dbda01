/*
 * Maps between positions in an editor's paragraphs and the lines shown on screen. Build cuts the
 * paragraphs into display lines and notes where each paragraph's lines begin; ToLine and ToText
 * then only search those tables. Build must run again after a change to the text or the wrap
 * column.
 */
#include "platform/editor/EditorLayout.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Offsets at which the display lines of `text` start; the first is always 0.
std::vector<int> WrapStarts(std::string_view text, int wrapColumn) {
    std::vector<int> starts{0};
    const int n = static_cast<int>(text.size());
    int start = 0;
    // Needs a column above 0, so that each round moves `start` forward. "the quick fox" at column
    // 8 starts lines at 0, 4 and 10.
    while (n - start > wrapColumn) {
        int limit = start + wrapColumn;
        int next = limit;
        // The word ends just at the column, so the whole run of blanks stays here: "abc  de" at
        // column 3 breaks at 5.
        if (IsBlank(text[limit])) {
            while (next < n && IsBlank(text[next]))
                ++next;
            if (next == n)
                break; // only blanks remain: they hang on this line
        } else {
            int blank = limit - 1;
            while (blank >= start && !IsBlank(text[blank]))
                --blank;
            if (blank >= start)
                next = blank + 1;
        }
        starts.push_back(next);
        start = next;
    }
    return starts;
}

} // namespace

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
    // The closing entry lets LastLine look one paragraph ahead even for the last one.
    FFirstLine.push_back(LineCount());
}

// Finds the first line starting behind the offset and steps back one. Every paragraph has a line
// starting at 0, so that step stays inside it for offsets from 0 up.
EditorLinePos EditorLayout::ToLine(EditorTextPos pos) const {
    auto first = FLines.begin() + FirstLine(pos.Paragraph);
    auto last = FLines.begin() + LastLine(pos.Paragraph) + 1;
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
