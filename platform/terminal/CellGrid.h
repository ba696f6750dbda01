#pragma once
// The terminal's picture in memory: a grid of character cells, each with a character, a text and
// a background colour and a style. Every drawing of the terminal driver goes into a grid; the
// ncurses adapter only copies the finished grid to the screen, so tests read what a user would
// see by comparing the grid's rows as text.
//
// Colours in a grid are plain RGB values (0x00BBGGRR): the painters resolve system colours
// before they draw. `DefaultColor` is the terminal's own colour (the desktop behind the forms).
//
// Drawing is clipped to the clip rectangle (the whole grid unless narrowed); anything outside
// it, or outside the grid, is dropped, so painters may draw at any place without checks. Text
// is code page 1252 and is stored as Unicode characters; control characters, which a terminal
// would act on instead of showing, are stored as '?' (a tab as a blank).

#include "platform/classes/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr TColor DefaultColor = -1;

enum TCellAttribute : unsigned {
    caBold = 1,
    caItalic = 2,
    caUnderline = 4,
    caDim = 8,
    caReverse = 16
};

struct TCellStyle {
    TColor Fore = DefaultColor;
    TColor Back = DefaultColor;
    unsigned Attributes = 0;
    bool operator==(const TCellStyle&) const = default;
};

struct TCell {
    char32_t Character = U' ';
    TCellStyle Style;
    bool operator==(const TCell&) const = default;
};

enum TFrameLines { flSingle, flDouble };

// How the terminal's cursor stands where the user types: a bar between characters or a block.
enum TCaretKind { ckBar, ckBlock };

struct TCaret {
    TPoint Position;
    TCaretKind Kind = ckBar;
    bool operator==(const TCaret&) const = default;
};

class TCellGrid {
public:
    TCellGrid(int width, int height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TRect Bounds() const { return {0, 0, FWidth, FHeight}; }
    // The cell at (x, y); a place outside the grid raises std::out_of_range.
    const TCell& At(int x, int y) const;
    bool operator==(const TCellGrid&) const = default;

    const TRect& Clip() const { return FClip; }
    // Narrows drawing to `rect` within the current clip; answers the clip to restore.
    TRect NarrowClip(const TRect& rect);
    void SetClip(const TRect& rect);

    void Put(int x, int y, char32_t character, const TCellStyle& style);
    // Code page 1252 text from (x, y) on one row; answers the column after the text.
    int Write(int x, int y, std::string_view text, const TCellStyle& style);
    // Characters already in Unicode (frames, symbols), given as UTF-8.
    int WriteSymbols(int x, int y, std::string_view utf8, const TCellStyle& style);
    void Fill(const TRect& rect, const TCellStyle& style, char32_t character = U' ');
    // Changes the colours and style of the cells already drawn, keeping their characters.
    void Restyle(const TRect& rect, const TCellStyle& style);
    // Keeps the characters and background of the cells, giving them a new text colour and style
    // (text drawn over what lies below, as a transparent label is).
    void Overlay(int x, int y, char32_t character, TColor fore, unsigned attributes);
    // A box whose outer edge is `rect`; a rectangle of one row or column draws a line.
    void Frame(const TRect& rect, const TCellStyle& style, TFrameLines lines = flSingle);
    // The same lines drawn over the cells, keeping their background (bevels, outlines).
    void OverlayFrame(const TRect& rect, TColor fore, TFrameLines lines = flSingle);

    const std::optional<TCaret>& Caret() const { return FCaret; }
    // Places the terminal's cursor; a place outside the clip hides it.
    void SetCaret(TPoint position, TCaretKind kind = ckBar);
    void HideCaret() { FCaret.reset(); }

    // A row's characters as UTF-8, trailing blanks kept; all rows joined by line feeds.
    std::string RowText(int y) const;
    std::string Text() const;

private:
    template <class TPutLine> void DrawFrame(const TRect& rect, TFrameLines lines, TPutLine put);
    bool Visible(int x, int y) const;
    TCell& Cell(int x, int y) { return FCells[static_cast<size_t>(y * FWidth + x)]; }

    int FWidth;
    int FHeight;
    std::vector<TCell> FCells;
    TRect FClip;
    std::optional<TCaret> FCaret;
};

// The Unicode character that a code page 1252 byte shows as on the terminal.
char32_t CharacterOfAnsi(char c);
// UTF-8 of one Unicode character.
std::string Utf8Of(char32_t character);
// The intersection of two rectangles (empty, with Right <= Left or Bottom <= Top, when apart).
TRect Intersect(const TRect& a, const TRect& b);
inline bool IsEmpty(const TRect& rect) {
    return rect.Right <= rect.Left || rect.Bottom <= rect.Top;
}
inline bool Overlap(const TRect& a, const TRect& b) {
    return !IsEmpty(Intersect(a, b));
}
// Whether `inner` lies wholly within `outer`.
inline bool Holds(const TRect& outer, const TRect& inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}
// `rect` moved by `by` cells.
inline TRect Moved(const TRect& rect, TPoint by) {
    return {rect.Left + by.X, rect.Top + by.Y, rect.Right + by.X, rect.Bottom + by.Y};
}
