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
// Clicks: a click is resolved with the hit map of a painting made just before, so it reaches
// the control, list item or character drawn under the mouse. The close box on a form's frame
// asks the form to close, as the system menu's Close does.

#include "platform/app/DisplayDriver.h"
#include "platform/classes/Component.h"
#include "platform/terminal/CellGrid.h"
#include "platform/terminal/PaintContext.h"
#include "platform/terminal/Terminal.h"

#include <chrono>
#include <memory>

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
    void Click(const TTerminalInput& input);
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
};
