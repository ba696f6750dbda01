#pragma once
// How the terminal draws the viewer's controls (ViewerControls.h), added to the platform's
// painters.

#include "platform/classes/Types.h"

class TRadioGroup;

// Adds the painters of the viewer's controls to the terminal's.
void AddViewerPainters();

// The part of a radio group, in its client pixels, that its items share: inside its frame.
TRect RadioGroupItemArea(const TRadioGroup& group);
