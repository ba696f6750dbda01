#pragma once
// TCanvas: where a control's own painting code draws. The canvas does not render; it hands
// each operation, with the font and colours in force, to a sink that the display driver (or a
// test) supplies. Without a sink the operations only measure. Text is measured as everywhere:
// 8 pixels per character, and |font height| + |font height| / 5 pixels for a line.

#include "platform/classes/Graphics.h"
#include "platform/classes/Types.h"

#include <string>
#include <string_view>

class TCanvas;

class TCanvasSink {
public:
    virtual ~TCanvasSink() = default;
    virtual void FillRect(const TCanvas& canvas, const TRect& rect) = 0;
    virtual void TextOut(const TCanvas& canvas, int x, int y, std::string_view text) = 0;
    virtual void FrameRect(const TCanvas& canvas, const TRect& rect) = 0;
};

class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    TBrush& Brush() { return FBrush; }
    const TBrush& Brush() const { return FBrush; }
    TPen& Pen() { return FPen; }
    const TPen& Pen() const { return FPen; }

    // Fills with the brush colour.
    void FillRect(const TRect& rect);
    // Draws in the font's colour on the brush colour (unless the brush is clear).
    void TextOut(int x, int y, std::string_view text);
    // Outlines in the pen colour.
    void FrameRect(const TRect& rect);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    TCanvasSink* Sink() const { return FSink; }
    void SetSink(TCanvasSink* sink) { FSink = sink; }

private:
    TFont FFont;
    TBrush FBrush;
    TPen FPen;
    TCanvasSink* FSink = nullptr;
};

// The line height of a font under the common measure.
int FontLineHeight(const TFont& font);
