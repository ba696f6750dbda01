#include "platform/classes/Graphics.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/classes/Properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

void TFont::SetName(const std::string& name) {
    if (name == FName)
        return;
    FName = name;
    Changed();
}

// Derived from the height, which is the only one of the two that is stored. The default height -11
// gives 11 * 72 / 96 = 8.25, so size 8. A positive height comes out as a negative size.
int TFont::Size() const {
    return -static_cast<int>(std::lround(FHeight * 72.0 / PixelsPerInch()));
}

void TFont::SetSize(int points) {
    // 24575 points is the largest size that fits: 24575 * 96 / 72 rounds to 32767. Limiting the
    // points first also keeps the scaled value within an int before the cast.
    points = std::clamp(points, -24575, 24575); // heights stay within 16 bits
    // Size 8 gives 10.67, rounded to 11 and stored as -11. Since a point is more than a pixel,
    // reading `Size` afterwards gives the same points back despite the rounding.
    SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch()) / 72)));
}

void TFont::SetHeight(int height) {
    // Clamped before the comparison, so setting the same out-of-range height twice notifies only
    // once.
    height = std::clamp(height, -32767, 32767);
    if (height == FHeight)
        return;
    FHeight = height;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle)
        return;
    FStyle = style;
    Changed();
}

void TFont::SetColor(TColor color) {
    if (color == FColor)
        return;
    FColor = color;
    Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (pitch == FPitch)
        return;
    FPitch = pitch;
    Changed();
}

void TFont::SetCharset(int charset) {
    if (charset == FCharset)
        return;
    FCharset = charset;
    Changed();
}

// Copies the fields directly instead of calling the setters, so the listener gets one call and
// sees the complete new font, not a half-copied one. `OnChange` is not copied: each font keeps its
// own listener.
void TFont::Assign(const TFont& other) {
    if (*this == other)
        return;
    FName = other.FName;
    FHeight = other.FHeight;
    FStyle = other.FStyle;
    FColor = other.FColor;
    FPitch = other.FPitch;
    FCharset = other.FCharset;
    Changed();
}

// Compares the values only; the listener plays no part.
bool TFont::operator==(const TFont& other) const {
    return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle &&
           FColor == other.FColor && FPitch == other.FPitch && FCharset == other.FCharset;
}

bool TFont::SetProperty(std::string_view name, const FormValue& value) {
    if (SameText(name, "Name"))
        SetName(value.AsString());
    else if (SameText(name, "Size"))
        SetSize(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "Height"))
        SetHeight(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "Color"))
        SetColor(ColorValue(value));
    else if (SameText(name, "Style"))
        SetStyle(SetValue(value, FontStyleNames, "Font.Style"));
    else if (SameText(name, "Pitch"))
        SetPitch(IdentValue(value, FontPitchNames, "Font.Pitch"));
    else if (SameText(name, "Charset"))
        SetCharset(value.IsInteger() ? static_cast<int>(value.AsInteger())
                                     : IdentValue(value, CharsetNames, "Font.Charset"));
    else
        return false;
    return true;
}

void TBrush::SetColor(TColor color) {
    if (color == FColor)
        return;
    FColor = color;
    Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (style == FStyle)
        return;
    FStyle = style;
    Changed();
}

bool TBrush::SetProperty(std::string_view name, const FormValue& value) {
    if (SameText(name, "Color"))
        SetColor(ColorValue(value));
    else if (SameText(name, "Style"))
        SetStyle(IdentValue(value, BrushStyleNames, "Brush.Style"));
    else
        return false;
    return true;
}

void TPen::SetColor(TColor color) {
    if (color == FColor)
        return;
    FColor = color;
    Changed();
}

void TPen::SetWidth(int width) {
    if (width == FWidth)
        return;
    FWidth = width;
    Changed();
}

void TPen::SetStyle(TPenStyle style) {
    if (style == FStyle)
        return;
    FStyle = style;
    Changed();
}

bool TPen::SetProperty(std::string_view name, const FormValue& value) {
    if (SameText(name, "Color"))
        SetColor(ColorValue(value));
    else if (SameText(name, "Width"))
        SetWidth(static_cast<int>(value.AsInteger()));
    else if (SameText(name, "Style"))
        SetStyle(IdentValue(value, PenStyleNames, "Pen.Style"));
    else if (SameText(name, "Mode"))
        value.AsIdent(); // drawing modes do not matter to a model that does not draw
    else
        return false;
    return true;
}

namespace {

// Reads four bytes, lowest first, by starting at the highest one and shifting: 28 00 00 00 in hex
// gives 40. The caller must make sure that `at + 4` does not pass the end. The cast to unsigned
// char matters, as a byte of 0x80 or more could otherwise be sign-extended and overwrite the
// higher bits.
std::uint32_t ReadLE32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

} // namespace

