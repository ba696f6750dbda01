#include "host/lsp/DocumentText.h"

#include "platform/CodePages.h"
#include "platform/editor/LineSplice.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Outside the basic plane a character takes two UTF-16 code units; only those take four bytes.
int Utf16Units(std::size_t characterLength) {
    return characterLength == 4 ? 2 : 1;
}

} // namespace

int Utf16Offset(std::string_view line, int characters) {
    int units = 0;
    for (std::size_t at = 0; at < line.size() && characters > 0; --characters) {
        const std::size_t length = Utf8CharacterLength(line, at);
        units += Utf16Units(length);
        at += length;
    }
    return units;
}

std::size_t ByteOffset(std::string_view line, int units) {
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t length = Utf8CharacterLength(line, at);
        units -= Utf16Units(length);
        if (units < 0)
            break;
        at += length;
    }
    return at;
}

TDocumentText::TDocumentText(std::string_view text) : FLines(EditorText::SplitLines(text)) {}

TDocumentText::TPlace TDocumentText::PlaceOf(TTextPosition position) const {
    if (position.Line >= LineCount()) {
        const int last = LineCount() - 1;
        return {last, Line(last).size()};
    }
    const int line = std::max(position.Line, 0);
    return {line, ByteOffset(Line(line), std::max(position.Character, 0))};
}

TLineChange TDocumentText::Replace(TTextRange range, std::string_view text) {
    if (range.End < range.Start)
        std::swap(range.Start, range.End);
    const TPlace from = PlaceOf(range.Start);
    const TPlace to = PlaceOf(range.End);
    int first = from.Line;
    const auto last = static_cast<std::size_t>(to.Line);
    const EditorLineEnd end = FLines[last].End;
    std::string joined = Line(first).substr(0, from.Byte);
    joined += text;
    joined += std::string_view(FLines[last].Text).substr(to.Byte);
    joined += EditorText::LineEndBytes(end);
    // A line feed right after a lone CR makes one CR LF line end of the two, as a reader of the
    // whole text sees them.
    if (from.Byte == 0 && first > 0 && joined.starts_with('\n') &&
        FLines[static_cast<std::size_t>(first - 1)].End == EditorLineEnd::CR) {
        --first;
        joined.insert(0, Line(first) + "\r");
    }
    EditorLines lines = EditorText::SplitLines(joined);
    // The empty piece after the last line end is the start of the line that follows.
    if (end != EditorLineEnd::None)
        lines.pop_back();
    const int oldCount = to.Line - first + 1;
    const int newCount = static_cast<int>(lines.size());
    SpliceLines(FLines, static_cast<std::size_t>(first), static_cast<std::size_t>(oldCount),
                lines.size());
    std::move(lines.begin(), lines.end(), FLines.begin() + first);
    return {first, oldCount, newCount};
}

TLineChange TDocumentText::ReplaceAll(std::string_view text) {
    EditorLines lines = EditorText::SplitLines(text);
    const auto sameText = [](const EditorLine& a, const EditorLine& b) { return a.Text == b.Text; };
    const std::size_t shorter = std::min(lines.size(), FLines.size());
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(FLines.begin(), FLines.begin() + static_cast<std::ptrdiff_t>(shorter),
                      lines.begin(), sameText)
            .first -
        FLines.begin());
    const auto suffix = static_cast<std::size_t>(
        std::mismatch(FLines.rbegin(),
                      FLines.rbegin() + static_cast<std::ptrdiff_t>(shorter - prefix),
                      lines.rbegin(), sameText)
            .first -
        FLines.rbegin());
    TLineChange change{static_cast<int>(prefix), static_cast<int>(FLines.size() - prefix - suffix),
                       static_cast<int>(lines.size() - prefix - suffix)};
    // Lines only added or only taken away: the change takes in a line beside them, so that it
    // replaces at least one line with at least one.
    if ((change.OldCount == 0) != (change.NewCount == 0)) {
        if (change.First > 0)
            --change.First;
        ++change.OldCount;
        ++change.NewCount;
    }
    FLines = std::move(lines);
    return change;
}
