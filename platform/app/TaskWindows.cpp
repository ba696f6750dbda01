/*
 * Disables the other visible forms around a modal window and later enables them again from
 * recorded handles rather than pointers.
 */
#include "platform/app/TaskWindows.h"

#include "platform/app/Screen.h"

std::unique_ptr<TTaskWindowList> DisableTaskWindows(HWND activeWindow) {
    auto list = std::make_unique<TTaskWindowList>();
    for (TCustomForm* form : Screen->VisibleForms()) {
        if (!form->Enabled() || (form->HandleAllocated() && form->Handle() == activeWindow))
            continue;
        list->Windows.push_back(form->Handle());
        form->SetEnabled(false);
    }
    return list;
}

void EnableTaskWindows(std::unique_ptr<TTaskWindowList> list) {
    if (!list)
        return;
    // A form destroyed in the meantime is not found by its handle and is skipped.
    for (HWND window : list->Windows)
        if (TWinControl* control = FindControl(window))
            control->SetEnabled(true);
}
