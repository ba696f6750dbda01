#pragma once
// Helpers of the terminal driver's tests: forms built in code at known cells, a screen painted
// into a grid, and a terminal that hands out scripted input and keeps what it was shown.

#include "platform/app/Screen.h"
#include "platform/classes/Form.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/PaintContext.h"
#include "platform/terminal/ScreenPainter.h"
#include "platform/terminal/Terminal.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

// A dialog-framed form whose client area starts at cell (`column`, `row`) and is `columns` x
// `rows` cells; its controls are placed in client pixels.
inline std::unique_ptr<TForm> MakeForm(const std::string& caption, int column, int row, int columns,
                                       int rows) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsSingle);
    form->SetCaption(caption);
    TCustomForm::TFrame frame = TCustomForm::FrameOf(bsSingle);
    // The outer corner lies one cell up and left of the client area.
    form->SetBounds((column - 1) * 8, (row - 1) * 16, columns * 8 + 2 * frame.Side,
                    rows * 16 + frame.Caption + 2 * frame.Side);
    return form;
}

// Places a control on `parent` at client cell (column, row), `columns` x `rows` cells.
template <class T> T* Place(TWinControl& parent, int column, int row, int columns, int rows) {
    auto* control = new T(&parent);
    control->SetParent(&parent);
    control->SetBounds(column * 8, row * 16, columns * 8, rows * 16);
    return control;
}

struct TPaintedScreen {
    TCellGrid Grid;
    THitMap Hits;
    explicit TPaintedScreen(int width = 40, int height = 12) : Grid(width, height) {
        PaintScreen(Grid, Hits, {0, 0});
    }
    std::string Row(int y) const { return Grid.RowText(y); }
    const TCell& At(int x, int y) const { return Grid.At(x, y); }
};

// The characters of columns [from, to) of row `y`.
inline std::string Cells(const TPaintedScreen& screen, int y, int from, int to) {
    std::string text;
    for (int x = from; x < to; ++x)
        text += Utf8Of(screen.At(x, y).Character);
    return text;
}

// Thrown when the program waits for input that the test did not script; it is no
// std::exception, so no handler of the program swallows it.
struct TOutOfInput {};

class TFakeTerminal : public TTerminal {
public:
    TPoint Size() const override { return FSize; }
    void Show(const TCellGrid& grid) override {
        ++Shows;
        Last = std::make_unique<TCellGrid>(grid);
        Screens.push_back(grid.Text());
    }
    // One input for each wait, as a person types, but the rest of a mouse gesture comes with
    // its press; with `Burst`, also whatever is waiting when the driver only looks.
    std::optional<TTerminalInput> Read(int timeoutMs) override {
        if (timeoutMs > 0)
            ++Waits;
        const bool gestureGoesOn =
            !Inputs.empty() && (Inputs.front().Kind == TTerminalInput::tiMouseMove ||
                                Inputs.front().Kind == TTerminalInput::tiMouseUp);
        if (timeoutMs == 0 && !Burst && !gestureGoesOn)
            return std::nullopt;
        if (Inputs.empty()) {
            if (timeoutMs > 0 && ThrowWhenEmpty)
                throw TOutOfInput{};
            return std::nullopt;
        }
        TTerminalInput input = Inputs.front();
        Inputs.pop_front();
        return input;
    }

    void SetSize(TPoint size) { FSize = size; }
    void Type(const std::u32string& text) {
        for (char32_t c : text) {
            TTerminalInput input;
            input.Character = c;
            Inputs.push_back(input);
        }
    }
    void Press(TTerminalKey key, bool shift = false) {
        TTerminalInput input;
        input.Kind = TTerminalInput::tiKey;
        input.Key = key;
        input.Shift = shift;
        Inputs.push_back(input);
    }
    void Mouse(TTerminalInput::TKind kind, int x, int y, int clicks = 0) {
        TTerminalInput input;
        input.Kind = kind;
        input.Cell = {x, y};
        input.Clicks = clicks;
        Inputs.push_back(input);
    }
    // A click, or the second click of a double click: the button goes down and up again.
    void Click(int x, int y, bool twice = false) {
        Mouse(TTerminalInput::tiMouseDown, x, y);
        Mouse(TTerminalInput::tiMouseUp, x, y, twice ? 2 : 1);
    }
    // The button goes down at `from`, moves through `to` and comes up there.
    void Drag(TPoint from, TPoint to) {
        Mouse(TTerminalInput::tiMouseDown, from.X, from.Y);
        Mouse(TTerminalInput::tiMouseMove, to.X, to.Y);
        Mouse(TTerminalInput::tiMouseUp, to.X, to.Y);
    }

    std::deque<TTerminalInput> Inputs;
    int Shows = 0;
    int Waits = 0;
    bool ThrowWhenEmpty = true;
    bool Burst = false;
    std::unique_ptr<TCellGrid> Last;
    std::vector<std::string> Screens;

private:
    TPoint FSize{40, 12};
};
