#pragma once
// The progress line of `tyrsel check` on standard error, only on a terminal: "[done/total]
// checking FILE", or "reading the identifiers of FILE" while the project's identifiers are read,
// rewritten in place at most every 100 ms. When the report goes to the same terminal, the line
// makes room for each file's findings and comes back after them.

#include "host/check/CheckRun.h"

#include <chrono>
#include <cstddef>
#include <string>

class TProgressLine {
public:
    TProgressLine();
    ~TProgressLine() { Clear(); }
    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

    void Show(TRunPhase phase, std::size_t done, std::size_t total, const std::string& file);

    // Before the report writes to standard output: the line goes if it shares their terminal.
    void MakeRoomForReport();
    // Before anything is written to standard error, and at the end.
    void Clear();
    // After either: the line as last shown, at once.
    void Restore();

private:
    void Draw();

    bool FShown;
    bool FSharesTerminal;
    bool FVisible = false;
    std::chrono::steady_clock::time_point FLast;
    TRunPhase FPhase = rpReadingIdentifiers;
    // What the line said last; empty before the first.
    std::string FText;
};
