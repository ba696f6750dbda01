/*
 * Joins the string values of a text in one pass and then translates places in the joined text back
 * to the stored one. A TJoiner, alive only during construction, walks the stored lines with one
 * cursor and fills three vectors that stay parallel, one entry per stored line: joined text,
 * stored places of its characters, and the joined line each stored line went to. The place queries
 * only read these vectors. Splice replaces a stretch of all three at once, so that an edit needs
 * only the touched lines joined again.
 */
#include "review/FormStrings.h"

#include "platform/dfm/WideText.h"
#include "platform/editor/EditorText.h"
#include "platform/editor/LineSplice.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Expects a hex digit. Setting bit 0x20 turns an upper-case letter into its lower-case one, so 'E'
// and 'e' both give 14.
unsigned HexValue(char c) {
    return IsDigit(c) ? static_cast<unsigned>(c - '0')
                      : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// Reads the string values of the stored lines in order, building the joined lines.
class TJoiner {
public:
    TJoiner(std::span<const std::string> lines, const TJoinedFormText::TValueStarts& mayStart,
            std::vector<std::string>& joined,
            std::vector<std::vector<TJoinedFormText::TStoredChars>>& places,
            std::vector<std::size_t>& joinedLineOf)
        : FStored(lines), FMayStart(mayStart), FJoined(joined), FPlaces(places),
          FJoinedLineOf(joinedLineOf) {
        // All three outputs get their full size up front. Join writes only to lines where it
        // starts, so a line swallowed by an earlier value simply keeps its empty string.
        FJoined.assign(lines.size(), std::string());
        FPlaces.assign(lines.size(), {});
        FJoinedLineOf.assign(lines.size(), 0);
    }

    void Join() {
        // CopyLine may move FLine forward over the lines a value reaches, while FOut stays at the
        // line where the copy began. The increment below therefore continues after the last line
        // consumed.
        while (FLine < FStored.size()) {
            // A stored line that no value before it reaches starts a joined line of its own.
            FOut = FLine;
            FJoinedLineOf[FLine] = FOut;
            FColumn = 0;
            CopyLine();
            ++FLine;
        }
        // A line whose characters all stand where they are stored needs no places.
        for (std::size_t line = 0; line < FPlaces.size(); ++line)
            if (FPlaces[line].empty() || IsAsStored(line))
                FPlaces[line].clear();
    }

private:
    const std::string& Stored() const { return FStored[FLine]; }

    // Equal text is not enough. 'don''t' joins to the very same text, but both inner quotes stand
    // for stored columns 5 to 6, so that line must keep its places.
    bool IsAsStored(std::size_t line) const {
        if (FJoined[line] != FStored[line])
            return false;
        const auto& places = FPlaces[line];
        for (std::size_t i = 0; i < places.size(); ++i)
            if (!(places[i] == Here(line, i)))
                return false;
        return true;
    }

    using TStoredChars = TJoinedFormText::TStoredChars;

    // Stored characters `first` to `last` of `line`, from 0.
    static TStoredChars Here(std::size_t line, std::size_t first, std::size_t last) {
        return {{static_cast<std::int32_t>(line + 1), static_cast<std::int32_t>(first + 1)},
                static_cast<std::int32_t>(last + 1)};
    }
    static TStoredChars Here(std::size_t line, std::size_t column) {
        return Here(line, column, column);
    }

    // The one way characters reach a joined line with places: text and places grow together, so a
    // character's index is also the index of its place.
    void Put(char c, TStoredChars stored) {
        FJoined[FOut] += c;
        FPlaces[FOut].push_back(stored);
    }

    // Copies the rest of the stored line from FColumn, joining the values that start on it.
    void CopyLine() {
        // A line that no value starts on or reaches stands as it is stored, and needs no places.
        if (FColumn == 0 && FOut == FLine && Stored().find_first_of("'#") == std::string::npos) {
            FJoined[FOut] = Stored();
            FColumn = Stored().size();
            return;
        }
        // Stored() is read afresh on each turn because JoinValue can leave FLine on a later line.
        // What follows the value there is then appended to the same joined line.
        while (FColumn < Stored().size()) {
            if (StartsValue()) {
                JoinValue();
                continue;
            }
            Put(Stored()[FColumn], Here(FLine, FColumn));
            ++FColumn;
        }
    }

    bool StartsValue() const {
        const std::string& line = Stored();
        if (FColumn >= line.size())
            return false;
        // Gives a zero character past the line's end, so that a "#" or "#$" at the very end can be
        // tested without reading outside the string.
        const auto at = [&](std::size_t column) {
            return column < line.size() ? line[column] : '\0';
        };
        const bool piece =
            line[FColumn] == '\'' ||
            (line[FColumn] == '#' &&
             (IsDigit(at(FColumn + 1)) || (at(FColumn + 1) == '$' && IsHexDigit(at(FColumn + 2)))));
        // An empty FMayStart accepts every piece. NextPieceFollows comes through here too, so the
        // predicate is also asked about each continuing piece, not only the first.
        return piece && (!FMayStart || FMayStart(FLine, FColumn));
    }

    // Reads one value from FColumn on, over its pieces and the "+" between them, and writes it as
    // one quoted piece; FLine and FColumn end after its last piece.
    void JoinValue() {
        const std::size_t startLine = FLine, startColumn = FColumn;
        std::string text;
        std::vector<TStoredChars> places;
        TStoredChars last = Here(FLine, FColumn);
        // A piece left open stops the loop before NextPieceFollows can look at the next line.
        for (bool more = true; more;)
            more = ReadPiece(text, places, last) && NextPieceFollows();
        // The added quotes need places as well: the opening one takes the value's first stored
        // character, the closing one its last. For a bare #233 these are columns 1 and 4. An
        // unclosed value also gets its closing quote here.
        Put('\'', Here(startLine, startColumn));
        for (std::size_t i = 0; i < text.size(); ++i)
            Put(text[i], places[i]);
        Put('\'', last);
    }

    // Reads the piece at FColumn into `text`; false for a quoted piece left open at the end of
    // its line, which ends the value.
    bool ReadPiece(std::string& text, std::vector<TStoredChars>& places, TStoredChars& last) {
        const std::string& line = Stored();
        if (line[FColumn] == '#') {
            const std::size_t start = FColumn;
            unsigned code = 0;
            // StartsValue has already seen a digit, or "$" and a hex digit, after the "#", so this
            // index is in range and at least one digit is read.
            const bool hex = line[FColumn + 1] == '$';
            if (hex)
                ++FColumn;
            // Both forms build the code digit by digit: #233 goes 2, 23, 233 and #$E9 goes 14,
            // 233. Capping at 0xFFFF on every step keeps a long run of digits from overflowing.
            for (++FColumn; FColumn < line.size() &&
                            (hex ? IsHexDigit(line[FColumn]) : IsDigit(line[FColumn]));
                 ++FColumn)
                code = std::min(code * (hex ? 16 : 10) + HexValue(line[FColumn]), 0xFFFFu);
            AddCode(code, Here(FLine, start, FColumn - 1), text, places);
            last = Here(FLine, FColumn - 1);
            return true;
        }
        for (++FColumn; FColumn < line.size(); ++FColumn) {
            const char c = line[FColumn];
            if (c != '\'') {
                text += c;
                places.push_back(Here(FLine, FColumn));
                continue;
            }
            // A doubled quote has to be recognised before a single one is taken as the end of the
            // piece. The extra step over its second half keeps that half from closing the piece.
            if (FColumn + 1 < line.size() && line[FColumn + 1] == '\'') {
                AddCode('\'', Here(FLine, FColumn, FColumn + 1), text, places);
                ++FColumn;
                continue;
            }
            last = Here(FLine, FColumn);
            ++FColumn;
            return true;
        }
        // Left open at the line's end.
        last = Here(FLine, line.size() - 1);
        return false;
    }

    // Appends a code's joined form, giving each resulting character the same stored range. The
    // quote is tested first: as a plain character below 128, #39 would put a lone quote into the
    // joined piece and end it early for a reader.
    static void AddCode(unsigned code, TStoredChars stored, std::string& text,
                        std::vector<TStoredChars>& places) {
        std::string characters;
        if (code == '\'')
            characters = "''";
        else if (code < 32)
            characters = " ";
        else if (code < 128)
            characters = std::string(1, static_cast<char>(code));
        else
            characters = std::string(1, WideCharToAnsi(static_cast<char16_t>(code)).value_or('?'));
        for (char c : characters) {
            text += c;
            places.push_back(stored);
        }
    }

    // Whether another piece of the value follows FColumn, adjacent or after a "+" (on this line
    // or a later one); if so, FLine and FColumn are moved to it.
    bool NextPieceFollows() {
        if (StartsValue())
            return true;
        // The search runs on local copies, so when no piece is found the cursor still stands right
        // after the last one and CopyLine copies the "+" or blanks as ordinary text.
        std::size_t line = FLine, column = FColumn;
        bool plus = false;
        for (;;) {
            const std::string& text = FStored[line];
            while (column < text.size() && IsBlank(text[column]))
                ++column;
            if (column < text.size()) {
                // Any other character, or a second "+", ends the search. After a second "+" the
                // cursor is tried there, StartsValue refuses it, and the position is restored.
                if (text[column] != '+' || plus)
                    break;
                plus = true;
                ++column;
                continue;
            }
            if (line + 1 >= FStored.size())
                return false;
            ++line;
            column = 0;
        }
        if (!plus)
            return false;
        // StartsValue looks at FLine and FColumn, so the cursor has to move before the test and be
        // put back if it fails.
        const std::size_t savedLine = FLine, savedColumn = FColumn;
        FLine = line;
        FColumn = column;
        if (StartsValue()) {
            // Blank lines between the "+" and the next piece are passed as well, and Join will not
            // visit them, so each is assigned to the value's joined line here.
            for (std::size_t passed = savedLine + 1; passed <= line; ++passed)
                FJoinedLineOf[passed] = FOut;
            return true;
        }
        FLine = savedLine;
        FColumn = savedColumn;
        return false;
    }

    std::span<const std::string> FStored;
    // Held by reference, like the outputs, so the function passed in must live until Join returns.
    const TJoinedFormText::TValueStarts& FMayStart;
    std::vector<std::string>& FJoined;
    std::vector<std::vector<TJoinedFormText::TStoredChars>>& FPlaces;
    std::vector<std::size_t>& FJoinedLineOf;
    std::size_t FLine = 0;
    std::size_t FColumn = 0;
    // The joined line being written.
    std::size_t FOut = 0;
};

} // namespace

