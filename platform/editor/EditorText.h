#pragma once
// The text of a multi-line editor as paragraphs: one paragraph per line of the file, each with
// the line end that followed it. Keeping every paragraph's own line end (LF, CR LF or a lone
// CR, and none after a last line that has no end) is what lets a file load and save back to the
// same bytes; nothing else is interpreted, so tabs, trailing blanks, null bytes and bytes of
// 0x80 and above stay as they are.
//
// There is always at least one paragraph: an empty text is one empty paragraph without a line
// end. A final line end does not start a further paragraph.
//
// Positions are 0-based (paragraph index, byte offset within it). The editor checks them; this
// class clamps a position that lies outside the text to the nearest one inside.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class EditorLineEnd : std::uint8_t { None, LF, CRLF, CR };

struct EditorTextPos {
    int Paragraph = 0;
    int Offset = 0;
    auto operator<=>(const EditorTextPos&) const = default;
};

// A line of text with the line end that follows it.
struct EditorLine {
    std::string Text;
    EditorLineEnd End = EditorLineEnd::None;
    bool operator==(const EditorLine&) const = default;
};

// A piece of a text as lines: each but the last ends with its own line end, the last has none.
// A piece taken out of a text goes back in as exactly the paragraphs it came from, whatever
// line ends they had (a lone CR followed by an empty line ending in LF stays two lines, where
// the bytes "\r\n" would read back as one).
using EditorLines = std::vector<EditorLine>;

class EditorText {
public:
    EditorText();
    // Splits at LF, CR LF and lone CR.
    static EditorText FromBytes(std::string_view bytes);
    std::string ToBytes() const;

    int Count() const { return static_cast<int>(FParagraphs.size()); }
    const std::string& Text(int paragraph) const { return FParagraphs[paragraph].Text; }
    EditorLineEnd LineEnd(int paragraph) const { return FParagraphs[paragraph].End; }
    // The line end that a new line break gets: the first one of the loaded text, else CR LF.
    std::string_view DefaultLineEnd() const;

    EditorTextPos Clamp(EditorTextPos pos) const;
    EditorTextPos End() const;

    // Inserts `text` at `at`; line breaks in it (LF, CR LF, CR) split the paragraph and keep
    // the bytes they were written with. Returns the position right after the inserted text.
    EditorTextPos Insert(EditorTextPos at, std::string_view text);
    EditorTextPos Insert(EditorTextPos at, const EditorLines& lines);
    // Removes the text from `from` up to `to` (either order); line ends in between go with it,
    // and the joined paragraph keeps the line end of the last one.
    void Erase(EditorTextPos from, EditorTextPos to);
    // The text from `from` up to `to` (either order), as Insert takes it back.
    EditorLines Extract(EditorTextPos from, EditorTextPos to) const;

    // `text` split at LF, CR LF and lone CR; the last line (possibly empty) has no line end.
    static EditorLines SplitLines(std::string_view text);
    // The bytes of `lines`, each followed by its line end.
    static std::string JoinLines(const EditorLines& lines);
    // The bytes of a line end; none for None.
    static std::string_view LineEndBytes(EditorLineEnd end);
    // The position right after `lines` once they are inserted at `at`.
    static EditorTextPos EndOf(EditorTextPos at, const EditorLines& lines);

private:
    EditorLines FParagraphs;
    EditorLineEnd FDefaultEnd = EditorLineEnd::CRLF;
};
