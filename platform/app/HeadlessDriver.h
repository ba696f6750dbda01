#pragma once
// The headless display driver: it draws nothing and runs a test's script. A script is a list of
// steps taken in order. A plain step runs at the next idle point (Application->WaitMessage); a
// step with a condition runs at the first message pass, ProcessMessages or idle, at which its
// condition holds, so a test can act while the program is busy.
//
// Nothing can hang a test: an idle point with no step left, or whose next step waits for a
// condition that does not hold, fails the script at once with a description of what was
// showing; so does a program that passes `BusyLimit` message passes without reaching an idle
// point or running a step. A failure is thrown as TScriptFailure, which is no std::exception, so
// that no handler of the program swallows it; once failed, every later pass throws again until
// the script is reset.
//
// The driver logs every help topic shown; message boxes are logged by MessageBoxes.h.

#include "platform/app/DisplayDriver.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct TScriptFailure {
    std::string Message;
};

class THeadlessDriver : public TDisplayDriver {
public:
    struct TStep {
        std::string Description;
        std::function<bool()> Condition; // empty for a plain step
        std::function<void()> Action;
    };

    TPoint ScreenSize() const override { return FScreenSize; }
    void SetScreenSize(TPoint size) { FScreenSize = size; }
    void MessagePass() override;
    void Idle() override;
    void ShowHelp(const THelpTopic& topic) override;

    void AddStep(TStep step) { FSteps.push_back(std::move(step)); }
    size_t StepsLeft() const { return FSteps.size(); }
    const std::vector<THelpTopic>& HelpLog() const { return FHelpLog; }
    void ClearHelpLog() { FHelpLog.clear(); }
    bool Failed() const { return !FFailure.empty(); }
    const std::string& Failure() const { return FFailure; }
    // Forgets the steps and a failure.
    void Reset();
    // Ends the script with `message` and what is showing.
    [[noreturn]] void Fail(const std::string& message);

    long BusyLimit = 20'000'000;

private:
    void RunHead();

    TPoint FScreenSize{640, 480};
    std::deque<TStep> FSteps;
    std::vector<THelpTopic> FHelpLog;
    std::string FFailure;
    long FBusyPasses = 0;
};

// A description of the visible forms, front first: class, name, caption, focused control, the
// texts and buttons they show.
std::string DescribeScreen();
