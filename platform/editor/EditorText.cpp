/*
 * Holds text as paragraphs that each carry their own line end, and edits it by splitting and
 * joining them. SplitLines is the one place where line breaks are recognised, for loading as well
 * as for inserting. The edits clamp their positions first and keep at least one paragraph, on
 * which Clamp and End rely.
 */
#include "platform/editor/EditorText.h"

#include <algorithm>
#include <utility>

namespace {

std::string_view LineEndBytes(EditorLineEnd end) {
    switch (end) {
    case EditorLineEnd::LF:
        return "\n";
    case EditorLineEnd::CRLF:
        return "\r\n";
    case EditorLineEnd::CR:
        return "\r";
    case EditorLineEnd::None:
        break;
    }
    return "";
}

// Pieces of `text` between line breaks; the last piece (possibly empty) has no line end.
std::vector<std::pair<std::string, EditorLineEnd>> SplitLines(std::string_view text) {
    std::vector<std::pair<std::string, EditorLineEnd>> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        EditorLineEnd end = EditorLineEnd::LF;
        std::size_t next = i + 1;
        if (text[i] == '\r') {
            end = EditorLineEnd::CR;
            if (next < text.size() && text[next] == '\n') {
                end = EditorLineEnd::CRLF;
                ++next;
            }
        }
        pieces.emplace_back(std::string(text.substr(start, i - start)), end);
        start = next;
        // The loop's own increment then lands on `next`. For "a\r\nb" the break at 1 sets `next`
        // to 3, so the LF is not taken for a second break.
        i = next - 1;
    }
    pieces.emplace_back(std::string(text.substr(start)), EditorLineEnd::None);
    return pieces;
}

} // namespace

EditorText::EditorText() : FParagraphs(1) {}

EditorText EditorText::FromBytes(std::string_view bytes) {
    auto pieces = SplitLines(bytes);
    // A final line end closes the last line; it does not open an empty one.
    if (pieces.size() > 1 && pieces.back().first.empty())
        pieces.pop_back();
    EditorText result;
    result.FParagraphs.clear();
    for (auto& [text, end] : pieces)
        result.FParagraphs.push_back({std::move(text), end});
    auto firstEnd = std::find_if(result.FParagraphs.begin(), result.FParagraphs.end(),
                                 [](const Paragraph& p) { return p.End != EditorLineEnd::None; });
    if (firstEnd != result.FParagraphs.end())
        result.FDefaultEnd = firstEnd->End;
    return result;
}

std::string EditorText::ToBytes() const {
    std::string bytes;
    for (const Paragraph& p : FParagraphs) {
        bytes += p.Text;
        bytes += LineEndBytes(p.End);
    }
    return bytes;
}

std::string_view EditorText::DefaultLineEnd() const {
    return LineEndBytes(FDefaultEnd);
}

EditorTextPos EditorText::Clamp(EditorTextPos pos) const {
    // The paragraph comes first, because the limit for the offset is the length of that paragraph.
    pos.Paragraph = std::clamp(pos.Paragraph, 0, Count() - 1);
    pos.Offset = std::clamp(pos.Offset, 0, static_cast<int>(Text(pos.Paragraph).size()));
    return pos;
}

EditorTextPos EditorText::End() const {
    return {Count() - 1, static_cast<int>(FParagraphs.back().Text.size())};
}

// Text with a break splits the paragraph: inserting "X\nY" at offset 1 of "ab" gives "aX" with LF
// and "Yb" with the old line end, and returns offset 1 in the second.
EditorTextPos EditorText::Insert(EditorTextPos at, std::string_view text) {
    at = Clamp(at);
    auto pieces = SplitLines(text);
    Paragraph& target = FParagraphs[at.Paragraph];
    if (pieces.size() == 1) {
        target.Text.insert(static_cast<std::size_t>(at.Offset), text);
        return {at.Paragraph, at.Offset + static_cast<int>(text.size())};
    }
    // The tail and its line end are saved before the paragraph is cut and its end overwritten.
    std::string tail = target.Text.substr(static_cast<std::size_t>(at.Offset));
    EditorLineEnd tailEnd = target.End;
    target.Text.resize(static_cast<std::size_t>(at.Offset));
    target.Text += pieces.front().first;
    target.End = pieces.front().second;
    // Measured before the tail is appended, or the position would land behind the old text.
    EditorTextPos after{at.Paragraph + static_cast<int>(pieces.size()) - 1,
                        static_cast<int>(pieces.back().first.size())};
    pieces.back().first += tail;
    pieces.back().second = tailEnd;
    std::vector<Paragraph> added;
    for (auto it = pieces.begin() + 1; it != pieces.end(); ++it)
        added.push_back({std::move(it->first), it->second});
    // This may move the paragraphs in memory, so `target` must not be used afterwards.
    FParagraphs.insert(FParagraphs.begin() + at.Paragraph + 1,
                       std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
    return after;
}

// Across paragraphs the first one takes over the rest of the last: erasing from offset 1 of "ab"
// to offset 1 of "ef" two paragraphs on leaves "af".
void EditorText::Erase(EditorTextPos from, EditorTextPos to) {
    from = Clamp(from);
    to = Clamp(to);
    if (to < from)
        std::swap(from, to);
    Paragraph& first = FParagraphs[from.Paragraph];
    if (from.Paragraph == to.Paragraph) {
        first.Text.erase(static_cast<std::size_t>(from.Offset),
                         static_cast<std::size_t>(to.Offset - from.Offset));
        return;
    }
    const Paragraph& last = FParagraphs[to.Paragraph];
    first.Text.resize(static_cast<std::size_t>(from.Offset));
    first.Text += std::string_view(last.Text).substr(static_cast<std::size_t>(to.Offset));
    first.End = last.End;
    // Removes the paragraphs after the first up to and including the last; `last` refers to one of
    // them, so its text and line end are copied before.
    FParagraphs.erase(FParagraphs.begin() + from.Paragraph + 1,
                      FParagraphs.begin() + to.Paragraph + 1);
}
