#pragma once
// Fonts, brushes, pens and pictures: plain values that controls hold and drivers read. Nothing
// here renders; a bitmap keeps its bytes and the size its header gives.
//
// A font's size is in points and its height in pixels, related through the pixels per inch
// (96): Height = -round(Size * 96 / 72). A negative height is the character height, as the old
// platform stores it; setting one sets the other.

#include "platform/classes/Types.h"
#include "platform/dfm/FormTree.h"

#include <functional>
#include <string>
#include <string_view>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;
inline constexpr TIdentName<TFontStyle> FontStyleNames[] = {{"fsBold", fsBold},
                                                            {"fsItalic", fsItalic},
                                                            {"fsUnderline", fsUnderline},
                                                            {"fsStrikeOut", fsStrikeOut}};

enum TFontPitch { fpDefault, fpVariable, fpFixed };
inline constexpr TIdentName<TFontPitch> FontPitchNames[] = {
    {"fpDefault", fpDefault}, {"fpVariable", fpVariable}, {"fpFixed", fpFixed}};

// Character sets of fonts: numbers, of which these have names.
enum : int { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255 };
inline constexpr TIdentName<int> CharsetNames[] = {{"ANSI_CHARSET", ANSI_CHARSET},
                                                   {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                                                   {"SYMBOL_CHARSET", SYMBOL_CHARSET},
                                                   {"OEM_CHARSET", OEM_CHARSET}};

// Every observable object tells its holder after a change.
class TGraphicsObject {
public:
    TGraphicsObject() = default;
    TGraphicsObject(const TGraphicsObject&) = delete;
    TGraphicsObject& operator=(const TGraphicsObject&) = delete;
    virtual ~TGraphicsObject() = default;
    std::function<void()> OnChange;

protected:
    void Changed() {
        if (OnChange)
            OnChange();
    }
};

class TFont : public TGraphicsObject {
public:
    TFont() = default;
    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Size() const;
    void SetSize(int points);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);
    int Charset() const { return FCharset; }
    void SetCharset(int charset);
    int PixelsPerInch() const { return 96; }
    // The character height in pixels (the absolute height).
    int PixelHeight() const { return FHeight < 0 ? -FHeight : FHeight; }

    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    // `Name`, `Size`, `Height`, `Style`, `Color`, `Pitch`, `Charset` of a resource's `Font.`.
    bool SetProperty(std::string_view name, const FormValue& value);

private:
    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle = 0;
    TColor FColor = clWindowText;
    TFontPitch FPitch = fpDefault;
    int FCharset = DEFAULT_CHARSET;
};

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
inline constexpr TIdentName<TBrushStyle> BrushStyleNames[] = {
    {"bsSolid", bsSolid},       {"bsClear", bsClear},         {"bsHorizontal", bsHorizontal},
    {"bsVertical", bsVertical}, {"bsFDiagonal", bsFDiagonal}, {"bsBDiagonal", bsBDiagonal},
    {"bsCross", bsCross},       {"bsDiagCross", bsDiagCross}};

class TBrush : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);
    bool SetProperty(std::string_view name, const FormValue& value);

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
inline constexpr TIdentName<TPenStyle> PenStyleNames[] = {{"psSolid", psSolid},
                                                          {"psDash", psDash},
                                                          {"psDot", psDot},
                                                          {"psDashDot", psDashDot},
                                                          {"psDashDotDot", psDashDotDot},
                                                          {"psClear", psClear},
                                                          {"psInsideFrame", psInsideFrame}};

class TPen : public TGraphicsObject {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);
    bool SetProperty(std::string_view name, const FormValue& value);

private:
    TColor FColor = clBlack;
    int FWidth = 1;
    TPenStyle FStyle = psSolid;
};

// A picture of the old platform's bitmap format, kept as its file bytes. The size comes from
// the file's header; bytes that are no bitmap give an empty picture of size 0 x 0.
class TBitmap : public TGraphicsObject {
public:
    bool Empty() const { return FWidth == 0 || FHeight == 0; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    const std::string& Data() const { return FData; }
    // A bitmap file (starting with "BM").
    void LoadFromBytes(std::string bytes);
    // A picture of the given size without file bytes (the standard button pictures).
    void SetSize(int width, int height);
    void Clear();
    void Assign(const TBitmap& other);

    // `Glyph.Data` of a button: a 4-byte length, then the bitmap file.
    void ReadGlyphData(const std::string& blob);
    // `Picture.Data` of an image: the graphic's class name as a short string, then its data.
    void ReadPictureData(const std::string& blob);

private:
    std::string FData;
    int FWidth = 0;
    int FHeight = 0;
};

class TPicture : public TGraphicsObject {
public:
    TPicture();
    TBitmap& Bitmap() { return FBitmap; }
    const TBitmap& Bitmap() const { return FBitmap; }
    int Width() const { return FBitmap.Width(); }
    int Height() const { return FBitmap.Height(); }
    bool Empty() const { return FBitmap.Empty(); }

private:
    TBitmap FBitmap;
};
