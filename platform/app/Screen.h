#pragma once
// The screen: its size, the cursor, every form that exists, the visible ones in front-to-back
// order and the active form, which receives the keyboard. Forms register themselves; showing a
// form brings it to the front and activates it, hiding the active form activates the frontmost
// visible and enabled form behind it. Forms of the style fsStayOnTop stay in front of the
// others: one brought to the front goes behind them.

#include "platform/classes/Form.h"

#include <optional>
#include <vector>

class TScreen {
public:
    TScreen() = default;
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    // The display driver's size, else 640 x 480; a test may set another.
    int Width() const;
    int Height() const;
    void SetSize(std::optional<TPoint> size) { FSize = size; }

    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor) { FCursor = cursor; }

    TCustomForm* ActiveForm() const { return FActiveForm; }
    TWinControl* ActiveControl() const;
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TCustomForm* Forms(int index) const { return FForms.at(static_cast<size_t>(index)); }
    // Visible forms, the front one first.
    std::vector<TCustomForm*> VisibleForms() const;

    // Called by the forms themselves.
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void FormShown(TCustomForm* form);
    void FormHidden(TCustomForm* form);
    void BringToFront(TCustomForm* form);
    void SetActiveForm(TCustomForm* form);

private:
    std::vector<TCustomForm*> FForms;
    std::vector<TCustomForm*> FZOrder; // back to front
    TCustomForm* FActiveForm = nullptr;
    TCursor FCursor = crDefault;
    std::optional<TPoint> FSize;
};

extern TScreen* const Screen;
