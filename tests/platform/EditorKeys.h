#pragma once
// Keys for the editor pack's tests, delivered as the display delivers them.

#include "platform/app/Input.h"

#include <string_view>

inline void Stroke(WORD key, TShiftState shift = 0) {
    TInputEvent event;
    event.Kind = TInputEvent::KeyStroke;
    event.Key = key;
    event.Shift = shift;
    event.Character = CharOfKey(key, shift);
    DispatchInput(event);
}

// Each character as its key stroke, or typed without a key where no plain key types it.
inline void Type(std::string_view text) {
    for (char c : text) {
        TKeyOfChar key = KeyOfChar(c);
        TInputEvent event;
        event.Kind = key.Key ? TInputEvent::KeyStroke : TInputEvent::Char;
        event.Key = key.Key;
        event.Shift = key.Shift;
        event.Character = c;
        DispatchInput(event);
    }
}
