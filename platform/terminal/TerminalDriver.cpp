/*
 * Joins the terminal to the program: it paints the screen into one grid and shows it, and turns
 * terminal input into input events. Idle waits for input, while MessagePass lets a busy program
 * repaint and take input now and then. Keys and presses go to FTracker first while it is active,
 * else mostly through DispatchInput. Mouse input is resolved with FHits, which is rebuilt by a
 * repaint before each lookup, and FPressed remembers from press to release what was pressed, with
 * a Life that tells whether it still exists.
 */
#include "platform/terminal/TerminalDriver.h"

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/terminal/HelpViewer.h"
#include "platform/terminal/ScreenPainter.h"
#include "platform/terminal/TerminalKeys.h"

#include <algorithm>

TTerminalDriver::TTerminalDriver(std::unique_ptr<TTerminal> terminal)
    : FTerminal(std::move(terminal)), FPrevious(SetDisplayDriver(this)) {}

// The help viewer goes while this driver is still installed; then the driver that was there before
// is put back.
TTerminalDriver::~TTerminalDriver() {
    if (THelpViewer* viewer = HelpViewer())
        delete viewer;
    SetDisplayDriver(FPrevious);
}

TPoint TTerminalDriver::ScreenSize() const {
    TPoint cells = FTerminal->Size();
    // A terminal of 80 by 25 cells counts as a screen of 640 by 400 pixels.
    return {cells.X * CellWidthPixels, cells.Y * CellHeightPixels};
}

void TTerminalDriver::Repaint() {
    TPoint size = FTerminal->Size();
    if (size.X != FGrid.Width() || size.Y != FGrid.Height())
        FGrid = TCellGrid(size.X, size.Y);
    // The forms and the tracker must be drawn with the same offset. The tracker comes second, so
    // what it draws lies on top.
    const TPoint offset = ViewOffset(size);
    PaintScreen(FGrid, FHits, offset);
    FTracker.Paint(FGrid, offset);
    FTerminal->Show(FGrid);
    // Taken after showing, so the time spent painting does not count towards the wait for the next
    // one.
    FLastPaint = std::chrono::steady_clock::now();
    FRepaintWanted = false;
}

// Whichever control asks, the whole screen is painted. A request too soon after the last painting
// is only noted, and the next repaint from anywhere settles it.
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
    // Input is read only after a repaint, so a busy program looks at the terminal no more often
    // than it paints here.
    TakePendingInput();
}

void TTerminalDriver::Idle() {
    // Painted before the wait, so that the user sees the result of the last input while the
    // program waits for the next.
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
        // Read also returns nothing for input that has no meaning here; what follows it is then
        // left for the next call.
        if (!input)
            return;
        Handle(*input);
    }
}

void TTerminalDriver::Handle(const TTerminalInput& input) {
    switch (input.Kind) {
    case TTerminalInput::tiResize:
        // The new size is not taken from the input: Repaint asks the terminal and replaces the
        // grid if it differs.
        Repaint();
        return;
    case TTerminalInput::tiMouseDown:
        Press(input.Cell);
        return;
    case TTerminalInput::tiMouseMove:
        Drag(input.Cell);
        return;
    case TTerminalInput::tiMouseUp:
        Release(input);
        return;
    case TTerminalInput::tiCharacter:
    case TTerminalInput::tiKey:
        Key(input);
        return;
    }
}

void TTerminalDriver::Key(const TTerminalInput& input) {
    std::optional<TInputEvent> event = KeyEventOf(input);
    if (!event)
        return;
    // While the tracker is active it gets every key, and none reaches the controls.
    if (FTracker.Active()) {
        Application->Run([&] { FTracker.Key(*event); });
        return;
    }
    // Alt must be the only modifier. When no menu opens, the key goes on as ordinary input.
    if (event->Key == VK_SPACE && event->Shift == ssAlt) {
        TCustomForm* form = Screen->ActiveForm();
        if (form && form->Visible() && form->Enabled() && FTracker.OpenMenu(*form))
            return;
    }
    DispatchInput(*event);
}

