#include "platform/terminal/TerminalDriver.h"

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/terminal/HelpViewer.h"
#include "platform/terminal/ScreenPainter.h"
#include "platform/terminal/TerminalKeys.h"

TTerminalDriver::TTerminalDriver(std::unique_ptr<TTerminal> terminal)
    : FTerminal(std::move(terminal)), FPrevious(SetDisplayDriver(this)) {}

TTerminalDriver::~TTerminalDriver() {
    if (THelpViewer* viewer = HelpViewer())
        delete viewer;
    SetDisplayDriver(FPrevious);
}

TPoint TTerminalDriver::ScreenSize() const {
    TPoint cells = FTerminal->Size();
    return {cells.X * CellWidthPixels, cells.Y * CellHeightPixels};
}

void TTerminalDriver::Repaint() {
    TPoint size = FTerminal->Size();
    if (size.X != FGrid.Width() || size.Y != FGrid.Height())
        FGrid = TCellGrid(size.X, size.Y);
    PaintScreen(FGrid, FHits, ViewOffset(size));
    FTerminal->Show(FGrid);
    FLastPaint = std::chrono::steady_clock::now();
    FRepaintWanted = false;
}

void TTerminalDriver::RepaintRequested(TControl*) {
    if (std::chrono::steady_clock::now() - FLastPaint < RepaintSoonest)
        FRepaintWanted = true;
    else
        Repaint();
}

void TTerminalDriver::MessagePass() {
    // The clock is read on every 16th pass only: passes come by the million during a check.
    // A repaint a control asked for waits for RepaintSoonest, so that a control repainted for
    // every word cannot make every pass paint.
    if (FRepaintWanted) {
        if (std::chrono::steady_clock::now() - FLastPaint < RepaintSoonest)
            return;
    } else if (++FPasses % 16 != 0 ||
               std::chrono::steady_clock::now() - FLastPaint < RepaintInterval) {
        return;
    }
    Repaint();
    TakePendingInput();
}

void TTerminalDriver::Idle() {
    Repaint();
    std::optional<TTerminalInput> input = FTerminal->Read(static_cast<int>(IdleTimeout.count()));
    if (!input)
        return;
    Handle(*input);
    TakePendingInput();
}

void TTerminalDriver::TakePendingInput() {
    // Bounded, so that a flood of input cannot keep a busy program from its work for long.
    for (int i = 0; i < 64; ++i) {
        std::optional<TTerminalInput> input = FTerminal->Read(0);
        if (!input)
            return;
        Handle(*input);
    }
}

void TTerminalDriver::Handle(const TTerminalInput& input) {
    switch (input.Kind) {
    case TTerminalInput::tiResize:
        Repaint();
        return;
    case TTerminalInput::tiClick:
    case TTerminalInput::tiDoubleClick:
        Click(input);
        return;
    case TTerminalInput::tiCharacter:
    case TTerminalInput::tiKey:
        if (std::optional<TInputEvent> event = KeyEventOf(input))
            DispatchInput(*event);
        return;
    }
}

void TTerminalDriver::Click(const TTerminalInput& input) {
    // The hit map must describe the screen as it is now: handlers run since the last painting
    // may have moved or destroyed what it holds.
    Repaint();
    const THit* hit = FHits.Find(input.Cell);
    if (!hit)
        return;
    TInputEvent event;
    if (hit->CloseBox) {
        event.Kind = TInputEvent::Close;
        event.Form = hit->Form;
    } else if (hit->Control == nullptr) {
        // The frame or caption: only brings the form forward.
        TCustomForm* form = hit->Form;
        if (form->Enabled())
            Application->Run([form] { Screen->SetActiveForm(form); });
        return;
    } else {
        event.Kind = input.Kind == TTerminalInput::tiDoubleClick ? TInputEvent::DblClick
                                                                 : TInputEvent::Click;
        event.Position = hit->ToScreen(input.Cell);
    }
    DispatchInput(event);
}

THelpViewer* TTerminalDriver::HelpViewer() const {
    return FHelpViewer && FHelpViewerLife.Alive() ? FHelpViewer : nullptr;
}

void TTerminalDriver::ShowHelp(const THelpTopic& topic) {
    if (THelpViewer* viewer = HelpViewer())
        delete viewer;
    FHelpViewer = new THelpViewer(Application, topic);
    FHelpViewerLife = FHelpViewer->Life();
    FHelpViewer->Show();
}
