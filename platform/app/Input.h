#pragma once
// The user's input as the display delivers it: keys, characters, clicks and the request to
// close a window. Drivers (the terminal, and the scripted user of the tests) turn what the user
// did into these events and hand them to `DispatchInput`, which works as the old platform did:
//
// - Keys go to the focused control of the active form. A key stroke is key down, then (unless
//   a handler consumed it or the form used it as a dialog key) the character it types, then key
//   up. A form with KeyPreview sees each event before its control.
// - Dialog keys the focused control does not want go to the form: Tab and Shift+Tab move the
//   focus in tab order, Enter presses the focused button or else the Default button, Esc the
//   Cancel button.
// - Alt+letter presses the control whose caption has that accelerator; so does a plain letter
//   when the focused control takes no characters.
// - F1 opens the help of the active form: the topic of the first help context from the focused
//   control up to the form, else whatever the form's Help button does (its handler, or the help
//   file's contents); a form with neither has no help.
// - A click goes to the topmost control under the point (bevels let it through to what they
//   frame); one that can take the focus takes it first. A double click is a click
//   followed by the double-click event.
// - Pressing the left button does the same as a click's first half (the form comes forward,
//   the control takes the focus) and captures the mouse for the control: motion and the release
//   go to it, wherever the mouse is then. A click the display recognises follows as a Click.
// - Input to a disabled form (one behind a modal window) is dropped.
//
// Exceptions from the handlers are reported by Application->HandleException.

#include "platform/classes/Form.h"

#include <string>

struct TInputEvent {
    enum TKind {
        KeyStroke,
        KeyDown,
        Char,
        KeyUp,
        Click,
        DblClick,
        Close,
        MouseDown,
        MouseMove,
        MouseUp
    };
    TKind Kind = KeyStroke;
    WORD Key = 0;                // KeyStroke, KeyDown, KeyUp
    TShiftState Shift = 0;       // keys and mouse events
    char Character = 0;          // KeyStroke (the character the key types, 0 for none), Char
    TPoint Position;             // Click, DblClick and the mouse events: screen coordinates
    TCustomForm* Form = nullptr; // Close

    // The events, each with only what it carries.
    static TInputEvent Stroke(WORD key, TShiftState shift, char character);
    static TInputEvent Typed(char character);
    static TInputEvent Down(WORD key, TShiftState shift);
    static TInputEvent Up(WORD key, TShiftState shift);
    static TInputEvent ClickAt(TPoint position, bool doubleClick = false);
    // MouseDown, MouseMove or MouseUp of the left button.
    static TInputEvent Mouse(TKind kind, TPoint position, TShiftState shift = 0);
    static TInputEvent CloseOf(TCustomForm* form);
};

void DispatchInput(const TInputEvent& event);

// The key and shift state that type `character` on a plain keyboard (letters, digits, blank,
// Enter, Tab, Esc, Backspace), or on a national one: a letter of code page 1252 beyond ASCII
// (IsLatinLetter) has a key of its own, NationalKeys + its byte, with no shift. Key 0 for other
// characters, which are typed without a key (and come up without one).
inline constexpr WORD NationalKeys = 0x100;
struct TKeyOfChar {
    WORD Key = 0;
    TShiftState Shift = 0;
};
TKeyOfChar KeyOfChar(char character);
// The character a key types with that shift state, or 0.
char CharOfKey(WORD key, TShiftState shift);

// The form and the control that a click at `position` (screen coordinates) reaches: the
// frontmost visible form whose client area holds the point, and within it the topmost control
// that accepts clicks. Either may be null.
struct THitTest {
    TCustomForm* Form = nullptr;
    TControl* Control = nullptr;
};
THitTest HitTest(TPoint position);

// The mouse pointer's position on the screen.
void GetCursorPos(TPoint& position);
void SetCursorPos(int x, int y);
