/*
 * Forwards drawing to an optional sink and measures text by fixed arithmetic, with no sink needed.
 */
#include "platform/classes/Canvas.h"

int FontLineHeight(const TFont& font) {
    // Integer division truncates: a pixel height of 13 gives 13 + 2 = 15.
    return font.PixelHeight() + font.PixelHeight() / 5;
}

void TCanvas::FillRect(const TRect& rect) {
    if (FSink)
        FSink->FillRect(*this, rect);
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (FSink)
        FSink->TextOut(*this, x, y, text);
}

void TCanvas::FrameRect(const TRect& rect) {
    if (FSink)
        FSink->FrameRect(*this, rect);
}

int TCanvas::TextWidth(std::string_view text) const {
    return static_cast<int>(text.size()) * CharWidthPixels;
}

int TCanvas::TextHeight(std::string_view) const {
    return FontLineHeight(FFont);
}
