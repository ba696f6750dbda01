#pragma once
// The display driver: what shows the forms and feeds the user's input. Controls are plain state;
// a driver reads the screen's forms (Screen->VisibleForms) and their controls to draw them, and
// turns the user's keys and clicks into input events (app/Input.h), the same events the
// scripted user of the tests produces.
//
// The message loop calls the driver at two points. `MessagePass` runs at every
// Application->ProcessMessages and must never block. `Idle` is Application->WaitMessage, where
// the program waits for the user: a terminal blocks on input for a short time; the headless
// driver runs the next step of its script.
//
// With no driver installed, message boxes answer with their first button (MessageBoxes.h) and
// WaitMessage raises EInvalidOperation, since nobody could ever answer.

#include "platform/classes/Types.h"

class TControl;

#include <string>
#include <vector>

struct THelpTopic {
    std::string FileName;
    int Number = 0;
    std::string Title;
    std::vector<std::string> Lines;
};

class TDisplayDriver {
public:
    TDisplayDriver() = default;
    TDisplayDriver(const TDisplayDriver&) = delete;
    TDisplayDriver& operator=(const TDisplayDriver&) = delete;
    virtual ~TDisplayDriver() = default;

    // Screen size in pixels (a terminal cell is 8 x 16 pixels).
    virtual TPoint ScreenSize() const { return {640, 480}; }
    virtual void MessagePass() {}
    virtual void Idle() = 0;
    // Shows a help topic (a viewer, or a log entry).
    virtual void ShowHelp(const THelpTopic& topic) = 0;
    // The program wants `control` shown as it is now, without waiting for the next pass
    // (TControl::Repaint). A drawing driver may draw at once; doing nothing is also right.
    virtual void RepaintRequested(TControl*) {}
};

TDisplayDriver* DisplayDriver();
// Installs `driver` (not owned; null for none) and returns the previous one.
TDisplayDriver* SetDisplayDriver(TDisplayDriver* driver);
