#pragma once
// Runs a program with a script (ScriptFile.h) in place of a person: the headless display
// driver and the scripted user take the script's steps, and the standing rules answer the
// spelling questions (SpellingQuestion.h).
//
// At each idle point, in this order: a step whose condition holds runs; else a spelling
// question is answered by the rules when they say how; else the next plain step runs. A run
// ends well when the program waits with no step left (the rest of the program is not run) or
// when the program returns after the last step. It fails when a step cannot be carried out as
// a person could (no such form or control, hidden, disabled, covered), when the program waits
// and the next step waits for a condition that does not hold, when a rule's answer is not
// taken, or when the program returns with steps left.
//
// The run keeps a log of what a person would have seen and done: every message box with its
// answer, every help topic opened, and every spelling question the rules answered.

#include "host/ide/ScriptFile.h"

#include <functional>
#include <memory>
#include <string>

struct TScriptOutcome {
    bool Succeeded = false;
    // What went wrong, the script's line included, and what was showing.
    std::string Failure;
};

class TScriptRunner {
public:
    explicit TScriptRunner(TScript script);
    ~TScriptRunner();
    TScriptRunner(const TScriptRunner&) = delete;
    TScriptRunner& operator=(const TScriptRunner&) = delete;

    // Installs the headless driver for the run; the previous driver is back afterwards.
    TScriptOutcome Run(const std::function<void()>& program);
    // One line an entry.
    std::string Log() const;

private:
    class TDriver;
    std::unique_ptr<TDriver> FDriver;
};