void TBitmap::LoadFromBytes(std::string bytes) {
    FData = std::move(bytes);
    // Reset first, so bytes that fail the header test leave an empty picture, though `Data` still
    // returns them.
    FWidth = FHeight = 0;
    // File header (14 bytes), then the info header: its size, then width and height. The old
    // core header (size 12) holds them as 16-bit values.
    if (FData.size() >= 26 && FData[0] == 'B' && FData[1] == 'M') {
        // The 26 bytes tested above cover every read below: the last one starts at offset 22 and
        // takes four bytes.
        std::uint32_t headerSize = ReadLE32(FData, 14);
        if (headerSize == 12) {
            FWidth = static_cast<unsigned char>(FData[18]) | static_cast<unsigned char>(FData[19])
                                                                 << 8;
            FHeight = static_cast<unsigned char>(FData[20]) | static_cast<unsigned char>(FData[21])
                                                                  << 8;
        } else {
            // Read as signed, because the info header allows negative values.
            FWidth = static_cast<int>(static_cast<std::int32_t>(ReadLE32(FData, 18)));
            // A negative height marks rows stored from the top down, so -16 still means 16 pixels
            // high.
            FHeight = std::abs(static_cast<int>(static_cast<std::int32_t>(ReadLE32(FData, 22))));
            // A negative width has no such meaning; 0 makes the picture count as empty.
            if (FWidth < 0)
                FWidth = 0;
        }
    }
    Changed();
}

// Drops the file bytes, since they would no longer match the size.
void TBitmap::SetSize(int width, int height) {
    FData.clear();
    FWidth = width;
    FHeight = height;
    Changed();
}

void TBitmap::Clear() {
    // Both tests are needed: bytes that are no bitmap leave data with no size, and `SetSize`
    // leaves a size with no data. Either state still has something to clear.
    if (FData.empty() && Empty())
        return;
    FData.clear();
    FWidth = FHeight = 0;
    Changed();
}

void TBitmap::Assign(const TBitmap& other) {
    FData = other.FData;
    FWidth = other.FWidth;
    FHeight = other.FHeight;
    Changed();
}

void TBitmap::ReadGlyphData(const std::string& blob) {
    // Too short to hold even the length prefix, which is how a button without a picture ends up
    // empty.
    if (blob.size() < 4) {
        Clear();
        return;
    }
    // The prefix is skipped and everything after it is taken as the file. With exactly four bytes
    // the file part is empty, which also gives a 0 x 0 picture.
    LoadFromBytes(blob.substr(4));
}

void TBitmap::ReadPictureData(const std::string& blob) {
    if (blob.empty()) {
        Clear();
        return;
    }
    // The first byte is the length of the class name. For "TBitmap" it is 7, the name fills bytes
    // 1 to 7 and the data starts at byte 8. Read as unsigned, so a length above 127 does not turn
    // negative.
    size_t nameLength = static_cast<unsigned char>(blob[0]);
    if (1 + nameLength > blob.size())
        throw EConvertError("Picture.Data is cut short");
    std::string className = blob.substr(1, nameLength);
    std::string data = blob.substr(1 + nameLength);
    if (SameText(className, "TBitmap")) {
        // Bitmap data inside a picture has the same 4-byte prefix as a button's glyph.
        ReadGlyphData(data);
        return;
    }
    if (SameText(className, "TIcon")) {
        // An icon file: a 6-byte header, then one entry per image whose first two bytes are
        // its width and height (0 meaning 256).
        FData = std::move(data);
        // Icon data has no prefix and is kept whole. The size is that of the first image; with
        // fewer than 8 bytes there is no entry to read and it stays 0 x 0.
        FWidth = FHeight = 0;
        if (FData.size() >= 8) {
            FWidth = static_cast<unsigned char>(FData[6]);
            FHeight = static_cast<unsigned char>(FData[7]);
            FWidth = FWidth == 0 ? 256 : FWidth;
            FHeight = FHeight == 0 ? 256 : FHeight;
        }
        Changed();
        return;
    }
    // Raised before any field is touched, so the earlier picture stays in place.
    throw EConvertError("Picture.Data holds a " + className + ", which is not a picture kind");
}

TPicture::TPicture() {
    // Without this, a change made through `Bitmap()` would not reach the picture's holder;
    // replacing the bitmap's `OnChange` cuts that link. The captured `this` stays valid because
    // graphics objects cannot be copied and the bitmap is a member of the picture.
    FBitmap.OnChange = [this] { Changed(); };
}
