#pragma once
// The text of a document open in an editor, as the language server keeps it: lines of UTF-8,
// each with the line end that followed it, changed by the edits the editor reports. Positions
// are the protocol's: a line from 0 and an offset in UTF-16 code units from 0. Line ends are LF,
// CR LF and a lone CR, as the protocol counts them; a text that ends with a line end has an
// empty last line after it, where the editor can place its cursor.

#include "platform/editor/EditorText.h"

#include <cstddef>
#include <string>
#include <string_view>

struct TTextPosition {
    int Line = 0;
    int Character = 0;
    auto operator<=>(const TTextPosition&) const = default;
};

struct TTextRange {
    TTextPosition Start;
    TTextPosition End;
};

// The lines an edit replaced: `OldCount` lines from line `First` became `NewCount` lines. Both
// counts are at least 1, or both are 0 when no line's text changed (only line ends did).
struct TLineChange {
    int First = 0;
    int OldCount = 0;
    int NewCount = 0;
};

class TDocumentText {
public:
    explicit TDocumentText(std::string_view text);

    int LineCount() const { return static_cast<int>(FLines.size()); }
    // Without its line end.
    const std::string& Line(int line) const { return FLines[static_cast<std::size_t>(line)].Text; }
    std::string Text() const { return EditorText::JoinLines(FLines); }

    // Replaces `range` with `text`. A position is clamped into the text: a character offset past
    // the end of its line stands for that end, a line past the last for the end of the text, an
    // offset between the two halves of a surrogate pair for the character's start; a range whose
    // end comes before its start is taken from its end to its start.
    TLineChange Replace(TTextRange range, std::string_view text);
    // Replaces the whole text; the change covers only the lines between the first and the last
    // that differ.
    TLineChange ReplaceAll(std::string_view text);

private:
    struct TPlace {
        int Line = 0;
        std::size_t Byte = 0;
    };
    TPlace PlaceOf(TTextPosition position) const;

    EditorLines FLines;
};

// The UTF-16 code units that the first `characters` characters of a UTF-8 line take (the whole
// line when it has fewer). A byte that starts no well-formed character counts as one character.
int Utf16Offset(std::string_view line, int characters);
// The byte where the character at UTF-16 offset `units` of a UTF-8 line starts: the line's
// length for an offset at or past its end, the character's start for an offset inside it.
std::size_t ByteOffset(std::string_view line, int units);
