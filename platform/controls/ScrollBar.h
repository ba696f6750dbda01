#pragma once
// TScrollBar: a position within Min..Max. Setting the position keeps it in range and fires
// OnChange when it moved; the arrow keys step by SmallChange, the page keys by LargeChange.

#include "platform/classes/WinControl.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
inline constexpr TIdentName<TScrollBarKind> ScrollBarKindNames[] = {{"sbHorizontal", sbHorizontal},
                                                                    {"sbVertical", sbVertical}};

// Where a scroll bar's thumb stands along a track of `track` steps (0 to track - 1) for
// `position` within 0..`range`; every bar that is drawn or clicked places its thumb so.
int ScrollThumbOffset(int position, int range, int track);

class TScrollBar : public TWinControl {
public:
    explicit TScrollBar(TComponent* owner);
    std::string_view ClassName() const override { return "TScrollBar"; }

    TScrollBarKind Kind = sbHorizontal;
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    void SetPosition(int position);
    void SetParams(int position, int min, int max);
    int SmallChange = 1;
    int LargeChange = 1;
    TNotifyEvent OnChange;

    bool WantsKey(WORD key, TShiftState shift) const override;
    void DefaultKeyDown(WORD key, TShiftState shift) override;
    bool TakesFocusOnClick() const override { return true; }
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
};
