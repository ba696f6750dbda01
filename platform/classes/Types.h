/*
 * Defines the values that controls, forms and key handling exchange. Enumerations that resources
 * name stand beside a table of identifiers, which IdentValue searches for a single choice and
 * SetValue for a set. Flag enumerations give each member its own bit, so that members combine with
 * OR into a plain unsigned; the choices simply count up from 0. An enumerator added without its
 * table row works in code but cannot be read by name.
 */
#pragma once
// Plain types of the class library: geometry, colours, shift states, virtual keys and the
// enumerations that controls and forms are set up with, each with the table of its names.
// Names and numbers are the old platform's, so that resources and the code that uses them read
// the same.

#include "platform/classes/IdentNames.h"

#include <cstdint>
#include <string>

using WORD = std::uint16_t;
using TColor = std::int32_t;
using TCursor = int;

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

// The four numbers are edges, not a position and a size. Nothing puts them in order, so Width and
// Height turn negative when the edges are swapped.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not. Rect(0, 0,
    // 75, 25) holds (74, 24) but not (75, 24), so neighbours that share an edge never both claim a
    // point, and an empty rectangle holds none.
    bool Contains(TPoint p) const {
        return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
    }
    bool operator==(const TRect&) const = default;
};

// Takes edges as well: a box of 75 by 25 placed at (10, 10) is Rect(10, 10, 85, 35).
inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}

// Colours: an RGB value (0x00BBGGRR) or a system colour (high byte 0x80).
enum : TColor {
    // Red is the lowest byte, the reverse of the usual RRGGBB notation: 0x0000FF is red and
    // 0xFF0000 is blue.
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    // The cast is needed because 0x80000000 does not fit a signed 32-bit enumerator and would not
    // compile without it. The system colours are therefore negative numbers, which matters when
    // they are compared by size or printed.
    clScrollBar = static_cast<TColor>(0x80000000),
    clBackground = static_cast<TColor>(0x80000001),
    clActiveCaption = static_cast<TColor>(0x80000002),
    clInactiveCaption = static_cast<TColor>(0x80000003),
    clMenu = static_cast<TColor>(0x80000004),
    clWindow = static_cast<TColor>(0x80000005),
    clWindowFrame = static_cast<TColor>(0x80000006),
    clMenuText = static_cast<TColor>(0x80000007),
    clWindowText = static_cast<TColor>(0x80000008),
    clCaptionText = static_cast<TColor>(0x80000009),
    clActiveBorder = static_cast<TColor>(0x8000000A),
    clInactiveBorder = static_cast<TColor>(0x8000000B),
    clAppWorkSpace = static_cast<TColor>(0x8000000C),
    clHighlight = static_cast<TColor>(0x8000000D),
    clHighlightText = static_cast<TColor>(0x8000000E),
    clBtnFace = static_cast<TColor>(0x8000000F),
    clBtnShadow = static_cast<TColor>(0x80000010),
    clGrayText = static_cast<TColor>(0x80000011),
    clBtnText = static_cast<TColor>(0x80000012),
    clInactiveCaptionText = static_cast<TColor>(0x80000013),
    clBtnHighlight = static_cast<TColor>(0x80000014)
};

// Cursors of the screen.
enum : TCursor { crDefault = 0, crArrow = -2, crIBeam = -4, crHourGlass = -11 };

// Shift state: keys held and mouse buttons down, as flags.
enum TShiftFlag : unsigned {
    // Each flag is a bit of its own: Shift with Ctrl is 1 + 4 = 5. Comparing a whole state with 0
    // thus asks for no key, no button and no double click at once.
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

// Virtual-key codes.
enum : WORD {
    // The underlying type is WORD, the type in which key handlers receive a key. Function keys are
    // numbered in sequence, so F7 is VK_F1 + 6 = 0x76.
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_F1 = 0x70,
    VK_F7 = 0x76,
    VK_F10 = 0x79,
    VK_NUMLOCK = 0x90
};

// Unscoped enumerators share one scope, so the two-letter prefixes keep the names of the
// enumerations below apart.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
inline constexpr TIdentName<TAlign> AlignNames[] = {{"alNone", alNone},     {"alTop", alTop},
                                                    {"alBottom", alBottom}, {"alLeft", alLeft},
                                                    {"alRight", alRight},   {"alClient", alClient}};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
inline constexpr TIdentName<TAlignment> AlignmentNames[] = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};

// `BorderStyle` of edits, list boxes and panels.
enum TControlBorderStyle { bsNoBorder, bsSingleBorder };
// The resource text and the enumerator differ on purpose: bsNone and bsSingle already name
// enumerators of TFormBorderStyle. "bsSingle" read through this table gives bsSingleBorder.
inline constexpr TIdentName<TControlBorderStyle> ControlBorderStyleNames[] = {
    {"bsNone", bsNoBorder}, {"bsSingle", bsSingleBorder}};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// Shares the texts "bsNone" and "bsSingle" with the table above, so the caller has to pick the
// table that suits the class whose property it reads.
inline constexpr TIdentName<TFormBorderStyle> FormBorderStyleNames[] = {
    {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
    {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};

// Read as a set: SetValue turns biSystemMenu and biMinimize into 1 + 2 = 3, and an empty set into
// 0.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;
inline constexpr TIdentName<TBorderIcon> BorderIconNames[] = {{"biSystemMenu", biSystemMenu},
                                                              {"biMinimize", biMinimize},
                                                              {"biMaximize", biMaximize},
                                                              {"biHelp", biHelp}};

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
inline constexpr TIdentName<TPosition> PositionNames[] = {{"poDesigned", poDesigned},
                                                          {"poDefault", poDefault},
                                                          {"poDefaultPosOnly", poDefaultPosOnly},
                                                          {"poDefaultSizeOnly", poDefaultSizeOnly},
                                                          {"poScreenCenter", poScreenCenter}};

// Has no table of names, unlike its neighbours, so IdentValue cannot read it from a resource as it
// stands.
enum TCloseAction { caNone, caHide, caFree, caMinimize };

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
inline constexpr TIdentName<TFormStyle> FormStyleNames[] = {{"fsNormal", fsNormal},
                                                            {"fsMDIChild", fsMDIChild},
                                                            {"fsMDIForm", fsMDIForm},
                                                            {"fsStayOnTop", fsStayOnTop}};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
inline constexpr TIdentName<TWindowState> WindowStateNames[] = {
    {"wsNormal", wsNormal}, {"wsMinimized", wsMinimized}, {"wsMaximized", wsMaximized}};

using TModalResult = int;

// Every text is measured the same way on every display: a fixed 8 pixels per character.
inline constexpr int CharWidthPixels = 8;
