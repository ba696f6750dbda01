#include "platform/terminal/Colors.h"

#include "platform/terminal/CellGrid.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

// The scheme's RGB value of each system colour, by its index.
constexpr std::array<TColor, 21> SystemScheme = {
    clSilver, // clScrollBar
    clTeal,   // clBackground
    clNavy,   // clActiveCaption
    clGray,   // clInactiveCaption
    clSilver, // clMenu
    clWhite,  // clWindow
    clBlack,  // clWindowFrame
    clBlack,  // clMenuText
    clBlack,  // clWindowText
    clWhite,  // clCaptionText
    clSilver, // clActiveBorder
    clSilver, // clInactiveBorder
    clGray,   // clAppWorkSpace
    clNavy,   // clHighlight
    clWhite,  // clHighlightText
    clSilver, // clBtnFace
    clGray,   // clBtnShadow
    clGray,   // clGrayText
    clBlack,  // clBtnText
    clSilver, // clInactiveCaptionText
    clWhite,  // clBtnHighlight
};

struct TRgb {
    int R, G, B;
};

TRgb Split(TColor rgb) {
    return {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
}

int Distance(TRgb a, TRgb b) {
    // Weighted as the eye sees differences (green most, blue least).
    int dr = a.R - b.R, dg = a.G - b.G, db = a.B - b.B;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The levels of the palette's 6 x 6 x 6 colour cube.
constexpr std::array<int, 6> CubeLevels = {0, 95, 135, 175, 215, 255};

int NearestCubeLevel(int value) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (std::abs(CubeLevels[i] - value) < std::abs(CubeLevels[best] - value))
            best = i;
    return best;
}

int Palette256(TRgb c) {
    int r = NearestCubeLevel(c.R), g = NearestCubeLevel(c.G), b = NearestCubeLevel(c.B);
    int cube = 16 + 36 * r + 6 * g + b;
    int cubeDistance = Distance(c, {CubeLevels[r], CubeLevels[g], CubeLevels[b]});
    // The grey ramp 232..255 runs from 8 to 238 in steps of 10.
    int average = (c.R + c.G + c.B) / 3;
    int step = std::clamp((average - 8 + 5) / 10, 0, 23);
    int level = 8 + 10 * step;
    int greyDistance = Distance(c, {level, level, level});
    return greyDistance < cubeDistance ? 232 + step : cube;
}

// The basic colours as terminals commonly show them, in the curses order.
constexpr std::array<TRgb, 8> BasicColors = {{{0, 0, 0},
                                              {205, 0, 0},
                                              {0, 205, 0},
                                              {205, 205, 0},
                                              {0, 0, 238},
                                              {205, 0, 205},
                                              {0, 205, 205},
                                              {229, 229, 229}}};

int Basic8(TRgb c) {
    // Greys would land on whichever colour lies nearest by a little: they are black or white.
    int high = std::max({c.R, c.G, c.B}), low = std::min({c.R, c.G, c.B});
    if (high - low < 48)
        return (c.R + c.G + c.B) / 3 < 0x60 ? 0 : 7;
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < 8; ++i) {
        int d = Distance(c, BasicColors[static_cast<size_t>(i)]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

bool IsLight(TColor rgb) {
    TRgb c = Split(rgb);
    return 299 * c.R + 587 * c.G + 114 * c.B >= 128 * 1000;
}

} // namespace

TColor ColorToRgb(TColor color) {
    if (color == DefaultColor)
        return DefaultColor;
    if ((static_cast<std::uint32_t>(color) & 0xFF000000u) == 0x80000000u) {
        size_t index = static_cast<size_t>(color & 0xFF);
        return index < SystemScheme.size() ? SystemScheme[index] : clBlack;
    }
    return color & 0xFFFFFF;
}

int TerminalColor(TColor rgb, TColorDepth depth) {
    if (rgb == DefaultColor)
        return -1;
    TRgb c = Split(ColorToRgb(rgb));
    switch (depth) {
    case cdDirect:
        return (c.R << 16) | (c.G << 8) | c.B;
    case cdPalette256:
        return Palette256(c);
    case cdBasic8:
        return Basic8(c);
    }
    return -1;
}

std::pair<int, int> TerminalColors(TColor fore, TColor back, TColorDepth depth) {
    int f = TerminalColor(fore, depth);
    int b = TerminalColor(back, depth);
    if (f != b || f == -1 || ColorToRgb(fore) == ColorToRgb(back))
        return {f, b};
    bool lightBack = IsLight(ColorToRgb(back));
    return {TerminalColor(lightBack ? clBlack : clWhite, depth), b};
}
