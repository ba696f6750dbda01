#pragma once
// The application: its window handle, its help file and the message loop.
//
// `ProcessMessages` handles everything pending and returns at once: the driver's pending input,
// then the messages posted before the call. `WaitMessage` is the idle point where the program
// waits for the user; it returns at once when a posted message is waiting. Every wait of the
// program is "ProcessMessages, then WaitMessage while still waiting".
//
// An exception that escapes a handler run by the loop is reported by `HandleException` in an
// error box (or given to OnException) and the loop goes on; exceptions of other kinds than
// std::exception pass through (the scripted user stops a test that way).

#include "platform/Exceptions.h"
#include "platform/classes/Component.h"
#include "platform/classes/Messages.h"

#include <exception>
#include <functional>
#include <string>

class TApplication : public TComponent {
public:
    TApplication();
    std::string_view ClassName() const override { return "TApplication"; }

    HWND Handle() const { return FHandle; }
    // Adopts another window (the host's) as the application window.
    void SetHandle(HWND handle) { FHandle = handle; }
    std::string Title = "Tyrsel";
    std::string HelpFile;

    // Opens topic `topic` of HelpFile (see app/Help.h); a missing file or topic shows an error
    // box instead. Answers whether the topic was shown.
    bool HelpContext(int topic);
    // Opens the help file's contents, as HelpContext opens a topic.
    bool HelpContents();

    void ProcessMessages();
    void WaitMessage();
    // Runs `action` as the loop runs a handler: an exception is reported, not passed on.
    void Run(const std::function<void()>& action);

    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }

    // Reports an exception: OnException when set, else an error box with its message.
    void HandleException(const std::exception& error);
    std::function<void(TObject* sender, const std::exception& error)> OnException;

private:
    HWND FHandle = 0;
    bool FActive = true;
};

extern TApplication* const Application;
