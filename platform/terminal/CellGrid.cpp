/*
 * Keeps one row-major array of cells and turns code page 1252 bytes, UTF-8 text and rectangles
 * into writes on it. Text goes through a decoder or a lookup table to single code points, then to
 * Put; frames choose a line character per cell and hand it to Put or Overlay. The cell accessor
 * checks nothing, so the writing methods test the clip first, and the clip in turn is kept inside
 * the grid by the constructor, NarrowClip and SetClip. Reading goes the other way, from cells back
 * to UTF-8 rows, and ignores the clip.
 */
#include "platform/terminal/CellGrid.h"

#include "platform/CodePages.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Decodes the first UTF-8 character of `text` (well-formed, as the code page table gives it).
char32_t DecodeFirst(std::string_view text) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.empty())
        return U'?';
    unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead;
    // The lead byte tells the length, and the shifted mask strips its length bits. For E2 82 AC
    // the length is 3 and the mask 0x0F, leaving 2; the next bytes add six bits each, giving
    // 0x20AC.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length && static_cast<size_t>(i) < text.size(); ++i)
        code = (code << 6) | (byte(static_cast<size_t>(i)) & 0x3F);
    return code;
}

// A character the terminal would act on rather than show.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

const std::array<char32_t, 256>& AnsiTable() {
    // Built on the first call and kept, so the 256 conversions run once and later lookups are a
    // plain index.
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> result{};
        for (int b = 0; b < 256; ++b) {
            char32_t c = DecodeFirst(AnsiToUtf8(std::string(1, static_cast<char>(b))));
            // The tab must be tested before IsControl, which also matches it and would turn it
            // into '?'.
            result[static_cast<size_t>(b)] = b == '\t' ? U' ' : IsControl(c) ? U'?' : c;
        }
        return result;
    }();
    return table;
}

// Each edge is one bit, so a cell's edges combine with | into a single value for the switch in
// LineCharacter.
enum TEdge : unsigned { edLeft = 1, edRight = 2, edUp = 4, edDown = 8 };

// Box-drawing characters by the edges they join.
char32_t LineCharacter(unsigned edges, TFrameLines lines) {
    bool dbl = lines == flDouble;
    switch (edges) {
    case edRight | edDown:
        return dbl ? U'╔' : U'┌';
    case edLeft | edDown:
        return dbl ? U'╗' : U'┐';
    case edRight | edUp:
        return dbl ? U'╚' : U'└';
    case edLeft | edUp:
        return dbl ? U'╝' : U'┘';
    case edUp | edDown:
    case edUp:
    case edDown:
        return dbl ? U'║' : U'│';
    // Left, right or both give the horizontal line. So does no edge at all, which is what a frame
    // of a single cell produces.
    default:
        return dbl ? U'═' : U'─';
    }
}

} // namespace

char32_t CharacterOfAnsi(char c) {
    // Where char is signed, a byte such as 0x80 is negative; without the cast it would index far
    // outside the table.
    return AnsiTable()[static_cast<unsigned char>(c)];
}

// The reverse of DecodeFirst, with the number of bytes chosen by the size of the code. For 0x2500
// the third branch yields E2 94 80.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Rectangles that lie apart are not normalised: columns 0..5 and 8..10 give Left 8 and Right 5.
// Loops from Left up to Right then run zero times, so Fill and Restyle need no test for emptiness.
TRect Intersect(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// Negative sizes become an empty grid. FCells and FClip are computed from FWidth and FHeight, so
// those two must stay declared before them in the class.
TCellGrid::TCellGrid(int width, int height)
    : FWidth(std::max(0, width)), FHeight(std::max(0, height)),
      FCells(static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight)), FClip{0, 0, FWidth,
                                                                                FHeight} {}

const TCell& TCellGrid::At(int x, int y) const {
    // Tests the grid's bounds and not the clip, so cells outside a narrowed clip can still be
    // read.
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        throw std::out_of_range("cell " + std::to_string(x) + ", " + std::to_string(y) +
                                " lies outside the grid");
    return FCells[static_cast<size_t>(y * FWidth + x)];
}

TRect TCellGrid::NarrowClip(const TRect& rect) {
    TRect previous = FClip;
    FClip = Intersect(FClip, rect);
    return previous;
}

// Replaces the clip instead of narrowing it; otherwise the rectangle returned by NarrowClip could
// not widen the clip again. The intersection with Bounds keeps the unchecked cell access in range.
void TCellGrid::SetClip(const TRect& rect) {
    FClip = Intersect(rect, Bounds());
}

bool TCellGrid::Visible(int x, int y) const {
    return FClip.Contains({x, y});
}

