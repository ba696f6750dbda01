#pragma once
// The review window's syntax colours: one attribute record per syntax kind, in the IDE's own
// editor colours read from its settings file DELPHI.INI (section "Highlight") when the add-in
// starts, the editor font from the same file (section "Editor"), and the line painter that
// draws a line run by run in these attributes with the selection over it.
//
// DELPHI.INI is read, never written. The host reads it before it loads the module, for its own
// editor, and the module's start-up reads it again; InitHighlight starts from the defaults each
// time, so a second call leaves the records as the first one did.

#include "platform/classes/Canvas.h"
#include "platform/classes/Types.h"

#include <array>
#include <cstdint>
#include <string>

class TObject;
class TSyntaxList;

struct THighlightAttribute {
    char Kind;          // the kind's character (SyntaxKinds.h)
    TColor TextColor;   // 0x00BBGGRR or a system colour
    TColor Background;  // the same
    std::uint8_t Style; // bit 0 bold, bit 1 italic, bit 2 underline (the TFontStyle bits)
    bool operator==(const THighlightAttribute&) const = default;
};

// In the order plain, identifier, reserved word, comment, string, symbol, number, selection.
extern std::array<THighlightAttribute, 8> HighlightAttributes;

// The editor font for the review window: at most 40 characters, and the size in points.
extern std::string EditorFontName;
extern std::int16_t EditorFontSize;

// The start-up of the highlighting: default attributes and font, no syntax states, then
// ReadHighlightSettings.
void InitHighlight();

// Reads the attributes and the editor font from DELPHI.INI in the Windows directory. A value is
// "style,plainText,plainBack,text,back" with colour indexes 0..15 (others, and fields that are
// no number, give black), read from the right; the two flags set to 1 take the plain record's
// colours, as they stand at that moment. A missing file, section or key leaves its record as it
// is, and so does a value that runs out of fields before its style.
void ReadHighlightSettings();

// The record of `kind`; the plain record for a character that is no kind. The main dialog sets
// the selection's style through it before each check.
THighlightAttribute& AttributeOf(char kind);

// Paints one editor line from the syntax states `States`, with the arguments of the editor's
// OnDrawLine (TEditorDrawLineEvent), so an editor's handler passes them on with the states of
// its own text. Without states (null) it leaves the line to the editor (`WasDrawn` false).
// Otherwise it fills the line's rectangle with the canvas's brush and draws the line from its
// first character at the rectangle's left edge, in runs of equal kind, the selected part in the
// selection attribute; lines without a state are plain. `Len`, `LinePos` and `Count` are not
// used: the text ends at its null byte.
void DrawSyntaxLine(const TSyntaxList* States, TObject* Sender, TCanvas* EditorCanvas,
                    TRect LineRect, const char* S, int Len, int Line, int LinePos, int Count,
                    int HBLine, int HBCol, int HELine, int HECol, bool& WasDrawn);

// The review window's line painter, of the editor's OnDrawLine type, so the window binds it:
// DrawSyntaxLine with the review window's states, the process-wide SyntaxList.
void DrawHighlightedLine(TObject* Sender, TCanvas* EditorCanvas, TRect LineRect, const char* S,
                         int Len, int Line, int LinePos, int Count, int HBLine, int HBCol,
                         int HELine, int HECol, bool& WasDrawn);
