#pragma once
// Colours on the terminal. Controls hold Windows colour values: an RGB value 0x00BBGGRR or a
// system colour (high byte 0x80, index in the low byte), which the terminal shows in the
// classic desktop scheme (grey buttons, white windows, navy highlight). A terminal shows them
// in one of three ways: direct colour (24-bit), the 256-colour palette or the 8 basic colours;
// each mapping takes the nearest colour it has.

#include "platform/classes/Types.h"

#include <utility>

enum TColorDepth { cdBasic8, cdPalette256, cdDirect };

// The RGB value (0x00BBGGRR) of a colour; system colours by the scheme, an unknown system
// colour as black. `DefaultColor` (the terminal's own) stays as it is.
TColor ColorToRgb(TColor color);

// The terminal's colour number of an RGB value: 0xRRGGBB for direct colour, 16..255 for the
// palette (its colour cube and grey ramp, which every 256-colour terminal shows alike), 0..7
// for the basic colours in the curses order (black, red, green, yellow, blue, magenta, cyan,
// white). `DefaultColor` gives -1, the terminal's own colour, at every depth.
int TerminalColor(TColor rgb, TColorDepth depth);

// Text and background colour numbers of a cell. Colours that differ but fall on the same
// terminal colour would make the text vanish; the text then takes black or white, whichever
// stands out from the background.
std::pair<int, int> TerminalColors(TColor fore, TColor back, TColorDepth depth);