void TCellGrid::Put(int x, int y, char32_t character, const TCellStyle& style) {
    if (Visible(x, y))
        Cell(x, y) = {IsControl(character) ? U'?' : character, style};
}

int TCellGrid::Write(int x, int y, std::string_view text, const TCellStyle& style) {
    // The column advances for clipped characters too, so the result does not depend on the clip:
    // five characters from column 78 answer 83 even on a grid 80 wide.
    for (char c : text)
        Put(x++, y, CharacterOfAnsi(c), style);
    return x;
}

int TCellGrid::WriteSymbols(int x, int y, std::string_view utf8, const TCellStyle& style) {
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Steps by whole characters, each taking one column. If the text ends inside a character,
        // substr shortens the piece and DecodeFirst stops at its end.
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        Put(x++, y, DecodeFirst(utf8.substr(i, length)), style);
        i += length;
    }
    return x;
}

void TCellGrid::Fill(const TRect& rect, const TCellStyle& style, char32_t character) {
    // Clipping the area once up front replaces a Visible test for each cell.
    TRect area = Intersect(rect, FClip);
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            Cell(x, y) = {character, style};
}

void TCellGrid::Restyle(const TRect& rect, const TCellStyle& style) {
    TRect area = Intersect(rect, FClip);
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            Cell(x, y).Style = style;
}

void TCellGrid::Overlay(int x, int y, char32_t character, TColor fore, unsigned attributes) {
    if (!Visible(x, y))
        return;
    // Unlike Put, this assigns the parts one by one, so that Style.Back survives.
    TCell& cell = Cell(x, y);
    cell.Character = IsControl(character) ? U'?' : character;
    cell.Style.Fore = fore;
    cell.Style.Attributes = attributes;
}

void TCellGrid::Frame(const TRect& rect, const TCellStyle& style, TFrameLines lines) {
    // Frame and OverlayFrame share DrawFrame and differ only in the setter: Put replaces the
    // background, Overlay leaves it.
    DrawFrame(rect, lines, [&](int x, int y, char32_t c) { Put(x, y, c, style); });
}

void TCellGrid::OverlayFrame(const TRect& rect, TColor fore, TFrameLines lines) {
    DrawFrame(rect, lines, [&](int x, int y, char32_t c) { Overlay(x, y, c, fore, 0); });
}

template <class TPutLine>
void TCellGrid::DrawFrame(const TRect& rect, TFrameLines lines, TPutLine put) {
    if (IsEmpty(rect))
        return;
    // Right and Bottom are exclusive, so the last column and row of the box lie one before them.
    const int right = rect.Right - 1;
    const int bottom = rect.Bottom - 1;
    for (int y = rect.Top; y <= bottom; ++y) {
        for (int x = rect.Left; x <= right; ++x) {
            bool edgeX = x == rect.Left || x == right;
            bool edgeY = y == rect.Top || y == bottom;
            if (!edgeX && !edgeY)
                continue;
            unsigned edges = 0;
            // Each edge is set only where the frame goes on in that direction. The top left corner
            // has nothing to its left or above, so it gets right and down, '┌'; a cell in the
            // middle of the top row gets left and right, '─'.
            if (edgeY || rect.Width() == 1) {
                if (x > rect.Left)
                    edges |= edLeft;
                if (x < right)
                    edges |= edRight;
            }
            if (edgeX || rect.Height() == 1) {
                if (y > rect.Top)
                    edges |= edUp;
                if (y < bottom)
                    edges |= edDown;
            }
            // A row of one cell's height is a horizontal line, a column of one cell's width a
            // vertical one.
            if (rect.Height() == 1)
                edges &= edLeft | edRight;
            else if (rect.Width() == 1)
                edges &= edUp | edDown;
            put(x, y, LineCharacter(edges, lines));
        }
    }
}

void TCellGrid::SetCaret(TPoint position, TCaretKind kind) {
    // Tested against the clip in force at the time of the call; a later change of the clip does
    // not move or hide the caret.
    if (!Visible(position.X, position.Y)) {
        FCaret.reset();
        return;
    }
    FCaret = TCaret{position, kind};
}

std::string TCellGrid::RowText(int y) const {
    std::string row;
    for (int x = 0; x < FWidth; ++x)
        row += Utf8Of(At(x, y).Character);
    return row;
}

std::string TCellGrid::Text() const {
    std::string text;
    for (int y = 0; y < FHeight; ++y) {
        // The line feed goes between rows, so the text does not end with one.
        if (y > 0)
            text += '\n';
        text += RowText(y);
    }
    return text;
}
