#pragma once
// The user's keys as the controls expect them: each key the terminal reports becomes the
// virtual key, shift state and character that the scripted user of the tests produces for the
// same key (app/Input.h), so both reach the controls alike.
//
// - A typed character becomes a key stroke of the key that types it (KeyOfChar), or a bare
//   character event when no key of a plain keyboard types it. Characters reach the program in
//   code page 1252; one that code page lacks is dropped.
// - Control characters are the keys they stand for: Backspace (8 and 127), Tab, Enter (CR or
//   LF), Esc, and Ctrl+letter for the others.
// - Alt with a character (the terminal sends Esc first) is that letter's key with ssAlt, which
//   presses the accelerator.
// - Named keys (arrows, Home, End, the page keys, Insert, Delete, F1..F12) keep their Shift,
//   Ctrl and Alt as the shift state.
// - Keys of the numeric keypad, where the terminal tells them apart, are VK_NUMPAD0 to
//   VK_DIVIDE (96 to 111) and type their character. Terminals report no Num Lock key and no key
//   release: each key stroke is a press and, right after it, its release (app/Input.h).

#include "platform/app/Input.h"
#include "platform/terminal/Terminal.h"

#include <optional>

// The input event of a key or character; none for a click, a resize, or a character that cannot
// be typed in code page 1252.
std::optional<TInputEvent> KeyEventOf(const TTerminalInput& input);
