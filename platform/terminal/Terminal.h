#pragma once
// The terminal as the driver uses it: a size in cells, a way to show a finished grid and the
// user's next input. The ncurses adapter is the real one; tests give the driver a terminal of
// their own that records what was shown and hands out scripted input.

#include "platform/classes/Types.h"
#include "platform/terminal/CellGrid.h"

#include <optional>

// Keys that type no character.
enum class TTerminalKey {
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Backspace,
    Enter,
    Tab,
    Escape,
    Function, // F1..F12: `Number` says which
    // A key of the numeric keypad, where the terminal tells it from the other keys: `Number` 0
    // to 9 for the digits, then 10 to 15 for * + , - . /; `Character` is what it types.
    Keypad,
};

// The mouse is its left button: it goes down, moves while it is held (the terminal reports no
// other motion) and comes up; a release where the button went down ends a click, or the second
// click of a double click, which the terminal recognises by its timing.
struct TTerminalInput {
    enum TKind { tiCharacter, tiKey, tiMouseDown, tiMouseMove, tiMouseUp, tiResize };
    TKind Kind = tiCharacter;
    char32_t Character = 0; // tiCharacter: what was typed, in Unicode; a keypad key's character
    TTerminalKey Key = TTerminalKey::Escape;
    int Number = 0; // Function keys: 1 for F1; keypad keys
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    TPoint Cell;    // mouse: the cell under the mouse
    int Clicks = 0; // tiMouseUp: 1 when it ends a click, 2 a double click, 0 a drag
};

class TTerminal {
public:
    TTerminal() = default;
    TTerminal(const TTerminal&) = delete;
    TTerminal& operator=(const TTerminal&) = delete;
    virtual ~TTerminal() = default;

    // Columns and rows.
    virtual TPoint Size() const = 0;
    virtual void Show(const TCellGrid& grid) = 0;
    // Waits at most `timeoutMs` milliseconds (0: only looks) for the user's next input; none
    // when nothing came, or when what came means nothing here.
    virtual std::optional<TTerminalInput> Read(int timeoutMs) = 0;
};
