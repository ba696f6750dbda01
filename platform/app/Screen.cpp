/*
 * Keeps two lists of the same form pointers: creation order in FForms and stacking order, back to
 * front, in FZOrder. Showing a form goes through BringToFront and SetActiveForm; hiding or
 * removing one drops it from the stacking order and, if it was active, looks for a successor
 * there. The screen owns none of the forms, so each has to remove itself before it dies.
 */
#include "platform/app/Screen.h"

#include "platform/app/DisplayDriver.h"

#include <algorithm>

// Never destroyed: forms that outlive main still unregister from it.
TScreen* const Screen = new TScreen;

int TScreen::Width() const {
    if (FSize)
        return FSize->X;
    return DisplayDriver() ? DisplayDriver()->ScreenSize().X : 640;
}

int TScreen::Height() const {
    if (FSize)
        return FSize->Y;
    return DisplayDriver() ? DisplayDriver()->ScreenSize().Y : 480;
}

TWinControl* TScreen::ActiveControl() const {
    return FActiveForm ? FActiveForm->FocusedControl() : nullptr;
}

std::vector<TCustomForm*> TScreen::VisibleForms() const {
    return {FZOrder.rbegin(), FZOrder.rend()};
}

void TScreen::AddForm(TCustomForm* form) {
    FForms.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), form), FForms.end());
    FormHidden(form);
}

void TScreen::BringToFront(TCustomForm* form) {
    FZOrder.erase(std::remove(FZOrder.begin(), FZOrder.end(), form), FZOrder.end());
    // Inserting at the end means the very front. With A, B and a stay-on-top S, raising A gives B,
    // A, S.
    auto below = FZOrder.end();
    if (form->FormStyle != fsStayOnTop)
        below = std::find_if(FZOrder.begin(), FZOrder.end(), [](const TCustomForm* other) {
            return other->FormStyle == fsStayOnTop;
        });
    FZOrder.insert(below, form);
}

void TScreen::FormShown(TCustomForm* form) {
    BringToFront(form);
    SetActiveForm(form);
}

void TScreen::FormHidden(TCustomForm* form) {
    FZOrder.erase(std::remove(FZOrder.begin(), FZOrder.end(), form), FZOrder.end());
    if (FActiveForm != form)
        return;
    // Cleared first, so SetActiveForm sees no previous form and does not call Deactivated on the
    // one just hidden.
    FActiveForm = nullptr;
    for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it)
        if ((*it)->Enabled()) {
            SetActiveForm(*it);
            // SetActiveForm reorders FZOrder, which invalidates the iterator, so the loop must end
            // here.
            return;
        }
}

void TScreen::SetActiveForm(TCustomForm* form) {
    if (form == FActiveForm)
        return;
    TCustomForm* previous = FActiveForm;
    // Set before either callback runs, so Deactivated and Activated both see the new active form.
    FActiveForm = form;
    if (previous && !(previous->ComponentState() & csDestroying))
        previous->Deactivated();
    if (form) {
        BringToFront(form);
        form->Activated();
    }
}
