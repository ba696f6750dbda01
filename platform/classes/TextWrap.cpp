/*
 * Finds where a line wraps in one pass, then cuts the text at those offsets. WrapLine takes its
 * breaks from WrapStarts, so both agree on them. The views it returns point into the caller's text
 * and are valid only as long as that text is.
 */
#include "platform/classes/TextWrap.h"

#include <algorithm>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

std::vector<int> WrapStarts(std::string_view line, int width) {
    // With width 0 the next start could equal the current one and the loop would not end.
    width = std::max(1, width);
    std::vector<int> starts{0};
    const int n = static_cast<int>(line.size());
    int start = 0;
    while (n - start > width) {
        int limit = start + width;
        int next = limit;
        // "one two" at width 3 has its blank at 3, so the next line starts at 4.
        if (IsBlank(line[static_cast<size_t>(limit)])) {
            while (next < n && IsBlank(line[static_cast<size_t>(next)]))
                ++next;
            if (next == n)
                break; // only blanks remain: they hang on this line
        } else {
            // "ab cdef" at width 4 would cut at 'd'; stepping back finds the blank at 2, so the
            // break is at 3. If no blank is found, next stays at the limit and the word is cut.
            int blank = limit - 1;
            while (blank >= start && !IsBlank(line[static_cast<size_t>(blank)]))
                --blank;
            if (blank >= start)
                next = blank + 1;
        }
        starts.push_back(next);
        start = next;
    }
    return starts;
}

std::vector<std::string_view> WrapLine(std::string_view line, int width) {
    std::vector<int> starts = WrapStarts(line, width);
    std::vector<std::string_view> lines;
    for (size_t i = 0; i < starts.size(); ++i) {
        size_t start = static_cast<size_t>(starts[i]);
        size_t end = i + 1 < starts.size() ? static_cast<size_t>(starts[i + 1]) : line.size();
        while (end > start && IsBlank(line[end - 1]))
            --end;
        lines.push_back(line.substr(start, end - start));
    }
    return lines;
}