TJoinedFormText::TJoinedFormText(std::span<const std::string> lines)
    : TJoinedFormText(lines, nullptr) {}

TJoinedFormText::TJoinedFormText(std::span<const std::string> lines, const TValueStarts& mayStart) {
    TJoiner(lines, mayStart, FLines, FPlaces, FJoinedLineOf).Join();
}

TJoinedFormText TJoinedFormText::OfText(std::string_view text) {
    std::vector<std::string> lines;
    for (EditorLine& line : EditorText::SplitLines(text))
        lines.push_back(std::move(line.Text));
    return TJoinedFormText(lines);
}

// Lines emptied by joining still get their line end, which keeps the line numbers of this text
// equal to the stored ones.
std::string TJoinedFormText::Text() const {
    std::string text;
    for (std::size_t i = 0; i < FLines.size(); ++i)
        text += (i ? "\r\n" : "") + FLines[i];
    return text;
}

// A line outside the text, or one without places, maps to itself; a line number of 0 wraps to a
// huge index and lands there too. Past the end, columns count on from the last stored one:
// 'Caf'#233 joins to six characters ending at stored column 9, so joined column 7 gives 10.
TJoinedFormText::TStoredChars TJoinedFormText::StoredChars(TTextPlace place) const {
    const auto line = static_cast<std::size_t>(place.Line - 1);
    if (line >= FPlaces.size() || FPlaces[line].empty())
        return {place, place.Column};
    const std::vector<TStoredChars>& places = FPlaces[line];
    const auto column = static_cast<std::size_t>(place.Column - 1);
    if (column < places.size())
        return places[column];
    const TStoredChars end = places.back();
    const auto beyond = end.Last + static_cast<std::int32_t>(column - places.size() + 1);
    return {{end.Start.Line, beyond}, beyond};
}

