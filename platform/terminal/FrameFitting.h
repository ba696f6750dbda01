#pragma once
// Bringing what a frame holds inside it (the frame rule of PaintContext.h), rows first, then
// columns the same way: together when all of it fits, else one by one in painting order, a
// control taller than the inside cut to it (a frame is not cut, so that it keeps its frame), and
// only where it then covers no other held control it did not cover already.

#include "platform/classes/Types.h"
#include "platform/terminal/FormLayout.h"

#include <vector>

// What a frame holds, in painting order, and whether each one is a frame itself.
struct THeld {
    std::vector<TRect> Cells;
    std::vector<bool> Frames;
};

// Brings `held` inside `frame`, a frame of `kind` (one of ends keeps its columns only).
void FitInside(THeld& held, const TRect& frame, TFrameKind kind);
