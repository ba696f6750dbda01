#pragma once
// Window handles and messages. A handle names a windowed control (or the application window);
// sending a message to it calls that control's message handler at once, posting one queues it
// for the next message pass (Application->ProcessMessages). A message to a handle that names no
// live window is dropped and answers 0, as the old platform did.

#include "platform/classes/Types.h"

#include <cstdint>

using HWND = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT = unsigned;

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

enum : UINT {
    WM_SETTEXT = 0x000C, // LParam: const char* text
    WM_GETTEXT = 0x000D, // WParam: buffer size, LParam: char* buffer; answers the length
    WM_GETTEXTLENGTH = 0x000E,
    WM_CLOSE = 0x0010,
    WM_GETMINMAXINFO = 0x0024, // LParam: TMinMaxInfo*
    WM_NEXTDLGCTL = 0x0028,    // WParam 0/1 with LParam 0: next/previous control in tab order;
                               // LParam 1: WParam is the handle of the control to focus
    EM_GETSEL = 0x00B0,        // answers start in the low word, end in the high word
    EM_SETSEL = 0x00B1,        // WParam start, LParam end (-1: to the end)
    EM_SCROLLCARET = 0x00B7,
    EM_GETMODIFY = 0x00B8,
    EM_SETMODIFY = 0x00B9,
    EM_GETLINECOUNT = 0x00BA,
    EM_LINEINDEX = 0x00BB, // WParam line (-1: the caret's); answers its first character
    EM_LINELENGTH = 0x00C1,
    EM_REPLACESEL = 0x00C2,   // LParam: const char* text
    EM_LINEFROMCHAR = 0x00C9, // WParam character index (-1: the caret's); answers the line
    EM_GETFIRSTVISIBLELINE = 0x00CE,
    EM_SETREADONLY = 0x00CF,
    CM_RELEASE = 0xB000 + 33, // posted by Release: the form is destroyed at the next pass
};

// The size limits a sizeable window answers to WM_GETMINMAXINFO; sizes are outer sizes.
struct TMinMaxInfo {
    TPoint ptReserved;
    TPoint ptMaxSize;
    TPoint ptMaxPosition;
    TPoint ptMinTrackSize;
    TPoint ptMaxTrackSize;
};

LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
// Queues the message; returns false when the handle names no live window.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
bool IsWindow(HWND window);
