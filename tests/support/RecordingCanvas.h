#pragma once
// A canvas double: what a painter drew, fill by fill and text run by text run, with the colours
// and style each was drawn in.

#include "platform/classes/Canvas.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TDrawnRun {
    int X, Y;
    std::string Text;
    TColor Fore, Back;
    unsigned Style;
};

class TRecordingSink : public TCanvasSink {
public:
    void FillRect(const TCanvas& canvas, const TRect& rect) override {
        Fills.push_back({rect, canvas.Brush().Color()});
    }
    void TextOut(const TCanvas& canvas, int x, int y, std::string_view text) override {
        Runs.push_back({x, y, std::string(text), canvas.Font().Color(), canvas.Brush().Color(),
                        canvas.Font().Style()});
    }
    void FrameRect(const TCanvas&, const TRect&) override {}

    std::vector<std::pair<TRect, TColor>> Fills;
    std::vector<TDrawnRun> Runs;
};