TTextPlace TJoinedFormText::StoredPlace(TTextPlace place) const {
    return StoredChars(place).Start;
}

TTextPlace TJoinedFormText::StoredEnd(TTextPlace place) const {
    const TStoredChars stored = StoredChars(place);
    return {stored.Start.Line, stored.Last + 1};
}

// The end is taken from the word's last character, not from its start plus its length, since codes
// and breaks stretch the stored word. In 'Caf'#233 the four-letter word at column 2 ends before
// column 10, so its length becomes 8. Over several lines the joined length stays.
TWordFinding TJoinedFormText::Stored(TWordFinding finding) const {
    const TTextPlace start = StoredPlace({finding.Line, finding.Column});
    const TTextPlace end = StoredEnd({finding.Line, finding.Column + finding.Length - 1});
    finding.Line = start.Line;
    finding.Column = start.Column;
    finding.EndLine = end.Line;
    finding.EndColumn = end.Column;
    if (end.Line == start.Line)
        finding.Length = finding.EndColumn - finding.Column;
    return finding;
}

std::int32_t TJoinedFormText::JoinedLineOf(std::int32_t line) const {
    const auto at = static_cast<std::size_t>(line - 1);
    return at < FJoinedLineOf.size() ? static_cast<std::int32_t>(FJoinedLineOf[at] + 1) : line;
}

