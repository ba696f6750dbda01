/*
 * Turns a picture drawn as text into the bytes that form properties hold. ReadTextPicture makes
 * palette indexes plus a background mask, WithDisabledImage may widen that to two images,
 * BitmapFile encodes the indexes, and GlyphData or PictureData puts the needed prefix before the
 * file. The mask serves only to find the shape for the disabled image; the bitmap itself is
 * written from the indexes alone.
 */
#include "tools/formpictures/TextPicture.h"

#include "platform/Exceptions.h"

#include <array>

namespace {

// The standard 16 colours, as red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> Palette = {{{0, 0, 0},
                                                                  {128, 0, 0},
                                                                  {0, 128, 0},
                                                                  {128, 128, 0},
                                                                  {0, 0, 128},
                                                                  {128, 0, 128},
                                                                  {0, 128, 128},
                                                                  {192, 192, 192},
                                                                  {128, 128, 128},
                                                                  {255, 0, 0},
                                                                  {0, 255, 0},
                                                                  {255, 255, 0},
                                                                  {0, 0, 255},
                                                                  {255, 0, 255},
                                                                  {0, 255, 255},
                                                                  {255, 255, 255}}};

// The characters of the palette entries, in palette order.
constexpr std::string_view ColorChars = "krgynptsdRGYBMCw";

// Indexes into Palette, so they must follow any change in its order: entry 8 is 128, 128, 128 and
// entry 15 is 255, 255, 255.
constexpr std::uint8_t Grey = 8;
constexpr std::uint8_t White = 15;

// Gives the palette index, or -1 for an unknown character. Letter case counts: 'r' is 1 and 'R' is
// 9. Both '.' and 's' give 7, and only the background mask tells them apart.
int ColorOf(char c) {
    if (c == '.')
        return BackgroundColor;
    size_t index = ColorChars.find(c);
    return index == std::string_view::npos ? -1 : static_cast<int>(index);
}

// Appends the lowest `size` bytes of the value, lowest first: 118 in four bytes becomes 76 00 00
// 00 in hexadecimal. The size may be at most 4, the width of the value.
void PutLE(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

TPixels ReadTextPicture(std::string_view text, std::string_view name) {
    TPixels picture;
    auto fail = [&](int line, const std::string& what) {
        throw EParserError(std::string(name) + ":" + std::to_string(line) + ": " + what);
    };
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A last line without a line break ends the loop by moving the start to the end of the
        // text.
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Counted before blank and comment lines are skipped, so that messages give the line an
        // editor shows.
        ++lineNumber;
        // Without this, the carriage return of a CR LF file would be read as one more pixel.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        // The first row sets the width, and each later row must match it.
        if (picture.Height > 0 && static_cast<int>(line.size()) != picture.Width)
            fail(lineNumber, "a row of " + std::to_string(line.size()) +
                                 " pixels, the rows above have " + std::to_string(picture.Width));
        picture.Width = static_cast<int>(line.size());
        for (size_t i = 0; i < line.size(); ++i) {
            int color = ColorOf(line[i]);
            if (color < 0)
                fail(lineNumber, "'" + std::string(1, line[i]) + "' in column " +
                                     std::to_string(i + 1) + " is no colour");
            picture.Colors.push_back(static_cast<std::uint8_t>(color));
            picture.Background.push_back(line[i] == '.');
        }
        ++picture.Height;
    }
    if (picture.Height == 0)
        fail(lineNumber, "the picture has no rows");
    return picture;
}

// The result is twice as wide, with the picture in the left half. In the right half each shape
// pixel gives a grey pixel and a white one a step right and down: for a width of 16, the pixel at
// (3, 2) gives grey at (19, 2) and white at (20, 3). White that would fall beyond the last row or
// column is left out.
TPixels WithDisabledImage(const TPixels& picture) {
    const int w = picture.Width;
    TPixels both;
    both.Width = 2 * w;
    both.Height = picture.Height;
    both.Colors.assign(static_cast<size_t>(both.Width * both.Height), BackgroundColor);
    both.Background.assign(both.Colors.size(), true);
    auto put = [&](int x, int y, std::uint8_t color) {
        const size_t i = static_cast<size_t>(y * both.Width + x);
        both.Colors[i] = color;
        both.Background[i] = false;
    };
    auto shape = [&](int x, int y) { return !picture.Background[static_cast<size_t>(y * w + x)]; };
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < w; ++x)
            if (shape(x, y))
                put(x, y, picture.At(x, y));
    // The white edge first, then the grey shape over it.
    for (int y = 0; y + 1 < picture.Height; ++y)
        for (int x = 0; x + 1 < w; ++x)
            if (shape(x, y))
                put(w + x + 1, y + 1, White);
    // Must come after the white pass, since a white pixel often lands where the shape has a pixel
    // of its own.
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < w; ++x)
            if (shape(x, y))
                put(w + x, y, Grey);
    return both;
}

std::string BitmapFile(const TPixels& picture) {
    // Rows take four bits a pixel and are padded to a multiple of four bytes: a width of 10 needs
    // 5 bytes and gets 8, as (40 + 31) / 32 * 4 with whole division.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.Width) * 4 + 31) / 32 * 4;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.Height);
    // The two headers and the 16 palette entries of four bytes, 118 bytes, come before the first
    // pixel.
    const std::uint32_t offset = 14 + 40 + 16 * 4;
    std::string bytes = "BM";
    PutLE(bytes, offset + imageBytes, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, offset, 4);
    PutLE(bytes, 40, 4);
    PutLE(bytes, static_cast<std::uint32_t>(picture.Width), 4);
    // A positive height declares the rows to be stored bottom up, which the loop over the rows
    // below must match.
    PutLE(bytes, static_cast<std::uint32_t>(picture.Height), 4);
    PutLE(bytes, 1, 2); // planes
    PutLE(bytes, 4, 2); // bits per pixel
    PutLE(bytes, 0, 4); // no compression
    PutLE(bytes, imageBytes, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, 0, 4);
    PutLE(bytes, 16, 4); // colours used
    PutLE(bytes, 0, 4);
    for (const auto& rgb : Palette) {
        // Palette entries are stored blue first, then green, red and a zero byte, the reverse of
        // the table's order.
        bytes.push_back(static_cast<char>(rgb[2]));
        bytes.push_back(static_cast<char>(rgb[1]));
        bytes.push_back(static_cast<char>(rgb[0]));
        bytes.push_back(0);
    }
    for (int y = picture.Height - 1; y >= 0; --y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < picture.Width; ++x) {
            // The left pixel of a pair takes the high four bits: colours 1 and 15 side by side
            // make the byte 1F. With an odd width the last low half stays zero.
            const int nibble = x % 2 == 0 ? picture.At(x, y) << 4 : picture.At(x, y);
            char& twoPixels = row[static_cast<size_t>(x / 2)];
            twoPixels = static_cast<char>(twoPixels | nibble);
        }
        bytes += row;
    }
    return bytes;
}

// A bitmap of 374 bytes gives 76 01 00 00 and then the file, 378 bytes in all.
std::string GlyphData(const std::string& bitmapFile) {
    std::string blob;
    PutLE(blob, static_cast<std::uint32_t>(bitmapFile.size()), 4);
    return blob + bitmapFile;
}

std::string PictureData(const std::string& bitmapFile) {
    const std::string className = "TBitmap";
    // The length byte is 7 for "TBitmap", followed by the name without a terminator and then the
    // same bytes a glyph has.
    return static_cast<char>(className.size()) + className + GlyphData(bitmapFile);
}
