/*
 * Cuts bytes into lines that each remember their own line end, and edits that list of lines in
 * place. Loading and inserting text share SplitLines, and saving runs JoinLines over the
 * paragraphs, so a loaded text gives back the bytes it was read from. Insert and Erase carry line
 * ends along with the text they close. All three of Insert, Erase and Extract clamp their
 * positions on entry, so what they index lies inside the text.
 */
#include "platform/editor/EditorText.h"

#include <algorithm>
#include <iterator>
#include <utility>

std::string_view EditorText::LineEndBytes(EditorLineEnd end) {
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

EditorLines EditorText::SplitLines(std::string_view text) {
    EditorLines lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        EditorLineEnd end = EditorLineEnd::LF;
        std::size_t next = i + 1;
        if (text[i] == '\r') {
            end = EditorLineEnd::CR;
            // CR LF counts as one end when the LF follows at once; a CR that is the last byte
            // stays a lone CR.
            if (next < text.size() && text[next] == '\n') {
                end = EditorLineEnd::CRLF;
                ++next;
            }
        }
        lines.push_back({std::string(text.substr(start, i - start)), end});
        start = next;
        // The loop adds one, so the scan goes on at `next` and passes over the LF of a CR LF.
        i = next - 1;
    }
    lines.push_back({std::string(text.substr(start)), EditorLineEnd::None});
    return lines;
}

std::string EditorText::JoinLines(const EditorLines& lines) {
    std::string bytes;
    for (const EditorLine& line : lines) {
        bytes += line.Text;
        bytes += LineEndBytes(line.End);
    }
    return bytes;
}

// `lines` must not be empty. A single line moves the offset along: two characters at {3, 5} end at
// {3, 7}. Three lines whose last has 4 characters end at {5, 4}, where the old offset no longer
// counts.
EditorTextPos EditorText::EndOf(EditorTextPos at, const EditorLines& lines) {
    const int last = static_cast<int>(lines.back().Text.size());
    if (lines.size() == 1)
        return {at.Paragraph, at.Offset + last};
    return {at.Paragraph + static_cast<int>(lines.size()) - 1, last};
}

EditorText::EditorText() : FParagraphs(1) {}

EditorText EditorText::FromBytes(std::string_view bytes) {
    EditorText result;
    // SplitLines gives at least one line, so the paragraph list is not empty even when there are
    // no bytes.
    result.FParagraphs = SplitLines(bytes);
    // A final line end closes the last line; it does not open an empty one.
    if (result.FParagraphs.size() > 1 && result.FParagraphs.back().Text.empty())
        result.FParagraphs.pop_back();
    // The last paragraph may have no line end, so None is passed over; a text without any line end
    // keeps the CR LF default.
    auto firstEnd = std::find_if(result.FParagraphs.begin(), result.FParagraphs.end(),
                                 [](const EditorLine& p) { return p.End != EditorLineEnd::None; });
    if (firstEnd != result.FParagraphs.end())
        result.FDefaultEnd = firstEnd->End;
    return result;
}

std::string EditorText::ToBytes() const {
    return JoinLines(FParagraphs);
}

std::string_view EditorText::DefaultLineEnd() const {
    return LineEndBytes(FDefaultEnd);
}

EditorTextPos EditorText::Clamp(EditorTextPos pos) const {
    pos.Paragraph = std::clamp(pos.Paragraph, 0, Count() - 1);
    pos.Offset = std::clamp(pos.Offset, 0, static_cast<int>(Text(pos.Paragraph).size()));
    return pos;
}

EditorTextPos EditorText::End() const {
    return {Count() - 1, static_cast<int>(FParagraphs.back().Text.size())};
}

EditorTextPos EditorText::Insert(EditorTextPos at, std::string_view text) {
    return Insert(at, SplitLines(text));
}

EditorTextPos EditorText::Insert(EditorTextPos at, const EditorLines& lines) {
    at = Clamp(at);
    EditorLine& target = FParagraphs[at.Paragraph];
    if (lines.size() == 1) {
        target.Text.insert(static_cast<std::size_t>(at.Offset), lines.front().Text);
        return EndOf(at, lines);
    }
    EditorLines added(lines.begin() + 1, lines.end());
    // The tail has to be copied before `target` is cut below. Inserting "x", LF, "y" at offset 2
    // of "abcd" makes "abx" with the LF and "ycd" with the end that "abcd" had.
    added.back().Text += std::string_view(target.Text).substr(static_cast<std::size_t>(at.Offset));
    added.back().End = target.End;
    target.Text.resize(static_cast<std::size_t>(at.Offset));
    target.Text += lines.front().Text;
    target.End = lines.front().End;
    // This can move the paragraphs in memory, so `target` must not be used after it.
    FParagraphs.insert(FParagraphs.begin() + at.Paragraph + 1,
                       std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
    return EndOf(at, lines);
}

void EditorText::Erase(EditorTextPos from, EditorTextPos to) {
    from = Clamp(from);
    to = Clamp(to);
    if (to < from)
        std::swap(from, to);
    EditorLine& first = FParagraphs[from.Paragraph];
    if (from.Paragraph == to.Paragraph) {
        first.Text.erase(static_cast<std::size_t>(from.Offset),
                         static_cast<std::size_t>(to.Offset - from.Offset));
        return;
    }
    // `last` lies in the same vector, so its tail and line end are read before the paragraphs are
    // erased.
    const EditorLine& last = FParagraphs[to.Paragraph];
    first.Text.resize(static_cast<std::size_t>(from.Offset));
    first.Text += std::string_view(last.Text).substr(static_cast<std::size_t>(to.Offset));
    first.End = last.End;
    // The range includes the paragraph of `to`, whose tail has moved up: from paragraph 2 to 4,
    // paragraphs 3 and 4 go.
    FParagraphs.erase(FParagraphs.begin() + from.Paragraph + 1,
                      FParagraphs.begin() + to.Paragraph + 1);
}

EditorLines EditorText::Extract(EditorTextPos from, EditorTextPos to) const {
    from = Clamp(from);
    to = Clamp(to);
    if (to < from)
        std::swap(from, to);
    const auto offset = [](EditorTextPos pos) { return static_cast<std::size_t>(pos.Offset); };
    const std::string& first = FParagraphs[from.Paragraph].Text;
    if (from.Paragraph == to.Paragraph)
        return {{first.substr(offset(from), offset(to) - offset(from)), EditorLineEnd::None}};
    EditorLines lines;
    lines.push_back({first.substr(offset(from)), FParagraphs[from.Paragraph].End});
    for (int p = from.Paragraph + 1; p < to.Paragraph; ++p)
        lines.push_back(FParagraphs[p]);
    lines.push_back({FParagraphs[to.Paragraph].Text.substr(0, offset(to)), EditorLineEnd::None});
    return lines;
}
