#pragma once
// Disabling every other top-level window while one window works modally, and enabling them
// again. Only forms that are visible and enabled at the time are disabled, and only those are
// enabled again, so nested modal windows restore exactly what each disabled.

#include "platform/classes/Messages.h"

#include <memory>
#include <vector>

class TCustomForm;

class TTaskWindowList {
public:
    std::vector<HWND> Windows;
};

// Disables every visible, enabled form but the one whose window is `activeWindow`.
std::unique_ptr<TTaskWindowList> DisableTaskWindows(HWND activeWindow);
// Enables the forms of the list that still exist; a null list does nothing.
void EnableTaskWindows(std::unique_ptr<TTaskWindowList> list);