bool TJoinedFormText::SameLine(std::int32_t line, const TJoinedFormText& other,
                               std::int32_t otherLine) const {
    const auto at = static_cast<std::size_t>(line - 1);
    const auto otherAt = static_cast<std::size_t>(otherLine - 1);
    if (FLines[at] != other.FLines[otherAt])
        return false;
    const auto& places = FPlaces[at];
    const auto& otherPlaces = other.FPlaces[otherAt];
    if (places.size() != otherPlaces.size())
        return false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        TStoredChars moved = otherPlaces[i];
        moved.Start.Line += line - otherLine;
        if (!(places[i] == moved))
            return false;
    }
    return true;
}

void TJoinedFormText::Splice(std::size_t first, std::size_t oldCount,
                             const TJoinedFormText& window) {
    const std::size_t newCount = window.FLines.size();
    const auto at = static_cast<std::ptrdiff_t>(first);
    // Signed, since an edit may take lines away: replacing 2 lines by 3 gives 1, replacing 3 by 2
    // gives -1.
    const auto delta = static_cast<std::int32_t>(newCount) - static_cast<std::int32_t>(oldCount);
    const auto shift = [](std::vector<TStoredChars>& places, std::int32_t by) {
        for (TStoredChars& place : places)
            place.Start.Line += by;
    };
    // The lines after the stretch are adjusted while they still have their old indexes, so this
    // must come before the vectors are spliced. Only line numbers move; columns stay as they are.
    if (delta != 0)
        for (std::size_t line = first + oldCount; line < FLines.size(); ++line) {
            shift(FPlaces[line], delta);
            FJoinedLineOf[line] =
                static_cast<std::size_t>(static_cast<std::int32_t>(FJoinedLineOf[line]) + delta);
        }
    SpliceLines(FLines, first, oldCount, newCount);
    SpliceLines(FPlaces, first, oldCount, newCount);
    SpliceLines(FJoinedLineOf, first, oldCount, newCount);
    std::copy(window.FLines.begin(), window.FLines.end(), FLines.begin() + at);
    std::copy(window.FPlaces.begin(), window.FPlaces.end(), FPlaces.begin() + at);
    std::copy(window.FJoinedLineOf.begin(), window.FJoinedLineOf.end(), FJoinedLineOf.begin() + at);
    for (std::size_t line = first; line < first + newCount; ++line) {
        shift(FPlaces[line], static_cast<std::int32_t>(first));
        FJoinedLineOf[line] += first;
    }
}
