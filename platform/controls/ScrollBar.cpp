#include "platform/controls/ScrollBar.h"

#include "platform/CharCase.h"
#include "platform/classes/Properties.h"

#include <algorithm>

int ScrollThumbOffset(int position, int range, int track) {
    if (track <= 1 || range <= 0)
        return 0;
    return std::clamp(position * (track - 1) / range, 0, track - 1);
}

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    SetBoundsDirect(0, 0, 121, 16);
    SetTabStop(true);
}

void TScrollBar::SetParams(int position, int min, int max) {
    FMin = min;
    // A maximum below the minimum is raised to it, as std::clamp needs ordered bounds.
    // SetParams(5, 10, 3) gives the range 10..10 and position 10.
    FMax = std::max(min, max);
    int clamped = std::clamp(position, FMin, FMax);
    // A new range that leaves the position where it was fires no event.
    if (clamped == FPosition)
        return;
    // Stored before the event, so the handler reads the new position.
    FPosition = clamped;
    if (OnChange && !(ComponentState() & csLoading))
        OnChange(this);
}

void TScrollBar::SetPosition(int position) {
    SetParams(position, FMin, FMax);
}

bool TScrollBar::WantsKey(WORD key, TShiftState) const {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// Steps may overshoot, since SetPosition clamps them: from 98 with a LargeChange of 5 and a
// maximum of 100, the target 103 becomes 100. Another step at the end moves nothing and fires
// nothing.
void TScrollBar::DefaultKeyDown(WORD key, TShiftState) {
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        SetPosition(FPosition - SmallChange);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        SetPosition(FPosition + SmallChange);
        break;
    case VK_PRIOR:
        SetPosition(FPosition - LargeChange);
        break;
    case VK_NEXT:
        SetPosition(FPosition + LargeChange);
        break;
    case VK_HOME:
        SetPosition(FMin);
        break;
    case VK_END:
        SetPosition(FMax);
        break;
    default:
        break;
    }
}

bool TScrollBar::SetProperty(TPropertyReader& reader, std::string_view name,
                             const FormValue& value) {
    auto integer = [&] { return static_cast<int>(value.AsInteger()); };
    if (SameText(name, "Kind"))
        Kind = IdentValue(value, ScrollBarKindNames, name);
    else if (SameText(name, "Min"))
        SetParams(FPosition, integer(), std::max(FMax, integer()));
    else if (SameText(name, "Max"))
        SetParams(FPosition, FMin, integer());
    else if (SameText(name, "Position"))
        SetPosition(integer());
    else if (SameText(name, "SmallChange"))
        SmallChange = integer();
    else if (SameText(name, "LargeChange"))
        LargeChange = integer();
    else if (SameText(name, "OnChange"))
        OnChange = EventHandler<TNotifyEvent>(reader, value);
    else
        return TWinControl::SetProperty(reader, name, value);
    return true;
}
