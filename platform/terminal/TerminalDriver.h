#pragma once
// The terminal display driver: it shows every visible form on a terminal and turns the user's
// keys and clicks into input events (see DisplayDriver.h). The driver installs itself for its
// lifetime and puts the previous driver back when it goes.
//
// Painting: the whole screen is painted into a cell grid (ScreenPainter.h) and the grid is
// handed to the terminal, which sends only what changed. The driver paints at every idle point
// and, while the program is busy, at a message pass when the last painting is at least
// `RepaintInterval` old, so that progress shows without slowing the work; the same passes take
// the input that waits (so a click on Cancel reaches a busy program). A control's Repaint paints
// at once, unless a painting was made less than `RepaintSoonest` ago; the first message pass
// after that time makes it then.
//
// Waiting: Idle blocks on the terminal's input for at most `IdleTimeout`, then returns to the
// program's loop; an idle program wakes a few times a second and uses no CPU to speak of.
//
// The mouse: a press, the motion while the button is held and the release are resolved with the
// hit map of a painting made just before, so they reach the control, list item or character
// drawn under the mouse; the control pressed gets the motion and the release (app/Input.h), and
// a release that ends a click makes it a click or double click there. A press on a form's frame
// brings the form forward; the caption and a sizeable frame's edges move and size it, and the
// close box asks it to close when the button comes up on it, as the system menu's Close does.
// Alt+Space opens the active form's window menu (WindowTracker.h).

#include "platform/app/DisplayDriver.h"
#include "platform/classes/Component.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/PaintContext.h"
#include "platform/terminal/Terminal.h"
#include "platform/terminal/WindowTracker.h"

#include <chrono>
#include <memory>
#include <optional>

class THelpViewer;

class TTerminalDriver : public TDisplayDriver {
public:
    static constexpr std::chrono::milliseconds IdleTimeout{100};
    static constexpr std::chrono::milliseconds RepaintInterval{30};
    static constexpr std::chrono::milliseconds RepaintSoonest{10};

    explicit TTerminalDriver(std::unique_ptr<TTerminal> terminal);
    ~TTerminalDriver() override;

    // The terminal's size: 8 x 16 pixels a cell.
    TPoint ScreenSize() const override;
    void MessagePass() override;
    void Idle() override;
    // Opens the help viewer on the topic, in place of a viewer already open.
    void ShowHelp(const THelpTopic& topic) override;
    void RepaintRequested(TControl* control) override;

    // Paints the screen now and shows it.
    void Repaint();
    // What was shown last.
    const TCellGrid& Picture() const { return FGrid; }
    // The help viewer that is open, or null.
    THelpViewer* HelpViewer() const;
    TTerminal& Terminal() { return *FTerminal; }

private:
    void Handle(const TTerminalInput& input);
    void Key(const TTerminalInput& input);
    void Press(TPoint cell);
    void Drag(TPoint cell);
    void Release(const TTerminalInput& input);
    void Click(TPoint cell, bool twice);
    // The screen point of `cell` for the control pressed, also outside it (a drag); none when
    // the control is no longer drawn.
    std::optional<TPoint> PressedPoint(TPoint cell);
    // Takes the input that is waiting, without blocking.
    void TakePendingInput();

    std::unique_ptr<TTerminal> FTerminal;
    TDisplayDriver* FPrevious;
    TCellGrid FGrid{0, 0};
    THitMap FHits;
    std::chrono::steady_clock::time_point FLastPaint;
    bool FRepaintWanted = false;
    unsigned FPasses = 0;
    THelpViewer* FHelpViewer = nullptr;
    TComponent::TLife FHelpViewerLife;
    TWindowTracker FTracker;
    // What the left button went down on: a control, or a form's close box.
    struct TPressed {
        TControl* Control = nullptr;
        TCustomForm* CloseBoxOf = nullptr;
        TComponent::TLife Life;
        TPoint Cell;
    };
    TPressed FPressed;
};