void TTerminalDriver::Press(TPoint cell) {
    // Forgets an earlier press whose release never arrived.
    FPressed = {};
    if (FTracker.Active()) {
        bool used = false;
        Application->Run([&] { used = FTracker.Press(cell); });
        // A press the tracker has no use for goes on as an ordinary one.
        if (used)
            return;
    }
    // The hit map must describe the screen as it is now: handlers run since the last painting
    // may have moved or destroyed what it holds.
    Repaint();
    const THit* hit = FHits.Find(cell);
    if (!hit)
        return;
    if (hit->Control) {
        // Stored before the event is sent, as its handler may destroy the control; the Life then
        // shows that.
        FPressed = {hit->Control, nullptr, hit->Control->Life(), cell};
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseDown, hit->ToScreen(cell)));
        return;
    }
    TCustomForm* form = hit->Form;
    if (!form->Enabled())
        return;
    // Copied out of the entry, because a repaint during the calls below clears the hit map and
    // `hit` would dangle.
    const TFramePart part = hit->Part;
    Application->Run([&] {
        Screen->SetActiveForm(form);
        // The press only arms the close box; Release closes the form.
        if (part == fpCloseBox)
            FPressed = {nullptr, form, form->Life(), cell};
        else if (part != fpNone)
            FTracker.StartDrag(*form, part, cell);
    });
}

std::optional<TPoint> TTerminalDriver::PressedPoint(TPoint cell) {
    if (!FPressed.Control || !FPressed.Life.Alive())
        return std::nullopt;
    Repaint();
    const THit* hit = FHits.FindControl(FPressed.Control);
    // An empty rectangle would also give std::clamp bounds in the wrong order.
    if (!hit || IsEmpty(hit->Cells))
        return std::nullopt;
    // A cell outside the control lies as far outside it as on the screen.
    const TPoint inside{std::clamp(cell.X, hit->Cells.Left, hit->Cells.Right - 1),
                        std::clamp(cell.Y, hit->Cells.Top, hit->Cells.Bottom - 1)};
    // Only a cell of the control can be mapped, so the nearest one is, and the distance is added
    // in pixels. For columns 10 to 19 and the mouse at 22, that is the point of column 19 plus 3 *
    // 8 = 24.
    const TPoint point = hit->ToScreen(inside);
    return TPoint{point.X + (cell.X - inside.X) * CellWidthPixels,
                  point.Y + (cell.Y - inside.Y) * CellHeightPixels};
}

void TTerminalDriver::Drag(TPoint cell) {
    if (FTracker.Dragging()) {
        Application->Run([&] { FTracker.DragTo(cell); });
        return;
    }
    // Moves go to the control that was pressed, even when the mouse has left it; without one they
    // are dropped.
    if (std::optional<TPoint> point = PressedPoint(cell))
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseMove, *point));
}

void TTerminalDriver::Release(const TTerminalInput& input) {
    if (FTracker.Dragging()) {
        FTracker.EndDrag();
        return;
    }
    // A copy, as FPressed is cleared before the last use below.
    const TPressed pressed = FPressed;
    if (pressed.CloseBoxOf) {
        FPressed = {};
        Repaint();
        const THit* hit = FHits.Find(input.Cell);
        // The form closes only if it still exists and the button comes up on its own close box, so
        // sliding off the box cancels. Life is tested before the form is passed on.
        if (pressed.Life.Alive() && hit && hit->Part == fpCloseBox &&
            hit->Form == pressed.CloseBoxOf)
            DispatchInput(TInputEvent::CloseOf(pressed.CloseBoxOf));
        return;
    }
    if (std::optional<TPoint> point = PressedPoint(input.Cell))
        DispatchInput(TInputEvent::Mouse(TInputEvent::MouseUp, *point));
    // The release is sent before the click. From here `pressed.Control` is only tested for null,
    // as the handler may have destroyed the control.
    FPressed = {};
    if (input.Clicks > 0 && pressed.Control && input.Cell == pressed.Cell)
        Click(input.Cell, input.Clicks == 2);
}

void TTerminalDriver::Click(TPoint cell, bool twice) {
    // The handler of the release may have changed the screen, so the click goes to whatever
    // control lies there now.
    Repaint();
    const THit* hit = FHits.Find(cell);
    if (hit && hit->Control)
        DispatchInput(TInputEvent::ClickAt(hit->ToScreen(cell), twice));
}

// The viewer can be destroyed elsewhere, which leaves the pointer stale, so it must be reached
// through here only.
THelpViewer* TTerminalDriver::HelpViewer() const {
    return FHelpViewer && FHelpViewerLife.Alive() ? FHelpViewer : nullptr;
}

void TTerminalDriver::ShowHelp(const THelpTopic& topic) {
    // There is one viewer at a time: a new topic replaces the old window.
    if (THelpViewer* viewer = HelpViewer())
        delete viewer;
    FHelpViewer = new THelpViewer(Application, topic);
    FHelpViewerLife = FHelpViewer->Life();
    FHelpViewer->Show();
}
