#pragma once
// Text pictures: small images kept as text, one character a pixel, so that they can be drawn and
// reviewed in any editor and turned into the pictures that form resources hold. A text picture
// is rows of equal length; lines starting with '#' are comments. Each character is one of the 16
// colours of the old platform's standard palette:
//
//   .  background (silver; the part of a glyph that lets the button face show)
//   k black    r maroon   g green    y olive    n navy     p purple   t teal     s silver
//   d grey     R red      G lime     Y yellow   B blue     M fuchsia  C aqua     w white
//
// Pictures are written as 16-colour bitmap files, as the old platform's glyphs were.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TPixels {
    int Width = 0;
    int Height = 0;
    // Palette index of each pixel, row by row from the top.
    std::vector<std::uint8_t> Colors;
    // Which pixels are background ('.'), same layout.
    std::vector<bool> Background;

    std::uint8_t At(int x, int y) const { return Colors[static_cast<size_t>(y * Width + x)]; }
};

// Palette index of the background colour.
inline constexpr std::uint8_t BackgroundColor = 7;

// Reads a text picture; raises EParserError "NAME:LINE: what" on a character that is no colour,
// rows of different lengths or a picture without rows.
TPixels ReadTextPicture(std::string_view text, std::string_view name);

// The picture and, right of it, its disabled image: the shape in grey with a white edge below
// and right of it, as the old platform drew disabled buttons.
TPixels WithDisabledImage(const TPixels& picture);

// A 16-colour bitmap file (file header, info header, palette, rows bottom up).
std::string BitmapFile(const TPixels& picture);

// The binary properties of form resources: `Glyph.Data` of a button (the file's length in four
// bytes, then the file) and `Picture.Data` of an image (the class name as a short string first).
std::string GlyphData(const std::string& bitmapFile);
std::string PictureData(const std::string& bitmapFile);
