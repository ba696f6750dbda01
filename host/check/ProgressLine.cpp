/*
 * Draws one status line on standard error and wipes it when other output needs the place. Clearing
 * keeps the text, so that Restore can draw the same line again.
 */
#include "host/check/ProgressLine.h"

#include <iostream>

#include <unistd.h>

TProgressLine::TProgressLine()
    : FShown(isatty(STDERR_FILENO)), FSharesTerminal(FShown && isatty(STDOUT_FILENO)) {}

void TProgressLine::Show(TRunPhase phase, std::size_t done, std::size_t total,
                         const std::string& file) {
    if (!FShown)
        return;
    // The first and the last of each phase are always shown.
    const auto now = std::chrono::steady_clock::now();
    // An update that comes too soon is dropped, not stored: Restore brings back the line last
    // drawn.
    if (phase == FPhase && done < total && now - FLast < std::chrono::milliseconds(100))
        return;
    FLast = now;
    FPhase = phase;
    FText = "[" + std::to_string(done) + "/" + std::to_string(total) + "] " +
            (phase == rpReadingIdentifiers ? "reading the identifiers of " : "checking ") + file;
    Draw();
}

void TProgressLine::MakeRoomForReport() {
    if (FSharesTerminal)
        Clear();
}

void TProgressLine::Clear() {
    if (FVisible)
        std::cerr << "\r\x1b[K" << std::flush;
    FVisible = false;
}

void TProgressLine::Restore() {
    if (FShown && !FVisible && !FText.empty())
        Draw();
}

void TProgressLine::Draw() {
    // Back to the first column and erase to the end, so a shorter text leaves nothing of a longer
    // one.
    std::cerr << "\r\x1b[K" << FText << std::flush;
    FVisible = true;
}
