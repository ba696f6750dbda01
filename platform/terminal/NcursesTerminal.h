#pragma once
// The real terminal, through the wide-character curses library: the only place that talks to
// curses. Opening it takes over the terminal of standard input and output (full screen, keys
// one at a time, mouse clicks reported); closing it gives the terminal back as it was.
//
// Colours are shown as deep as the terminal can (direct colour, 256 colours or 8); text is
// shown in UTF-8 when the locale's character set is UTF-8, else frames and symbols fall back to
// ASCII. Alt+key arrives as Esc followed by the key; an Esc that nothing follows within a few
// milliseconds is the Esc key itself.

#include "platform/Exceptions.h"
#include "platform/terminal/Terminal.h"

#include <memory>

// Raises Exception when standard input or output is no terminal that curses can drive.
std::unique_ptr<TTerminal> OpenNcursesTerminal();
